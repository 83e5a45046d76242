// Menus as plain data: a bar of pop-ups and commands with check marks, grey items and texts
// (CP932, "&" before an access key), and the strip that shows the main window's menu above the
// picture. Choosing a command posts WM_COMMAND with its id to the main window.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Window;

enum class MenuItemKind { Command, Popup, Separator };

struct MenuItem {
  MenuItemKind kind = MenuItemKind::Command;
  int32_t id = 0;          // command id (0 for pop-ups and separators)
  std::string text;        // CP932; "&X" marks X as the access key
  bool checked = false;
  bool enabled = true;
  std::vector<MenuItem> items;  // pop-up contents
};

class Menu {
 public:
  int32_t resourceId = 0;
  std::vector<MenuItem> bar;

  // The command item with this id anywhere in the menu, or null.
  MenuItem* Find(int32_t id);
  const MenuItem* Find(int32_t id) const;
  // Change one item by command id; false when the menu has no such item. Headless runs log
  // each change that alters the item ("menu: 40037 checked", "unchecked", "grey", "enabled",
  // "text TEXT").
  bool SetCheck(int32_t id, bool checked);
  bool SetEnabled(int32_t id, bool enabled);
  bool SetText(int32_t id, const std::string& cp932);
};

// The access key of a text (the upper-case letter after "&"), or 0.
char AccessKey(const std::string& text);
// The text as shown: "&&" becomes "&", a lone "&" disappears.
std::string ShownText(const std::string& text);

// Height of the menu strip in a window, in window pixels.
inline constexpr int32_t kMenuStripHeight = 20;

// Attaches `menu` (borrowed; null detaches) to the main window: in a window it is drawn as a
// strip above the picture, in full screen over the picture's top rows while the display says
// the strip is shown. Call MenuChanged after changing the attached menu's items.
void SetWindowMenu(Window* window, Menu* menu);
Menu* WindowMenu();
void MenuChanged();

}  // namespace platform
