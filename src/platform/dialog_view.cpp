// A dialog model drawn with Dear ImGui: a framed window with the caption in its title bar and
// every control at its rectangle, tooltips on hover, Enter and Escape for the whole dialog.
#include "platform/dialog_view.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "platform/ui_context.h"
#include "platform/ui_style.h"
#include "platform/menu.h"
#include "platform/speech.h"

namespace platform {
namespace {

// What one dialog needs remembered from frame to frame, since ImGui draws everything anew each
// time and the model holds no view details. DrawDialog creates it at the first drawing, the
// control code reads and updates it, and ForgetDialogView drops it when the modal loop ends.
struct ViewState {
  bool opened = false;                 // drawn once: the keyboard was given then
  int32_t focused = 0;                 // the control with the keyboard this frame, or 0
  int32_t moveFocusTo = 0;             // the control Tab gives the keyboard in the next frame
  std::map<int32_t, int32_t> shownTab; // tab control id → tab the tab bar shows
  std::map<int32_t, std::string> editShown;  // edit box id → the text ImGui's field holds (UTF-8)
  int32_t spokenFocus = 0;             // the focused control last said (speech on)
  int32_t listWithKeys = 0;            // the list view that had the keyboard in the last frame
  bool spokeOpening = false;           // the caption and texts said when it opened
};

// With speech on, a dialog says its caption and its texts when it opens (a message box its
// message), and then each control that takes the keyboard: its text, else its tooltip.
void SayFocused(DialogModel& d, ViewState& view) {
  // Returns before touching the view state, so if speech is switched on while a dialog is open,
  // its caption and texts are still said then.
  if (!DialogSpeech()) return;
  std::string said;
  if (!view.spokeOpening) {
    view.spokeOpening = true;
    said = ShownText(d.caption);
    for (const DialogControl& c : d.controls) {
      if (c.visible && c.kind == ControlKind::Static && !c.text.empty()) said += "\n" + ShownText(c.text);
    }
  }
  // spokenFocus keeps its value while nothing has the keyboard, so a control that loses it and
  // gets it back with no other in between is not said twice.
  if (view.focused != 0 && view.focused != view.spokenFocus) {
    view.spokenFocus = view.focused;
    if (const DialogControl* c = d.Find(view.focused)) {
      const std::string text = ShownText(c->text).empty() ? c->tooltip : ShownText(c->text);
      if (!text.empty()) said += (said.empty() ? "" : "\n") + text;
    }
  }
  // The opening texts and the first focused control are gathered into one string, so they reach
  // Speak in a single call.
  if (!said.empty()) Speak(cp932ToUtf8(said));
}

std::map<const DialogModel*, ViewState>& views() {
  static std::map<const DialogModel*, ViewState> v;
  return v;
}

// Both formats keep red in the lowest byte, so nothing is swapped: the top byte is dropped and
// full opacity set. Pure red 0x0000FF becomes 0xFF0000FF.
ImU32 FromColourRef(uint32_t c) { return 0xFF000000u | (c & 0xFFFFFF); }  // 0x00BBGGRR → ABGR

// Drawing only records what the player did. Pass hands the records to ApplyDialogAction after the
// frame is finished, so no handler can change the controls or rows while they are being walked.
DialogAction Action(DialogAction::Kind kind, int32_t id) {
  DialogAction a;
  a.kind = kind;
  a.id = id;
  return a;
}
DialogAction SetAction(int32_t id, std::string utf8) {
  DialogAction a = Action(DialogAction::Kind::Set, id);
  a.value = std::move(utf8);
  return a;
}
// The rows are the whole new selection, not the difference from the old one.
DialogAction SelectAction(int32_t id, std::vector<int32_t> rows) {
  DialogAction a = Action(DialogAction::Kind::Select, id);
  a.rows = std::move(rows);
  return a;
}
DialogAction RowAction(DialogAction::Kind kind, int32_t id, int32_t row) {
  DialogAction a = Action(kind, id);
  a.row = row;
  return a;
}
DialogAction KeyAction(int32_t id, uint32_t key) {
  DialogAction a = Action(DialogAction::Kind::ListKey, id);
  a.key = key;
  return a;
}

std::string U(const std::string& cp932) { return cp932ToUtf8(cp932); }

// A multi-line field holds its lines apart with LF; the model's text with CR LF, as the
// engine writes line breaks.
std::string WithoutCr(const std::string& text) {
  std::string out;
  for (char ch : text)
    if (ch != '\r') out += ch;
  return out;
}
std::string WithCrLf(const std::string& text) {
  // Expects text without CR, as WithoutCr leaves it: "a\nb" becomes "a\r\nb", while a CR already
  // there would be doubled.
  std::string out;
  for (char ch : text) {
    if (ch == '\n') out += '\r';
    out += ch;
  }
  return out;
}

// User data for the callback of an ImGui text field. A field being edited ignores changes to the
// buffer it was given, so new text has to go in through the callback. The string pointed to must
// outlive the InputText call; in DrawControl both are locals of the same case.
struct ReplaceText {
  const std::string* text;
  bool pending;
  static int Callback(ImGuiInputTextCallbackData* data) {
    auto* self = static_cast<ReplaceText*>(data->UserData);
    if (self->pending) {
      data->DeleteChars(0, data->BufTextLen);
      data->InsertChars(0, self->text->c_str());
      self->pending = false;
    }
    return 0;
  }
};

// The controls Tab visits: the swatches of a palette and the tab strip are left to the mouse.
bool TakesKeyboard(ControlKind kind) {
  // List boxes fall under the default as well: Tab passes over them and DrawControl does not
  // report them as focused.
  switch (kind) {
    case ControlKind::Button: case ControlKind::CheckBox: case ControlKind::Radio: case ControlKind::Edit:
    case ControlKind::Trackbar: case ControlKind::ListView: case ControlKind::ComboBox: return true;
    default: return false;
  }
}

void Tooltip(const DialogControl& c) {
  // Asks about the last item submitted, so it has to run right after the control's own widget. The
  // flag lets a disabled control still explain itself, and the "%s" keeps percent signs in the
  // text from being read as formats.
  if (!c.tooltip.empty() && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
    ImGui::SetTooltip("%s", U(c.tooltip).c_str());
}

void DrawIcon(ImDrawList* dl, ImVec2 p, float size, int32_t icon) {
  ImVec2 c(p.x + size / 2, p.y + size / 2);
  float r = size / 2 - 1;
  const char* mark = "i";
  ImU32 fill = 0xFFD77800;  // blue
  // Colours here are ABGR: 0xFF2B1CE8 is red E8, green 1C, blue 2B. A value matching none of the
  // cases keeps the blue disc with "i"; the warning draws its triangle and returns before the
  // disc.
  switch (icon & 0xF0) {
    case MB_ICONERROR: fill = 0xFF2B1CE8, mark = "x"; break;
    case MB_ICONQUESTION: mark = "?"; break;
    case MB_ICONWARNING: {
      ImVec2 a(c.x, p.y + 2), b(p.x + 1, p.y + size - 2), d(p.x + size - 1, p.y + size - 2);
      dl->AddTriangleFilled(a, b, d, 0xFF00C8FF);
      dl->AddTriangle(a, b, d, 0xFF006E9C);
      ImVec2 ts = ImGui::CalcTextSize("!");
      dl->AddText(ImVec2(c.x - ts.x / 2, c.y - ts.y / 2 + 3), 0xFF000000, "!");
      return;
    }
    default: break;
  }
  dl->AddCircleFilled(c, r, fill, 32);
  ImVec2 ts = ImGui::CalcTextSize(mark);
  dl->AddText(ImVec2(c.x - ts.x / 2, c.y - ts.y / 2), 0xFFFFFFFF, mark);
}

// Draws the rows from the model and records clicks, check box changes and keys as actions. The
// selection shown comes from the model, so a click shows up only once its action has been applied.
void DrawListView(DialogControl& c, ImVec2 size, bool active, ViewState& view, std::vector<DialogAction>& actions) {
  // An ImGui table needs at least one column. A list without any gets a single untitled one as
  // wide as the control, which shows each row's first cell.
  int columns = std::max<int>(1, static_cast<int>(c.columns.size()));
  ImGuiTableFlags flags = ImGuiTableFlags_Borders | ImGuiTableFlags_ScrollY | ImGuiTableFlags_SizingFixedFit |
                          ImGuiTableFlags_Resizable | ImGuiTableFlags_Reorderable;
  ImGui::PushStyleColor(ImGuiCol_ChildBg, IM_COL32(255, 255, 255, 255));
  if (ImGui::BeginTable("##list", columns, flags, size)) {
    ImGui::TableSetupScrollFreeze(0, 1);
    for (int k = 0; k < columns; ++k) {
      std::string title = k < static_cast<int>(c.columns.size()) ? U(c.columns[k].title) : std::string();
      float width = k < static_cast<int>(c.columns.size()) ? static_cast<float>(c.columns[k].width) : size.x;
      ImGui::TableSetupColumn(title.c_str(), ImGuiTableColumnFlags_WidthFixed, width);
    }
    ImGui::TableHeadersRow();
    bool ctrl = ImGui::GetIO().KeyCtrl;
    for (size_t r = 0; r < c.rows.size(); ++r) {
      ListRow& row = c.rows[r];
      ImGui::TableNextRow();
      ImGui::TableSetBgColor(ImGuiTableBgTarget_RowBg0, FromColourRef(row.background));
      // The labels inside a row, such as "##check", are the same for every row; the row index on
      // the ID stack keeps the widgets apart.
      ImGui::PushID(static_cast<int>(r));
      ImGui::PushStyleColor(ImGuiCol_Text, FromColourRef(row.text));
      ImGui::TableSetColumnIndex(0);
      if (c.rowCheckBoxes) {
        // A copy, because the checkbox writes to it: the model's own flag is left for
        // ToggleRowCheck, which also tells the handler.
        bool checked = row.checked;
        ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(1, 1));
        if (ImGui::Checkbox("##check", &checked))
          actions.push_back(RowAction(DialogAction::Kind::ToggleRow, c.id, static_cast<int32_t>(r)));
        ImGui::PopStyleVar();
        ImGui::SameLine();
      }
      // The "##row" added below is not displayed but gives an ID even when the first cell is
      // empty. The selectable covers all columns, and allowing overlap leaves the check box in the
      // same row clickable.
      std::string first = row.cells.empty() ? std::string() : U(row.cells[0]);
      if (ImGui::Selectable((first + "##row").c_str(), row.selected,
                            ImGuiSelectableFlags_SpanAllColumns | ImGuiSelectableFlags_AllowItemOverlap |
                                ImGuiSelectableFlags_AllowDoubleClick)) {
        // Ctrl+click flips one row and keeps the others. With rows 1 and 3 selected, clicking 3
        // gives {1} and clicking 2 gives {1, 2, 3}. A plain click, or a list without multiSelect,
        // gives just the clicked row.
        std::vector<int32_t> rows;
        if (ctrl && c.multiSelect)
          for (size_t k = 0; k < c.rows.size(); ++k)
            if (c.rows[k].selected != (k == r)) rows.push_back(static_cast<int32_t>(k));
        if (!(ctrl && c.multiSelect)) rows.push_back(static_cast<int32_t>(r));
        // The first click of the pair has already selected the row, so the second records only the
        // double click.
        if (ImGui::IsMouseDoubleClicked(0))
          actions.push_back(RowAction(DialogAction::Kind::DoubleClick, c.id, static_cast<int32_t>(r)));
        else
          actions.push_back(SelectAction(c.id, rows));
      }
      // The list's keys move the selection: the selected row wears the keyboard's frame.
      if (row.selected && view.listWithKeys == c.id)
        ImGui::GetWindowDrawList()->AddRect(ImGui::GetItemRectMin(),
                                            ImVec2(ImGui::GetItemRectMax().x, ImGui::GetItemRectMax().y - 1),
                                            ImGui::GetColorU32(ImGuiCol_NavHighlight));
      if (row.selected && !view.opened) ImGui::SetScrollHereY();  // the selected row in sight at the opening
      // Column 0 was filled by the selectable. A short row leaves its remaining columns blank, and
      // cells beyond the last column are not shown.
      for (int k = 1; k < columns && k < static_cast<int>(row.cells.size()); ++k) {
        ImGui::TableSetColumnIndex(k);
        ImGui::TextUnformatted(U(row.cells[k]).c_str());
      }
      ImGui::PopStyleColor();
      ImGui::PopID();
    }
    // Arrow keys move the selection while the list has the keyboard; other keys go to the handler.
    if (active && view.moveFocusTo == c.id) ImGui::SetWindowFocus();
    // The table scrolls in a child window of its own, and until EndTable that is the current
    // window, so this asks whether the list itself has the keyboard. Moved below EndTable it would
    // ask about the dialog.
    const bool keys = active && ImGui::IsWindowFocused();
    if (keys) ImGui::GetCurrentContext()->NavDisableHighlight = true;  // ImGui's own cursor is not ours
    // A list clears this only if it was the holder, so a second list view without the keyboard
    // does not wipe out the first one's claim. The rows above read it one frame later.
    view.listWithKeys = keys ? c.id : (view.listWithKeys == c.id ? 0 : view.listWithKeys);
    if (keys) {
      view.focused = c.id;
      int first = -1;
      for (size_t k = 0; k < c.rows.size(); ++k)
        if (c.rows[k].selected) {
          first = static_cast<int>(k);
          break;
        }
      // With nothing selected first is -1, and either arrow leads to row 0 of a filled list. On
      // the last of five rows Down gives min(4, 5) = 4, equal to first, so nothing is recorded.
      int next = first;
      if (ImGui::IsKeyPressed(38)) next = std::max(0, first - 1);
      if (ImGui::IsKeyPressed(40)) next = std::min(static_cast<int>(c.rows.size()) - 1, first + 1);
      if (next != first && next >= 0) {
        actions.push_back(SelectAction(c.id, {next}));
        ImGui::SetScrollHereY();
      }
      if (ImGui::IsKeyPressed(46)) actions.push_back(KeyAction(c.id, 46));
    }
    ImGui::EndTable();
  }
  ImGui::PopStyleColor();
}

void DrawTabs(DialogControl& c, ViewState& view, std::vector<DialogAction>& actions) {
  if (!ImGui::BeginTabBar("##tabs", ImGuiTabBarFlags_NoTooltip)) return;
  // The tab bar keeps a selection of its own, so the model's tab is forced on it at the first
  // drawing and whenever the value has changed. If the bar showed 0 and the model now says 2, tab
  // 2 gets SetSelected; tab 0 may still count as open in that frame, which is why nothing is
  // reported while forcing.
  auto shown = view.shownTab.find(c.id);
  bool force = shown == view.shownTab.end() || shown->second != c.value;
  for (size_t i = 0; i < c.items.size(); ++i) {
    ImGuiTabItemFlags f = force && static_cast<int32_t>(i) == c.value ? ImGuiTabItemFlags_SetSelected : 0;
    if (ImGui::BeginTabItem((U(c.items[i]) + "##" + std::to_string(i)).c_str(), nullptr, f)) {
      if (!force && static_cast<int32_t>(i) != c.value)
        actions.push_back(SetAction(c.id, std::to_string(i)));
      ImGui::EndTabItem();
    }
  }
  view.shownTab[c.id] = c.value;
  ImGui::EndTabBar();
}

void DrawControl(DialogModel& d, DialogControl& c, ViewState& view, ImVec2 origin, bool active,
                 std::vector<DialogAction>& actions) {
  ImVec2 pos(origin.x + c.rect.left, origin.y + c.rect.top);
  ImVec2 size(static_cast<float>(c.rect.width()), static_cast<float>(c.rect.height()));
  ImDrawList* dl = ImGui::GetWindowDrawList();
  // Every control is placed absolutely from its rectangle; ImGui's own flow layout plays no part.
  ImGui::SetCursorScreenPos(pos);
  // Labels such as "##edit" are shared by all controls of a kind, so the control id tells them
  // apart. It must be unique within the dialog, and it ties a field being edited to the same
  // control in each frame.
  ImGui::PushID(c.id);
  ImGui::BeginDisabled(!c.enabled);
  std::string text = U(c.text);
  switch (c.kind) {
    case ControlKind::Button: {
      bool def = c.id == d.defaultButton;
      if (def) {
        // Pushed and popped under the same condition: one colour and one variable before the
        // button, the same after it, or ImGui's style stacks end up unbalanced.
        ImGui::PushStyleColor(ImGuiCol_Border, ImGui::ColorConvertU32ToFloat4(ui::kDefaultButtonBorder));
        ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 2.0f);
      }
      if (ImGui::Button(text.c_str(), size)) actions.push_back(Action(DialogAction::Kind::Press, c.id));
      // The default button has the keyboard when the dialog opens; Enter presses the button
      // that has it (after Tab or a click), as on a desktop.
      if (def) ImGui::SetItemDefaultFocus();
      if (def) {
        ImGui::PopStyleVar();
        ImGui::PopStyleColor();
      }
      break;
    }
    case ControlKind::CheckBox: {
      // The widget flips this copy; PressControl changes the model when the action is applied.
      bool v = c.checked;
      if (ImGui::Checkbox(text.c_str(), &v)) actions.push_back(Action(DialogAction::Kind::Press, c.id));
      break;
    }
    case ControlKind::Radio:
      if (ImGui::RadioButton(text.c_str(), c.checked)) actions.push_back(Action(DialogAction::Kind::Press, c.id));
      break;
    case ControlKind::Static:
      ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + size.x);
      ImGui::TextUnformatted(text.c_str());
      ImGui::PopTextWrapPos();
      break;
    case ControlKind::Group: {
      // The frame starts half a line down so that its top edge runs through the middle of the
      // caption. The filled strip then hides the edge behind the text, so the order of the three
      // drawing calls matters.
      float half = ImGui::GetFontSize() / 2;
      dl->AddRect(ImVec2(pos.x, pos.y + half), ImVec2(pos.x + size.x, pos.y + size.y), ui::kBorderColour);
      ImVec2 ts = ImGui::CalcTextSize(text.c_str());
      dl->AddRectFilled(ImVec2(pos.x + 6, pos.y), ImVec2(pos.x + 10 + ts.x, pos.y + ts.y), ui::kFaceColour);
      dl->AddText(ImVec2(pos.x + 8, pos.y), ui::kTextColour, text.c_str());
      break;
    }
    case ControlKind::Edit: {
      // A field being typed in keeps its own copy of the text: when the handler changed the
      // text since (a value put back into range, say), the field is given the new text.
      if (c.multiLine) text = WithoutCr(text);
      // Room for 1023 bytes of UTF-8 and the closing zero; text beyond that is cut.
      char buffer[1024];
      std::snprintf(buffer, sizeof buffer, "%s", text.c_str());
      auto shown = view.editShown.find(c.id);
      // At the first drawing there is no entry and the buffer alone supplies the text. Later, if
      // the player typed "300" and the handler put back "255", the remembered "300" differs from
      // the model and the field is rewritten.
      ReplaceText replace{&text, shown != view.editShown.end() && shown->second != text};
      ImGui::SetNextItemWidth(size.x);
      if (active && view.moveFocusTo == c.id) ImGui::SetKeyboardFocusHere();
      bool changed =
          c.multiLine
              ? ImGui::InputTextMultiline("##edit", buffer, sizeof buffer, size,
                                          ImGuiInputTextFlags_CallbackAlways | ImGuiInputTextFlags_CtrlEnterForNewLine,
                                          &ReplaceText::Callback, &replace)
              : ImGui::InputText("##edit", buffer, sizeof buffer, ImGuiInputTextFlags_CallbackAlways,
                                 &ReplaceText::Callback, &replace);
      // Escape leaves the dialog; it does not take back what was typed (the field's own undo).
      if (changed && !ImGui::IsKeyPressed(27, false))
        actions.push_back(SetAction(c.id, c.multiLine ? WithCrLf(buffer) : std::string(buffer)));
      // Remembers the buffer rather than the text because it already holds this frame's typing.
      // The model receives the same text when the action is applied, so the next comparison
      // differs only if something else changed it.
      view.editShown[c.id] = buffer;
      break;
    }
    case ControlKind::Trackbar: {
      int v = c.value;
      ImGui::SetNextItemWidth(size.x);
      if (ImGui::SliderInt("##track", &v, c.minimum, c.maximum, "%d"))
        actions.push_back(SetAction(c.id, std::to_string(v)));
      break;
    }
    case ControlKind::ListView: DrawListView(c, size, active, view, actions); break;
    case ControlKind::ListBox:
      if (ImGui::BeginListBox("##listbox", size)) {
        for (size_t i = 0; i < c.items.size(); ++i) {
          bool selected = static_cast<int32_t>(i) == c.value;
          if (ImGui::Selectable((U(c.items[i]) + "##" + std::to_string(i)).c_str(), selected,
                                ImGuiSelectableFlags_AllowDoubleClick)) {
            // Clicking the item already selected records nothing, but double-clicking it still
            // reaches the handler.
            if (ImGui::IsMouseDoubleClicked(0))
              actions.push_back(RowAction(DialogAction::Kind::DoubleClick, c.id, static_cast<int32_t>(i)));
            else if (!selected)
              actions.push_back(SetAction(c.id, std::to_string(i)));
          }
          if (selected && !view.opened) ImGui::SetScrollHereY();
        }
        ImGui::EndListBox();
      }
      break;
    case ControlKind::ComboBox: {
      // An index of -1 or one past the items shows an empty box instead of reading outside the
      // list.
      std::string preview = c.value >= 0 && c.value < static_cast<int32_t>(c.items.size()) ? U(c.items[c.value]) : "";
      ImGui::SetNextItemWidth(size.x);
      if (ImGui::BeginCombo("##combo", preview.c_str())) {
        for (size_t i = 0; i < c.items.size(); ++i)
          if (ImGui::Selectable((U(c.items[i]) + "##" + std::to_string(i)).c_str(), static_cast<int32_t>(i) == c.value))
            actions.push_back(SetAction(c.id, std::to_string(i)));
        ImGui::EndCombo();
      }
      break;
    }
    case ControlKind::Tab:
      dl->AddRect(ImVec2(pos.x, pos.y + ImGui::GetFrameHeight()), ImVec2(pos.x + size.x, pos.y + size.y), ui::kBorderColour);
      ImGui::PushItemWidth(size.x);
      DrawTabs(c, view, actions);
      ImGui::PopItemWidth();
      break;
    case ControlKind::Picture: {
      // An image with fewer than width × height × 3 bytes is passed as null, so a short buffer is
      // not read past its end; 160 × 120 needs 57600 bytes. When no texture comes back, a black
      // rectangle stands in.
      void* tex = ui::FrameTexture(c.image.width, c.image.height, c.image.rgb.size() >= static_cast<size_t>(c.image.width) * c.image.height * 3 ? c.image.rgb.data() : nullptr);
      if (tex) ImGui::Image(tex, size);
      else dl->AddRectFilled(pos, ImVec2(pos.x + size.x, pos.y + size.y), 0xFF000000);
      dl->AddRect(pos, ImVec2(pos.x + size.x, pos.y + size.y), ui::kBorderColour);
      // The black rectangle is only paint, not an item. Going back and submitting a Dummy over the
      // whole control gives the tooltip something to test for hovering in both cases.
      ImGui::SetCursorScreenPos(pos);
      ImGui::Dummy(size);
      break;
    }
    case ControlKind::Swatch:
      dl->AddRectFilled(pos, ImVec2(pos.x + size.x, pos.y + size.y), FromColourRef(c.colour));
      dl->AddRect(pos, ImVec2(pos.x + size.x, pos.y + size.y), ui::kBorderColour);
      if (ImGui::InvisibleButton("##swatch", size)) actions.push_back(Action(DialogAction::Kind::Press, c.id));
      if (ImGui::IsItemHovered()) dl->AddRect(pos, ImVec2(pos.x + size.x, pos.y + size.y), 0xFF000000, 0, 0, 2);
      break;
    case ControlKind::Icon:
      DrawIcon(dl, pos, std::min(size.x, size.y), c.value);
      ImGui::Dummy(size);
      break;
  }
  // Has to follow the widget directly, as these calls ask about the last item. List views are left
  // out because DrawListView handles their focus inside the table's window.
  if (active && TakesKeyboard(c.kind) && c.kind != ControlKind::ListView) {
    ImGuiContext& g = *ImGui::GetCurrentContext();
    // Edit boxes are excluded because they took the focus through SetKeyboardFocusHere before
    // being drawn. The highlight is switched back on so that the player sees where Tab has gone.
    if (view.moveFocusTo == c.id && c.kind != ControlKind::Edit) {
      ImGui::SetFocusID(g.LastItemData.ID, ImGui::GetCurrentWindow());
      g.NavDisableHighlight = false;
    }
    if (ImGui::IsItemFocused() || ImGui::IsItemActive()) view.focused = c.id;
    // A trackbar with the keyboard moves with the arrow keys.
    if (c.kind == ControlKind::Trackbar && view.focused == c.id && !ImGui::IsItemActive()) {
      // Right and Up add one, Left and Down take one away. At 255 in a range of 0 to 255, Right
      // clamps 256 back to 255 and records nothing. A slider being dragged is active and skips
      // this.
      int step = ImGui::IsKeyPressed(39) || ImGui::IsKeyPressed(38) ? 1 : ImGui::IsKeyPressed(37) || ImGui::IsKeyPressed(40) ? -1 : 0;
      int v = std::clamp(c.value + step, c.minimum, c.maximum);
      if (step && v != c.value) actions.push_back(SetAction(c.id, std::to_string(v)));
    }
  }
  Tooltip(c);
  ImGui::EndDisabled();
  ImGui::PopID();
}

bool FocusedButton(DialogModel& d, int32_t id) {
  // An id of 0 means that nothing has the keyboard. Only buttons count, so Enter on a focused
  // check box or edit box goes to the default button instead.
  const DialogControl* c = id ? d.Find(id) : nullptr;
  return c && c->kind == ControlKind::Button;
}

// The next control for Tab (or Shift+Tab) after `from`, among those that take the keyboard.
int32_t NextFocus(const DialogModel& d, int32_t from, bool back) {
  // Tab follows the order of the controls in the model and wraps at both ends. With {10, 11, 1},
  // Tab from 1 gives index 3 % 3 = 0, control 10; Shift+Tab from 10 gives (0 + 3 - 1) % 3 = 2,
  // control 1. Adding the size first keeps the unsigned index from going below zero. A result of 0
  // moves nothing.
  std::vector<int32_t> order;
  for (const DialogControl& c : d.controls)
    if (c.visible && c.enabled && TakesKeyboard(c.kind)) order.push_back(c.id);
  if (order.empty()) return 0;
  auto it = std::find(order.begin(), order.end(), from ? from : d.defaultButton);
  if (it == order.end()) return order.front();
  size_t i = static_cast<size_t>(it - order.begin());
  return order[back ? (i + order.size() - 1) % order.size() : (i + 1) % order.size()];
}

void NeedItemGlyphs(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) ui::NeedGlyphs(U(t));
}

}  // namespace

// Pass calls this for every open dialog before it starts the frame. Hidden controls are included,
// and a new kind of text drawn by DrawDialog needs to be added here too.
void NeedDialogGlyphs(const DialogModel& d) {
  ui::NeedGlyphs(U(d.caption));
  for (const DialogControl& c : d.controls) {
    ui::NeedGlyphs(U(c.text));
    ui::NeedGlyphs(U(c.tooltip));
    NeedItemGlyphs(c.items);
    for (const ListColumn& col : c.columns) ui::NeedGlyphs(U(col.title));
    for (const ListRow& row : c.rows) NeedItemGlyphs(row.cells);
  }
}

// Called for each open dialog in every frame, outermost first, with depth as its place in the
// stack. Only the innermost is active; those below are drawn without input and record no actions.
void DrawDialog(DialogModel& d, bool active, int depth, std::vector<DialogAction>& actions) {
  ViewState& view = views()[&d];
  // The model's height covers the client area only, so the title bar is added on top: with a bar
  // of 20, a 300 × 120 dialog gets a window of 300 × 140, limited to the display.
  float title = ImGui::GetFrameHeight();
  ImVec2 display = ImGui::GetIO().DisplaySize;
  ImVec2 size(std::min(static_cast<float>(d.width), display.x), std::min(d.height + title, display.y));
  ImGui::SetNextWindowPos(ImVec2(display.x / 2, display.y / 2), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
  ImGui::SetNextWindowSize(size, ImGuiCond_Always);
  if (active && !view.opened) ImGui::SetNextWindowFocus();
  ImGuiWindowFlags flags = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoMove |
                           ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollbar |
                           ImGuiWindowFlags_NoScrollWithMouse;
  if (!active) flags |= ImGuiWindowFlags_NoInputs;
  // ImGui takes the window's identity from the part starting at "###", so the caption may change
  // while the dialog is open, and two dialogs with the same caption stay separate by depth.
  std::string name = U(d.caption) + "###dialog" + std::to_string(depth) + "_" + std::to_string(d.id);
  bool open = true;
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  bool visible = ImGui::Begin(name.c_str(), active ? &open : nullptr, flags);
  ImGui::PopStyleVar();
  // Cleared before the controls are drawn; whichever has the keyboard sets it again, and 0 remains
  // if none does.
  view.focused = 0;
  // Each opening starts with the keyboard on the control the dialog names (else its default
  // button), whatever an earlier dialog drawn in the same place had.
  if (active && !view.opened) view.moveFocusTo = d.initialFocus ? d.initialFocus : d.defaultButton;
  if (visible) {
    ImGui::BeginDisabled(!active);
    ImGui::PushItemFlag(ImGuiItemFlags_NoTabStop, true);  // Tab is ours: it visits every control
    // Control rectangles count from the client area, which begins below the title bar.
    ImVec2 origin(ImGui::GetWindowPos().x, ImGui::GetWindowPos().y + title);
    for (size_t i = 0; i < d.controls.size(); ++i)
      if (d.controls[i].visible) DrawControl(d, d.controls[i], view, origin, active, actions);
    ImGui::PopItemFlag();
    ImGui::EndDisabled();
    // Comes after the controls, since they have only now reported who has the keyboard.
    if (active) SayFocused(d, view);
    // The controls have just acted on this request, so it is cleared before Tab may set one for
    // the next frame. Cleared after the Tab check, the new request would be lost.
    view.moveFocusTo = 0;
    if (active && ImGui::IsKeyPressed(9)) {
      view.moveFocusTo = NextFocus(d, view.focused, ImGui::GetIO().KeyShift);
      ImGui::ClearActiveID();  // an edit box being typed in lets go of the keyboard
    }
    // Child windows count too, so Enter and Escape also work while a list view's table has the
    // keyboard. Both ignore key repeat, so a key held down is recorded once.
    if (active && ImGui::IsWindowFocused(ImGuiFocusedFlags_RootAndChildWindows) && !ImGui::IsAnyItemActive()) {
      if (ImGui::IsKeyPressed(13, false))
        actions.push_back(FocusedButton(d, view.focused) ? Action(DialogAction::Kind::Press, view.focused)
                                                          : Action(DialogAction::Kind::Command, kDialogOk));
      if (ImGui::IsKeyPressed(27, false)) actions.push_back(Action(DialogAction::Kind::Command, kDialogCancel));
    }
  }
  // ImGui wants End after every Begin, even one that returned false, so it stands outside the
  // visible block.
  ImGui::End();
  if (!open) actions.push_back(Action(DialogAction::Kind::Command, kDialogCancel));
  // Set last because the lists check it while drawing, to scroll their selected row into view the
  // first time only.
  if (active) view.opened = true;
}

// The second half of the path from the player to the handler. Most actions go through the same
// functions as the input script's events, so both change the model alike.
void ApplyDialogAction(DialogModel& d, DialogHandler& h, const DialogAction& a) {
  switch (a.kind) {
    case DialogAction::Kind::Press: PressControl(d, h, a.id); break;
    case DialogAction::Kind::Command:
      // Enter presses the default button when it can be pressed; else the dialog gets IDOK.
      if (a.id == kDialogOk) {
        // With defaultButton 7, Enter arrives as kDialogOk and presses control 7. Cancel skips
        // this and goes straight to OnCommand.
        DialogControl* def = d.Find(d.defaultButton);
        if (def && def->enabled && def->visible && def->kind == ControlKind::Button) {
          PressControl(d, h, def->id);
          break;
        }
      }
      h.OnCommand(d, a.id);
      break;
    case DialogAction::Kind::Set: SetControlValue(d, h, a.id, a.value); break;
    case DialogAction::Kind::Select: SelectRows(d, h, a.rows); break;
    case DialogAction::Kind::ToggleRow: ToggleRowCheck(d, h, a.row); break;
    // Double clicks and list keys change nothing in the model; what they mean is up to the
    // handler.
    case DialogAction::Kind::DoubleClick: h.OnDoubleClick(d, a.id, a.row); break;
    case DialogAction::Kind::ListKey: h.OnListKey(d, a.id, a.key); break;
  }
}

// The views are keyed by the model's address, so this must run when the dialog closes. Otherwise
// the same model shown again, or another one at that address, would count as already opened and
// miss its initial focus and spoken caption.
void ForgetDialogView(const DialogModel& d) { views().erase(&d); }

}  // namespace platform
