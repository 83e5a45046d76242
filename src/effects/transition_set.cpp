// CTransitionSet: one object of every transition and effect class.
#include "effects/effect_blur.h"
#include "effects/effect_blur2.h"
#include "effects/effect_rotate.h"
#include "effects/effect_shake.h"
#include "effects/transition_alpha_c.h"
#include "effects/transition_circle.h"
#include "effects/transition_cross.h"
#include "effects/transition_cross2.h"
#include "effects/transition_image_cross.h"
#include "effects/transition_image_cross2.h"
#include "effects/transition_noise_c.h"
#include "effects/transition_objects.h"
#include "effects/transition_pattern.h"
#include "effects/transition_raster.h"
#include "effects/transition_scroll.h"
#include "effects/transition_water.h"
#include "effects/transition_whirl.h"
#include "effects/transition_wipe.h"
#include "effects/transition_zoom.h"
#include "effects/transition_zoom_r.h"

namespace {

// Makes an object of class T, keeps it in `slot` and hands back its typed pointer.
template <typename T>
T* Make(std::unique_ptr<CTransition>& slot, const TransitionContext& context) {
  // The typed pointer is taken before the move, which empties `object`; it stays good because
  // moving the unique_ptr leaves the object itself in place.
  auto object = std::make_unique<T>(context);
  T* typed = object.get();
  slot = std::move(object);
  return typed;
}

}  // namespace

// m_owned owns the objects and m_objects borrows typed pointers to the same ones, so a class's own
// Start can be reached while the setters below loop over the base class. i moves on once per line,
// which gives each object its own slot.
CTransitionSet::CTransitionSet(const TransitionContext& c) {
  TransitionObjects& o = m_objects;
  int i = 0;
  o.cross = Make<CTransitionCross>(m_owned[i++], c);
  o.cross2 = Make<CTransitionCross2>(m_owned[i++], c);
  o.noiseC = Make<CTransitionNoiseC>(m_owned[i++], c);
  o.alphaC = Make<CTransitionAlphaC>(m_owned[i++], c);
  o.imageCross = Make<CTransitionImageCross>(m_owned[i++], c);
  o.imageCross2 = Make<CTransitionImageCross2>(m_owned[i++], c);
  o.pattern = Make<CTransitionPattern>(m_owned[i++], c);
  o.wipe = Make<CTransitionWipe>(m_owned[i++], c);
  o.circle = Make<CTransitionCircle>(m_owned[i++], c);
  o.scroll = Make<CTransitionScroll>(m_owned[i++], c);
  o.zoom = Make<CTransitionZoom>(m_owned[i++], c);
  o.zoomR = Make<CTransitionZoomR>(m_owned[i++], c);
  o.raster = Make<CTransitionRaster>(m_owned[i++], c);
  o.whirl = Make<CTransitionWhirl>(m_owned[i++], c);
  o.water = Make<CTransitionWater>(m_owned[i++], c);
  o.rotate = Make<CEffectRotate>(m_owned[i++], c);
  o.shake = Make<CEffectShake>(m_owned[i++], c);
  o.blur = Make<CEffectBlur>(m_owned[i++], c);
  o.blur2 = Make<CEffectBlur2>(m_owned[i++], c);
  // SetDraw and SetPictures dereference every slot, so none may stay null: a new class needs a
  // Make line, a larger m_owned and a new number here.
  static_assert(sizeof(m_owned) / sizeof(m_owned[0]) == 19, "one slot per class");
}

CTransitionSet::~CTransitionSet() = default;

// Each context is copied, changed in one field and set again, so the archive and the other fields
// stay as they were.
void CTransitionSet::SetDraw(CDraw* draw) {
  for (auto& t : m_owned) {
    TransitionContext c = t->Context();
    c.draw = draw;
    t->SetContext(std::move(c));
  }
}

// The copy carries the current draw pointer along, so this and SetDraw can be called in either
// order.
void CTransitionSet::SetPictures(CArchive* archive) {
  for (auto& t : m_owned) {
    TransitionContext c = t->Context();
    c.pictures = archive;
    t->SetContext(std::move(c));
  }
}
