// ShowSaveLoad: dialog 114 drawn through the dialog framework; the behaviour is SaveLoadList's.
#include <array>

#include "app/error_log.h"
#include "persist/persistence.h"
#include "platform/colour_dialog.h"
#include "platform/dialog.h"
#include "platform/messages.h"
#include "platform/text_codec.h"
#include "state/game_data.h"

using namespace save_dialog;
using platform::ControlKind;
using platform::DialogControl;
using platform::DialogModel;
using platform::MakeControl;

namespace {

// The controls of dialog 114, in a 750 × 380 client area: the list and under it the comment
// box, wide enough for the lines of a page; the thumbnail, the comment button and the sort
// buttons on the right.
DialogModel SaveLoadModel(const SaveLoadList& list) {
  using platform::sjis;
  DialogModel d;
  d.id = kDialogId;
  d.name = list.Mode() == SaveDialogMode::kLoad ? "load" : "save";
  d.caption = sjis(list.Mode() == SaveDialogMode::kLoad ? "ロード" : "セーブ");
  d.width = 750;
  d.height = 380;
  d.defaultButton = platform::kDialogOk;
  d.initialFocus = kList;  // the keyboard on the list, at the last-used slot's row
  d.Add(MakeControl(kPrompt, ControlKind::Static, Rect::fromSize(10, 8, 580, 18), list.Prompt()));
  // The columns and flags are set before the next Add, so nothing depends on this reference
  // staying valid afterwards.
  DialogControl& rows = d.Add(MakeControl(kList, ControlKind::ListView, Rect::fromSize(10, 30, 586, 226)));
  rows.columns = {{"NO", 50}, {sjis("ｾｰﾌﾞ日付"), 115}, {sjis("ｼﾅﾘｵ名"), 400}};
  rows.rowCheckBoxes = true;
  rows.multiSelect = true;
  d.Add(MakeControl(kThumbnail, ControlKind::Picture, Rect::fromSize(608, 30, 128, 96)));
  d.Add(MakeControl(kComment, ControlKind::Edit, Rect::fromSize(10, 262, 586, 68))).multiLine = true;
  d.Add(MakeControl(kSetComment, ControlKind::Button, Rect::fromSize(608, 262, 132, 24), sjis("コメントを設定")));
  // The frame has id -1 because no code looks it up or handles a command from it.
  d.Add(MakeControl(-1, ControlKind::Group, Rect::fromSize(608, 138, 132, 100), sjis("ソート")));
  const struct {
    int32_t id;
    const char* text;
    int x, y;
  } radios[] = {{kSortImportance, "重要度", 616, 156}, {kSortNumber, "番号", 616, 176},
                {kSortColour, "色", 616, 196}, {kSortDate, "ｼｽﾃﾑ時間", 616, 216}};
  // The radios share group 1. None is checked here; Show sets the marks from the list's sort key.
  for (const auto& r : radios) {
    DialogControl& c = d.Add(MakeControl(r.id, ControlKind::Radio, Rect::fromSize(r.x, r.y, 116, 20), sjis(r.text)));
    c.group = 1;
  }
  const struct {
    int32_t id;
    const char* text;
  } buttons[] = {{kSave, ""}, {kApply, "適用"}, {kDelete, "削除"}, {kColour, "色の変更"}, {kBack, "戻る"}};
  int x = 10;
  for (const auto& b : buttons) {
    // The five buttons start at x = 10, 128, 246, 364 and 482, so the last one ends at 592, inside
    // the list's right edge at 596. The text of kSave depends on the mode and comes from the list.
    d.Add(MakeControl(b.id, ControlKind::Button, Rect::fromSize(x, 342, 110, 28),
                  b.id == kSave ? list.ButtonText() : sjis(b.text)));
    x += 118;
  }
  // The quick and automatic saves (load mode only), under the sort group.
  d.Add(MakeControl(kLoadQuick, ControlKind::Button, Rect::fromSize(608, 342, 64, 28), sjis("クイック")));
  d.Add(MakeControl(kLoadAuto, ControlKind::Button, Rect::fromSize(676, 342, 64, 28), sjis("オート")));
  // The list is not filled yet at this point, so the quick and automatic tooltips still lack their
  // dates. Show sets those two again.
  for (DialogControl& c : d.controls) c.tooltip = list.Tooltip(c.id);
  return d;
}

// The 128 × 96 thumbnail of a save (rows of blue, green, red) into the dialog's picture.
void ShowThumbnail(const uint8_t* bgr, platform::DialogImage& picture) {
  picture.width = kThumbnailWidth;
  picture.height = kThumbnailHeight;
  picture.rgb.resize(size_t{kThumbnailWidth} * kThumbnailHeight * 3);
  // Swaps the outer bytes of each pixel: 10, 20, 30 becomes 30, 20, 10. The rows are 384 bytes
  // without padding, so one running index covers the whole picture.
  for (size_t i = 0; i < picture.rgb.size(); i += 3) {
    picture.rgb[i] = bgr[i + 2];
    picture.rgb[i + 1] = bgr[i + 1];
    picture.rgb[i + 2] = bgr[i];
  }
}

// The sort key's radio button.
int32_t RadioOfKey(int32_t key) {
  switch (key) {
    case kSortByDate: return kSortDate;
    case kSortByImportance: return kSortImportance;
    case kSortByColour: return kSortColour;
    default: return kSortNumber;
  }
}

// Turns dialog events into SaveLoadList calls and then copies the list's state into the model with
// Show. The rules live in the list; this class remembers only what it last displayed. It holds a
// reference, so the list must outlive it.
class SaveLoadHandler final : public platform::DialogHandler {
 public:
  explicit SaveLoadHandler(SaveLoadList& list) : m_list(list) {}

  void OnInit(DialogModel& d) override {
    m_list.Open();
    Show(d);
  }
  void OnCommand(DialogModel& d, int32_t id) override {
    m_list.Command(id);
    Show(d);
  }
  void OnChange(DialogModel& d, int32_t id, int32_t row) override {
    // A row number of 0 or more means that row's check box was toggled. A negative one means the
    // selection changed, and the whole selection is then read from the model.
    if (id == kList && row >= 0) {
      m_list.ToggleCheck(row);
    } else if (id == kList) {
      std::vector<int32_t> selected;
      const DialogControl* list = d.Find(kList);
      for (size_t r = 0; r < list->rows.size(); ++r) {
        if (list->rows[r].selected) selected.push_back(static_cast<int32_t>(r));
      }
      m_list.SelectRows(selected);
    } else if (id == kComment) {
      // The draft goes to the list on each change, which decides whether the set-comment button is
      // enabled.
      m_list.EditComment(d.Find(kComment)->text);
    }
    Show(d);
  }
  void OnListKey(DialogModel& d, int32_t id, uint32_t key) override {
    if (id == kList && key == VK_DELETE) m_list.DeleteKey();
    Show(d);
  }

 private:
  // The model shows what the list holds.
  void Show(DialogModel& d) {
    // Rows are rebuilt only when the list's revision has moved, so each change to m_rows must
    // raise the revision or it will not appear.
    if (m_revision != m_list.Revision()) {
      m_revision = m_list.Revision();
      DialogControl* rows = d.Find(kList);
      rows->rows.clear();
      for (const SaveLoadList::Row& r : m_list.Rows()) {
        platform::ListRow row;
        row.cells = {std::to_string(r.slot), r.date, r.title};
        row.background = r.colour;
        // Inverts every colour channel for contrast: a background of 0xB4DCDC gets text in
        // 0x4B2323.
        row.text = r.colour ^ 0xFFFFFF;
        row.checked = r.checked;
        row.selected = r.selected;
        rows->rows.push_back(std::move(row));
      }
    }
    for (int32_t id : {kSave, kApply, kDelete, kColour, kComment, kSetComment, kLoadQuick, kLoadAuto}) {
      d.Find(id)->enabled = m_list.Enabled(id);
      d.Find(id)->visible = m_list.Visible(id);
    }
    for (int32_t id : {kLoadQuick, kLoadAuto}) d.Find(id)->tooltip = m_list.Tooltip(id);
    DialogControl* comment = d.Find(kComment);
    // While the set-comment button is enabled the box holds an unsaved draft and is left alone.
    // Otherwise, or when another slot is shown, the list's text replaces it. This test must come
    // before m_shownSlot is updated below.
    if (m_shownSlot != m_list.ShownSlot() || !m_list.Enabled(kSetComment)) comment->text = m_list.CommentText();
    // The revision counts too, because saving to or deleting the shown slot changes its picture
    // without changing the slot number.
    if (m_shownSlot != m_list.ShownSlot() || m_thumbnailFresh != m_list.Revision()) {
      m_shownSlot = m_list.ShownSlot();
      m_thumbnailFresh = m_list.Revision();
      ShowThumbnail(m_list.Thumbnail(), d.Find(kThumbnail)->image);
    }
    const int32_t radio = RadioOfKey(m_list.SortKey());
    for (int32_t id : {kSortImportance, kSortNumber, kSortColour, kSortDate}) d.Find(id)->checked = id == radio;
    // Comes last, so the model is up to date when the dialog ends.
    if (m_list.Closed()) d.End(m_list.Result());
  }

  SaveLoadList& m_list;
  uint32_t m_revision = ~0u;
  uint32_t m_thumbnailFresh = ~0u;
  // Differs from -1 and from every slot number, so the first Show fills in the comment and the
  // thumbnail.
  int32_t m_shownSlot = -2;
};

}  // namespace

int32_t CPersistence::ShowSaveLoad(SaveDialogMode mode) {
  // Without a started CPersistence there is no setup to take the settings from.
  if (!m_started) return 0;
  SaveLoadList::Services services;
  services.files = &m_saveFiles;
  services.settings = &m_setup.data->systemData;
  services.setFrameRate = m_setup.setFrameRate;
  platform::Window* owner = m_setup.owner;
  services.chooseColour = [owner](uint32_t* colour) {
    // The 16 custom colours start white each time; what the user puts there is not kept after the
    // call. On cancel *colour is left untouched.
    std::array<uint32_t, 16> custom;
    custom.fill(0xFFFFFF);
    uint32_t chosen = 0xFFFFFF;
    if (!platform::ChooseColour(owner, chosen, custom)) return false;
    *colour = chosen;
    return true;
  };
  // The list, the model and the handler are locals that live until the modal call returns, so the
  // handler's reference and the pointers in the services stay valid throughout.
  SaveLoadList list(std::move(services), mode);
  DialogModel model = SaveLoadModel(list);
  SaveLoadHandler handler(list);
  platform::RunModalDialog(model, handler, owner);
  return list.Result();
}
