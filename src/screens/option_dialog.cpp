// COptionDialog: opening, the three buttons, and what the controls of each page store.
#include "screens/option_dialog.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>

#include "platform/colour_dialog.h"
#include "platform/font_face_map.h"
#include "platform/text_codec.h"

using platform::DialogControl;
using platform::DialogModel;

namespace {

// An edit box read as GetDlgItemInt reads a signed number: blanks, an optional minus and
// digits; anything else reads as 0. Values past the int range are held at its ends.
int32_t ReadSignedInt(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = i < text.size() && text[i] == '-';
  if (negative) ++i;
  // An empty box, blanks alone or a lone minus read as 0.
  if (i >= text.size()) return 0;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    // A plus sign or a blank after the digits also ends here: "12 " reads as 0, not 12.
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return 0;
    // The cap is one above INT_MAX so that its negative is exactly INT_MIN, and it keeps the
    // product far inside 64 bits however many digits are typed. "9999999999" gives 2147483647 and
    // "-9999999999" gives -2147483648.
    value = std::min<int64_t>(value * 10 + (text[i] - '0'), int64_t(INT_MAX) + 1);
  }
  return static_cast<int32_t>(std::clamp<int64_t>(negative ? -value : value, INT_MIN, INT_MAX));
}

// The face name into the 35-byte field, cut before a character that would not fit.
void StoreFace(SystemData& s, const std::string& face) {
  size_t n = 0;
  while (n < face.size()) {
    size_t step = platform::isLeadByte(static_cast<unsigned char>(face[n])) ? 2 : 1;
    // One byte is kept for the closing zero, which leaves 34 for the name. A two-byte character
    // starting at offset 33 would need 35, so the name ends before it.
    if (n + step > sizeof s.fontName - 1) break;
    n += step;
  }
  // Clearing the whole field first removes the tail of a longer earlier name and supplies the
  // closing zero.
  std::memset(s.fontName, 0, sizeof s.fontName);
  // A name ending in a lone lead byte makes n one larger than the name; the minimum keeps the copy
  // inside it.
  std::memcpy(s.fontName, face.data(), std::min(n, face.size()));
}

// A trackbar and its edit box, whose id is one higher, share a field. Other ids give null, which
// the callers test before storing.
int32_t* WindowField(SystemData& s, int32_t id) {
  switch (id) {
    case 1043: case 1044: return &s.windowRed;
    case 1049: case 1050: return &s.windowGreen;
    case 1051: case 1052: return &s.windowBlue;
    case 1053: case 1054: return &s.windowAlpha;
    default: return nullptr;
  }
}

// The colour chooser of both colour pickers: it starts at white with sixteen white custom colours.
bool PickColour(platform::Window* owner, uint32_t& colour) {
  uint32_t chosen = 0xFFFFFF;
  std::array<uint32_t, 16> custom;
  custom.fill(0xFFFFFF);
  // Cancelling leaves the caller's colour as it was.
  if (!platform::ChooseColour(owner, chosen, custom)) return false;
  colour = chosen;
  return true;
}

}  // namespace

bool COptionDialog::Open(int32_t page) {
  if (!m_services.settings) return false;
  DialogModel dialog = Prepare(page);
  // The controls change m_work while the dialog runs; the real settings are written in Apply,
  // before the dialog ends with kApply. Any other result gives false.
  return platform::RunModalDialog(dialog, *this, m_services.owner) == kApply;
}

DialogModel COptionDialog::Prepare(int32_t page) {
  if (m_services.settings) m_work = *m_services.settings;
  m_page = std::clamp(page, 1, 4);
  DialogModel dialog;
  dialog.id = kDialogId;
  dialog.name = "options";
  dialog.caption = platform::sjis("オプション設定");
  dialog.width = 420;
  dialog.height = 344;
  dialog.defaultButton = kApply;
  DialogControl tab;
  tab.id = kTab;
  tab.kind = platform::ControlKind::Tab;
  tab.rect = Rect{8, 8, 412, 300};
  // The order of the captions must follow the Page values: item 0 is page 1, and OnChange adds 1
  // to the tab's value.
  for (const char* t : {"フォント", "メッセージ", "ウィンドウ", "サウンド"}) tab.items.push_back(platform::sjis(t));
  dialog.Add(tab);
  auto button = [&](int32_t id, const char* text, Rect r) {
    DialogControl b;
    b.id = id;
    b.kind = platform::ControlKind::Button;
    b.rect = r;
    b.text = platform::sjis(text);
    dialog.Add(b);
  };
  button(kDefaults, "初期値", Rect{16, 308, 96, 332});
  button(kApply, "更新", Rect{236, 308, 316, 332});
  button(kCancel, "取り消し", Rect{324, 308, 404, 332});
  // BuildPage cuts the control list back to this length, so a control that is to stay on all four
  // pages must be added above this line.
  m_baseControls = dialog.controls.size();
  return dialog;
}

void COptionDialog::OnInit(DialogModel& dialog) { BuildPage(dialog, m_page); }

void COptionDialog::Apply(DialogModel& dialog) {
  if (m_services.settings) *m_services.settings = m_work;
  dialog.End(kApply);
  // Called after the copy, so that the callback finds the new values in the settings.
  if (m_services.applied) m_services.applied();
}

void COptionDialog::OnCommand(DialogModel& dialog, int32_t id) {
  // The ids of the three buttons are handled before the page is looked at. The rest depend on
  // m_page because pages reuse ids: 1042 is the read colour box on the message page and the window
  // box on the window page.
  switch (id) {
    case kApply:
    case platform::kDialogOk: Apply(dialog); return;
    case kCancel:
    case platform::kDialogCancel: dialog.End(kCancel); return;
    case kDefaults:
      // The defaults go into the working copy, so cancelling still discards them. The page is
      // rebuilt to make its controls show the new values.
      if (m_services.setDefaults) m_services.setDefaults(m_work);
      BuildPage(dialog, m_page);
      return;
    default: break;
  }
  switch (m_page) {
    case kFontPage: FontCommand(dialog, id); break;
    case kMessagePage: MessageCommand(dialog, id); break;
    case kWindowPage:
      if (id == 1042) m_work.windowShown = dialog.Find(id)->checked ? 1 : 0;
      break;
    case kSoundPage: SoundCommand(dialog, id); break;
    default: break;
  }
}

void COptionDialog::FontCommand(DialogModel& dialog, int32_t id) {
  int32_t* field = id == 1034 ? &m_work.antialias : id == 1035 ? &m_work.shadow : id == 1036 ? &m_work.bold
                 : id == 1037 ? &m_work.outline : nullptr;
  // Ids that are not one of the four looks leave both the settings and the sample alone.
  if (!field) return;
  *field = dialog.Find(id)->checked ? 1 : 0;
  PaintFontSample(dialog);
}

void COptionDialog::MessageCommand(DialogModel& dialog, int32_t id) {
  DialogControl* c = dialog.Find(id);
  switch (id) {
    case 1040: m_work.characterColoursOff = c->checked ? 1 : 0; break;
    case 1041: m_work.autoPage = c->checked ? 1 : 0; break;
    case 1042:
      m_work.readColourUsed = c->checked ? 1 : 0;
      // The colour button and its swatch follow the box, as BuildMessagePage sets them when the
      // page is built.
      dialog.Find(1036)->enabled = c->checked;
      dialog.Find(1039)->enabled = c->checked;
      break;
    case 1036: {
      uint32_t colour = 0;
      if (!PickColour(m_services.owner, colour)) break;
      // Red is the lowest byte of the chosen value: 0x336699 is stored as 0x99, 0x66, 0x33.
      m_work.readColour[0] = static_cast<uint8_t>(colour & 0xFF);
      m_work.readColour[1] = static_cast<uint8_t>(colour >> 8 & 0xFF);
      m_work.readColour[2] = static_cast<uint8_t>(colour >> 16 & 0xFF);
      PaintReadColour(dialog);
      break;
    }
    default: break;
  }
}

void COptionDialog::SoundCommand(DialogModel& dialog, int32_t id) {
  bool on = dialog.Find(id)->checked;
  int32_t* mute = id == 1046 ? &m_work.bgmMute : id == 1048 ? &m_work.seMute : id == 1050 ? &m_work.voiceMute : nullptr;
  if (mute) {
    *mute = on ? 1 : 0;
    // Unmuting one source also takes back the mute of all, since the two would contradict each
    // other. Muting the three one by one does not tick 1051.
    if (!on) {
      m_work.allMute = 0;
      dialog.Find(1051)->checked = false;
    }
    return;
  }
  if (id == 1051) {
    // The box for all overwrites the three single mutes in both directions, so unticking it also
    // unmutes a source that had been muted by itself beforehand.
    m_work.allMute = m_work.bgmMute = m_work.seMute = m_work.voiceMute = on ? 1 : 0;
    for (int32_t box : {1046, 1048, 1050}) dialog.Find(box)->checked = on;
  } else if (id == 1052) {
    m_work.lowerBgmForVoice = on ? 1 : 0;
  }
}

void COptionDialog::OnChange(DialogModel& dialog, int32_t id, int32_t) {
  if (id == kTab) {
    BuildPage(dialog, dialog.Find(kTab)->value + 1);
    // The rebuild has replaced the page's controls, so nothing of the old page may be touched
    // after it.
    return;
  }
  DialogControl* c = dialog.Find(id);
  switch (m_page) {
    case kFontPage:
      // The row is an index into m_faces, which BuildFontPage fills in the order of the list. The
      // test also drops the -1 of a list without a selection.
      if (id == 1033 && c->value >= 0 && c->value < static_cast<int32_t>(m_faces.size())) {
        StoreFace(m_work, m_faces[static_cast<size_t>(c->value)]);
        PaintFontSample(dialog);
      }
      break;
    case kMessagePage:
      if (id == 1037) m_work.textSpeed = c->value;
      if (id == 1038) m_work.autoSpeed = c->value;
      if (id == 1044) m_work.autoSpeedVoice = c->value;
      break;
    case kWindowPage:
      if (c->kind == platform::ControlKind::Trackbar) {
        if (int32_t* field = WindowField(m_work, id)) *field = c->value;
        // The edit box of a trackbar has the next id: moving 1043 rewrites the text of 1044.
        dialog.Find(id + 1)->text = std::to_string(c->value);
        PaintWindowSample(dialog);
      } else if (c->kind == platform::ControlKind::Edit) {
        WindowEdit(dialog, id);
      }
      break;
    case kSoundPage:
      if (id == 1045) m_work.bgmVolume = c->value;
      if (id == 1047) m_work.seVolume = c->value;
      if (id == 1049) m_work.voiceVolume = c->value;
      break;
    default: break;
  }
}

// Brings field, trackbar and sample in line with the typed text. The text itself is replaced when
// the number is out of range: "300" becomes "255" and "-5" becomes "0", while an emptied box
// counts as 0 but stays empty, so that typing can go on.
void COptionDialog::WindowEdit(DialogModel& dialog, int32_t editId) {
  DialogControl* edit = dialog.Find(editId);
  int32_t value = ReadSignedInt(edit->text);
  if (value < 0) {
    value = 0;
    edit->text = "0";
  } else if (value > 255) {
    value = 255;
    edit->text = "255";
  }
  if (int32_t* field = WindowField(m_work, editId)) *field = value;
  DialogControl* track = dialog.Find(editId - 1);
  if (track->value != value) track->value = value;
  PaintWindowSample(dialog);
}

void COptionDialog::OnDoubleClick(DialogModel& dialog, int32_t id, int32_t row) {
  if (m_page != kMessagePage || id != 1035) return;
  // Without a row from the event, the first selected row is used.
  if (row < 0) row = dialog.FirstSelectedRow(1035);
  if (row < 0 || row >= kCharacterCount) return;
  uint32_t colour = 0;
  if (!PickColour(m_services.owner, colour)) return;
  // The list row is also the character's index, because FillCharacterList adds the names in order
  // without gaps.
  m_work.characterColours[row] = colour;
  FillCharacterList(dialog);
}
