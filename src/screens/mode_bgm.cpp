// The music room: its rows of tracks, the player buttons and the room's own player.
#include "screens/mode_bgm.h"

#include <cstdio>

#include "graphics/text_renderer.h"
#include "state/game_data.h"

namespace {

// Plays tracks through m_player, a channel of the room's own, while the room's background music
// gives way to it. Pointer ids tie the code together: HitTest turns a point into an id, IsActive
// says whether it acts, and Select carries it out. Choosing a row does not start the track there;
// it queues kPlay, and m_trackQueued keeps ComposePage from bringing the room's music back in
// between. Frame compares PlayerPlaying with m_wasPlaying to notice the end of a track.
constexpr ModeArea kBackArea{632, 16, 136, 40};
constexpr ModeArea kPreviousArea{28, 534, 144, 40};
constexpr ModeArea kNextArea{175, 534, 144, 40};
constexpr ModeArea kPlayerButtons[4] = {{584, 536, 32, 40}, {624, 536, 32, 40}, {664, 536, 32, 40}, {704, 536, 32, 40}};
constexpr int kRowW = 360, kRowH = 32, kRowsPerColumn = 11;
constexpr ModeArea kTimeArea{540, 57, 100, 25};

// Row r on the screen and in the page pictures.
ModeArea RowArea(int32_t r) {
  return r < kRowsPerColumn ? ModeArea{32, 80 + 40 * r, kRowW, kRowH}
                            : ModeArea{408, 80 + 40 * (r - kRowsPerColumn), kRowW, kRowH};
}
// The page pictures hold the rows without the 8-pixel gaps of the screen: row 12 is drawn at (408,
// 120) but read from (360, 32).
Point RowSource(int32_t r) {
  return r < kRowsPerColumn ? Point{0, kRowH * r} : Point{kRowW, kRowH * (r - kRowsPerColumn)};
}

}  // namespace

CModeBgm::CModeBgm() : CExtraMode("CModeBgm") { m_player.SetName("CModeBgm::Player"); }

CModeBgm::~CModeBgm() { m_player.ReleaseChannel(); }

// Whole seconds, rounded down: 83500 ms gives "01:23". Minutes wrap at 100 to keep two digits, so
// 6000000 ms gives "00:00".
std::string CModeBgm::TimeText(uint32_t ms) {
  const uint32_t seconds = ms / 1000;
  char text[16];
  std::snprintf(text, sizeof text, "%02u:%02u", seconds / 60 % 100, seconds % 60);
  return text;
}

bool CModeBgm::PlayerPlaying() {
  CSoundBuffer& b = m_player.Buffer();
  if (b.IsPlaying() == 0) return false;
  // A track of known length has ended once that much has played, though its stream sounds
  // silence a little longer.
  const uint32_t length = b.GetLengthMs();
  // Length 0 counts as unknown, and then the buffer's own state decides alone.
  return length == 0 || b.GetPlayTime() < length;
}

void CModeBgm::LoadPictures() {
  SetButtonAreas(kBackArea, kPreviousArea, kNextArea);
  LoadBackgroundAndSheet("sound_back.bmp", "sound_button.bmp");
  m_player.SetFramework(Services().tasks, Services().window);
  m_player.SetArchive(Services().bgmArchive);
  // Track 0 is what the play button starts before a row is chosen; the empty name makes restart do
  // nothing until a track has been played.
  m_current = 0;
  m_currentName.clear();
  m_wasPlaying = false;
  m_trackQueued = false;
}

void CModeBgm::PageChanged() {
  LoadPagePicture(m_rowsOff, "sound_mode_page%d_off.bmp");
  LoadPagePicture(m_rowsOn, "sound_mode_page%d_on.bmp");
  LoadPagePicture(m_rowsPlaying, "sound_mode_page%d_play.bmp");
}

void CModeBgm::ReleaseExtras() {
  for (CDirectDrawSurface* s : {&m_rowsOff, &m_rowsOn, &m_rowsPlaying}) s->ReleaseSurface();
  m_player.ReleaseChannel();
  m_currentName.clear();
}

int32_t CModeBgm::CountPages() const {
  return Services().data ? PagesFor(Services().data->tables.bgm.count, kPerPage) : 1;
}

bool CModeBgm::TrackExists(int32_t track) const {
  return Services().data && track >= 0 && track < Services().data->tables.bgm.count;
}

// Rows give ids 4 to 25 and the player buttons 26 to 29, so kPerPage and kPlay must change
// together. Rows without a track also return an id here; IsActive rejects them.
int32_t CModeBgm::HitTest(int32_t x, int32_t y) const {
  if (int32_t id = HitTestButtons(x, y)) return id;
  for (int32_t r = 0; r < kPerPage; ++r)
    if (RowArea(r).Contains(x, y)) return kFirstTrack + r;
  for (int32_t b = 0; b < 4; ++b)
    if (kPlayerButtons[b].Contains(x, y)) return kPlay + b;
  return 0;
}

bool CModeBgm::IsActive(int32_t id) const {
  // On page 2 id 4 stands for track 2 * 22 + 4 - 4 = 44; with 46 tracks only ids 4 and 5 are
  // active there.
  if (id >= kFirstTrack && id < kPlay) return TrackExists(Page() * kPerPage + id - kFirstTrack);
  return id != 0;
}

bool CModeBgm::ClickSounds(int32_t id) const { return id < kFirstTrack || id >= kPlay; }

void CModeBgm::ComposePage(CDirectDrawSurface& target, int32_t hovered, bool backPressed) {
  target.Blt(0, 0, 800, 600, &m_background, 0, 0, 0);
  DrawButtons(target, hovered, backPressed);
  for (int32_t b = 0; b < 4; ++b)
    if (hovered == kPlay + b) DrawFromSheet(target, kPlayerButtons[b]);
  const bool playing = PlayerPlaying();
  for (int32_t r = 0; r < kPerPage; ++r) {
    const int32_t track = Page() * kPerPage + r;
    if (!TrackExists(track)) continue;
    CDirectDrawSurface* from = &m_rowsOff;
    // The playing look wins over the hovered one, so pointing at the playing row does not change
    // it.
    if (playing && track == m_current) {
      from = &m_rowsPlaying;
    } else if (hovered == kFirstTrack + r) {
      from = &m_rowsOn;
    }
    const ModeArea a = RowArea(r);
    const Point s = RowSource(r);
    target.Blt(a.x, a.y, a.w, a.h, from, s.x, s.y, 0);
  }
  DrawTime(target);
  // After a track has ended the room's own music comes back (not while a track is about to).
  if (!playing && !m_trackQueued && !(Services().bgmPlaying && Services().bgmPlaying())) PlayBgm("bgm18.ogg");
}

void CModeBgm::DrawTime(CDirectDrawSurface& target) {
  // The background is put back first, because this runs every frame and the new digits would
  // otherwise be drawn over the old ones.
  DrawFromBackground(target, kTimeArea);
  CTextRenderer* r = Services().renderer;
  if (!r) return;
  const uint32_t ms = m_player.Buffer().HasBuffer() ? m_player.Buffer().GetPlayTime() : 0;
  r->SetTextSize(24, 24);
  r->SetTextMode(CTextRenderer::kAntialiased);
  r->SetTextColour(0, 0, 0);
  r->SetTextPos(kTimeArea.x, kTimeArea.y);
  r->DrawString(&target, TimeText(ms).c_str());
}

void CModeBgm::Frame() {
  if (!BackBuffer()) return;
  // A track that has just ended: its row goes out and the room's music comes back at once.
  const bool playing = PlayerPlaying();
  // True only in the first frame after playing stopped, so the whole page is recomposed once and
  // not every frame. The channel is stopped before ComposePage, which starts the room's music
  // again.
  if (m_wasPlaying && !playing) {
    if (m_player.Buffer().IsPlaying()) m_player.StopChannel();  // the silence after the track
    ComposePage(*BackBuffer(), Hovered(), false);
  }
  m_wasPlaying = playing;
  DrawTime(*BackBuffer());
}

void CModeBgm::StopPlayer() {
  m_player.StopChannel();
  m_player.ReleaseChannel();
}

// Starts m_current from its beginning. The queued mark is cleared first, since the wait it stood
// for ends here, whether or not a file is found.
void CModeBgm::PlayCurrent() {
  m_trackQueued = false;
  if (Services().stopBgm) Services().stopBgm();
  if (PlayerPlaying()) StopPlayer();
  const char* file = Services().data ? Services().data->tables.bgm.GetBgmFile(m_current) : nullptr;
  if (!file) return;
  // The length is bounded by the field's size, so a name that fills the field without a
  // terminating zero is still read correctly.
  m_currentName.assign(file, strnlen(file, sizeof(BgmRow::file)));
  const SystemData& settings = Services().data->systemData;
  m_player.Buffer().SetMute(settings.bgmMute);
  // The setting counts downwards: 0 gives volume 0, and 10 gives -700.
  m_player.Buffer().SetVolume(settings.bgmVolume * -70);
  m_player.PlayByName(2, m_currentName.c_str(), 0);  // streamed, once
}

void CModeBgm::Select(int32_t id) {
  m_trackQueued = false;  // whatever was queued is this choice, or was replaced by it
  if (id >= kFirstTrack && id < kPlay) {
    const int32_t track = Page() * kPerPage + id - kFirstTrack;
    const bool wasPlaying = PlayerPlaying();
    // Clicking the row of the playing track only stops it; m_currentName stays, so restart can
    // play it again.
    if (wasPlaying) StopPlayer();
    // Another track (or nothing was playing): it plays in the next frame; the playing one stops.
    if (track != m_current || !wasPlaying) {
      m_current = track;
      m_trackQueued = true;
      Queue(kPlay);
    }
  } else if (id == kPlay) {
    PlayCurrent();
  } else if (id == kStop) {
    if (PlayerPlaying()) {
      PlayBgm("bgm18.ogg");
      StopPlayer();
    }
    // Unlike a click on the playing row, stop forgets the name, so restart then does nothing until
    // play or a row is chosen.
    m_currentName.clear();
  } else if (id == kPause) {
    // Pausing brings the room's music back; resuming a track that still has its buffer silences
    // that music first, so the two do not sound together.
    if (PlayerPlaying()) {
      PlayBgm("bgm18.ogg");
      m_player.TogglePause();
    } else if (m_player.Buffer().HasBuffer()) {
      if (Services().stopBgm) Services().stopBgm();
      m_player.TogglePause();
    }
  } else if (id == kRestart) {
    StopPlayer();
    if (!m_currentName.empty()) PlayCurrent();
  }
  if (BackBuffer()) ComposePage(*BackBuffer(), Hovered(), false);
}
