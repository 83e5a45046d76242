// The tool windows in a real window: each shown one gets an SDL window of its own beside the
// game's, with its own renderer and ImGui context, and is drawn once per game frame with the
// dialogs' drawing. Events of these windows are taken off SDL's queue before the game sees
// them. Headless runs draw nothing.
#include <imgui.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <cfloat>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/dialog_view.h"
#include "platform/sdl_context.h"
#include "platform/text_codec.h"
#include "platform/tool_window.h"
#include "platform/tool_window_internal.h"
#include "platform/ui_context.h"
#include "platform/ui_style.h"

namespace platform {
namespace {


struct ToolView {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  ImGuiContext* context = nullptr;
  uint32_t windowId = 0;
  std::set<uint16_t> glyphs;
  std::vector<uint16_t> ranges;
  bool fontDirty = true;
  bool closeAsked = false;
  std::deque<SDL_Event> input;
  std::vector<SDL_Texture*> textures;  // of the current frame
  int32_t width = 0, height = 0;
  uint32_t lastTicks = 0;

  ~ToolView() {
    ReleaseTextures();
    if (context) {
      ImGuiContext* previous = ImGui::GetCurrentContext();
      ImGui::SetCurrentContext(context);
      ImGui_ImplSDLRenderer_Shutdown();
      ImGui::DestroyContext(context);
      ImGui::SetCurrentContext(previous == context ? nullptr : previous);
    }
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
  void ReleaseTextures() {
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    textures.clear();
  }
};

std::map<const DialogModel*, std::unique_ptr<ToolView>>& views() {
  static std::map<const DialogModel*, std::unique_ptr<ToolView>> v;
  return v;
}

ToolView* g_drawing = nullptr;  // the view whose frame is being drawn

void* MakeTexture(int32_t width, int32_t height, const uint8_t* rgb) {
  if (!g_drawing) return nullptr;
  SDL_Texture* t = SDL_CreateTexture(g_drawing->renderer, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, rgb, width * 3);
  g_drawing->textures.push_back(t);
  return t;
}

ToolView* ViewOfWindow(uint32_t windowId) {
  for (auto& [model, view] : views())
    if (view->windowId == windowId) return view.get();
  return nullptr;
}

uint32_t WindowIdOf(const SDL_Event& e) {
  switch (e.type) {
    case SDL_WINDOWEVENT: return e.window.windowID;
    case SDL_MOUSEMOTION: return e.motion.windowID;
    case SDL_MOUSEBUTTONDOWN: case SDL_MOUSEBUTTONUP: return e.button.windowID;
    case SDL_MOUSEWHEEL: return e.wheel.windowID;
    case SDL_KEYDOWN: case SDL_KEYUP: return e.key.windowID;
    case SDL_TEXTINPUT: return e.text.windowID;
    default: return 0;
  }
}

SDL_threadID g_mainThread = 0;  // where the views live and the window events are pumped

// SDL's event filter (this file owns it while a tool window is open): a tool window's events
// are kept for its next frame and never reach the game's queue.
int TakeToolEvents(void*, SDL_Event* e) {
  if (SDL_ThreadID() != g_mainThread) return 1;
  const uint32_t id = WindowIdOf(*e);
  if (id == 0) return 1;
  ToolView* view = ViewOfWindow(id);
  if (!view) return 1;
  view->input.push_back(*e);
  return 0;
}

void CollectUtf8Glyphs(ToolView& v, const std::string& utf8) {
  if (ui::CollectGlyphs(utf8, v.glyphs)) v.fontDirty = true;
}

void CollectGlyphs(ToolView& v, const std::string& cp932) { CollectUtf8Glyphs(v, cp932ToUtf8(cp932)); }

void CollectGlyphs(ToolView& v, const DialogModel& d) {
  CollectGlyphs(v, d.caption);
  for (const DialogControl& c : d.controls) {
    CollectGlyphs(v, c.text);
    for (const std::string& item : c.items) CollectGlyphs(v, item);
    for (const ListColumn& col : c.columns) CollectGlyphs(v, col.title);
    for (const ListRow& row : c.rows)
      for (const std::string& cell : row.cells) CollectGlyphs(v, cell);
  }
}

void BuildFont(ToolView& v) {
  ui::LoadUiFont(v.glyphs, v.ranges);
  ImGui_ImplSDLRenderer_DestroyFontsTexture();
  ImGui_ImplSDLRenderer_CreateFontsTexture();
  v.fontDirty = false;
}

// Moves a top-left corner so that a window of that size lies on the screen where it fits.
void KeepOnScreen(int& x, int& y, int width, int height) {
  SDL_Rect screen;
  if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return;
  x = std::max(screen.x, std::min(x, screen.x + screen.w - width));
  y = std::max(screen.y, std::min(y, screen.y + screen.h - height));
}

// The client size a model asks for: its dialog area below the caption bar DrawDialog draws.
void ModelSize(const DialogModel& d, int32_t& w, int32_t& h) {
  w = std::max(d.width, 40);
  h = std::max(d.height, 20) + static_cast<int32_t>(ui::FontSize() + 6);
}

std::unique_ptr<ToolView> OpenView(const DialogModel& d) {
  auto v = std::make_unique<ToolView>();
  ModelSize(d, v->width, v->height);
  int mx = 0, my = 0, mw = 800;
  if (SDL_Window* main = sdl::MainSdlWindow()) {
    SDL_GetWindowPosition(main, &mx, &my);
    SDL_GetWindowSize(main, &mw, nullptr);
  }
  // Beside the game's window, each further one a little lower.
  const int offset = static_cast<int>(views().size()) * 40;
  int x = mx + mw + 8, y = my + offset;
  KeepOnScreen(x, y, v->width, v->height);
  v->window = SDL_CreateWindow(cp932ToUtf8(d.caption).c_str(), x, y, v->width, v->height,
                               SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!v->window) return nullptr;
  v->renderer = SDL_CreateRenderer(v->window, -1, SDL_RENDERER_ACCELERATED);
  if (!v->renderer) v->renderer = SDL_CreateRenderer(v->window, -1, SDL_RENDERER_SOFTWARE);
  if (!v->renderer) return nullptr;
  v->windowId = SDL_GetWindowID(v->window);
  ImGuiContext* previous = ImGui::GetCurrentContext();
  v->context = ImGui::CreateContext();
  ImGui::SetCurrentContext(v->context);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  ui::ApplyDesktopStyle();
  ImGui_ImplSDLRenderer_Init(v->renderer);
  ImGui::SetCurrentContext(previous);
  return v;
}

// The window's events as ImGui input, in output pixels.
void ApplyInput(ToolView& v) {
  ImGuiIO& io = ImGui::GetIO();
  io.MouseWheel = 0;
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(v.window, &ww, &wh);
  SDL_GetRendererOutputSize(v.renderer, &ow, &oh);
  const float sx = ww ? static_cast<float>(ow) / ww : 1.0f, sy = wh ? static_cast<float>(oh) / wh : 1.0f;
  // One change of a button per frame, so a quick click is seen as a press and a release.
  bool buttonChanged = false;
  while (!v.input.empty()) {
    const SDL_Event& e = v.input.front();
    if ((e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) && buttonChanged) break;
    switch (e.type) {
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) v.closeAsked = true;
        if (e.window.event == SDL_WINDOWEVENT_LEAVE) io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
        break;
      case SDL_MOUSEMOTION: io.MousePos = ImVec2(e.motion.x * sx, e.motion.y * sy); break;
      case SDL_MOUSEBUTTONDOWN: case SDL_MOUSEBUTTONUP: {
        const int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : -1;
        io.MousePos = ImVec2(e.button.x * sx, e.button.y * sy);
        if (b >= 0) io.MouseDown[b] = e.type == SDL_MOUSEBUTTONDOWN;
        buttonChanged = true;
        break;
      }
      case SDL_MOUSEWHEEL: io.MouseWheel += static_cast<float>(e.wheel.y); break;
      case SDL_KEYDOWN: case SDL_KEYUP: {
        const uint32_t vk = sdl::VirtualKeyOf(e.key.keysym.sym);
        if (vk > 0 && vk < 512) io.KeysDown[vk] = e.type == SDL_KEYDOWN;
        io.KeyCtrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
        io.KeyShift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
        break;
      }
      case SDL_TEXTINPUT:
        CollectUtf8Glyphs(v, e.text.text);
        io.AddInputCharactersUTF8(e.text.text);
        break;
      default: break;
    }
    v.input.pop_front();
  }
}

void MapKeys(ImGuiIO& io) {
  const std::pair<ImGuiKey, int> keys[] = {
      {ImGuiKey_Tab, 9},         {ImGuiKey_LeftArrow, 37}, {ImGuiKey_RightArrow, 39}, {ImGuiKey_UpArrow, 38},
      {ImGuiKey_DownArrow, 40},  {ImGuiKey_PageUp, 33},    {ImGuiKey_PageDown, 34},   {ImGuiKey_Home, 36},
      {ImGuiKey_End, 35},        {ImGuiKey_Delete, 46},    {ImGuiKey_Backspace, 8},   {ImGuiKey_Space, 32},
      {ImGuiKey_Enter, 13},      {ImGuiKey_Escape, 27},    {ImGuiKey_A, 'A'},         {ImGuiKey_C, 'C'},
      {ImGuiKey_V, 'V'},         {ImGuiKey_X, 'X'},
  };
  for (const auto& [key, vk] : keys) io.KeyMap[key] = vk;
}

// One frame of one tool window; the player's actions are returned to be applied afterwards.
std::vector<DialogAction> DrawView(ToolView& v, DialogModel& d) {
  std::vector<DialogAction> actions;
  int32_t w = 0, h = 0;
  ModelSize(d, w, h);
  if (w != v.width || h != v.height) {
    v.width = w;
    v.height = h;
    SDL_SetWindowSize(v.window, w, h);
  }
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(v.context);
  ImGuiIO& io = ImGui::GetIO();
  MapKeys(io);
  CollectGlyphs(v, d);
  if (v.fontDirty) BuildFont(v);
  v.ReleaseTextures();
  ApplyInput(v);
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(v.renderer, &ow, &oh);
  io.DisplaySize = ImVec2(static_cast<float>(ow), static_cast<float>(oh));
  const uint32_t now = SDL_GetTicks();
  io.DeltaTime = v.lastTicks && now > v.lastTicks ? std::min((now - v.lastTicks) / 1000.0f, 0.1f) : 1.0f / 30;
  v.lastTicks = now;
  ImGui_ImplSDLRenderer_NewFrame();
  ImGui::NewFrame();
  g_drawing = &v;
  ui::SetFrameTextureMaker(&MakeTexture);
  DrawDialog(d, true, 0, actions);
  ui::SetFrameTextureMaker(nullptr);
  g_drawing = nullptr;
  ImGui::Render();
  SDL_SetRenderDrawColor(v.renderer, 240, 240, 240, 255);
  SDL_RenderClear(v.renderer);
  ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
  SDL_RenderPresent(v.renderer);
  ImGui::SetCurrentContext(previous);
  if (v.closeAsked) {
    v.closeAsked = false;
    DialogAction close;
    close.kind = DialogAction::Kind::Command;
    close.id = kDialogCancel;
    actions.push_back(close);
  }
  return actions;
}

}  // namespace

void ToolWindowShownNow(const DialogModel& d, bool atPointer) {
  if (!sdl::MainSdlWindow()) return;
  auto it = views().find(&d);
  if (it == views().end()) {
    // Made before it is entered: opening the window sends events through the filter.
    std::unique_ptr<ToolView> v = OpenView(d);
    if (!v) return;
    it = views().emplace(&d, std::move(v)).first;
    g_mainThread = SDL_ThreadID();
    SDL_SetEventFilter(&TakeToolEvents, nullptr);
  }
  if (atPointer) {
    int x = 0, y = 0;
    SDL_GetGlobalMouseState(&x, &y);
    KeepOnScreen(x, y, it->second->width, it->second->height);
    SDL_SetWindowPosition(it->second->window, x, y);
  }
  SDL_RaiseWindow(it->second->window);
}

void ToolWindowHidden(const DialogModel& d) {
  views().erase(&d);
  ForgetDialogView(d);
  if (views().empty()) SDL_SetEventFilter(nullptr, nullptr);
}

void DrawToolWindows() {
  if (views().empty()) return;
  // A copy: a handler may show or hide windows.
  std::vector<ShownToolWindow> shown = ShownToolWindows();
  for (const ShownToolWindow& w : shown) {
    auto it = views().find(w.dialog);
    if (it == views().end()) continue;
    std::vector<DialogAction> actions = DrawView(*it->second, *w.dialog);
    for (const DialogAction& a : actions) {
      if (!ToolWindowShown(*w.dialog)) break;
      ApplyDialogAction(*w.dialog, *w.handler, a);
    }
  }
}

}  // namespace platform
