// Dear ImGui on the main SDL renderer or in software, with a Japanese UI font whose glyphs
// grow on demand and a light desktop look. Input is fed by the modal loops, never read from
// SDL behind their back, so every loop starts with a clean keyboard and mouse.
#include "platform/ui_context.h"

#include <imgui.h>
#include <imgui_impl_sdlrenderer.h>

#include <cfloat>
#include <deque>
#include <set>
#include <vector>

#include "platform/font_face_map.h"
#include "platform/mapped_file.h"
#include "platform/sdl_context.h"
#include "platform/text_codec.h"
#include "platform/ui_raster.h"
#include "platform/ui_style.h"

namespace platform::ui {
namespace {

// Runs one ImGui context whose state sits in a single static UiState: queued input, wanted glyphs
// and the textures of the current frame. Ensure creates the context on first need and settles
// whether it draws through SDL or in software. Frame and OverlayFrame then rebuild a stale font,
// drop the last frame's textures, apply input and run the caller's body. Window frames are
// rendered at once, while headless draw data stays in ImGui until DrawOver rasterises it.
constexpr float kFontSize = 14.0f;
constexpr float kPictureW = 800.0f, kPictureH = 600.0f;

// The kind decides which fields count: Move uses x and y, Wheel keeps its steps in x, Button and
// Key use code and down, Text uses text.
struct InputEvent {
  enum class Kind { Move, Button, Wheel, Key, Text } kind;
  float x = 0, y = 0;
  int code = 0;
  bool down = false;
  std::string text;
};

struct UiState {
  bool ready = false;
  bool window = false;
  std::set<uint16_t> glyphs;
  bool dirty = true;
  std::vector<uint16_t> ranges;
  SoftTexture fontTexture;
  std::deque<InputEvent> input;
  // Deques, because push_back leaves earlier elements in place: FrameTexture hands out the address
  // of a SoftTexture, which itself points at bytes held in softPixels.
  std::deque<SoftTexture> softTextures;
  std::deque<std::vector<uint8_t>> softPixels;
  std::vector<SDL_Texture*> sdlTextures;
  uint32_t lastTicks = 0;
};

UiState& st() {
  static UiState s;
  return s;
}

// Must run before NewFrame, since ImGui locks the atlas during a frame. In software the texture
// record points at the atlas's own pixels, so it holds only until the next rebuild.
void BuildFont() {
  UiState& s = st();
  ImGuiIO& io = ImGui::GetIO();
  LoadUiFont(s.glyphs, s.ranges);
  if (s.window) {
    ImGui_ImplSDLRenderer_DestroyFontsTexture();
    ImGui_ImplSDLRenderer_CreateFontsTexture();
  } else {
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    s.fontTexture = SoftTexture{w, h, 4, pixels};
    io.Fonts->SetTexID(&s.fontTexture);
  }
  s.dirty = false;
}

void MapKeys(ImGuiIO& io) {
  const std::pair<ImGuiKey, int> keys[] = {
      {ImGuiKey_Tab, 9},         {ImGuiKey_LeftArrow, 37}, {ImGuiKey_RightArrow, 39}, {ImGuiKey_UpArrow, 38},
      {ImGuiKey_DownArrow, 40},  {ImGuiKey_PageUp, 33},    {ImGuiKey_PageDown, 34},   {ImGuiKey_Home, 36},
      {ImGuiKey_End, 35},        {ImGuiKey_Insert, 45},    {ImGuiKey_Delete, 46},     {ImGuiKey_Backspace, 8},
      {ImGuiKey_Space, 32},      {ImGuiKey_Enter, 13},     {ImGuiKey_Escape, 27},     {ImGuiKey_KeyPadEnter, 13},
      {ImGuiKey_A, 'A'},         {ImGuiKey_C, 'C'},        {ImGuiKey_V, 'V'},         {ImGuiKey_X, 'X'},
      {ImGuiKey_Y, 'Y'},         {ImGuiKey_Z, 'Z'},
  };
  for (const auto& [key, vk] : keys) io.KeyMap[key] = vk;
}

// Applies queued input up to the second change of any one key or button (or, with
// `beforeButton`, up to the first change of a button).
void ApplyInput(bool beforeButton = false) {
  UiState& s = st();
  ImGuiIO& io = ImGui::GetIO();
  io.MouseWheel = 0;
  std::set<int> changed;
  while (!s.input.empty()) {
    const InputEvent& e = s.input.front();
    if (e.kind == InputEvent::Kind::Button && beforeButton) break;
    if (e.kind == InputEvent::Kind::Button || e.kind == InputEvent::Kind::Key) {
      int code = e.kind == InputEvent::Kind::Button ? -1 - e.code : e.code;
      if (!changed.insert(code).second) break;
    }
    switch (e.kind) {
      case InputEvent::Kind::Move: io.MousePos = ImVec2(e.x, e.y); break;
      case InputEvent::Kind::Button: io.MouseDown[e.code] = e.down; break;
      case InputEvent::Kind::Wheel: io.MouseWheel += e.x; break;
      case InputEvent::Kind::Key: io.KeysDown[e.code] = e.down; break;
      case InputEvent::Kind::Text: io.AddInputCharactersUTF8(e.text.c_str()); break;
    }
    s.input.pop_front();
  }
  io.KeyCtrl = io.KeysDown[17];
  io.KeyShift = io.KeysDown[16];
  io.KeyAlt = io.KeysDown[18];
}

// Whether the input of the coming frame moves the pointer and then presses or releases a button.
bool MovesBeforeAButton() {
  ImVec2 at = ImGui::GetIO().MousePos;
  bool moved = false;
  std::set<int> changed;
  for (const InputEvent& e : st().input) {
    if (e.kind == InputEvent::Kind::Move) {
      moved = moved || at.x != e.x || at.y != e.y;
      at = ImVec2(e.x, e.y);
    } else if (e.kind == InputEvent::Kind::Button) {
      return moved;
    } else if (e.kind == InputEvent::Kind::Key && !changed.insert(e.code).second) {
      return false;
    }
  }
  return false;
}

// ImGui presses an item that overlaps others (a tab, a list row) only when the pointer was on
// it in the frame before: a click that comes with its move gets such a frame first, with the
// move alone, drawn nowhere. The click itself lands in the same pass as before.
void FrameOfTheMove(const std::function<void()>& body) {
  if (!MovesBeforeAButton()) return;
  ImGuiIO& io = ImGui::GetIO();
  ApplyInput(true);
  const float step = io.DeltaTime;
  io.DeltaTime = 0.001f;
  ImGui::NewFrame();
  body();
  ImGui::EndFrame();
  io.DeltaTime = step;
}

// Called at the start of the next frame, not at the end of the current one, because headless draw
// data still refers to these textures when DrawOver runs.
void ReleaseFrameTextures() {
  UiState& s = st();
  for (SDL_Texture* t : s.sdlTextures) SDL_DestroyTexture(t);
  s.sdlTextures.clear();
  s.softTextures.clear();
  s.softPixels.clear();
}

// The UI is laid out on the 800 × 600 picture; the window shows the picture scaled into its
// viewport, so the draw lists are moved there before the renderer draws them.
void FitToViewport(ImDrawData* d) {
  Rect vp = sdl::PictureViewport();
  // With a viewport of 1600 × 1200 at left 100, top 0, both scales are 2 and the point (400, 300)
  // moves to (900, 600). Clip rectangles hold absolute corners, so they need the same move.
  float sx = vp.width() / kPictureW, sy = vp.height() / kPictureH;
  float ox = static_cast<float>(vp.left), oy = static_cast<float>(vp.top);
  for (int n = 0; n < d->CmdListsCount; ++n) {
    ImDrawList* list = d->CmdLists[n];
    for (ImDrawVert& v : list->VtxBuffer) v.pos = ImVec2(v.pos.x * sx + ox, v.pos.y * sy + oy);
    for (ImDrawCmd& c : list->CmdBuffer)
      c.ClipRect = ImVec4(c.ClipRect.x * sx + ox, c.ClipRect.y * sy + oy, c.ClipRect.z * sx + ox, c.ClipRect.w * sy + oy);
  }
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(sdl::MainRenderer(), &ow, &oh);
  // The vertices are now in output pixels; a zero origin and a scale of 1 keep the renderer from
  // moving them again.
  d->DisplayPos = ImVec2(0, 0);
  d->DisplaySize = ImVec2(static_cast<float>(ow), static_cast<float>(oh));
  d->FramebufferScale = ImVec2(1, 1);
}

}  // namespace

bool Ensure() {
  UiState& s = st();
  if (s.ready) return true;
  // Decided once per context: a renderer that appears later is not used until Shutdown and a new
  // Ensure.
  s.window = sdl::MainRenderer() != nullptr;
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
  io.DisplaySize = ImVec2(kPictureW, kPictureH);
  io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
  MapKeys(io);
  ApplyDesktopStyle();
  if (s.window) ImGui_ImplSDLRenderer_Init(sdl::MainRenderer());
  s.ready = true;
  s.dirty = true;
  s.lastTicks = 0;
  return true;
}

void Shutdown() {
  UiState& s = st();
  if (!s.ready) return;
  ReleaseFrameTextures();
  // The backend goes before the context it is attached to. Resetting the state afterwards also
  // forgets glyphs and queued input, so a later Ensure starts afresh.
  if (s.window) ImGui_ImplSDLRenderer_Shutdown();
  ImGui::DestroyContext();
  s = UiState{};
}

bool OnWindow() { return st().ready && st().window; }

void NeedGlyphs(std::string_view utf8) {
  if (CollectGlyphs(utf8, st().glyphs)) st().dirty = true;
}

bool CollectGlyphs(std::string_view utf8, std::set<uint16_t>& glyphs) {
  bool added = false;
  size_t i = 0;
  while (i < utf8.size()) {
    unsigned int c = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the length, and each further byte adds six bits: E3 81 82 starts as 0x3,
    // becomes 0xC1, then 0x3042. The loop below stops at the end of a text that is cut short.
    int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    unsigned int cp = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
    for (int k = 1; k < n && i + k < utf8.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += n;
    // ASCII is already in the default ranges, and ImWchar holds 16 bits here, so larger code
    // points are left out. Only a character new to the set asks for a rebuild.
    if (cp >= 0x80 && cp <= 0xFFFF && glyphs.insert(static_cast<uint16_t>(cp)).second) added = true;
  }
  return added;
}

void LoadUiFont(const std::set<uint16_t>& glyphs, std::vector<uint16_t>& ranges) {
  static_assert(sizeof(ImWchar) == sizeof(uint16_t));
  ImGuiIO& io = ImGui::GetIO();
  io.Fonts->Clear();
  ImFontGlyphRangesBuilder b;
  b.AddRanges(io.Fonts->GetGlyphRangesDefault());
  for (uint16_t c : glyphs) b.AddChar(static_cast<ImWchar>(c));
  ImVector<ImWchar> built;
  b.BuildRanges(&built);
  ranges.assign(built.begin(), built.end());
  ImFontConfig config;
  config.OversampleH = 1;
  config.OversampleV = 1;
  config.PixelSnapH = true;
  static const std::string path = resolveFace(sjis("ＭＳ ゴシック")).path;
  // The font file is mapped, not read: a CJK face is several megabytes, of which the atlas
  // touches only the tables and the outlines of the glyphs asked for. The atlas takes the
  // mapping as its own data, so that it does not copy it, and gives it back after the build.
  MappedFile file(path);
  config.FontData = file.data();
  config.FontDataSize = static_cast<int>(file.size());
  config.FontDataOwnedByAtlas = true;
  config.SizePixels = kFontSize;
  config.GlyphRanges = reinterpret_cast<const ImWchar*>(ranges.data());
  if (!file.data() || !io.Fonts->AddFont(&config)) io.Fonts->AddFontDefault();
  io.Fonts->Build();
  // The glyphs are in the atlas now; the font file is not needed until the next rebuild, which
  // maps it again.
  for (ImFontConfig& c : io.Fonts->ConfigData)
    if (c.FontData == file.data()) c.FontDataOwnedByAtlas = false;
  io.Fonts->ClearInputData();
}

void MeasureText(std::string_view utf8, float wrapWidth, float& width, float& height) {
  width = height = 0;
  if (!Ensure()) return;
  NeedGlyphs(utf8);
  // New characters rebuild the atlas right here, so text that may hold some has to be measured
  // outside a frame body.
  if (st().dirty) BuildFont();
  ImFont* f = ImGui::GetIO().Fonts->Fonts[0];
  ImVec2 size = f->CalcTextSizeA(f->FontSize, FLT_MAX, wrapWidth, utf8.data(), utf8.data() + utf8.size());
  width = size.x;
  height = size.y;
}

float FontSize() { return kFontSize; }

void QueueMouseMove(float x, float y) { st().input.push_back({InputEvent::Kind::Move, x, y, 0, false, {}}); }
void QueueMouseButton(int button, bool down) {
  if (button == 0 || button == 1) st().input.push_back({InputEvent::Kind::Button, 0, 0, button, down, {}});
}
void QueueWheel(float steps) { st().input.push_back({InputEvent::Kind::Wheel, steps, 0, 0, false, {}}); }
void QueueKey(uint32_t vk, bool down) {
  // ApplyInput indexes KeysDown with this code unchecked, so the range is enforced here.
  if (vk > 0 && vk < 512) st().input.push_back({InputEvent::Kind::Key, 0, 0, static_cast<int>(vk), down, {}});
}
void QueueText(const std::string& utf8) {
  // Registered when queued, because a frame builds its font before ApplyInput passes the text on.
  NeedGlyphs(utf8);
  st().input.push_back({InputEvent::Kind::Text, 0, 0, 0, false, utf8});
}

void ResetInput() {
  UiState& s = st();
  s.input.clear();
  // Input can be queued before a context exists; then clearing the queue is all there is to do.
  if (!s.ready) return;
  ImGuiIO& io = ImGui::GetIO();
  for (bool& k : io.KeysDown) k = false;
  for (bool& b : io.MouseDown) b = false;
  io.KeyCtrl = io.KeyShift = io.KeyAlt = false;
  io.ClearInputCharacters();
}

void Frame(const std::function<void()>& body) {
  if (!Ensure()) return;
  UiState& s = st();
  if (s.dirty) BuildFont();
  ImGuiIO& io = ImGui::GetIO();
  ReleaseFrameTextures();
  io.DisplaySize = ImVec2(kPictureW, kPictureH);
  FrameOfTheMove(body);
  ApplyInput();
  if (s.window) {
    // Real time between the frames of a window, a fixed step in headless runs.
    uint32_t now = SDL_GetTicks();
    io.DeltaTime = s.lastTicks && now > s.lastTicks ? std::min((now - s.lastTicks) / 1000.0f, 0.1f) : 1.0f / 30;
    s.lastTicks = now;
    ImGui_ImplSDLRenderer_NewFrame();
  } else {
    io.DeltaTime = 1.0f / 30;
  }
  ImGui::NewFrame();
  body();
  ImGui::Render();
  if (!s.window) return;
  SDL_Renderer* r = sdl::MainRenderer();
  if (!r) return;
  ImDrawData* d = ImGui::GetDrawData();
  FitToViewport(d);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  sdl::DrawLastFrame();
  sdl::DrawStillOverlay();
  ImGui_ImplSDLRenderer_RenderDrawData(d);
  SDL_RenderPresent(r);
}

void OverlayFrame(const std::function<void()>& body) {
  UiState& s = st();
  SDL_Renderer* r = sdl::MainRenderer();
  if (!r || !Ensure() || !s.window) return;
  if (s.dirty) BuildFont();
  ImGuiIO& io = ImGui::GetIO();
  ReleaseFrameTextures();
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(r, &ow, &oh);
  io.DisplaySize = ImVec2(static_cast<float>(ow), static_cast<float>(oh));
  FrameOfTheMove(body);
  ApplyInput();
  uint32_t now = SDL_GetTicks();
  io.DeltaTime = s.lastTicks && now > s.lastTicks ? std::min((now - s.lastTicks) / 1000.0f, 0.1f) : 1.0f / 30;
  s.lastTicks = now;
  ImGui_ImplSDLRenderer_NewFrame();
  ImGui::NewFrame();
  body();
  ImGui::Render();
  ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

void DrawOver(uint8_t* rgb, int32_t width, int32_t height, size_t stride) {
  if (!st().ready || st().window) return;
  ImDrawData* d = ImGui::GetDrawData();
  if (d && d->Valid) RasteriseDrawData(*d, rgb, width, height, stride);
}

namespace {
FrameTextureFn g_textureMaker = nullptr;
}  // namespace

void SetFrameTextureMaker(FrameTextureFn fn) { g_textureMaker = fn; }

void* FrameTexture(int32_t width, int32_t height, const uint8_t* rgb) {
  UiState& s = st();
  if (width <= 0 || height <= 0 || !rgb) return nullptr;
  // Asked before the main window's path, because a texture belongs to the renderer that made it.
  // Such textures are not recorded here, so releasing them is the maker's task.
  if (g_textureMaker) return g_textureMaker(width, height, rgb);
  size_t bytes = static_cast<size_t>(width) * height * 3;
  if (s.window) {
    SDL_Texture* t = SDL_CreateTexture(sdl::MainRenderer(), SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, rgb, width * 3);
    s.sdlTextures.push_back(t);
    return t;
  }
  // Copied, because the rasteriser reads the pixels in DrawOver, after the caller's body has
  // returned.
  s.softPixels.emplace_back(rgb, rgb + bytes);
  s.softTextures.push_back(SoftTexture{width, height, 3, s.softPixels.back().data()});
  return &s.softTextures.back();
}

}  // namespace platform::ui
