// The four pages of the option dialog: their controls, set from the working copy, with tooltips.
#include <cstring>

#include "platform/font_face_map.h"
#include "platform/text_codec.h"
#include "screens/option_dialog.h"

using platform::ControlKind;
using platform::DialogControl;
using platform::DialogModel;

namespace {

// Texts are given in UTF-8 and converted here; null leaves a field at its default. Callers set
// what else the control needs through the returned reference, before they add the next one.
DialogControl& Add(DialogModel& d, int32_t id, ControlKind kind, Rect r, const char* text, const char* tip) {
  DialogControl c;
  c.id = id;
  c.kind = kind;
  c.rect = r;
  if (text) c.text = platform::sjis(text);
  if (tip) c.tooltip = platform::sjis(tip);
  return d.Add(std::move(c));
}

DialogControl& Check(DialogModel& d, int32_t id, Rect r, const char* text, const char* tip, int32_t field) {
  DialogControl& c = Add(d, id, ControlKind::CheckBox, r, text, tip);
  c.checked = field != 0;
  return c;
}

DialogControl& Track(DialogModel& d, int32_t id, Rect r, const char* tip, int32_t maximum, int32_t value) {
  DialogControl& c = Add(d, id, ControlKind::Trackbar, r, nullptr, tip);
  c.minimum = 0;
  c.maximum = maximum;
  // A stored value outside the range moves the thumb to the nearest end without changing the
  // working copy: a volume of 130 shows as 100.
  c.value = std::clamp(value, 0, maximum);
  return c;
}

// Labels all share id 0, so they cannot be told apart by Find and are never changed after they are
// added.
void Label(DialogModel& d, Rect r, const char* text) { Add(d, 0, ControlKind::Static, r, text, nullptr); }

// The length is bounded by the field, so a name without a closing zero is not read past its end.
std::string FaceOf(const SystemData& s) { return std::string(s.fontName, strnlen(s.fontName, sizeof s.fontName)); }

}  // namespace

void COptionDialog::BuildPage(DialogModel& dialog, int32_t page) {
  // Only the tab and the three buttons survive; the old page must go first because the pages share
  // ids, and Find would otherwise meet controls of both.
  dialog.controls.resize(m_baseControls);
  m_page = std::clamp(page, 1, 4);
  switch (m_page) {
    case kFontPage: BuildFontPage(dialog); break;
    case kMessagePage: BuildMessagePage(dialog); break;
    case kWindowPage: BuildWindowPage(dialog); break;
    default: BuildSoundPage(dialog); break;
  }
  // Keeps the tab in step when the page was not chosen by a click on it, as when the dialog opens
  // on page 3 and the tab must stand at 2.
  dialog.Find(kTab)->value = m_page - 1;
}

void COptionDialog::BuildFontPage(DialogModel& d) {
  // The installed Japanese faces; "@" names (vertical forms) are not offered. The working
  // copy's face stays choosable even when it is an alias that is not itself installed.
  std::vector<std::string> all = m_services.listFaces ? m_services.listFaces() : platform::listJapaneseFamilies();
  // m_faces is kept after the page is built: OnChange turns the selected row back into a name
  // through it, so its order must stay that of the list.
  m_faces.clear();
  const std::string current = FaceOf(m_work);
  for (const std::string& f : all)
    if (!f.empty() && f[0] != '@') m_faces.push_back(f);
  if (!current.empty() && std::find(m_faces.begin(), m_faces.end(), current) == m_faces.end())
    m_faces.insert(m_faces.begin(), current);
  DialogControl& list = Add(d, 1033, ControlKind::ListBox, Rect{16, 40, 196, 292}, nullptr, "フォントのタイプ設定です。");
  list.items = m_faces;
  // No row is marked when the working copy has no face name.
  list.value = -1;
  for (size_t i = 0; i < m_faces.size(); ++i)
    if (m_faces[i] == current) list.value = static_cast<int32_t>(i);
  Check(d, 1034, Rect{206, 40, 406, 62}, "ｱﾝﾁｴｲﾘｱｽ", "文字のアンチエイリアス設定です。", m_work.antialias);
  Check(d, 1035, Rect{206, 66, 406, 88}, "影付き", "文字の影付設定です。", m_work.shadow);
  Check(d, 1036, Rect{206, 92, 406, 114}, "太字", "文字の太字設定です。", m_work.bold);
  Check(d, 1037, Rect{206, 118, 406, 140}, "縁付き", "文字の縁取り設定です。", m_work.outline);
  Add(d, 1053, ControlKind::Picture, Rect{206, 180, 406, 290}, nullptr, "設定フォントの表示領域です。");
  // Comes last because PaintFontSample looks up the picture control and takes the image size from
  // it, here 200 × 110.
  PaintFontSample(d);
}

void COptionDialog::PaintFontSample(DialogModel& d) {
  DialogControl* sample = d.Find(1053);
  // Lets the painter be called when the sample is not on the page.
  if (!sample) return;
  sample->image = DrawFontSample(m_services.renderer, m_work, sample->rect.width(), sample->rect.height());
}

void COptionDialog::BuildMessagePage(DialogModel& d) {
  DialogControl& list = Add(d, 1035, ControlKind::ListView, Rect{16, 40, 300, 170}, nullptr, "キャラクター別セリフ色の設定です。");
  list.columns.push_back({platform::sjis("キャラクター"), 270});
  // Needs the list view to be in the dialog already, as it finds it by its id.
  FillCharacterList(d);
  Check(d, 1040, Rect{16, 176, 300, 198}, "セリフ色変更を無効にする", "キャラクター別セリフ色適用の設定です。",
        m_work.characterColoursOff);
  Label(d, Rect{16, 206, 196, 226}, "テキスト表示速度");
  Track(d, 1037, Rect{200, 204, 404, 226}, "テキスト表示速度の設定です。", 10, m_work.textSpeed);
  Label(d, Rect{16, 234, 196, 254}, "自動改頁速度（音声なし）");
  Track(d, 1038, Rect{200, 232, 404, 254}, "音声なし自動改頁速度の設定です。", 10, m_work.autoSpeed);
  Label(d, Rect{16, 262, 196, 282}, "自動改頁速度（音声あり）");
  Track(d, 1044, Rect{200, 260, 404, 282}, "音声あり自動改頁速度の設定です。", 10, m_work.autoSpeedVoice);
  Check(d, 1041, Rect{310, 40, 406, 62}, "自動改頁", "自動改頁の設定です。", m_work.autoPage);
  Check(d, 1042, Rect{310, 70, 406, 92}, "既読色", "既読色表示の設定です。", m_work.readColourUsed);
  // With the read colour switched off, the button and the swatch start disabled; MessageCommand
  // changes both together when the box is clicked.
  Add(d, 1036, ControlKind::Button, Rect{310, 100, 406, 124}, "既読色の設定", "既読色の設定です。").enabled =
      m_work.readColourUsed != 0;
  Add(d, 1039, ControlKind::Swatch, Rect{310, 130, 406, 160}, nullptr, nullptr).enabled = m_work.readColourUsed != 0;
  PaintReadColour(d);
}

// Rebuilds the rows from the working copy, both when the page is built and after a colour was
// picked. The selection is noted by row number first and put back afterwards, so the character
// just edited stays selected.
void COptionDialog::FillCharacterList(DialogModel& d) {
  DialogControl* list = d.Find(1035);
  // The kind is tested as well because 1035 is the shadow check box on the font page.
  if (!list || list->kind != ControlKind::ListView) return;
  std::vector<bool> selected;
  for (const platform::ListRow& r : list->rows) selected.push_back(r.selected);
  list->rows.clear();
  for (int i = 0; i < kCharacterCount; ++i) {
    const char* name = m_work.characterNames[i];
    size_t length = strnlen(name, kCharacterNameSize);
    // The first empty name ends the list. Skipping it instead would shift the later rows, and
    // OnDoubleClick would then store a colour for the wrong character.
    if (length == 0) break;
    platform::ListRow row;
    row.cells.push_back(std::string(name, length));
    row.text = m_work.characterColours[i] & 0xFFFFFF;
    // The background is the complement of the text colour: 0x0000FF stands on 0xFFFF00. A mid grey
    // such as 0x808080 gets the close 0x7F7F7F.
    row.background = row.text ^ 0xFFFFFF;
    row.selected = static_cast<size_t>(i) < selected.size() && selected[static_cast<size_t>(i)];
    list->rows.push_back(std::move(row));
  }
}

void COptionDialog::PaintReadColour(DialogModel& d) {
  // The bytes are stored red, green, blue, the order in which MessageCommand splits the chosen
  // colour.
  if (DialogControl* sample = d.Find(1039))
    sample->colour = MakeColourRef(m_work.readColour[0], m_work.readColour[1], m_work.readColour[2]);
}

void COptionDialog::BuildWindowPage(DialogModel& d) {
  Check(d, 1042, Rect{16, 40, 240, 62}, "ウィンドウ表示", "メッセージウィンドウの表非表示を設定します。", m_work.windowShown);
  // One row of the table makes a label, a trackbar and an edit box. The ids come in pairs with the
  // edit box one above its trackbar, and OnChange, WindowEdit and WindowField all rely on that.
  struct Row {
    int32_t track;
    const char* label;
    const char* trackTip;
    const char* editTip;
    int32_t value;
  };
  const Row rows[] = {
      {1043, "赤", "ウィンドウの赤の色合を設定します。", "ウィンドウの赤の色合を設定します。数値は0～255の間で設定してください。",
       m_work.windowRed},
      {1049, "緑", "ウィンドウの緑の色合を設定します。", "ウィンドウの緑の色合を設定します。数値は0～255の間で設定してください。",
       m_work.windowGreen},
      {1051, "青", "ウィンドウの青の色合を設定します。", "ウィンドウの青の色合を設定します。数値は0～255の間で設定してください。",
       m_work.windowBlue},
      {1053, "透明度", "ウィンドウの透明度を設定します。", "ウィンドウの透明度を設定します。数値は0～255の間で設定してください。",
       m_work.windowAlpha},
  };
  // The four rows start at 76, 108, 140 and 172; the last ends at 194, above the swatch at 210. A
  // fifth row would run into it.
  int32_t y = 76;
  for (const Row& r : rows) {
    Label(d, Rect{16, y + 2, 76, y + 22}, r.label);
    Track(d, r.track, Rect{80, y, 300, y + 22}, r.trackTip, 255, r.value);
    Add(d, r.track + 1, ControlKind::Edit, Rect{308, y, 368, y + 22}, nullptr, r.editTip).text = std::to_string(r.value);
    y += 32;
  }
  Add(d, 1055, ControlKind::Swatch, Rect{80, 210, 300, 280}, nullptr, "設定されているウィンドウ色です");
  PaintWindowSample(d);
}

void COptionDialog::PaintWindowSample(DialogModel& d) {
  // The sample is RGB of the three boxes; the opacity is not shown.
  if (DialogControl* sample = d.Find(1055))
    sample->colour = MakeColourRef(static_cast<uint32_t>(m_work.windowRed), static_cast<uint32_t>(m_work.windowGreen),
                                   static_cast<uint32_t>(m_work.windowBlue));
}

void COptionDialog::BuildSoundPage(DialogModel& d) {
  // As on the window page, the second control takes the trackbar's id plus one: the mute boxes
  // become 1046, 1048 and 1050, the ids SoundCommand expects.
  struct Row {
    int32_t track;
    const char* label;
    const char* trackTip;
    const char* muteTip;
    int32_t volume;
    int32_t mute;
  };
  const Row rows[] = {
      {1045, "BGM", "ＢＧＭのボリューム設定です。", "ＢＧＭのミュート設定です。", m_work.bgmVolume, m_work.bgmMute},
      {1047, "SE", "効果音のボリューム設定です。", "効果音のミュート設定です。", m_work.seVolume, m_work.seMute},
      {1049, "Voice", "音声のボリューム設定です。", "音声のミュート設定です。", m_work.voiceVolume, m_work.voiceMute},
  };
  // The rows start at 44, 80 and 116 and end at 138, which leaves room for the two boxes from 160
  // down.
  int32_t y = 44;
  for (const Row& r : rows) {
    Label(d, Rect{16, y + 2, 80, y + 22}, r.label);
    Track(d, r.track, Rect{84, y, 300, y + 22}, r.trackTip, 100, r.volume);
    Check(d, r.track + 1, Rect{310, y, 406, y + 22}, "ﾐｭｰﾄ", r.muteTip, r.mute);
    y += 36;
  }
  Check(d, 1051, Rect{16, 160, 300, 182}, "全ｻｳﾝﾄﾞﾐｭｰﾄ", "サウンド全体のミュート設定です。", m_work.allMute);
  Check(d, 1052, Rect{16, 190, 406, 212}, "音声再生中はBGMの音量を下げる", "音声が再生中はＢＧＭの音量を下げる。",
        m_work.lowerBgmForVoice);
}
