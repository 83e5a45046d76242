// Dear ImGui on the main SDL renderer, with a Japanese UI font whose glyphs grow on demand.
#include "platform/ui_context.h"

#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <set>
#include <string>
#include <vector>

#include "platform/font_face_map.h"
#include "platform/sdl_context.h"
#include "platform/text_codec.h"

namespace platform::ui {
namespace {

struct UiState {
  bool ready = false;
  std::set<ImWchar> glyphs;
  bool dirty = true;
  std::string fontPath;
  std::vector<ImWchar> ranges;
};

UiState& st() {
  static UiState s;
  return s;
}

void BuildFont() {
  UiState& s = st();
  ImGuiIO& io = ImGui::GetIO();
  io.Fonts->Clear();
  ImFontGlyphRangesBuilder b;
  b.AddRanges(io.Fonts->GetGlyphRangesDefault());
  for (ImWchar c : s.glyphs) b.AddChar(c);
  ImVector<ImWchar> built;
  b.BuildRanges(&built);
  s.ranges.assign(built.begin(), built.end());
  if (!s.fontPath.empty()) {
    io.Fonts->AddFontFromFileTTF(s.fontPath.c_str(), 16.0f, nullptr, s.ranges.data());
  } else {
    io.Fonts->AddFontDefault();
  }
  io.Fonts->Build();
  ImGui_ImplSDLRenderer_DestroyFontsTexture();
  ImGui_ImplSDLRenderer_CreateFontsTexture();
  s.dirty = false;
}

void Frame(const std::function<bool()>& body, bool& keepGoing) {
  if (st().dirty) BuildFont();
  ImGui_ImplSDLRenderer_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  keepGoing = body();
  ImGui::Render();
  SDL_Renderer* r = sdl::MainRenderer();
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  sdl::DrawLastFrame();
  ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
  SDL_RenderPresent(r);
}

}  // namespace

bool Ensure() {
  UiState& s = st();
  if (s.ready) return true;
  if (!sdl::MainRenderer()) return false;
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;
  ImGui::StyleColorsDark();
  ImGui_ImplSDL2_InitForSDLRenderer(sdl::MainSdlWindow());
  ImGui_ImplSDLRenderer_Init(sdl::MainRenderer());
  s.fontPath = resolveFace(sjis("ＭＳ ゴシック")).path;
  s.ready = true;
  s.dirty = true;
  return true;
}

void Shutdown() {
  UiState& s = st();
  if (!s.ready) return;
  ImGui_ImplSDLRenderer_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  s = UiState{};
}

void NeedGlyphs(std::string_view utf8) {
  UiState& s = st();
  size_t i = 0;
  while (i < utf8.size()) {
    unsigned int c = static_cast<unsigned char>(utf8[i]);
    int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    unsigned int cp = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
    for (int k = 1; k < n && i + k < utf8.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += n;
    if (cp >= 0x80 && cp <= 0xFFFF && s.glyphs.insert(static_cast<ImWchar>(cp)).second) s.dirty = true;
  }
}

void RunModal(const std::function<bool()>& body, const std::function<void()>& onClose) {
  if (!Ensure()) return;
  bool keepGoing = true;
  while (keepGoing) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      ImGui_ImplSDL2_ProcessEvent(&e);
      bool close = e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE);
      if (close && onClose) onClose();
    }
    Frame(body, keepGoing);
    SDL_Delay(10);
  }
}

}  // namespace platform::ui
