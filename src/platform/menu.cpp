// The menu model: lookups by command id and the item changes the application makes.
#include "platform/menu.h"

#include <cctype>
#include <cstdio>

#include "platform/display.h"
#include "platform/platform.h"
#include "platform/text_codec.h"

namespace platform {
namespace {

// Searches depth first and returns the first match, so with duplicate ids the later items are not
// reached. The pointer leads into the vectors and goes stale when they are resized.
MenuItem* FindIn(std::vector<MenuItem>& items, int32_t id) {
  for (MenuItem& item : items) {
    if (item.kind == MenuItemKind::Command && item.id == id) return &item;
    if (item.kind == MenuItemKind::Popup) {
      if (MenuItem* found = FindIn(item.items, id)) return found;
    }
  }
  return nullptr;
}

void Note(int32_t id, const std::string& what) {
  if (!IsHeadless()) return;
  std::fprintf(stderr, "menu: %d %s\n", id, what.c_str());
  std::fflush(stderr);
}

}  // namespace

MenuItem* Menu::Find(int32_t id) { return FindIn(bar, id); }
const MenuItem* Menu::Find(int32_t id) const { return const_cast<Menu*>(this)->Find(id); }

namespace {

// Sets one field of the item with that command id; a change is logged and redrawn.
template <typename T>
bool Change(Menu& menu, int32_t id, T MenuItem::*field, const T& value, const std::string& note) {
  MenuItem* item = menu.Find(id);
  if (!item) return false;
  // Setting the value it already has neither logs nor redraws, yet still returns true because the
  // item exists.
  if (item->*field != value) {
    item->*field = value;
    Note(id, note);
    if (WindowMenu() == &menu) MenuChanged();
  }
  return true;
}

}  // namespace

bool Menu::SetCheck(int32_t id, bool checked) {
  return Change(*this, id, &MenuItem::checked, checked, checked ? "checked" : "unchecked");
}

bool Menu::SetEnabled(int32_t id, bool enabled) {
  return Change(*this, id, &MenuItem::enabled, enabled, enabled ? "enabled" : "grey");
}

bool Menu::SetText(int32_t id, const std::string& cp932) {
  return Change(*this, id, &MenuItem::text, cp932, "text " + cp932ToUtf8(cp932));
}

// Only the first single "&" counts: "A&&B &c" gives 'C', and "&" before a punctuation mark gives
// 0. Upper case lets BarIndexOf compare the result with a virtual-key code.
char AccessKey(const std::string& text) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // Both bytes of a CP932 pair are passed over; a trail byte can look like a lead byte and would
    // hide a following "&".
    if (isLeadByte(c)) {
      ++i;
      continue;
    }
    if (c != '&') continue;
    unsigned char next = static_cast<unsigned char>(text[i + 1]);
    if (next == '&') {
      ++i;
      continue;
    }
    return std::isalnum(next) ? static_cast<char>(std::toupper(next)) : 0;
  }
  return 0;
}

std::string ShownText(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // A pair is copied whole. A lead byte at the very end has no partner and is copied alone
    // below.
    if (isLeadByte(c) && i + 1 < text.size()) {
      out += text.substr(i, 2);
      ++i;
      continue;
    }
    if (c == '&') {
      if (i + 1 < text.size() && text[i + 1] == '&') {
        out += '&';
        ++i;
      }
      // Drops the lone "&"; the next turn copies the letter, so "R&&D &Run" shows as "R&D Run".
      continue;
    }
    out += static_cast<char>(c);
  }
  return out;
}

}  // namespace platform
