// PlayerComforts: quick and automatic saves, screenshots, notes, the player's settings file.
#include "game/player_comforts.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <system_error>

#include "app/error_log.h"
#include "graphics/draw.h"
#include "graphics/text_renderer.h"
#include "message/backlog.h"
#include "platform/local_time.h"
#include "platform/speech.h"
#include "persist/persistence.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "platform/text_codec.h"
#include "script/game_main.h"

namespace fs = std::filesystem;

namespace {

// The note: white text on a dark box, shown this long.
constexpr uint32_t kNoteMs = 1200;
constexpr int kNoteAdvance = 17, kNoteHeight = 17, kNotePadding = 8, kNoteMargin = 10;

// Save writes nothing when this is true, so a setting left out of the comparison would be changed
// without reaching the file. A new field in PlayerSettings needs its line here.
bool SameSettings(const PlayerSettings& a, const PlayerSettings& b) {
  return a.autoSaveMinutes == b.autoSaveMinutes && a.speech == b.speech && a.clipboard == b.clipboard &&
         a.smoothScaling == b.smoothScaling && a.windowWidth == b.windowWidth && a.windowHeight == b.windowHeight &&
         a.windowX == b.windowX && a.windowY == b.windowY;
}

}  // namespace

// The members are reset before the file is read, so a missing file leaves the defaults. The copy
// in m_loaded is what Save compares against later, and the dialogs get the speech setting at once.
void PlayerComforts::Load(const fs::path& sysFolder) {
  m_file = sysFolder / kPlayerSettingsFile;
  m_settings = PlayerSettings{};
  if (m_settings.Load(m_file)) Log("Player settings read from %s", m_file.string().c_str());
  m_loaded = m_settings;
  platform::SetDialogSpeech(m_settings.speech);
}

// The setting is flipped first and everything after reads the new value. Switching off also stops
// speech already under way.
void PlayerComforts::ToggleSpeech() {
  m_settings.speech = !m_settings.speech;
  platform::SetDialogSpeech(m_settings.speech);
  if (!m_settings.speech) platform::StopSpeaking();
  ShowNote(m_settings.speech ? "読み上げ: オン" : "読み上げ: オフ");
  // Without a speech service the player is told so once (standard error says it too).
  if (m_settings.speech && !platform::Speak("読み上げ: オン") && !m_toldNoSpeech) {
    // Set on the first failed attempt, so later toggles in this run show only the on or off note.
    m_toldNoSpeech = true;
    ShowNote("読み上げサービスがありません");
  }
}

// Copying and speaking are independent: a page with a recorded voice still goes to the clipboard,
// but is not spoken.
void PlayerComforts::PageShown(const WindowText& page) {
  if (!m_settings.speech && !m_settings.clipboard) return;
  std::string text = platform::cp932ToUtf8(PageText(page));
  // A page part that goes on below the one before begins with its line break.
  const size_t first = text.find_first_not_of('\n'), last = text.find_last_not_of('\n');
  // Only line breaks at the two ends go; those inside stay. For "\nABC\n" first is 1 and last is
  // 3, so three characters from index 1 remain. A page of nothing but line breaks becomes empty
  // and is dropped below.
  text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
  if (text.empty()) return;
  if (m_settings.clipboard) platform::CopyToClipboard(text);
  // A page a voice reads is not spoken over.
  if (m_settings.speech && PageVoice(page).empty()) {
    // strnlen stops at the array's size, so a name that fills the field without a terminating zero
    // is not read past its end.
    const std::string speaker = platform::cp932ToUtf8(std::string(page.speaker, strnlen(page.speaker, sizeof page.speaker)));
    platform::Speak(speaker.empty() ? text : speaker + "\n" + text);
  }
}

void PlayerComforts::ChoiceHovered(const char* cp932) {
  if (m_settings.speech && cp932 && *cp932) platform::Speak(platform::cp932ToUtf8(cp932));
}

void PlayerComforts::Save() {
  // The path is empty until Load has run, so an earlier call does nothing.
  if (m_file.empty() || SameSettings(m_settings, m_loaded)) return;
  // The snapshot moves on only after a successful write; after a failure the settings still differ
  // and the next Save tries again.
  if (m_settings.Save(m_file)) m_loaded = m_settings;
}

// The text is logged first, so a note leaves a trace even when there is no display or renderer to
// draw it. The box is then sized to its text, drawn into m_note and handed to the display with its
// end time.
void PlayerComforts::ShowNote(const std::string& utf8) {
  if (platform::IsHeadless()) std::fprintf(stderr, "note: %s\n", utf8.c_str());
  Log("note: %s", utf8.c_str());
  CDraw* draw = m_services.draw;
  CTextRenderer* r = m_services.renderer;
  if (!draw || !r) return;
  // The width below is counted in CP932 bytes, which is also the form DrawString is given.
  const std::string text = platform::sjis(utf8);
  // A double-byte character takes the advance, a single-byte one half of it.
  int textWidth = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // A lead byte at the very end has no partner and counts as a single byte, so the extra step
    // over the second byte cannot pass the end.
    const bool lead = platform::isLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size();
    textWidth += lead ? kNoteAdvance : kNoteAdvance / 2 + 1;
    if (lead) ++i;
  }
  const int w = textWidth + 2 * kNotePadding;
  const int h = kNoteHeight + 2 * kNotePadding;
  // The width differs from note to note, so the surface is made anew each time, in the back
  // buffer's pixel format.
  m_note.ReleaseSurface();
  m_note.CreateSurfaceWithFormat(draw->BackBuffer().PixelFormatCode(), w, h);
  m_note.FillRect(0, 0, w, h, 24, 24, 32);
  // The lighter fill is one pixel smaller on each side, which leaves the first colour as a border.
  m_note.FillRect(1, 1, w - 2, h - 2, 48, 48, 64);
  // The renderer is shared: its settings are put back after.
  const int cr = r->ColourR(), cg = r->ColourG(), cb = r->ColourB(), x = r->PosX(), y = r->PosY();
  const int advance = r->Advance(), height = r->Height(), mode = r->TextMode(), weight = r->Weight();
  r->SetTextSize(kNoteAdvance, kNoteHeight);
  r->SetTextMode(CTextRenderer::kAntialiased);
  r->SetTextColour(255, 255, 255);
  r->SetTextPos(kNotePadding, kNotePadding);
  r->SetTextWeight(400);
  r->DrawString(&m_note, text.c_str());
  r->SetTextColour(cr, cg, cb);
  r->SetTextPos(x, y);
  r->SetTextSize(advance, height);
  r->SetTextMode(mode);
  r->SetTextWeight(weight);
  // Ten double-byte characters give a text width of 170, a box of 186 by 33 and a left edge at 800
  // - 186 - 10 = 604. The surface is a member, so it outlives this call.
  draw->ShowNote(&m_note, 800 - w - kNoteMargin, kNoteMargin, timeGetTime() + kNoteMs);
}

void PlayerComforts::QuickSave() {
  if (!m_services.persistence) return;
  if (m_services.persistence->WriteExtraSave(CPersistence::ExtraSave::kQuick)) {
    ShowNote("クイックセーブしました");
  } else {
    ShowNote("クイックセーブできませんでした");
  }
}

void PlayerComforts::QuickLoad() {
  CPersistence* p = m_services.persistence;
  if (!p) return;
  // Checked before the question, so the player is not asked to confirm a load that has nothing to
  // read.
  if (!p->HasExtraSave(CPersistence::ExtraSave::kQuick)) {
    ShowNote("クイックセーブがありません");
    return;
  }
  const int32_t answer = platform::MessageBox(nullptr, platform::sjis("ロードしてもよろしいですか"), platform::sjis("ロード"),
                                              platform::MB_OKCANCEL | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2);
  // Cancel is the default button, so a stray Enter keeps the running game.
  if (answer != platform::IDOK) return;
  switch (p->LoadExtraSave(CPersistence::ExtraSave::kQuick)) {
    case LoadResult::kLoaded:
      ShowNote("クイックロードしました");
      break;
    case LoadResult::kDamaged:
      platform::MessageBox(nullptr, platform::sjis("データが壊れています"), platform::sjis("警告！"),
                           platform::MB_OK | platform::MB_ICONWARNING);
      break;
    default:
      break;
  }
}

void PlayerComforts::AutoSave() {
  if (!m_services.persistence) return;
  if (m_services.persistence->WriteExtraSave(CPersistence::ExtraSave::kAuto)) {
    ShowNote("オートセーブしました");
  } else {
    // A failed automatic save goes to the log only; unlike a quick save, the player did not ask
    // for it.
    Log("AutoSave: save/AutoSave.sav cannot be written");
  }
}

fs::path PlayerComforts::ScreenshotFolder() {
  const char* pictures = std::getenv("XDG_PICTURES_DIR");
  // An empty variable counts as unset, and so does an empty HOME, which falls back to the current
  // folder.
  if (pictures && *pictures) return fs::path(pictures) / "Tsumugi";
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : ".") / "Pictures" / "Tsumugi";
}

std::string PlayerComforts::ScreenshotName(const std::string& titleUtf8, const std::tm& when, int number) {
  std::string name;
  for (char c : titleUtf8) {
    const unsigned char u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass unchanged, so the UTF-8 characters of a title survive. A title "A/B"
    // becomes "A_B" instead of naming a folder.
    name += (u < 0x20 || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' ||
             c == '>' || c == '|')
                ? '_'
                : c;
  }
  if (name.empty() || name == "." || name == "..") name = "Tsumugi";
  char stamp[64];
  // tm counts years from 1900 and months from 0. The time is written with dots because a colon is
  // among the characters replaced above.
  std::snprintf(stamp, sizeof stamp, " %04d-%02d-%02d %02d.%02d.%02d", when.tm_year + 1900, when.tm_mon + 1,
                when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec);
  name += stamp;
  // The first name carries no number; the second try ends in "-2.png".
  if (number > 1) {
    name += '-';
    name += std::to_string(number);
  }
  name += ".png";
  return name;
}

void PlayerComforts::Screenshot() {
  CDraw* draw = m_services.draw;
  if (!draw) return;
  const fs::path folder = ScreenshotFolder();
  platform::makeFolders(folder);
  std::time_t now = std::time(nullptr);
  const std::tm local = platform::LocalTime(now);
  const std::string title = platform::cp932ToUtf8(m_services.gameTitle);
  fs::path path;
  std::error_code ec;
  // Names are exact to the second, so a second picture within the same one finds its name taken
  // and moves on to the next number.
  for (int n = 1; n < 1000; ++n) {
    path = folder / ScreenshotName(title, local, n);
    if (!fs::exists(path, ec)) break;
  }
  // The picture is written before its note is shown, so the note does not appear in it.
  if (!draw->WriteShownPicture(path)) {
    std::fprintf(stderr, "tsumugi: cannot write screenshot %s\n", path.string().c_str());
    ShowNote("スクリーンショットを保存できませんでした");
    return;
  }
  std::fprintf(stderr, "screenshot: %s\n", path.string().c_str());
  ShowNote("スクリーンショットを保存しました");
}
