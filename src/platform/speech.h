// Speech and the clipboard for players who read with help: text said through the desktop's
// speech service (speech-dispatcher, loaded when first needed) and text put on the clipboard.
// Headless runs write what would be said as "speech: TEXT" and what would be copied as
// "clipboard: TEXT" on standard error (UTF-8, each line break written as "\n").
#pragma once
#include <string>

namespace platform {

// Says the text (UTF-8), ending what was being said. Without a speech service it says so once
// on standard error and returns false (also on later calls).
bool Speak(const std::string& utf8);
// Ends what is being said.
void StopSpeaking();
// Puts the text (UTF-8) on the clipboard.
void CopyToClipboard(const std::string& utf8);

// The dialogs say their focused control while this is on (the engine's speech setting).
void SetDialogSpeech(bool on);
bool DialogSpeech();

}  // namespace platform
