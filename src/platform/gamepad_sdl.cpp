// Game controllers through SDL: opened as they are plugged in, closed as they go; a button (or
// the left stick pushed past half way) becomes the key or mouse button it stands for, pushed
// back into SDL's queue so that it takes the way real ones take (the menu strip, the dialogs,
// the engine's messages).
#include <SDL.h>

#include <cstdio>
#include <map>

#include "platform/gamepad.h"
#include "platform/messages.h"
#include "platform/sdl_context.h"

namespace platform::sdl {
namespace {

// Feeds controller input back into SDL's event queue as key presses and right clicks.
// TranslatePadEvent() takes the controller events: it opens and closes devices, and hands buttons
// and left stick pushes to PushPress(), which asks PadActionOf() for the meaning and pushes a
// press and release together. The open controllers and stick positions live in one shared state.
// InitGamepads() has to succeed before SDL reports controllers, and ShutdownGamepads() closes
// those still open. The stick counts as pushed from this value on, about half of the axis range.
constexpr Sint16 kStickThreshold = 16384;

// Both the controllers and the stick positions are keyed by SDL's instance id, which stays with a
// device while it is connected, unlike its device index.
struct PadState {
  std::map<SDL_JoystickID, SDL_GameController*> open;
  std::map<SDL_JoystickID, int> stickX, stickY;  // -1, 0, 1: where each stick was pushed
  bool initialised = false;
};

PadState& pads() {
  static PadState s;
  return s;
}

// SDL's button numbers are matched by name, so PadButton may keep its own order. Buttons without a
// counterpart give -1 and are ignored.
int32_t ButtonOf(Uint8 b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return static_cast<int32_t>(PadButton::kA);
    case SDL_CONTROLLER_BUTTON_B: return static_cast<int32_t>(PadButton::kB);
    case SDL_CONTROLLER_BUTTON_X: return static_cast<int32_t>(PadButton::kX);
    case SDL_CONTROLLER_BUTTON_Y: return static_cast<int32_t>(PadButton::kY);
    case SDL_CONTROLLER_BUTTON_BACK: return static_cast<int32_t>(PadButton::kBack);
    case SDL_CONTROLLER_BUTTON_START: return static_cast<int32_t>(PadButton::kStart);
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return static_cast<int32_t>(PadButton::kLeftShoulder);
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return static_cast<int32_t>(PadButton::kRightShoulder);
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return static_cast<int32_t>(PadButton::kUp);
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return static_cast<int32_t>(PadButton::kDown);
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return static_cast<int32_t>(PadButton::kLeft);
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return static_cast<int32_t>(PadButton::kRight);
    default: return -1;
  }
}

// Has to cover each key PadActionOf() can return, because PushPress() drops a key that has no case
// here. An empty action, key 0, ends the same way.
SDL_Keycode KeycodeOf(uint32_t vk) {
  switch (vk) {
    case VK_RETURN: return SDLK_RETURN;
    case VK_ESCAPE: return SDLK_ESCAPE;
    case VK_DELETE: return SDLK_DELETE;
    case VK_SPACE: return SDLK_SPACE;
    case VK_PRIOR: return SDLK_PAGEUP;
    case VK_CONTROL: return SDLK_LCTRL;
    case VK_MENU: return SDLK_LALT;
    case VK_UP: return SDLK_UP;
    case VK_DOWN: return SDLK_DOWN;
    case VK_LEFT: return SDLK_LEFT;
    case VK_RIGHT: return SDLK_RIGHT;
    case 9: return SDLK_TAB;
    case 'R': return SDLK_r;
    default: return SDLK_UNKNOWN;
  }
}

void PushPress(PadButton button, bool dialogOpen) {
  const PadAction a = PadActionOf(button, dialogOpen);
  SDL_Window* window = MainSdlWindow();
  const Uint32 windowId = window ? SDL_GetWindowID(window) : 0;
  if (a.rightButton) {
    int x = 0, y = 0;
    // A controller has no pointer of its own, so the click lands where the mouse is.
    SDL_GetMouseState(&x, &y);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button.windowID = windowId;
      e.button.button = SDL_BUTTON_RIGHT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = x;
      e.button.y = y;
      SDL_PushEvent(&e);
    }
    return;
  }
  const SDL_Keycode key = KeycodeOf(a.key);
  if (key == SDLK_UNKNOWN) return;
  // Down and up are pushed at once, so holding a controller button does not hold the key.
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = windowId;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    e.key.keysym.mod = KMOD_NONE;
    SDL_PushEvent(&e);
  }
}

void StickMoved(SDL_JoystickID id, Uint8 axis, Sint16 value, bool dialogOpen) {
  const bool horizontal = axis == SDL_CONTROLLER_AXIS_LEFTX;
  if (!horizontal && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
  // Both ends include the threshold: -16384 is already a push to the left or up, 16383 is still
  // the centre.
  const int where = value <= -kStickThreshold ? -1 : value >= kStickThreshold ? 1 : 0;
  // A stick seen for the first time gets a new entry of 0, the centre.
  int& was = horizontal ? pads().stickX[id] : pads().stickY[id];
  // A push past the threshold is one step; the stick comes back before the next one.
  if (where != 0 && was == 0) {
    // Readings of 20000, 25000, 0 and 20000 give two presses, at the first and the last. A jump
    // straight from one side to the other gives none, as the centre was not seen. Negative Y is
    // up.
    PushPress(horizontal ? (where < 0 ? PadButton::kLeft : PadButton::kRight)
                         : (where < 0 ? PadButton::kUp : PadButton::kDown),
              dialogOpen);
  }
  was = where;
}

}  // namespace

void InitGamepads() {
  if (pads().initialised) return;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "tsumugi: game controllers are not available (%s)\n", SDL_GetError());
    return;
  }
  // Set only on success, so a later call tries again after a failure.
  pads().initialised = true;
}

void ShutdownGamepads() {
  if (!pads().initialised) return;
  // The controllers are closed while the subsystem that owns them is still running.
  for (auto& [id, pad] : pads().open) SDL_GameControllerClose(pad);
  pads().open.clear();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  pads().initialised = false;
}

// Returns true for the controller events handled here, even when they had no effect, and false for
// the rest, which are left to the caller.
bool TranslatePadEvent(const SDL_Event& e, bool dialogOpen) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device `which` is a device index, for a removed one the instance id, so the
      // id is fetched here to serve as the key.
      if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        if (pads().open.count(id)) {
          // SDL counts opens of the same device; this drops the extra one and leaves the stored
          // controller open.
          SDL_GameControllerClose(pad);
        } else {
          pads().open[id] = pad;
          const char* name = SDL_GameControllerName(pad);
          std::fprintf(stderr, "tsumugi: game controller connected: %s\n", name ? name : "?");
        }
      }
      return true;
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = pads().open.find(e.cdevice.which);
      if (it != pads().open.end()) {
        SDL_GameControllerClose(it->second);
        pads().open.erase(it);
        std::fprintf(stderr, "tsumugi: game controller disconnected\n");
      }
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN: {
      const int32_t b = ButtonOf(e.cbutton.button);
      if (b >= 0) PushPress(static_cast<PadButton>(b), dialogOpen);
      return true;
    }
    case SDL_CONTROLLERBUTTONUP:
      // PushPress() has already sent the release along with the press.
      return true;
    case SDL_CONTROLLERAXISMOTION:
      StickMoved(e.caxis.which, e.caxis.axis, e.caxis.value, dialogOpen);
      return true;
    default:
      return false;
  }
}

}  // namespace platform::sdl
