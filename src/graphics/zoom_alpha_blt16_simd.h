// ZoomAlphaBlt's 565 and 555 vector forms, written once over a register width X (ZoomAvx2: 16
// lanes of 16 bits, ZoomSse2: 8). Both field filters are separable like the table one (across each
// source row, then down between two rows), so each source row is split into its fields and
// alpha, filtered across once for all destination columns and kept while destination rows read
// it; the pass down and the blend then run X::kLanes pixels a step. Every stage rounds as the
// scalar forms round, so the results equal them exactly. Included only by files built for X's
// instruction set.
#pragma once
#include <cstddef>
#include <cstdint>

#include "graphics/zoom_alpha_rows.h"

namespace {

template <typename X, bool k565Form>
void ZoomRows16(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
                const ClipResult& c, uint32_t stepX, uint32_t stepY) {
  using V = typename X::V;
  constexpr int kN = X::kLanes;
  const ZoomFieldLayout& layout = k565Form ? kZoomLayout565 : kZoomLayout555;
  const ZoomColumns columns(c, stepX);
  const size_t count = static_cast<size_t>(columns.count);
  const typename X::template Pairs<2> pixelPairs(columns, 2 * static_cast<size_t>(s.pitch));
  const typename X::template Pairs<1> alphaPairs(columns, 2 * static_cast<size_t>(srcPlane.Width()));
  auto field = [&](V pixels, int i) { return X::And(X::Srl(pixels, layout.shift[i]), X::Set1(layout.mask[i])); };
  auto join = [&](const V (&fields)[3]) {
    V out = fields[0];
    for (int i = 1; i < 3; ++i) out = X::Or(out, X::Sll(fields[i], layout.shift[i]));
    return out;
  };
  // 565: ((b − a) × f + a × 255 + 255) >> 8 = (a × (255 − f) + b × f + 255) >> 8, which stays
  // inside 16 bits for bytes; 555: (a × (255 − f) + b × f) >> 8.
  auto lerp = [](V a, V b, V nf, V f) {
    const V sum = X::Add(X::Mullo(a, nf), X::Mullo(b, f));
    return X::Srl(k565Form ? X::Add(sum, X::Set1(255)) : sum, 8);
  };
  auto filter = [&](ZoomFieldRow& r, int v) {
    const uint8_t* row = s.row(v);
    const uint8_t* alpha = srcPlane.Buffer() + static_cast<ptrdiff_t>(v) * srcPlane.Width();
    for (size_t k = 0; k < count; k += kN) {
      const V fx = X::Load(&columns.fx[k]), nfx = X::Load(&columns.nfx[k]);
      V left, right;
      pixelPairs.Load(row, k, left, right);
      for (int i = 0; i < 3; ++i) X::Store(&r.field[i][k], lerp(field(left, i), field(right, i), nfx, fx));
      V aL, aR;
      alphaPairs.Load(alpha, k, aL, aR);
      if constexpr (k565Form) {
        X::Store(&r.alpha[k], lerp(aL, aR, nfx, fx));
      } else {
        X::Store(&r.alpha[k], X::Add(X::MulDiv255(aR, fx), X::MulDiv255(aL, nfx)));
        X::Store(&r.hidden[k], X::CmpEq(aL, X::Zero()));
      }
    }
  };
  ZoomWalkRows<ZoomFieldRow>(
      d, dstPlane, s, srcPlane, c, columns, stepY, filter,
      [&](const ZoomFieldRow& upper, const ZoomFieldRow& lower, int fyByte, uint8_t* out, uint8_t* plane) {
        const V fy = X::Set1(fyByte), nfy = X::Set1(255 - fyByte);
        ZoomSteps<2, kN>(c.w, out, plane, [&](int k, uint8_t* target, uint8_t* planeBytes) {
          V a, hidden = X::Zero();
          if constexpr (k565Form) {
            a = lerp(X::Load(&upper.alpha[k]), X::Load(&lower.alpha[k]), nfy, fy);
            // A pixel of alpha 0 comes out as the destination, so a step of them is left alone.
            if (X::IsZero(a)) return;
          } else {
            hidden = X::Load(&upper.hidden[k]);
            if (X::AllSet(hidden)) return;
            a = X::Add(X::MulDiv255(X::Load(&lower.alpha[k]), fy), X::MulDiv255(X::Load(&upper.alpha[k]), nfy));
          }
          V value[3];
          for (int i = 0; i < 3; ++i) value[i] = lerp(X::Load(&upper.field[i][k]), X::Load(&lower.field[i][k]), nfy, fy);
          const V dst = X::LoadBytes(target);
          if (k565Form && X::AllSet(X::CmpEq(a, X::Set1(255)))) {
            // Alpha 255 gives (value × 255 + 255) >> 8 = value.
            X::StoreBytes(target, join(value));
          } else {
            const V na = X::Sub(X::Set1(255), a);
            V blended[3];
            for (int i = 0; i < 3; ++i) {
              const V sum = X::Add(X::Mullo(value[i], a), X::Mullo(field(dst, i), na));
              blended[i] = X::Srl(k565Form ? X::Add(sum, X::Set1(255)) : sum, 8);
            }
            V result = join(blended);
            if constexpr (!k565Form) {
              // 555 keeps the destination's top bit, and leaves pixels whose left sample is transparent.
              result = X::Or(result, X::And(dst, X::Set1(0x8000)));
              result = X::Select(hidden, dst, result);
            }
            X::StoreBytes(target, result);
          }
          if (planeBytes) X::AddToPlane(planeBytes, X::AndNot(hidden, a));
        });
      });
}

}  // namespace
