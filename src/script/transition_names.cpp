// The transition name table: script word, the object it starts and the arguments it passes.
#include "script/transition_names.h"

#include <strings.h>

#include "effects/transition_cross.h"
#include "effects/transition_cross2.h"
#include "effects/transition_noise_c.h"
#include "state/game_data.h"
#include "script/interpreter.h"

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

TransitionStart StartCross(const TransitionObjects& o, const TransitionRequest& r) {
  if (!o.cross) return kTransitionRefused;
  o.cross->Start(Duration(r, 1), r.screen, r.oldPicture, r.newPicture, 1);
  return Started(*o.cross, r);
}

TransitionStart StartCross2(const TransitionObjects& o, const TransitionRequest& r) {
  if (!o.cross2) return kTransitionRefused;
  o.cross2->Start(Duration(r, 1), r.screen, r.newPicture, 1);
  return Started(*o.cross2, r);
}

TransitionStart StartNoiseC(const TransitionObjects& o, const TransitionRequest& r) {
  if (!o.noiseC) return kTransitionRefused;
  o.noiseC->Start(Duration(r, 1), r.screen, r.oldPicture, r.newPicture, 1);
  return Started(*o.noiseC, r);
}

// Names whose objects are built later have no starter yet: they show the new picture at once.
struct Entry {
  const char* name;
  Starter start;
};
constexpr Entry kTransitions[] = {
    {"Cross", StartCross},   {"Cross2", StartCross2}, {"NoiseC", StartNoiseC}, {"Waip", nullptr},
    {"Blind", nullptr},      {"Circle", nullptr},     {"Zoom", nullptr},       {"ZoomR", nullptr},
    {"Raster", nullptr},     {"Whirl", nullptr},      {"AlphaC", nullptr},     {"Water", nullptr},
    {"Scroll", nullptr},     {"ImageCross", nullptr}, {"ImageCross2", nullptr}, {"Pattern", nullptr},
};
constexpr Entry kEffects[] = {
    {"Water", nullptr}, {"Rotate", nullptr}, {"Shake", nullptr}, {"Blur", nullptr}, {"Blur2", nullptr},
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
