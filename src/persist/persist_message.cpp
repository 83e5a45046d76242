// ShowPersistMessage.
#include "persist/persist_message.h"

#include "app/error_log.h"
#include "platform/file_system.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"

// Gives the persistence code one way to raise message boxes: text is written in UTF-8, converted
// to CP932 here, and handed to the owner's function or, when that is empty, to the platform's box.
// ReportWriteFailure builds on it.
int32_t ShowPersistMessage(const MessageBoxFunction& show, const char* utf8Text, const std::string& utf8Caption,
                           uint32_t flags) {
  const std::string text = platform::sjis(utf8Text), caption = platform::sjis(utf8Caption);
  if (show) return show(text, caption, flags);
  return platform::MessageBox(nullptr, text, caption, flags);
}

// A fault other than kNoSpace or kDenied adds no advice to the box; only the log then calls it an
// input/output error.
void ReportWriteFailure(const MessageBoxFunction& show, const std::filesystem::path& file, platform::WriteFault fault) {
  std::string text = file.string() + " を書き込めませんでした。";
  if (fault == platform::WriteFault::kNoSpace) {
    text += "\nディスクの空き容量が足りません。空きを作ってから、もう一度お試し下さい。";
  } else if (fault == platform::WriteFault::kDenied) {
    text += "\nフォルダに書き込む権限がありません。";
  }
  Log("%s cannot be written (%s)", file.string().c_str(),
      fault == platform::WriteFault::kNoSpace ? "the disk is full"
      : fault == platform::WriteFault::kDenied ? "permission denied"
                                                : "input/output error");
  ShowPersistMessage(show, text.c_str(), "ERROR", platform::MB_OK | platform::MB_ICONERROR);
}
