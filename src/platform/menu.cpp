// The menu model: lookups by command id and the item changes the application makes.
#include "platform/menu.h"

#include <cctype>
#include <cstdio>

#include "platform/display.h"
#include "platform/platform.h"
#include "platform/text_codec.h"

namespace platform {
namespace {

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

bool Menu::SetCheck(int32_t id, bool checked) {
  MenuItem* item = Find(id);
  if (!item) return false;
  if (item->checked != checked) {
    item->checked = checked;
    Note(id, checked ? "checked" : "unchecked");
    if (WindowMenu() == this) MenuChanged();
  }
  return true;
}

bool Menu::SetEnabled(int32_t id, bool enabled) {
  MenuItem* item = Find(id);
  if (!item) return false;
  if (item->enabled != enabled) {
    item->enabled = enabled;
    Note(id, enabled ? "enabled" : "grey");
    if (WindowMenu() == this) MenuChanged();
  }
  return true;
}

bool Menu::SetText(int32_t id, const std::string& cp932) {
  MenuItem* item = Find(id);
  if (!item) return false;
  if (item->text != cp932) {
    item->text = cp932;
    Note(id, "text " + cp932ToUtf8(cp932));
    if (WindowMenu() == this) MenuChanged();
  }
  return true;
}

char AccessKey(const std::string& text) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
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
      continue;
    }
    out += static_cast<char>(c);
  }
  return out;
}

}  // namespace platform
