// Message boxes: a small dialog of the dialog framework in a window, or logged and answered
// without one.
#include "platform/message_box.h"

#include <algorithm>
#include <cstdio>

#include <SDL.h>

#include "platform/dialog.h"
#include "platform/platform.h"
#include "platform/sdl_context.h"
#include "platform/speech.h"
#include "platform/text_codec.h"
#include "platform/ui_context.h"

namespace platform {
namespace {

int32_t DefaultAnswer(uint32_t flags) {
  bool okCancel = (flags & 0x0F) == MB_OKCANCEL;
  return okCancel && (flags & MB_DEFBUTTON2) ? IDCANCEL : IDOK;
}

MessageGlossFn g_gloss = nullptr;

std::string Gloss(const std::string& text, const std::string& caption, uint32_t flags) {
  if (g_gloss) return g_gloss(text, caption);
  if ((flags & 0x0F) == MB_OKCANCEL) return "a question: OK goes on, Cancel does not";
  return (flags & 0xF0) == MB_ICONERROR || caption == "ERROR" ? "an error" : "a message";
}

// The box as standard error shows it, in a window too.
int32_t Report(const std::string& text, const std::string& caption, uint32_t flags, int32_t answer) {
  std::string t = cp932ToUtf8(text), c = cp932ToUtf8(caption);
  fprintf(stderr, "messagebox: %s: %s -> %s\n  (%s)\n", c.c_str(), t.c_str(), answer == IDOK ? "ok" : "cancel",
          Gloss(t, c, flags).c_str());
  fflush(stderr);
  return answer;
}

int32_t Logged(const std::string& text, const std::string& caption, uint32_t flags, int32_t answer) {
  if (answer == 0) answer = DefaultAnswer(flags);
  if ((flags & 0x0F) == MB_OK) answer = IDOK;
  return Report(text, caption, flags, answer);
}

class BoxHandler final : public DialogHandler {
 public:
  explicit BoxHandler(bool okCancel) : m_okCancel(okCancel) {}
  void OnCommand(DialogModel& d, int32_t id) override {
    // A box with only OK answers OK to Escape and to its close box too.
    if (id == IDOK || id == IDCANCEL) d.End(m_okCancel ? id : IDOK);
  }

 private:
  bool m_okCancel;
};

// The box laid out around its text: icon at the left, buttons at the bottom right.
DialogModel BoxModel(const std::string& text, const std::string& caption, uint32_t flags) {
  bool okCancel = (flags & 0x0F) == MB_OKCANCEL;
  bool icon = (flags & 0xF0) != 0;
  float tw = 0, th = 0;
  ui::MeasureText(cp932ToUtf8(text), 460, tw, th);
  int32_t textW = static_cast<int32_t>(tw) + 4, textH = std::max(static_cast<int32_t>(th), 16);
  constexpr int32_t kMargin = 16, kIcon = 32, kButtonW = 88, kButtonH = 24;
  int32_t textX = kMargin + (icon ? kIcon + 12 : 0);
  int32_t bodyH = std::max(textH, icon ? kIcon : 0);
  int32_t buttons = okCancel ? 2 : 1;
  DialogModel d;
  d.name = "messagebox";
  d.caption = caption;
  d.width = std::max({textX + textW + kMargin, buttons * (kButtonW + 8) + 2 * kMargin, 220});
  d.height = kMargin + bodyH + 20 + kButtonH + 12;
  d.defaultButton = DefaultAnswer(flags);
  if (icon) {
    DialogControl c;
    c.kind = ControlKind::Icon;
    c.value = static_cast<int32_t>(flags & 0xF0);
    c.rect = Rect::fromSize(kMargin, kMargin, kIcon, kIcon);
    d.Add(c);
  }
  DialogControl t;
  t.kind = ControlKind::Static;
  t.text = text;
  t.rect = Rect::fromSize(textX, kMargin + (bodyH - textH) / 2, textW, textH);
  d.Add(t);
  int32_t y = d.height - 12 - kButtonH;
  int32_t x = d.width - kMargin - buttons * kButtonW - (buttons - 1) * 8;
  DialogControl ok;
  ok.id = IDOK;
  ok.kind = ControlKind::Button;
  ok.text = "OK";
  ok.rect = Rect::fromSize(x, y, kButtonW, kButtonH);
  d.Add(ok);
  if (okCancel) {
    DialogControl cancel = ok;
    cancel.id = IDCANCEL;
    cancel.text = sjis("キャンセル");
    cancel.rect = Rect::fromSize(x + kButtonW + 8, y, kButtonW, kButtonH);
    d.Add(cancel);
  }
  return d;
}

}  // namespace

int32_t MessageBox(Window* owner, const std::string& text, const std::string& caption, uint32_t flags) {
  // A scripted answer whose frame has come answers at once, in a window too (tests).
  int32_t scripted = TakeScriptedAnswer();
  if (scripted || IsHeadless() || !sdl::MainRenderer() || !ui::Ensure()) {
    // Answered without being drawn: said as the drawn box says itself when it opens.
    if (DialogSpeech()) Speak(cp932ToUtf8(caption) + "\n" + cp932ToUtf8(text));
    return Logged(text, caption, flags, scripted);
  }
  DialogModel d = BoxModel(text, caption, flags);
  BoxHandler handler((flags & 0x0F) == MB_OKCANCEL);
  return Report(text, caption, flags, RunModalDialog(d, handler, owner));
}

int32_t MessageBoxBeforeWindow(const std::string& text, const std::string& caption, uint32_t flags) {
  int32_t scripted = TakeScriptedAnswer();
  if (scripted || IsHeadless()) return Logged(text, caption, flags, scripted);
  const bool okCancel = (flags & 0x0F) == MB_OKCANCEL;
  const std::string t = cp932ToUtf8(text), c = cp932ToUtf8(caption), cancelText = cp932ToUtf8(sjis("キャンセル"));
  SDL_MessageBoxButtonData buttons[2] = {};
  buttons[0].flags = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
  buttons[0].buttonid = IDOK;
  buttons[0].text = "OK";
  buttons[1].flags = SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
  buttons[1].buttonid = IDCANCEL;
  buttons[1].text = cancelText.c_str();
  SDL_MessageBoxData data = {};
  data.flags = (flags & 0xF0) == MB_ICONERROR     ? SDL_MESSAGEBOX_ERROR
               : (flags & 0xF0) == MB_ICONWARNING ? SDL_MESSAGEBOX_WARNING
                                                  : SDL_MESSAGEBOX_INFORMATION;
  data.title = c.c_str();
  data.message = t.c_str();
  data.numbuttons = okCancel ? 2 : 1;
  data.buttons = buttons;
  int pressed = 0;
  // No display to show it on: the default answer, as without a window.
  if (SDL_ShowMessageBox(&data, &pressed) != 0) return Logged(text, caption, flags, 0);
  return Report(text, caption, flags, okCancel && pressed == IDCANCEL ? IDCANCEL : IDOK);
}

void SetMessageGloss(MessageGlossFn fn) { g_gloss = fn; }

}  // namespace platform
