// The two-stage mask transition, in its table and its MMX forms.
#include "effects/transition_image_cross.h"

#include <algorithm>

#include "effects/transition_pixels.h"
#include "graphics/blend_tables.h"

void CTransitionImageCross::Start(uint32_t durationMs, const char* maskName, CDirectDrawSurface* destination,
                                  CDirectDrawSurface* from, CDirectDrawSurface* to, int32_t signal) {
  m_destination = destination;
  m_from = from;
  m_to = to;
  signalOnEnd = signal;
  // The picture is read into a screen-sized plane, so that every row of the work plane has its
  // mask bytes (a smaller picture leaves 0 around it).
  AlphaPlane picture;
  transition_pixels::LoadMask(picture, maskName, Context().pictures);
  m_mask.Free();
  m_mask.Allocate(Width(), Height());
  if (picture.IsAllocated()) m_mask.Blit(0, 0, picture.Width(), picture.Height(), picture, 0, 0, 0);
  m_work.Free();
  m_work.Allocate(Width(), Height());
  m_mmx = MmxFlag();
  m_full.Free();
  m_empty.Free();
  if (m_mmx) {
    m_full.Allocate(Width(), Height());
    m_full.FillAll(255);
    m_empty.Allocate(Width(), Height());
  }
  const uint32_t interval = durationMs >> 9;
  SetTiming(durationMs, interval < 1 ? 1 : static_cast<int32_t>(interval), StepFor(durationMs, 512));
  BeginRun();
}

void CTransitionImageCross::TableRow(uint8_t* out, const uint8_t* mask, int pixels, int p) {
  if (p <= 255) {
    for (int x = 0; x < pixels; ++x) out[x] = MulTable[mask[x]][p];
    return;
  }
  const int q = p - 256;
  for (int x = 0; x < pixels; ++x) out[x] = static_cast<uint8_t>(ComplementTable[mask[x]][q] + q);
}

void CTransitionImageCross::WeightedRow(uint8_t* out, const uint8_t* a, int wa, const uint8_t* b, int wb, int pixels) {
  // Weights are at most 256 and sum to at most 512: the result stays within a byte.
  for (int x = 0; x < pixels; ++x) out[x] = static_cast<uint8_t>((a[x] * wa + b[x] * wb) >> 8);
}

bool CTransitionImageCross::DrawStep(int32_t n) {
  if (!m_destination || !m_from || !m_to) return true;
  if (n == 0) return false;
  const int p = static_cast<int>(std::min<int64_t>(511, static_cast<int64_t>(n) * StepSize()));
  if (m_work.IsAllocated() && m_mask.IsAllocated()) {
    const int w = m_work.Width();
    for (int y = 0; y < m_work.Height(); ++y) {
      uint8_t* out = m_work.RowTable(y);
      const uint8_t* mask = m_mask.RowTable(y);
      if (!m_mmx) {
        TableRow(out, mask, w, p);
      } else if (p <= 255) {
        WeightedRow(out, mask, p, m_empty.RowTable(y), 0, w);
      } else {
        WeightedRow(out, mask, 512 - p, m_full.RowTable(y), p - 256, w);
      }
    }
    m_destination->MaskBlend(m_from, m_to, m_work);
  }
  return p >= 511;
}

void CTransitionImageCross::DrawFinish() { transition_pixels::CopyWhole(m_destination, m_to); }

void CTransitionImageCross::ReleaseWork() {
  m_mask.Free();
  m_work.Free();
  m_full.Free();
  m_empty.Free();
}
