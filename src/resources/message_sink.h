// Messages the archive and table loaders show the player, routed through one replaceable sink
// (message boxes in the application, a recorder in tests).
#pragma once
#include <functional>
#include <string>

struct ResourceMessage {
  std::string text;        // CP932
  std::string caption;     // CP932; empty = the system's default caption
  bool ownedByMainWindow;  // false: a box with no owner
};

using ResourceMessageSink = std::function<void(const ResourceMessage&)>;

// Replaces the sink; an empty function restores the default (a message box, also logged).
void SetResourceMessageSink(ResourceMessageSink sink);

namespace platform {
class Window;
}
// The owner of the boxes that belong to the main window (set once the window exists).
void SetResourceMessageWindow(platform::Window* window);

// Shows one message with an OK button and waits for it.
void ShowResourceMessage(const std::string& text, const std::string& caption, bool ownedByMainWindow);
// The start-up error box: owned by the main window, caption "ERROR".
void ShowErrorMessage(const std::string& text);

// While one of these lives, the messages shown through ShowResourceMessage and ShowErrorMessage
// are collected (each text once) instead of shown; when it ends they are shown together in one
// "ERROR" box owned by the main window, one line each, in the order they came. Start-up uses it
// so that a game lacking several files says so once.
class ResourceMessageBatch {
 public:
  ResourceMessageBatch();
  ~ResourceMessageBatch();
  ResourceMessageBatch(const ResourceMessageBatch&) = delete;
  ResourceMessageBatch& operator=(const ResourceMessageBatch&) = delete;
  // True when a message has been collected.
  bool Any() const;

 private:
  bool m_nested = false;  // an inner batch adds to the outer one
};
