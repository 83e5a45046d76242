// The transition name table: script word, the object it starts and the arguments it passes.
#include "script/transition_names.h"

#include <strings.h>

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
#include "effects/transition_pattern.h"
#include "effects/transition_raster.h"
#include "effects/transition_scroll.h"
#include "effects/transition_water.h"
#include "effects/transition_whirl.h"
#include "effects/transition_wipe.h"
#include "effects/transition_zoom.h"
#include "effects/transition_zoom_r.h"
#include "script/interpreter.h"
#include "state/game_data.h"

namespace {

using Starter = TransitionStart (*)(const TransitionObjects&, const TransitionRequest&);

uint32_t Duration(const TransitionRequest& r, int arg) {
  int32_t v = ArgValue(*r.data, arg);
  return v < 0 ? 0u : static_cast<uint32_t>(v);
}

// The common end of a Start: a run that began makes the scene wait for it and lets Enter or a
// click end it; one that refused (an empty range) leaves the caller's link alone.
TransitionStart Started(CTransition& t, const TransitionRequest& r) {
  if (!t.Running()) return kTransitionRefused;
  if (r.waiter) t.WaitWith(*r.waiter);
  t.SetSkipAllowed(1);
  return kTransitionStarted;
}

// A built object is started by `start`, then the run is handed to the caller; an object not
// built refuses.
template <typename T, typename Fn>
TransitionStart StartWith(T* object, const TransitionRequest& r, Fn&& start) {
  if (!object) return kTransitionRefused;
  start(*object);
  return Started(*object, r);
}

TransitionStart StartCross2(const TransitionObjects& o, const TransitionRequest& r) {
  return StartWith(o.cross2, r, [&](auto& t) { t.Start(Duration(r, 1), r.screen, r.newPicture, 1); });
}

// Arguments by kind: a number, a scale (a number taken as a real), a word compared without
// regard to case, and the text itself (a picture name).
int32_t Number(const TransitionRequest& r, int arg) { return ArgValue(*r.data, arg); }
float Scale(const TransitionRequest& r, int arg) { return static_cast<float>(ArgValue(*r.data, arg)); }
bool Is(const TransitionRequest& r, int arg, const char* word) {
  return strcasecmp(r.data->command.Arg(arg), word) == 0;
}
const char* Text(const TransitionRequest& r, int arg) { return r.data->command.Arg(arg); }

// Waip and Blind: a1 "x" for bands of columns, else rows; a2 the duration.
TransitionStart StartWipe(const TransitionObjects& o, const TransitionRequest& r, int32_t hardEdge) {
  return StartWith(o.wipe, r, [&](auto& t) {
    t.Start(Duration(r, 2), Is(r, 1, "x") ? 0 : 1, hardEdge, r.screen, r.oldPicture, r.newPicture, 1);
  });
}
TransitionStart StartWaip(const TransitionObjects& o, const TransitionRequest& r) { return StartWipe(o, r, 1); }
TransitionStart StartBlind(const TransitionObjects& o, const TransitionRequest& r) { return StartWipe(o, r, 0); }

TransitionStart StartCircle(const TransitionObjects& o, const TransitionRequest& r) {
  return StartWith(o.circle, r, [&](auto& t) {
    t.Start(Duration(r, 2), Is(r, 1, "Inside") ? 0 : 1, r.screen, r.oldPicture, r.newPicture, 1);
  });
}

// Zoom and ZoomR: a1 from scale, a2 to scale, a3 the duration; the new picture scaled.
template <typename T>
TransitionStart StartZoomOf(T* zoom, const TransitionRequest& r) {
  return StartWith(zoom, r,
                   [&](auto& t) { t.Start(Duration(r, 3), Scale(r, 1), Scale(r, 2), r.screen, r.newPicture, 1); });
}
TransitionStart StartZoom(const TransitionObjects& o, const TransitionRequest& r) { return StartZoomOf(o.zoom, r); }
TransitionStart StartZoomR(const TransitionObjects& o, const TransitionRequest& r) { return StartZoomOf(o.zoomR, r); }

// The old-to-new transitions whose only argument is a1, the duration.
template <typename T>
TransitionStart StartPlain(T* object, const TransitionRequest& r) {
  return StartWith(object, r, [&](auto& t) { t.Start(Duration(r, 1), r.screen, r.oldPicture, r.newPicture, 1); });
}
TransitionStart StartCross(const TransitionObjects& o, const TransitionRequest& r) { return StartPlain(o.cross, r); }
TransitionStart StartNoiseC(const TransitionObjects& o, const TransitionRequest& r) { return StartPlain(o.noiseC, r); }
TransitionStart StartRaster(const TransitionObjects& o, const TransitionRequest& r) { return StartPlain(o.raster, r); }
TransitionStart StartWhirl(const TransitionObjects& o, const TransitionRequest& r) { return StartPlain(o.whirl, r); }
TransitionStart StartWater(const TransitionObjects& o, const TransitionRequest& r) { return StartPlain(o.water, r); }

// AlphaC: a1 mask picture, a2 from scale, a3 to scale, a4 "on" to spin, a5 the duration.
TransitionStart StartAlphaC(const TransitionObjects& o, const TransitionRequest& r) {
  return StartWith(o.alphaC, r, [&](auto& t) {
    t.Start(Duration(r, 5), Text(r, 1), Scale(r, 2), Scale(r, 3), r.screen, r.oldPicture, r.newPicture,
            Is(r, 4, "on") ? 1 : 0, 1);
  });
}

// Scroll: a1 x0, a2 y0, a3 x1, a4 y1, a5 the duration, over the canvas UpDate prepared.
TransitionStart StartScroll(const TransitionObjects& o, const TransitionRequest& r) {
  return StartWith(o.scroll, r, [&](auto& t) {
    t.Start(Duration(r, 5), Number(r, 1), Number(r, 2), Number(r, 3), Number(r, 4), r.screen, r.canvas, 1);
  });
}

// ImageCross: a1 the duration, a2 the mask picture.
TransitionStart StartImageCross(const TransitionObjects& o, const TransitionRequest& r) {
  return StartWith(o.imageCross, r,
                   [&](auto& t) { t.Start(Duration(r, 1), Text(r, 2), r.screen, r.oldPicture, r.newPicture, 1); });
}

// ImageCross2: a1 the duration, a2 the mask picture, a3 "right" 2, "top" 1, "bottom" 3, else 0.
TransitionStart StartImageCross2(const TransitionObjects& o, const TransitionRequest& r) {
  return StartWith(o.imageCross2, r, [&](auto& t) {
    const int32_t direction = Is(r, 3, "right") ? 2 : Is(r, 3, "top") ? 1 : Is(r, 3, "bottom") ? 3 : 0;
    t.Start(Duration(r, 1), Text(r, 2), r.screen, r.oldPicture, r.newPicture, direction, 1);
  });
}

// Pattern: a1 the duration, a2 the pattern picture, a3 frames, a4 cell width, a5 cell height.
TransitionStart StartPattern(const TransitionObjects& o, const TransitionRequest& r) {
  return StartWith(o.pattern, r, [&](auto& t) {
    t.Start(Duration(r, 1), Text(r, 2), Number(r, 3), Number(r, 4), Number(r, 5), r.screen, r.newPicture, 1);
  });
}

// The effects work on the new picture, which the back buffer already shows.
// Water: a1 amplitude, a2 the duration.
TransitionStart StartWaterEffect(const TransitionObjects& o, const TransitionRequest& r) {
  return StartWith(o.water, r,
                   [&](auto& t) { t.StartEffect(Duration(r, 2), Number(r, 1), r.screen, r.newPicture, 1); });
}

// Rotate: a1 "WatchR" to turn the other way, a2 the duration.
TransitionStart StartRotate(const TransitionObjects& o, const TransitionRequest& r) {
  return StartWith(o.rotate, r,
                   [&](auto& t) { t.Start(Duration(r, 2), Is(r, 1, "WatchR") ? 1 : 0, r.screen, r.newPicture, 1); });
}

// Shake: a1 "X" 0, "Y" 1, else 2; a2 repetitions.
TransitionStart StartShake(const TransitionObjects& o, const TransitionRequest& r) {
  return StartWith(o.shake, r, [&](auto& t) {
    const int32_t direction = Is(r, 1, "X") ? 0 : Is(r, 1, "Y") ? 1 : 2;
    t.Start(direction, Number(r, 2), r.screen, r.newPicture, 1);
  });
}

// Blur: a1 "on" to spin, a2 from scale, a3 to scale, a4 alpha, a5 the duration.
TransitionStart StartBlur(const TransitionObjects& o, const TransitionRequest& r) {
  return StartWith(o.blur, r, [&](auto& t) {
    t.Start(Duration(r, 5), Scale(r, 2), Scale(r, 3), r.screen, r.newPicture, Number(r, 4), Is(r, 1, "on") ? 1 : 0, 1);
  });
}

// Blur2: a1 "x" for a horizontal smear, else vertical; a2 alpha, a3 the duration.
TransitionStart StartBlur2(const TransitionObjects& o, const TransitionRequest& r) {
  return StartWith(o.blur2, r, [&](auto& t) {
    t.Start(Duration(r, 3), r.screen, r.newPicture, Is(r, 1, "x") ? 0 : 1, Number(r, 2), 1);
  });
}

struct Entry {
  const char* name;
  Starter start;
};
constexpr Entry kTransitions[] = {
    {"Cross", StartCross},     {"Cross2", StartCross2},         {"NoiseC", StartNoiseC},
    {"Waip", StartWaip},       {"Blind", StartBlind},           {"Circle", StartCircle},
    {"Zoom", StartZoom},       {"ZoomR", StartZoomR},           {"Raster", StartRaster},
    {"Whirl", StartWhirl},     {"AlphaC", StartAlphaC},         {"Water", StartWater},
    {"Scroll", StartScroll},   {"ImageCross", StartImageCross}, {"ImageCross2", StartImageCross2},
    {"Pattern", StartPattern},
};
constexpr Entry kEffects[] = {
    {"Water", StartWaterEffect}, {"Rotate", StartRotate}, {"Shake", StartShake},
    {"Blur", StartBlur},         {"Blur2", StartBlur2},
};

template <size_t N>
TransitionStart Dispatch(const Entry (&table)[N], const TransitionObjects& o, const TransitionRequest& r) {
  if (!r.data) return kTransitionUnknown;
  const char* name = r.data->command.Arg(0);
  for (const Entry& e : table) {
    if (strcasecmp(e.name, name) == 0) return e.start ? e.start(o, r) : kTransitionRefused;
  }
  return kTransitionUnknown;
}

}  // namespace

TransitionStart StartTransition(const TransitionObjects& objects, const TransitionRequest& request) {
  return Dispatch(kTransitions, objects, request);
}

TransitionStart StartEffect(const TransitionObjects& objects, const TransitionRequest& request) {
  return Dispatch(kEffects, objects, request);
}

bool IsTransitionName(const char* name) {
  for (const Entry& e : kTransitions) {
    if (strcasecmp(e.name, name) == 0) return true;
  }
  return false;
}

std::vector<const char*> TransitionNames() {
  std::vector<const char*> names;
  for (const Entry& e : kTransitions) names.push_back(e.name);
  return names;
}

std::vector<const char*> EffectNames() {
  std::vector<const char*> names;
  for (const Entry& e : kEffects) names.push_back(e.name);
  return names;
}
