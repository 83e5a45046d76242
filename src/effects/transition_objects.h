// TransitionObjects: the nineteen transition and effect objects by class, and CTransitionSet, which owns one of each.
#pragma once
#include <memory>

#include "effects/transition.h"

class CTransitionCross;
class CTransitionCross2;
class CTransitionNoiseC;
class CTransitionAlphaC;
class CTransitionImageCross;
class CTransitionImageCross2;
class CTransitionPattern;
class CTransitionWipe;
class CTransitionCircle;
class CTransitionScroll;
class CTransitionZoom;
class CTransitionZoomR;
class CTransitionRaster;
class CTransitionWhirl;
class CTransitionWater;
class CEffectRotate;
class CEffectShake;
class CEffectBlur;
class CEffectBlur2;

// Pointers to the objects a scene may start (null: not built, the name does nothing).
struct TransitionObjects {
  CTransitionCross* cross = nullptr;
  CTransitionCross2* cross2 = nullptr;
  CTransitionNoiseC* noiseC = nullptr;
  CTransitionAlphaC* alphaC = nullptr;
  CTransitionImageCross* imageCross = nullptr;
  CTransitionImageCross2* imageCross2 = nullptr;
  CTransitionPattern* pattern = nullptr;
  CTransitionWipe* wipe = nullptr;  // "Waip" and "Blind"
  CTransitionCircle* circle = nullptr;
  CTransitionScroll* scroll = nullptr;  // UpDate prepares its canvas when it is built
  CTransitionZoom* zoom = nullptr;
  CTransitionZoomR* zoomR = nullptr;
  CTransitionRaster* raster = nullptr;
  CTransitionWhirl* whirl = nullptr;
  CTransitionWater* water = nullptr;  // the ripple transition and the ripple effect
  CEffectRotate* rotate = nullptr;    // "Rotate" and "WatchR"
  CEffectShake* shake = nullptr;
  CEffectBlur* blur = nullptr;
  CEffectBlur2* blur2 = nullptr;
};

// One object of every class, made once for the application's whole run and reused by every
// start. Built with the context they all share (task list, handlers, flag, screen, archive).
class CTransitionSet {
 public:
  explicit CTransitionSet(const TransitionContext& context);
  ~CTransitionSet();
  CTransitionSet(const CTransitionSet&) = delete;
  CTransitionSet& operator=(const CTransitionSet&) = delete;

  const TransitionObjects& Objects() const { return m_objects; }
  // Gives every object the picture archive once the archives are open.
  void SetPictures(CArchive* archive);
  // The drawing front end that shows a running transition between frames.
  void SetDraw(CDraw* draw);

 private:
  TransitionObjects m_objects;
  std::unique_ptr<CTransition> m_owned[19];
};
