// ShowPersistMessage.
#include "persist/persist_message.h"

#include "platform/message_box.h"
#include "platform/text_codec.h"

// Converts both strings to CP932 before choosing the route, so a replacement function receives the
// same bytes as the platform's message box.
int32_t ShowPersistMessage(const MessageBoxFunction& show, const char* utf8Text, const std::string& utf8Caption,
                           uint32_t flags) {
  const std::string text = platform::sjis(utf8Text), caption = platform::sjis(utf8Caption);
  if (show) return show(text, caption, flags);
  return platform::MessageBox(nullptr, text, caption, flags);
}
