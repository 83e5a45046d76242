// The name table of the screen transitions and effects: which object a script word starts and
// with which of the command's arguments.
#pragma once
#include <cstdint>
#include <vector>

#include "effects/transition_objects.h"

class CDirectDrawSurface;
class CGameData;
class CWaitLink;

// What an UpDate or Effect hands to the object it starts. The command's arguments are those of
// the parsed command record: 0 the name, 1..5 a1..a5.
struct TransitionRequest {
  CGameData* data = nullptr;
  CDirectDrawSurface* screen = nullptr;      // drawn on (the back buffer)
  CDirectDrawSurface* oldPicture = nullptr;  // scene surface 4
  CDirectDrawSurface* newPicture = nullptr;  // scene surface 3
  CDirectDrawSurface* canvas = nullptr;      // scene surface 8 (Scroll)
  CWaitLink* waiter = nullptr;               // busy until the object ends
};

// Results of StartTransition and StartEffect.
enum TransitionStart : int32_t {
  kTransitionUnknown = 0,  // no object of that name: nothing happens
  kTransitionStarted = 1,  // running; the waiter is busy and skip is allowed
  kTransitionRefused = 2,  // the object would not start (empty range) or is not built yet:
                           // the new picture is shown at once
};

// Starts the transition named by argument 0 of the last command.
TransitionStart StartTransition(const TransitionObjects& objects, const TransitionRequest& request);
// Starts the full-screen effect named by argument 0 (Water, Rotate, Shake, Blur, Blur2).
TransitionStart StartEffect(const TransitionObjects& objects, const TransitionRequest& request);
// Whether the word names a transition of the table (compared without regard to case).
bool IsTransitionName(const char* name);
// The names of the table's transitions and of the effects, in table order (for the authors' tools).
std::vector<const char*> TransitionNames();
std::vector<const char*> EffectNames();
