// The dialog model and the player's actions on it, shared by the UI and the input script.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/dialog.h"
#include "platform/text_codec.h"

namespace platform {
namespace {

// Looks up controls in a dialog model and performs the player's actions on them. Each action first
// finds its control and checks that it can be used, validates the input, changes the model and
// only then calls the handler, which therefore sees the new state. A refused action prints a line
// on standard error, returns false and neither changes the model nor reaches the handler.
bool Refuse(const DialogModel& d, const char* what, int32_t n) {
  fprintf(stderr, "dialog: %d has no %s %d; event ignored\n", d.id, what, n);
  fflush(stderr);
  return false;
}

// The control the player can use: present, shown and enabled.
DialogControl* Usable(DialogModel& d, int32_t id) {
  DialogControl* c = d.Find(id);
  // Returns null silently for a missing id; callers that need a message test Find first.
  if (!c) return nullptr;
  if (!c->visible || !c->enabled) {
    fprintf(stderr, "dialog: %d control %d is %s; event ignored\n", d.id, id, c->visible ? "disabled" : "hidden");
    fflush(stderr);
    return nullptr;
  }
  return c;
}

// Row actions carry no control id, so they go to the first visible list view. A disabled one is
// still returned, and Usable then reports it.
DialogControl* FirstList(DialogModel& d) {
  for (DialogControl& c : d.controls)
    if (c.kind == ControlKind::ListView && c.visible) return &c;
  return nullptr;
}

bool ParseInt(const std::string& s, long& out) {
  // strtol would leave end at the terminator for an empty string, which would pass as a valid 0.
  // Trailing text fails: "12a" stops at the 'a'.
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtol(s.c_str(), &end, 10);
  return *end == '\0';
}

bool ParseRgbHex(const std::string& s, uint32_t& colourRef) {
  if (s.size() != 6) return false;
  char* end = nullptr;
  unsigned long rgb = std::strtoul(s.c_str(), &end, 16);
  if (*end != '\0') return false;
  // Swaps red and blue: "FF8000" is read as 0xFF8000 and stored as 0x000080FF. Nothing is stored
  // when parsing fails.
  colourRef = static_cast<uint32_t>(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
  return true;
}

}  // namespace

// With duplicate ids the first one added wins. The pointer is good only until controls are added
// or removed.
DialogControl* DialogModel::Find(int32_t controlId) {
  for (DialogControl& c : controls)
    if (c.id == controlId) return &c;
  return nullptr;
}

DialogControl MakeControl(int32_t id, ControlKind kind, Rect rect, std::string text) {
  DialogControl c;
  c.id = id;
  c.kind = kind;
  c.rect = rect;
  c.text = std::move(text);
  return c;
}

DialogControl& DialogModel::Add(DialogControl control) {
  controls.push_back(std::move(control));
  // The next Add may reallocate the vector, so this reference must not be kept across it.
  return controls.back();
}

int32_t DialogModel::FirstSelectedRow(int32_t listId) {
  DialogControl* c = Find(listId);
  // A missing control gives the same -1 as a list with no selection.
  if (!c) return -1;
  for (size_t i = 0; i < c->rows.size(); ++i)
    if (c->rows[i].selected) return static_cast<int32_t>(i);
  return -1;
}

bool PressControl(DialogModel& d, DialogHandler& h, int32_t id) {
  if (!d.Find(id)) return Refuse(d, "control", id);
  DialogControl* c = Usable(d, id);
  if (!c) return false;
  switch (c->kind) {
    case ControlKind::Button:
    case ControlKind::Swatch: break;  // a swatch is a colour the player can pick
    case ControlKind::CheckBox: c->checked = !c->checked; break;
    case ControlKind::Radio:
      // Clears the whole group, this button included, then checks it. Pressing a radio button that
      // is already checked leaves it checked and still sends the command.
      for (DialogControl& o : d.controls)
        if (o.kind == ControlKind::Radio && o.group == c->group) o.checked = false;
      c->checked = true;
      break;
    default: return Refuse(d, "button or check box", id);
  }
  h.OnCommand(d, id);
  return true;
}

bool SetControlValue(DialogModel& d, DialogHandler& h, int32_t id, const std::string& value) {
  if (!d.Find(id)) return Refuse(d, "control", id);
  DialogControl* c = Usable(d, id);
  if (!c) return false;
  long n = 0;
  auto badValue = [&] {
    fprintf(stderr, "dialog: %d control %d cannot take \"%s\"; event ignored\n", d.id, id, value.c_str());
    fflush(stderr);
    return false;
  };
  switch (c->kind) {
    case ControlKind::Trackbar:
      if (!ParseInt(value, n)) return badValue();
      // Clamped before narrowing, so a huge number cannot wrap: with a maximum of 255, "300"
      // becomes 255.
      c->value = static_cast<int32_t>(std::clamp<long>(n, c->minimum, c->maximum));
      break;
    case ControlKind::Edit: {
      // Converted into a local so that text which does not fit CP932 leaves the control as it was.
      std::string text;
      if (!utf8ToCp932(value, text)) return badValue();
      c->text = text;
      break;
    }
    case ControlKind::ListView:
      // An empty list refuses every index, as no n is both at least 0 and below 0.
      if (!ParseInt(value, n) || n < 0 || n >= static_cast<long>(c->rows.size())) return badValue();
      for (size_t i = 0; i < c->rows.size(); ++i) c->rows[i].selected = static_cast<long>(i) == n;
      break;
    case ControlKind::ListBox:
    case ControlKind::ComboBox:
    case ControlKind::Tab:
      if (!ParseInt(value, n) || n < 0 || n >= static_cast<long>(c->items.size())) return badValue();
      c->value = static_cast<int32_t>(n);
      break;
    case ControlKind::Swatch:
      if (!ParseRgbHex(value, c->colour)) return badValue();
      break;
    default: return Refuse(d, "settable control", id);
  }
  h.OnChange(d, id, -1);
  return true;
}

bool SelectRows(DialogModel& d, DialogHandler& h, const std::vector<int32_t>& rows) {
  DialogControl* list = FirstList(d);
  if (!list) return Refuse(d, "list", 0);
  // All rows are checked before any selection is cleared, so one bad index leaves the old
  // selection intact. An empty request passes and deselects everything.
  for (int32_t r : rows)
    if (r < 0 || r >= static_cast<int32_t>(list->rows.size())) return Refuse(d, "list row", r);
  if (!Usable(d, list->id)) return false;
  // Counts entries, not distinct rows, so {2, 2} is refused by a single-selection list.
  if (rows.size() > 1 && !list->multiSelect) return Refuse(d, "multiple selection in list", list->id);
  for (ListRow& row : list->rows) row.selected = false;
  for (int32_t r : rows) list->rows[static_cast<size_t>(r)].selected = true;
  h.OnChange(d, list->id, -1);
  return true;
}

bool ToggleRowCheck(DialogModel& d, DialogHandler& h, int32_t row) {
  DialogControl* list = FirstList(d);
  // Only the first visible list is considered; if it has no check boxes, later lists are not
  // searched.
  if (!list || !list->rowCheckBoxes) return Refuse(d, "list with check boxes", 0);
  if (row < 0 || row >= static_cast<int32_t>(list->rows.size())) return Refuse(d, "list row", row);
  if (!Usable(d, list->id)) return false;
  list->rows[static_cast<size_t>(row)].checked = !list->rows[static_cast<size_t>(row)].checked;
  // Passing the row tells the handler that a check box changed; selection changes pass -1 instead.
  h.OnChange(d, list->id, row);
  return true;
}

}  // namespace platform
