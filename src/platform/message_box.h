// Message boxes: modal in the window; logged to standard error and answered by the input
// script or the default button when there is no window (headless runs, before the window).
#pragma once
#include <cstdint>
#include <string>

namespace platform {

class Window;

inline constexpr uint32_t MB_OK = 0x00;
inline constexpr uint32_t MB_OKCANCEL = 0x01;
inline constexpr uint32_t MB_ICONERROR = 0x10;
inline constexpr uint32_t MB_ICONQUESTION = 0x20;
inline constexpr uint32_t MB_ICONWARNING = 0x30;
inline constexpr uint32_t MB_ICONINFORMATION = 0x40;
inline constexpr uint32_t MB_DEFBUTTON2 = 0x100;

inline constexpr int32_t IDOK = 1;
inline constexpr int32_t IDCANCEL = 2;

// Shows a message box (text and caption in CP932) and returns IDOK or IDCANCEL. Every box,
// shown in the window or answered without one, is also written to standard error (UTF-8) as
// "messagebox: CAPTION: TEXT -> ok|cancel", followed by a line "  (GLOSS)": what it means in
// English.
int32_t MessageBox(Window* owner, const std::string& text, const std::string& caption, uint32_t flags);

// A box shown before the game's window exists, as the system's own message box (a real run) or
// logged and answered like any box without a window (headless runs, or no display at all).
int32_t MessageBoxBeforeWindow(const std::string& text, const std::string& caption, uint32_t flags);

// Where the glosses come from (texts in UTF-8); without one, a general line by the box's kind.
using MessageGlossFn = std::string (*)(const std::string& textUtf8, const std::string& captionUtf8);
void SetMessageGloss(MessageGlossFn fn);

}  // namespace platform
