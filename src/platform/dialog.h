// Modal dialogs as plain data: the engine describes a dialog's controls (addressed by their
// control ids), a handler reacts to what the player does, and RunModalDialog shows it over the
// still last frame until the handler ends it. No UI library type appears here.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace platform {

class Window;

// Command ids every dialog understands: Enter sends IDOK (the default button), Escape and the
// close box send IDCANCEL. Equal to the message-box answers.
inline constexpr int32_t kDialogOk = 1;
inline constexpr int32_t kDialogCancel = 2;

enum class ControlKind {
  Button,      // text; pressing it sends a command
  CheckBox,    // text, checked; toggling it sends a command
  Radio,       // text, checked, group; choosing it unchecks the others of its group, sends a command
  Static,      // text (several lines allowed)
  Group,       // a framed group box with its text as caption
  Edit,        // text (CP932); a change sends a change
  Trackbar,    // value in [minimum, maximum]; a move sends a change
  ListView,    // columns, rows; selection, row check boxes; a selection or check change sends a change
  ListBox,     // items, value = selected index (−1 none); a change sends a change
  ComboBox,    // items, value = selected index; a change sends a change
  Tab,         // items (the tab texts), value = selected tab; a change sends a change
  Picture,     // image (RGB rows), drawn stretched into the control's rectangle
  Swatch,      // a rectangle filled with colour; clicking it sends a command
  Icon,        // a message-box icon: value is MB_ICONERROR, MB_ICONQUESTION, ... (message_box.h)
};

// Colours are 0x00BBGGRR, the engine's COLORREF.
struct ListColumn {
  std::string title;  // CP932
  int32_t width = 80;
};

struct ListRow {
  std::vector<std::string> cells;  // CP932, one per column
  uint32_t background = 0xFFFFFF;
  uint32_t text = 0x000000;
  bool checked = false;
  bool selected = false;
};

struct DialogImage {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> rgb;  // width × height × 3 bytes R, G, B, top row first
};

struct DialogControl {
  int32_t id = 0;
  ControlKind kind = ControlKind::Static;
  Rect rect;                 // in dialog pixels, from the top left of the dialog's client area
  std::string text;          // CP932
  std::string tooltip;       // CP932; shown when the pointer rests on the control
  bool enabled = true;
  bool visible = true;
  bool checked = false;      // check box, radio
  int32_t group = 0;         // radio group
  int32_t value = 0;         // trackbar position; list box, combo box, tab: selected index
  int32_t minimum = 0;
  int32_t maximum = 100;
  uint32_t colour = 0;       // swatch
  std::vector<std::string> items;  // list box, combo box, tab (CP932)
  std::vector<ListColumn> columns; // list view
  std::vector<ListRow> rows;       // list view, in the order shown
  bool multiLine = false;          // edit box: the text's lines (CR LF) one under the other;
                                   // Enter still goes to the dialog, Ctrl+Enter starts a line
  bool rowCheckBoxes = false;      // list view
  bool multiSelect = false;        // list view
  DialogImage image;               // picture
};

struct DialogModel {
  int32_t id = 0;              // the dialog's resource number (logged)
  std::string name;            // a short word for logs ("save", "colour")
  std::string caption;         // CP932, in the title bar
  int32_t width = 300;         // client area in dialog pixels (fits inside 800 × 600)
  int32_t height = 120;
  int32_t defaultButton = kDialogOk;  // the button Enter presses and that is drawn as default
  int32_t initialFocus = 0;    // the control with the keyboard when the dialog opens (0: the default button)
  std::vector<DialogControl> controls;

  bool ended = false;
  int32_t result = 0;

  DialogControl* Find(int32_t controlId);
  DialogControl& Add(DialogControl control);
  // Ends the modal loop after the current event; RunModalDialog returns `code`.
  void End(int32_t code) {
    ended = true;
    result = code;
  }
  // First selected row of a list view, or −1.
  int32_t FirstSelectedRow(int32_t listId);
};

class DialogHandler {
 public:
  virtual ~DialogHandler() = default;
  // Once before the dialog is first shown.
  virtual void OnInit(DialogModel& dialog) { (void)dialog; }
  // A button was pressed, a check box or radio toggled (its state already changed), or Enter
  // (kDialogOk, or the model's default button), Escape or the close box (kDialogCancel).
  virtual void OnCommand(DialogModel& dialog, int32_t id) = 0;
  // The player changed a control's value: trackbar, edit text, list selection or row check
  // box (`row` is the row whose check box changed, else −1), list/combo index, tab.
  virtual void OnChange(DialogModel& dialog, int32_t id, int32_t row) { (void)dialog, (void)id, (void)row; }
  // A row of a list view or list box was double-clicked.
  virtual void OnDoubleClick(DialogModel& dialog, int32_t id, int32_t row) { (void)dialog, (void)id, (void)row; }
  // A key (virtual-key code, e.g. Delete) was pressed while a list view had the keyboard.
  virtual void OnListKey(DialogModel& dialog, int32_t id, uint32_t key) { (void)dialog, (void)id, (void)key; }
};

// Shows `dialog` modally over the still last frame until the handler calls End (or the run
// ends: then the handler gets kDialogCancel and the dialog closes). Frames of the engine stop
// meanwhile, except that in headless runs each pass is one frame of the input script (see
// modal_frame.h). Headless runs log "dialog: ID open NAME" and "dialog: ID closed". Returns
// the code given to End.
int32_t RunModalDialog(DialogModel& dialog, DialogHandler& handler, Window* owner = nullptr);

// The player's actions as the UI and the input script perform them. Each changes the model
// and tells the handler; false (with a line on standard error) when the dialog has no such
// control or row.
bool PressControl(DialogModel& dialog, DialogHandler& handler, int32_t controlId);
bool SetControlValue(DialogModel& dialog, DialogHandler& handler, int32_t controlId, const std::string& utf8Value);
bool SelectRows(DialogModel& dialog, DialogHandler& handler, const std::vector<int32_t>& rows);
bool ToggleRowCheck(DialogModel& dialog, DialogHandler& handler, int32_t row);

// A control of the given kind, place and text (the other fields at their defaults).
DialogControl MakeControl(int32_t id, ControlKind kind, Rect rect, std::string text = {});

// The open modal dialog (innermost), or null.
DialogModel* OpenDialog();

}  // namespace platform
