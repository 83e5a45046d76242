// Message boxes as ImGui modal windows, or logged and answered without a window.
#include "platform/message_box.h"

#include <imgui.h>

#include <cstdio>

#include "platform/platform.h"
#include "platform/sdl_context.h"
#include "platform/text_codec.h"
#include "platform/ui_context.h"

namespace platform {
namespace {

int32_t DefaultAnswer(uint32_t flags) {
  bool okCancel = (flags & 0x0F) == MB_OKCANCEL;
  return okCancel && (flags & MB_DEFBUTTON2) ? IDCANCEL : IDOK;
}

int32_t Logged(const std::string& text, const std::string& caption, uint32_t flags, int32_t answer) {
  if (answer == 0) answer = DefaultAnswer(flags);
  if ((flags & 0x0F) == MB_OK) answer = IDOK;
  fprintf(stderr, "messagebox: %s: %s -> %s\n", cp932ToUtf8(caption).c_str(), cp932ToUtf8(text).c_str(),
          answer == IDOK ? "ok" : "cancel");
  fflush(stderr);
  return answer;
}

const char* IconMark(uint32_t flags) {
  switch (flags & 0xF0) {
    case MB_ICONERROR: return "(×) ";
    case MB_ICONWARNING: return "(!) ";
    case MB_ICONQUESTION: return "(?) ";
    case MB_ICONINFORMATION: return "(i) ";
    default: return "";
  }
}

}  // namespace

int32_t MessageBox(Window*, const std::string& text, const std::string& caption, uint32_t flags) {
  // A scripted answer whose frame has come answers at once, in a window too (tests).
  int32_t scripted = TakeScriptedAnswer();
  if (scripted || IsHeadless() || !sdl::MainRenderer() || !ui::Ensure()) return Logged(text, caption, flags, scripted);
  std::string t = cp932ToUtf8(text), c = cp932ToUtf8(caption);
  std::string title = c + "##messagebox";
  bool okCancel = (flags & 0x0F) == MB_OKCANCEL;
  const char* okLabel = "OK";
  const char* cancelLabel = "キャンセル";
  ui::NeedGlyphs(t);
  ui::NeedGlyphs(c);
  ui::NeedGlyphs(IconMark(flags));
  ui::NeedGlyphs(cancelLabel);
  int32_t answer = 0;
  bool opened = false;
  int32_t def = DefaultAnswer(flags);
  ui::RunModal(
      [&] {
        if (!opened) {
          ImGui::OpenPopup(title.c_str());
          opened = true;
        }
        ImGuiIO& io = ImGui::GetIO();
        ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x * 0.5f, io.DisplaySize.y * 0.5f), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
        if (ImGui::BeginPopupModal(title.c_str(), nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoMove)) {
          ImGui::Text("%s%s", IconMark(flags), t.c_str());
          ImGui::Spacing();
          if (def == IDOK) ImGui::SetItemDefaultFocus();
          if (ImGui::Button(okLabel, ImVec2(110, 0))) answer = IDOK;
          if (okCancel) {
            ImGui::SameLine();
            if (def == IDCANCEL) ImGui::SetItemDefaultFocus();
            if (ImGui::Button(cancelLabel, ImVec2(110, 0))) answer = IDCANCEL;
          }
          if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter))) answer = def;
          if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape))) answer = okCancel ? IDCANCEL : IDOK;
          if (answer) ImGui::CloseCurrentPopup();
          ImGui::EndPopup();
        }
        return answer == 0;
      },
      [&] { answer = okCancel ? IDCANCEL : IDOK; });
  return answer;
}

}  // namespace platform
