// The light desktop theme of the engine's dialogs.
#include "platform/ui_style.h"

#include <imgui.h>

namespace platform::ui {
namespace {

// Maps channels of 0 to 255 onto ImGui's 0 to 1 floats, so 225 becomes about 0.88. Nothing is
// clamped, and alpha is opaque unless given.
ImVec4 Rgb(int r, int g, int b, int a = 255) { return ImVec4(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f); }

}  // namespace

// Writes into the style of the current ImGui context, so a context must be current; Ensure and
// OpenView each call this once for the context they have just created.
void ApplyDesktopStyle() {
  // Fills the whole palette, so it has to come before the overrides below; colours not set there
  // keep these light values.
  ImGui::StyleColorsLight();
  ImGuiStyle& s = ImGui::GetStyle();
  s.WindowRounding = 0;
  s.ChildRounding = 0;
  s.FrameRounding = 0;
  s.PopupRounding = 0;
  s.ScrollbarRounding = 0;
  s.GrabRounding = 0;
  s.TabRounding = 0;
  s.WindowBorderSize = 1;
  s.ChildBorderSize = 1;
  s.FrameBorderSize = 1;
  s.PopupBorderSize = 1;
  s.WindowPadding = ImVec2(8, 8);
  // A framed item is 14 + 2 * 3 = 20 pixels high; ModelSize adds the same 6 to the font size for
  // the caption bar.
  s.FramePadding = ImVec2(6, 3);
  s.ItemSpacing = ImVec2(8, 6);
  s.WindowTitleAlign = ImVec2(0.0f, 0.5f);
  s.ScrollbarSize = 14;
  s.GrabMinSize = 10;
  s.AntiAliasedLines = false;
  ImVec4* c = s.Colors;
  c[ImGuiCol_Text] = Rgb(0, 0, 0);
  c[ImGuiCol_TextDisabled] = Rgb(140, 140, 140);
  // The same grey DrawView clears a tool window to.
  c[ImGuiCol_WindowBg] = Rgb(240, 240, 240);
  // Alpha 0 lets the window's grey show through child areas.
  c[ImGuiCol_ChildBg] = Rgb(255, 255, 255, 0);
  c[ImGuiCol_PopupBg] = Rgb(255, 255, 255);
  c[ImGuiCol_Border] = Rgb(122, 122, 122);
  c[ImGuiCol_BorderShadow] = Rgb(0, 0, 0, 0);
  c[ImGuiCol_FrameBg] = Rgb(255, 255, 255);
  c[ImGuiCol_FrameBgHovered] = Rgb(229, 241, 251);
  c[ImGuiCol_FrameBgActive] = Rgb(204, 228, 247);
  c[ImGuiCol_TitleBg] = Rgb(235, 235, 235);
  c[ImGuiCol_TitleBgActive] = Rgb(204, 222, 242);
  c[ImGuiCol_TitleBgCollapsed] = Rgb(235, 235, 235);
  c[ImGuiCol_Button] = Rgb(225, 225, 225);
  c[ImGuiCol_ButtonHovered] = Rgb(229, 241, 251);
  c[ImGuiCol_ButtonActive] = Rgb(204, 228, 247);
  c[ImGuiCol_CheckMark] = Rgb(0, 0, 0);
  c[ImGuiCol_SliderGrab] = Rgb(0, 120, 215);
  c[ImGuiCol_SliderGrabActive] = Rgb(0, 84, 153);
  c[ImGuiCol_Header] = Rgb(204, 232, 255);
  c[ImGuiCol_HeaderHovered] = Rgb(229, 243, 255);
  c[ImGuiCol_HeaderActive] = Rgb(153, 209, 255);
  c[ImGuiCol_Tab] = Rgb(225, 225, 225);
  c[ImGuiCol_TabHovered] = Rgb(229, 241, 251);
  c[ImGuiCol_TabActive] = Rgb(255, 255, 255);
  c[ImGuiCol_TabUnfocused] = Rgb(225, 225, 225);
  c[ImGuiCol_TabUnfocusedActive] = Rgb(255, 255, 255);
  c[ImGuiCol_TableHeaderBg] = Rgb(240, 240, 240);
  c[ImGuiCol_TableBorderStrong] = Rgb(160, 160, 160);
  c[ImGuiCol_TableBorderLight] = Rgb(210, 210, 210);
  c[ImGuiCol_NavHighlight] = Rgb(0, 120, 215);
  // Fully transparent, so nothing behind a modal window is darkened.
  c[ImGuiCol_ModalWindowDimBg] = Rgb(0, 0, 0, 0);
  c[ImGuiCol_ScrollbarBg] = Rgb(240, 240, 240);
  c[ImGuiCol_ScrollbarGrab] = Rgb(192, 192, 192);
}

}  // namespace platform::ui
