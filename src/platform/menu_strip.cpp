// The menu strip: the main window's menu drawn with Dear ImGui above the picture (in full screen
// over its top rows while the display shows it), worked with the mouse, the Alt key and the
// access keys. A chosen command is posted to the main window as WM_COMMAND.
#include <imgui.h>
#include <imgui_internal.h>

#include <set>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/menu.h"
#include "platform/message_queue_internal.h"
#include "platform/sdl_context.h"
#include "platform/text_codec.h"
#include "platform/ui_context.h"
#include "platform/window.h"

namespace platform {
namespace {

struct StripState {
  Window* window = nullptr;
  Menu* menu = nullptr;
  bool anyOpen = false;      // a pop-up was open at the last drawing
  bool hovered = false;      // the pointer was over the strip
  int openRequest = -1;      // the bar item to open at the next drawing
  char letter = 0;           // an access key typed while a pop-up is open
  bool altDown = false;
  bool altAlone = false;     // Alt went down and nothing else yet
  bool armed = false;        // Alt tapped: the bar has the keyboard
  int armedIndex = 0;
  bool closeAll = false;
  // The strip at rest, read back after it was drawn, for the frames of modal dialogs.
  SDL_Texture* still = nullptr;
  int stillW = 0, stillH = 0;
  bool stillStale = true;
  std::set<SDL_Scancode> swallowed;  // pressed keys the strip took
  bool glyphsStale = true;           // the texts changed since their glyphs were asked for
};

StripState& st() {
  static StripState s;
  return s;
}

std::string Label(const MenuItem& item, size_t index) {
  return cp932ToUtf8(ShownText(item.text)) + "##" + std::to_string(index);
}

bool Visible() {
  StripState& s = st();
  if (!s.menu || !s.window) return false;
  return s.window->IsFullScreen() ? fullScreenMenuShown() : s.window->MenuStripHeight() > 0;
}

// The strip's height and the mouse position in the renderer's output pixels.
float StripHeight() {
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(sdl::MainSdlWindow(), &ww, &wh);
  SDL_GetRendererOutputSize(sdl::MainRenderer(), &ow, &oh);
  return wh > 0 ? static_cast<float>(kMenuStripHeight) * oh / wh : kMenuStripHeight;
}

void ToOutput(int32_t wx, int32_t wy, float& x, float& y) {
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(sdl::MainSdlWindow(), &ww, &wh);
  SDL_GetRendererOutputSize(sdl::MainRenderer(), &ow, &oh);
  x = ww > 0 ? static_cast<float>(wx) * ow / ww : static_cast<float>(wx);
  y = wh > 0 ? static_cast<float>(wy) * oh / wh : static_cast<float>(wy);
}

void Choose(int32_t id) {
  StripState& s = st();
  s.armed = false;
  if (s.window) PostMessage(s.window, WM_COMMAND, static_cast<WParam>(id), 0);
}

int BarIndexOf(char key) {
  const auto& bar = st().menu->bar;
  for (size_t i = 0; i < bar.size(); ++i)
    if (bar[i].enabled && AccessKey(bar[i].text) == key) return static_cast<int>(i);
  return -1;
}

void DrawItems(const std::vector<MenuItem>& items) {
  StripState& s = st();
  const bool focused = ImGui::IsWindowFocused();
  for (size_t i = 0; i < items.size(); ++i) {
    const MenuItem& item = items[i];
    switch (item.kind) {
      case MenuItemKind::Separator: ImGui::Separator(); break;
      case MenuItemKind::Popup:
        if (ImGui::BeginMenu(Label(item, i).c_str(), item.enabled)) {
          DrawItems(item.items);
          ImGui::EndMenu();
        }
        break;
      case MenuItemKind::Command: {
        bool chosen = ImGui::MenuItem(Label(item, i).c_str(), nullptr, item.checked, item.enabled);
        if (!chosen && focused && s.letter && item.enabled && AccessKey(item.text) == s.letter) {
          chosen = true;
          s.closeAll = true;
          s.letter = 0;
        }
        if (chosen) Choose(item.id);
        break;
      }
    }
  }
}

void DrawBar() {
  StripState& s = st();
  const float height = StripHeight();
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(ImVec2(ImGui::GetIO().DisplaySize.x, height));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, ImVec2(1, 1));
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(6, std::max(0.0f, (height - ui::FontSize()) / 2)));
  const ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                 ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoSavedSettings |
                                 ImGuiWindowFlags_MenuBar | ImGuiWindowFlags_NoBringToFrontOnFocus;
  if (ImGui::Begin("##menustrip", nullptr, flags)) {
    ImGui::PopStyleVar(5);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(6, 3));
    if (ImGui::BeginMenuBar()) {
      const auto& bar = s.menu->bar;
      for (size_t i = 0; i < bar.size(); ++i) {
        const MenuItem& item = bar[i];
        std::string label = Label(item, i);
        if (item.kind == MenuItemKind::Popup) {
          if (s.openRequest == static_cast<int>(i)) ImGui::OpenPopup(label.c_str());
          if (ImGui::BeginMenu(label.c_str(), item.enabled)) {
            DrawItems(item.items);
            ImGui::EndMenu();
          }
        } else if (item.kind == MenuItemKind::Command) {
          if (ImGui::MenuItem(label.c_str(), nullptr, false, item.enabled)) Choose(item.id);
          if (s.openRequest == static_cast<int>(i)) Choose(item.id);
        }
        if (s.armed && !s.anyOpen && s.armedIndex == static_cast<int>(i))
          ImGui::GetWindowDrawList()->AddRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), 0xFFD77800);
      }
      ImGui::EndMenuBar();
    }
    ImGui::PopStyleVar();
  } else {
    ImGui::PopStyleVar(5);
  }
  ImGui::End();
  if (s.closeAll) ImGui::ClosePopupToLevel(0, true);
  s.closeAll = false;
  s.openRequest = -1;
  s.letter = 0;
  s.anyOpen = ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId | ImGuiPopupFlags_AnyPopupLevel);
}

void NeedMenuGlyphs(const std::vector<MenuItem>& items) {
  for (const MenuItem& item : items) {
    ui::NeedGlyphs(cp932ToUtf8(ShownText(item.text)));
    NeedMenuGlyphs(item.items);
  }
}

void DropStill() {
  StripState& s = st();
  if (s.still) SDL_DestroyTexture(s.still);
  s.still = nullptr;
  s.stillStale = true;
}

// Keeps the strip as it rests (nothing open or hovered) when its look may have changed.
void KeepStill() {
  StripState& s = st();
  SDL_Renderer* r = sdl::MainRenderer();
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(r, &ow, &oh);
  const int h = static_cast<int>(StripHeight());
  if (s.anyOpen || s.hovered || s.armed || ow <= 0 || h <= 0) return;
  if (!s.stillStale && s.still && s.stillW == ow && s.stillH == h) return;
  std::vector<uint8_t> pixels(static_cast<size_t>(ow) * h * 4);
  SDL_Rect area{0, 0, ow, h};
  if (SDL_RenderReadPixels(r, &area, SDL_PIXELFORMAT_ARGB8888, pixels.data(), ow * 4) != 0) return;
  if (!s.still || s.stillW != ow || s.stillH != h) {
    DropStill();
    s.still = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, ow, h);
    if (!s.still) return;
    s.stillW = ow;
    s.stillH = h;
  }
  SDL_UpdateTexture(s.still, nullptr, pixels.data(), ow * 4);
  s.stillStale = false;
}

void DrawStill() {
  StripState& s = st();
  if (!s.still || !Visible()) return;
  SDL_Rect dst{0, 0, s.stillW, s.stillH};
  SDL_RenderCopy(sdl::MainRenderer(), s.still, nullptr, &dst);
}

void DrawStrip() {
  StripState& s = st();
  if (!Visible()) {
    s.anyOpen = s.armed = false;
    return;
  }
  // The first pictures are shown at once: the strip's font (a CJK face, tens of milliseconds
  // to load and rasterise) is built once the start-up is over, when the engine first waits.
  if (!StartUpOver()) return;
  // The texts' glyphs are asked for when the menu is attached or changed, not every frame.
  if (s.glyphsStale) {
    NeedMenuGlyphs(s.menu->bar);
    s.glyphsStale = false;
  }
  const bool wasOpen = s.anyOpen;
  ui::OverlayFrame(DrawBar);
  // The frame that closes a pop-up still shows its bar title lit: the strip is drawn once more
  // at rest, and that drawing, not this one, is kept for the dialog a command may open.
  const bool closing = wasOpen && !s.anyOpen;
  if (s.anyOpen || s.armed || closing) s.stillStale = true;
  if (!closing || !s.still) KeepStill();
  // Keep drawing while a pop-up is open or the pointer is on the strip, so hovering shows.
  if (s.anyOpen || s.hovered || s.armed || closing) requestDisplayRedraw();
}

bool StripKey(const SDL_Event& e);

// A key whose press the strip took has its release taken too, whatever came between.
bool KeyEvent(const SDL_Event& e) {
  StripState& s = st();
  const SDL_Scancode code = e.key.keysym.scancode;
  if (e.type == SDL_KEYUP && s.swallowed.erase(code)) {
    StripKey(e);
    return true;
  }
  const bool taken = StripKey(e);
  // A fresh press the strip leaves to the game forgets a release a dialog may have eaten.
  if (e.type == SDL_KEYDOWN && taken) s.swallowed.insert(code);
  if (e.type == SDL_KEYDOWN && !taken && !e.key.repeat) s.swallowed.erase(code);
  return taken;
}

bool StripKey(const SDL_Event& e) {
  StripState& s = st();
  const bool down = e.type == SDL_KEYDOWN;
  const uint32_t vk = sdl::VirtualKeyOf(e.key.keysym.sym);
  if (vk == VK_MENU) {
    if (down && !e.key.repeat) {
      s.altDown = true;
      s.altAlone = true;
    } else if (!down) {
      s.altDown = false;
      if (s.altAlone) {
        if (s.anyOpen) s.closeAll = true;
        else s.armed = !s.armed && Visible();
        s.armedIndex = 0;
        requestDisplayRedraw();
      }
      s.altAlone = false;
    }
    return s.armed || s.anyOpen;
  }
  if (down) s.altAlone = false;
  const bool letter = (vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9');
  if (s.altDown && letter && Visible()) {
    int index = BarIndexOf(static_cast<char>(vk));
    if (index < 0) return false;
    if (down) s.openRequest = index;
    s.armed = false;
    requestDisplayRedraw();
    return true;
  }
  if (s.anyOpen) {
    if (letter && down) s.letter = static_cast<char>(vk);
    else if (vk == VK_RETURN) ui::QueueKey(VK_SPACE, down);  // Enter chooses the highlighted item
    else ui::QueueKey(vk, down);
    requestDisplayRedraw();
    return true;
  }
  if (s.armed) {
    const int count = static_cast<int>(s.menu->bar.size());
    if (down) {
      if (letter) {
        int index = BarIndexOf(static_cast<char>(vk));
        if (index >= 0) s.openRequest = index;
        s.armed = index < 0 ? s.armed : false;
      } else if (vk == VK_LEFT) {
        s.armedIndex = (s.armedIndex + count - 1) % count;
      } else if (vk == VK_RIGHT) {
        s.armedIndex = (s.armedIndex + 1) % count;
      } else if (vk == VK_RETURN || vk == VK_DOWN || vk == VK_SPACE) {
        s.openRequest = s.armedIndex;
        s.armed = false;
      } else if (vk == VK_ESCAPE) {
        s.armed = false;
      }
    }
    requestDisplayRedraw();
    return true;
  }
  return false;
}

bool Filter(const SDL_Event& e) {
  StripState& s = st();
  if (!s.menu || !s.window) return false;
  const bool visible = Visible();
  float x = 0, y = 0;
  switch (e.type) {
    case SDL_MOUSEMOTION: {
      ToOutput(e.motion.x, e.motion.y, x, y);
      const bool inStrip = visible && y < StripHeight();
      if (!inStrip && !s.anyOpen && !s.hovered) return false;
      ui::QueueMouseMove(x, y);
      s.hovered = inStrip;
      s.stillStale = true;
      requestDisplayRedraw();
      return inStrip || s.anyOpen;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      ToOutput(e.button.x, e.button.y, x, y);
      const bool inStrip = visible && y < StripHeight();
      if (!inStrip && !s.anyOpen) return false;
      ui::QueueMouseMove(x, y);
      if (e.button.button == SDL_BUTTON_LEFT || e.button.button == SDL_BUTTON_RIGHT)
        ui::QueueMouseButton(e.button.button == SDL_BUTTON_LEFT ? 0 : 1, e.type == SDL_MOUSEBUTTONDOWN);
      s.armed = false;
      requestDisplayRedraw();
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: return KeyEvent(e);
    case SDL_TEXTINPUT: return s.anyOpen || s.armed;
    default: return false;
  }
}

}  // namespace

void SetWindowMenu(Window* window, Menu* menu) {
  StripState& s = st();
  DropStill();
  s = StripState{};
  s.window = menu ? window : nullptr;
  s.menu = window ? menu : nullptr;
  if (s.menu && window && !window->IsHeadless() && sdl::MainRenderer()) {
    setDisplayOverlay(&DrawStrip);
    sdl::SetEventFilter(&Filter);
    sdl::SetStillOverlay(&DrawStill);
  } else {
    setDisplayOverlay(nullptr);
    sdl::SetEventFilter(nullptr);
    sdl::SetStillOverlay(nullptr);
  }
  requestDisplayRedraw();
}

Menu* WindowMenu() { return st().menu; }

void MenuChanged() {
  st().stillStale = true;
  st().glyphsStale = true;
  requestDisplayRedraw();
}

}  // namespace platform
