// CGameMain's choices: laying text and picture choices out, hover and keyboard steps with the
// highlight bar, the pointer glide, and the click that picks one.
#include <cstring>
#include <string>

#include "app/mouse.h"
#include "message/mes_win_draw.h"
#include "message/message_text.h"
#include "message/page_typing.h"
#include "message/window_commands.h"
#include "message/window_pictures.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "state/game_data.h"
#include "script/game_main.h"
#include "script/interpreter.h"

namespace {
// The pointer lands this far inside a choice's rectangle.
constexpr int32_t kCursorInset = 20;
// Length in milliseconds of the pointer's glide to the first selectable line.
constexpr uint32_t kGlideMs = 200;

// Reads a fixed-size record field: strnlen stops at the field's size, so text that fills it
// without a terminating zero is still read whole and no further.
std::string FieldText(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }
}  // namespace

// Choice rectangles are relative to this point, so it is added to place the pointer or the bar and
// subtracted before a hit test. A window number out of range falls back to window 0.
Point CGameMain::FramePosition() const {
  const SaveImage& image = m_services.data->saveImage;
  int32_t w = m_services.data->CurrentWindow();
  const Layer& frame = image.windowLayers[kFrameLayer + (w >= 0 && w < SaveImage::kWindows ? w : 0)];
  return Point{frame.x, frame.y};
}

void CGameMain::PlaceCursor(Point at) {
  if (platform::Window* w = platform::MainWindow()) w->SetCursorPos(at.x, at.y);
}

// Lays the list out on an emptied page of the current window. With cursorFollow on and a
// selectable line present, the pointer then glides to that line; m_select joins the scene's tasks
// for this.
void CGameMain::RunTextChoice() {
  CGameData& data = *m_services.data;
  SaveImage& image = data.saveImage;
  StopSkipAndAuto();
  int32_t window = data.CurrentWindow();
  if (window < 0 || window >= SaveImage::kWindows) window = 0;
  ClearPage(image.windows[window]);
  image.textChoiceCount = m_select.LayoutTextChoices(image, window, &data.tables.icons);
  // The list is a page of the backlog (a list with nothing shown is no page).
  if (image.textChoiceCount > 0) AddToBacklog(window);
  m_hoveredChoice = -1;
  m_choiceStep = 0;
  int32_t first = m_select.FirstSelectable();
  if (data.systemData.cursorFollow != 0 && image.textChoiceCount > 0 && first >= 0) {
    Point frame = FramePosition();
    const Rect& r = m_select.RectOf(first).rect;
    // With the frame at (100, 400) and a rectangle starting at (30, 10), the pointer lands at
    // (150, 430).
    Point to{frame.x + r.left + kCursorInset, frame.y + r.top + kCursorInset};
    Point from{static_cast<int32_t>(theMouse().X()), static_cast<int32_t>(theMouse().Y())};
    m_select.StartGlide(from, to, Now(), kGlideMs, [this](Point p) { PlaceCursor(p); });
    if (m_services.tasks) m_services.tasks->Insert(&m_select, CTaskList::kScene);
  }
}

void CGameMain::RunPictureChoice() {
  SaveImage& image = m_services.data->saveImage;
  StopSkipAndAuto();
  image.pictureChoiceCount = m_select.BuildColourTable(image);
}

// Keyboard steps do not set the hovered line themselves: they move the pointer, and the hit test
// on the mouse position decides what is hovered. Keys and mouse therefore share one path.
void CGameMain::ChoiceFrame() {
  SaveImage& image = m_services.data->saveImage;
  if (image.choiceState != 1) return;
  Point frame = FramePosition();
  if (m_choiceStep != 0) {
    // The sign of m_choiceStep gives the direction; it is cleared afterwards so that one key press
    // moves one step.
    int32_t next = m_select.Step(m_hoveredChoice, m_choiceStep > 0);
    m_choiceStep = 0;
    if (next >= 0) {
      const Rect& r = m_select.RectOf(next).rect;
      PlaceCursor({frame.x + r.left + kCursorInset, frame.y + r.top + kCursorInset});
    }
  }
  // The mouse position is read as the signed picture point it stands for.
  int32_t mx = static_cast<int16_t>(theMouse().X()), my = static_cast<int16_t>(theMouse().Y());
  // The hit test works in frame coordinates: the mouse at (150, 430) over a frame at (100, 400) is
  // tested as (50, 30).
  int32_t hovered = m_select.HitTest(mx - frame.x, my - frame.y);
  // The highlight bar lies over the hovered line and is shown only while there is one.
  Layer& bar = image.windowLayers[kHighlightLayer];
  bar.shown = hovered >= 0 ? 1 : 0;
  if (hovered >= 0) {
    const Rect& r = m_select.RectOf(hovered).rect;
    bar.x = frame.x + r.left;
    bar.y = frame.y + r.top;
  }
  // Redraw and notice come only when the hovered line changes, not on every frame the pointer
  // rests on it. Leaving the lines redraws too, but sends no notice.
  if (hovered != m_hoveredChoice) {
    m_hoveredChoice = hovered;
    m_redraw = 1;
    if (hovered >= 0 && hovered < CSelect::kTextChoices && m_services.choiceHovered) {
      const ChoiceRecord& line = image.textChoices[hovered];
      // The bounded copy guarantees a terminating zero. It lives only until the call returns, so
      // the receiver must copy the text if it needs it later.
      m_services.choiceHovered(std::string(line.text, strnlen(line.text, sizeof line.text)).c_str());
    }
  }
}

// The picked record's label is copied out, the choice is closed, and only then does the script
// jump. False means that no text line was hovered or no choice is shown, and nothing has changed.
bool CGameMain::ChoiceClick() {
  CGameData& data = *m_services.data;
  SaveImage& image = data.saveImage;
  std::string label;
  if (image.choiceState == 1) {
    if (m_hoveredChoice < 0 || m_hoveredChoice >= CSelect::kTextChoices) return false;
    label = FieldText(image.textChoices[m_hoveredChoice].label, sizeof image.textChoices[0].label);
    m_hoveredChoice = -1;
    image.windowLayers[kHighlightLayer].shown = 0;
    int32_t window = data.CurrentWindow();
    if (window >= 0 && window < SaveImage::kWindows) ClearPage(image.windows[window]);
    ExecuteWinClear(m_messageContext);
    if (m_services.drawer) m_services.drawer->typingStart = 0;
  } else if (image.choiceState == 2) {
    // The cast makes positions left of or above the picture negative: 65535 is read as -1.
    int32_t mx = static_cast<int16_t>(theMouse().X()), my = static_cast<int16_t>(theMouse().Y());
    int32_t slot = m_select.PictureChoiceAt(mx, my);
    if (slot < 0) return true;  // another colour: nothing, but the frame ends
    // The first record of kind 1 with the slot wins. Without a match the label stays empty, and
    // the choice closes without a jump.
    for (const ChoiceRecord& c : image.pictureChoices)
      if (c.kind == 1 && c.slot == slot) {
        label = FieldText(c.label, sizeof c.label);
        break;
      }
  } else {
    return false;
  }
  image.choiceState = 0;
  m_redraw = 1;
  // A label that is not found leaves the program counter after the choice command.
  if (!label.empty()) JumpToLabel(data, label);
  return true;
}

// Rebuilds what the record alone does not hold, the rectangles or the mask and colour table.
// Unlike RunTextChoice, it adds no backlog page and starts no glide.
void CGameMain::RelayoutChoice() {
  CGameData& data = *m_services.data;
  SaveImage& image = data.saveImage;
  m_select.ClearRects();
  m_hoveredChoice = -1;
  if (image.choiceState == 1) {
    int32_t window = data.CurrentWindow();
    if (window < 0 || window >= SaveImage::kWindows) window = 0;
    ClearPage(image.windows[window]);
    image.textChoiceCount = m_select.LayoutTextChoices(image, window, &data.tables.icons);
    // A choice with no lines could never be picked, so its state is cleared; the picture branch
    // does the same for an empty colour table.
    if (image.textChoiceCount == 0) {
      image.choiceState = 0;
    } else if (CurrentWindowHasText()) {
      PreparePage(m_messageContext, window, false);
    }
  } else if (image.choiceState == 2) {
    std::string mask = FieldText(image.choiceMask, sizeof image.choiceMask);
    if (!mask.empty()) m_select.LoadMask(mask.c_str(), m_services.pictArchive);
    image.pictureChoiceCount = m_select.BuildColourTable(image);
    if (image.pictureChoiceCount == 0) image.choiceState = 0;
  }
}
