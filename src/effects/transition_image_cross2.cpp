// The sliding-mask transition.
#include "effects/transition_image_cross2.h"

#include <algorithm>
#include <cstring>

#include "effects/transition_pixels.h"

// Slides a mask across the screen and blends the old and new pictures through it. Start loads the
// mask, allocates the work plane and sets the timing before BeginRun. DrawStep then turns the step
// number into a pixel offset, FillPlane rebuilds the whole work plane for that offset, and
// MaskBlend draws with it. DrawFinish puts up the plain new picture, and ReleaseWork frees both
// planes. The three surfaces are borrowed pointers, never freed here.
void CTransitionImageCross2::Start(uint32_t durationMs, const char* maskName, CDirectDrawSurface* destination,
                                   CDirectDrawSurface* from, CDirectDrawSurface* to, int32_t direction,
                                   int32_t signal) {
  // Returns before any field changes, so a refused call leaves the state of the previous run as it
  // was.
  if (direction < 0 || direction > 3) return;
  transition_pixels::LoadMask(m_mask, maskName, Context().pictures);
  m_work.Free();
  m_work.Allocate(Width(), Height());
  m_destination = destination;
  m_from = from;
  m_to = to;
  m_direction = direction;
  signalOnEnd = signal;
  const int dim = (direction == kMovingRight || direction == kMovingLeft) ? Width() : Height();
  // One step is 8 pixels, so 800 across gives 300 steps and 2400 pixels, three widths. The mask
  // enters over the first width, leaves over the second, and the plane is all 255 from there on.
  m_travel = dim * 3 / 8;
  SetTiming(durationMs, IntervalFor(durationMs, m_travel), StepFor(durationMs, m_travel));
  BeginRun();
}

void CTransitionImageCross2::FillPlane(AlphaPlane& work, const AlphaPlane& mask, int32_t direction, int32_t offset) {
  const int w = work.Width(), h = work.Height();
  const bool across = direction == kMovingRight || direction == kMovingLeft;
  // The mask rectangle's origin on the screen.
  int rx = 0, ry = 0;
  switch (direction) {
    case kMovingRight:
      // At offset 0 the rectangle lies just off the left edge. With w = 800, offset 200 gives rx =
      // -600, so mask columns 600 to 799 cover the first 200 pixels and 0 fills the rest.
      rx = offset - w;
      break;
    case kMovingLeft:
      rx = w - offset;
      break;
    case kMovingDown:
      ry = offset - h;
      break;
    default:
      ry = h - offset;
      break;
  }
  // Bytes on the screen before the rectangle (left of it, or above) and after it.
  const uint8_t before = (direction == kMovingRight || direction == kMovingDown) ? 255 : 0;
  const uint8_t after = static_cast<uint8_t>(255 - before);
  for (int y = 0; y < h; ++y) {
    uint8_t* out = work.RowTable(y);
    if (!across) {
      const int my = y - ry;
      if (my < 0) {
        std::memset(out, before, w);
      } else if (my >= h) {
        std::memset(out, after, w);
      } else {
        const uint8_t* row = mask.RowTable(my);
        // A missing row or a mask narrower than the screen is padded with 0, so every byte of the
        // work row is written and nothing stays from the previous step.
        const int have = row ? std::min(w, mask.Width()) : 0;
        if (have > 0) std::memcpy(out, row, have);
        if (have < w) std::memset(out + have, 0, w - have);
      }
      continue;
    }
    // Across: [0, start) before, [start, end) the mask's bytes, [end, w) after.
    const int start = std::clamp(rx, 0, w), end = std::clamp(rx + w, 0, w);
    std::memset(out, before, start);
    const uint8_t* row = mask.RowTable(y);
    // Ends the copy where the mask's own row ends, and at start when there is no row, so the
    // source is never read past its width.
    const int maskEnd = std::clamp(rx + (row ? mask.Width() : 0), start, end);
    if (maskEnd > start) std::memcpy(out + start, row + (start - rx), maskEnd - start);
    std::memset(out + maskEnd, 0, end - maskEnd);
    std::memset(out + end, after, w - end);
  }
}

bool CTransitionImageCross2::DrawStep(int32_t n) {
  if (!m_destination || !m_from || !m_to) return true;
  if (n == 0) return false;
  // The product is taken in 64 bits so that a late, large n cannot overflow before it is capped at
  // the full travel.
  const int d = static_cast<int>(std::min<int64_t>(m_travel, static_cast<int64_t>(n) * StepSize()));
  if (m_work.IsAllocated()) {
    FillPlane(m_work, m_mask, m_direction, 8 * d);
    m_destination->MaskBlend(m_from, m_to, m_work);
  }
  return d >= m_travel;
}

void CTransitionImageCross2::DrawFinish() { transition_pixels::CopyWhole(m_destination, m_to); }

void CTransitionImageCross2::ReleaseWork() {
  m_mask.Free();
  m_work.Free();
}
