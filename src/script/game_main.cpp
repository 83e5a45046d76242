// CGameMain: construction, starting and ending a play-through, and the scene set-up.
#include "script/game_main.h"

#include <algorithm>
#include <cstring>

#include "app/error_log.h"
#include "effects/weather_effect.h"
#include "graphics/compose.h"
#include "graphics/layer_edit.h"
#include "message/mes_win_draw.h"
#include "message/window_pictures.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "state/game_data.h"
#include "script/graphics_commands.h"
#include "script/interpreter.h"
#include "script/script_place.h"
#include "state/reset_script_state.h"

// Runs the life of a play-through: StartGame begins a script, ResetForLoad and RestoreAfterLoad
// bracket the loading of a saved state, and EndGame hands over to the title or the replay screen.
// Both ways in pass through SceneSetup, which rebuilds surfaces, pictures, windows, weather and
// sound from the SaveImage. Backlog pages are numbered by m_pagesAdded, and snapshots are filed
// under the same numbers, which is how the player can return to an earlier page. SetServices must
// come first, and EndGame leaves the link busy and the task marked killed until the next start
// resets them.
CGameMain::CGameMain() : CTask("CGameMain::EventProc"), CNamedObject("CGameMain"), m_host(*this) {
  BindProc<&CGameMain::DrawProc>(0);
  BindProc<&CGameMain::EventProc>(1);
}

// Leaves the task list if still linked, so that the list keeps no pointer to a deleted task. The
// list itself must therefore still exist while this object is linked.
CGameMain::~CGameMain() {
  // The game data may already be gone: the application deletes its components in its own order.
  if (m_services.tasks && IsLinked()) m_services.tasks->Unlink(this);
}

// Hands out the services and the scene's own surfaces. The message context and the backlog viewer
// receive pointers into this object and functions that capture it, so it must stay at the same
// address and outlive their use.
void CGameMain::SetServices(GameMainServices services) {
  m_services = std::move(services);
  m_host.SetScriptSound(m_services.sound);
  MessageWindowContext& ctx = m_messageContext;
  ctx.data = m_services.data;
  ctx.renderer = m_services.renderer;
  ctx.drawer = m_services.drawer;
  ctx.pictArchive = m_services.pictArchive;
  ctx.syswin = &m_surfaces[16];
  if (m_services.data) {
    ctx.icons = &m_services.data->tables.icons;
    ctx.namePlates = &m_services.data->tables.namePlates;
  }
  ctx.slotSurface = [this](int32_t slot) { return m_pictures.Surface(slot); };
  // Gives -1 without game data or for a layer outside the window layers; otherwise the slot
  // SetLayerPicture chose. A failed load is logged only when a name was given.
  ctx.setLayerPicture = [this](int32_t layer, const char* name) -> int32_t {
    if (!m_services.data || layer < 0 || layer >= SaveImage::kWindowLayers) return -1;
    const int32_t slot =
        SetLayerPicture(m_services.data->saveImage.windowLayers[layer], m_pictures, name, m_services.pictArchive);
    if (name && *name && !m_pictures.Surface(slot)) {
      LogAtScript(*m_services.data, "window picture %s cannot be loaded (not in Pict.arc, or not a picture the engine "
                                    "reads)", name);
    }
    return slot;
  };
  ctx.setLayerColour = [this](int32_t layer, int32_t w, int32_t h, int r, int g, int b, int alpha) -> int32_t {
    if (!m_services.data || layer < 0 || layer >= SaveImage::kWindowLayers) return -1;
    return SetLayerColour(m_services.data->saveImage.windowLayers[layer], m_pictures, w, h, r, g, b, alpha);
  };
  // The backlog viewer runs over the scene's screen with its pictures and message tables.
  HistoryServices hs;
  hs.tasks = m_services.tasks;
  hs.handlers = m_services.handlers;
  hs.backBuffer = m_services.backBuffer;
  hs.sceneUnderWindows = &m_surfaces[0];
  hs.systemPicture = &m_surfaces[2];
  hs.message = &m_messageContext;
  hs.voiceArchives[0] = m_services.voiceArchives[0];
  hs.voiceArchives[1] = m_services.voiceArchives[1];
  hs.scene = this;
  hs.drawer = m_services.drawer;
  hs.performActions = [this] {
    if (!m_actionPending) return;
    // Cleared before the action runs, so a new request made by PerformAction stays pending.
    m_actionPending = 0;
    PerformAction(m_action);
  };
  hs.weather = m_services.weather;
  hs.returnAllowed = [this] { return ReturnAllowed(); };
  hs.returnToPage = [this](int32_t page) { return AskReturnToPage(page); };
  for (int kind = 0; kind < 3; ++kind)
    if (CWeatherEffect* effect = EffectOf(m_services.weather, kind)) effect->SetGuard(&m_textGuard);
  m_history.SetServices(std::move(hs));
}

// A 32-bit millisecond count that wraps to 0 after about 49.7 days; unsigned differences between
// two times stay right across the wrap.
uint32_t CGameMain::Now() const { return timeGetTime(); }

bool CGameMain::Running() const { return m_services.tasks && m_services.tasks->Contains(this); }

bool CGameMain::WindowsShown() const { return !m_services.drawer || m_services.drawer->enabled != 0; }

// Either kind of skipping turns effects off, as does the player's setting; without game data only
// skipping counts.
bool CGameMain::EffectsRun() const {
  if (m_skip || m_fastSkip) return false;
  return !m_services.data || m_services.data->systemData.effectSkip == 0;
}

// There is room for one request: a second one made before the first is performed replaces it.
void CGameMain::RequestAction(int32_t code) {
  m_action = code;
  m_actionPending = 1;
}

// The page's number is m_pagesAdded after the increment, so the first page is 1 and 0 can mean no
// page. If two pages are added before a snapshot is taken, only the later one gets a state.
void CGameMain::AddToBacklog(int32_t window) {
  if (!m_services.data || window < 0 || window >= SaveImage::kWindows) return;
  const SaveImage& image = m_services.data->saveImage;
  m_backlog.Add(image.windows[window], image.fonts[window], window);
  // The page's state is taken once the statements that show it have run (the page wait).
  ++m_pagesAdded;
  m_snapshotPending = true;
  if (m_services.pageShown && m_backlog.Count() > 0) m_services.pageShown(m_backlog.At(m_backlog.Count() - 1).page);
}

void CGameMain::ClearBacklog() {
  m_history.Close();
  m_snapshotPending = false;
  if (m_keepUpTo > 0 && m_keepUpTo <= m_pagesAdded) {
    // Back to an earlier page: the pages up to it stay.
    const uint64_t dropped = m_pagesAdded - m_keepUpTo;
    // With 40 pages added and m_keepUpTo at 37, the newest 3 entries go. The limit is applied
    // before the cast, so a large 64-bit difference cannot overflow int32_t.
    m_backlog.KeepOldest(m_backlog.Count() - static_cast<int32_t>(std::min<uint64_t>(dropped, Backlog::kEntries)));
    m_snapshots.KeepUpTo(m_keepUpTo);
    // Numbering goes on from the kept page, so the next page after a return to 37 is 38 again; the
    // snapshots after 37 have just been dropped.
    m_pagesAdded = m_keepUpTo;
    return;
  }
  // m_pagesAdded keeps its value: AskReturnToPage counts back from the newest page, so the numbers
  // need not start again at 1.
  m_backlog.Clear();
  m_snapshots.Clear();
}

// The state is one block of bytes, the SaveImage followed directly by all variable values;
// whatever reads it in restoreState depends on this order and size.
void CGameMain::TakeSnapshot() {
  m_snapshotPending = false;
  if (!m_services.data) return;
  CGameData& data = *m_services.data;
  std::vector<uint8_t> state(sizeof(SaveImage) + sizeof(int32_t) * VariableTable::kEntries);
  auto image = std::make_unique<SaveImage>(data.saveImage);
  // Picture records and scriptBuffer are changed in the copy alone, so taking a snapshot does not
  // disturb the running scene.
  m_pictures.CopyRecords(image->pictures);
  image->scriptBuffer = 0;
  std::memcpy(state.data(), image.get(), sizeof(SaveImage));
  int32_t values[VariableTable::kEntries];
  data.variables.CopyValues(values);
  std::memcpy(state.data() + sizeof(SaveImage), values, sizeof values);
  m_snapshots.Add(m_pagesAdded, state.data(), state.size());
}

bool CGameMain::ReturnAllowed() const {
  return m_sceneReplay == 0 && m_services.restoreState && m_services.data && !m_services.data->saveImage.sysLock;
}

bool CGameMain::AskReturnToPage(int32_t position) {
  const int32_t count = m_backlog.Count();
  if (!ReturnAllowed() || position < 0 || position >= count) return false;
  // Position 0 is the oldest entry. With 40 pages added and 20 kept, position 17 is 2 before the
  // newest, which is page 38.
  const uint64_t serial = m_pagesAdded - static_cast<uint64_t>(count - 1 - position);
  int32_t answer = platform::MessageBox(nullptr, platform::sjis("このページに戻りますか？"), platform::sjis("確認"),
                                        platform::MB_OKCANCEL | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2);
  if (answer != platform::IDOK) return false;
  // The return is only requested here and done later by ReturnToPage, because the backlog viewer
  // that asked is still open. The number was worked out before the question, so it names the page
  // that was chosen.
  m_returnSerial = serial;
  RequestAction(kActionReturnToPage);
  return true;
}

void CGameMain::ReturnToPage() {
  std::vector<uint8_t> state;
  const uint64_t serial = m_returnSerial;
  m_returnSerial = 0;
  // Checked again because the request is carried out later than the question, and the page may
  // have no snapshot.
  if (!ReturnAllowed() || serial == 0 || !m_snapshots.Get(serial, state)) {
    Log("CGameMain: the state of that page is not kept");
    return;
  }
  StopSkipAndAuto();
  // Set only around restoreState: a ClearBacklog during the restore then keeps the pages up to
  // this one, while after the reset to 0 any other clearing empties the backlog.
  m_keepUpTo = serial;
  const bool restored = m_services.restoreState(state);
  m_keepUpTo = 0;
  Log("CGameMain: back to page %llu: %s", static_cast<unsigned long long>(serial), restored ? "done" : "refused");
}

void CGameMain::SetSceneMode(int32_t mode, int32_t number) {
  if (m_services.data) SetSceneVariables(*m_services.data, mode, number);
  if (m_services.setMenuMode) m_services.setMenuMode(mode);
  // A nonzero mode forbids returning to a page and makes EndGame go back to the replay screen
  // instead of the title.
  m_sceneReplay = mode;
}

// Returns 0 without game data, without a task list or when the script cannot be loaded. In the
// last case the script state has already been reset and the pictures cleared, but no task has been
// inserted.
int32_t CGameMain::StartGame(const char* script) {
  CGameData* data = m_services.data;
  if (!data || !m_services.tasks) return 0;
  // The host must be set before SceneSetup, which calls data.Host().
  data->SetHost(&m_host);
  ResetScriptState(*data);
  m_pictures.Clear();
  m_parts.Load(data->scriptArchive);
  if (!LoadScript(*data, script)) {
    Log("CGameMain::StartGame %s", script);
    return 0;
  }
  // EndGame leaves the link busy, which would hold the new scene as if a transition were running.
  m_link.SetBusy(0);
  m_link.SetDone(0);
  m_transitionState = 0;
  m_action = 0;
  SceneSetup(false);
  if (m_services.handlers) m_services.handlers->Add(this);
  killed = 0;
  paused = 0;
  SetRemoved(0);
  m_services.tasks->Insert(this, CTaskList::kScene);
  if (m_services.drawer) {
    m_services.drawer->killed = 0;
    m_services.tasks->Insert(m_services.drawer, CTaskList::kMessageWindow);
  }
  // The script starts in the next frame procedure: nothing waits before it.
  if (m_services.nextFrameAtOnce) m_services.nextFrameAtOnce();
  return 1;
}

// Comes before the saved state is shown: it empties the scene and clears the link, and
// RestoreAfterLoad then builds from the SaveImage.
void CGameMain::ResetForLoad() {
  ReleaseScene();
  if (m_services.data) m_parts.Load(m_services.data->scriptArchive);
  m_link.SetBusy(0);
  m_link.SetDone(0);
  m_transitionState = 0;
}

void CGameMain::RestoreAfterLoad() {
  if (m_services.data) m_services.data->SetHost(&m_host);
  SceneSetup(true);
  // Loading from within a running game finds the task already in the list, and it must not be
  // inserted twice.
  if (m_services.tasks && !Running()) {
    if (m_services.handlers) m_services.handlers->Add(this);
    killed = 0;
    paused = 0;
    SetRemoved(0);
    m_services.tasks->Insert(this, CTaskList::kScene);
    if (m_services.drawer) {
      m_services.drawer->killed = 0;
      m_services.tasks->Insert(m_services.drawer, CTaskList::kMessageWindow);
    }
  }
}

// SceneSetup leaves a loaded scene waiting, with m_textState -1; this undoes both so that the
// script goes on instead.
void CGameMain::RunOnAfterRestore() {
  m_waiting = 0;
  m_textState = 0;
  m_redraw = 1;
}

// Needs game data with its host set. `afterLoad` chooses between fresh windows and those of the
// record, and whether the scene comes up waiting.
void CGameMain::SceneSetup(bool afterLoad) {
  CGameData& data = *m_services.data;
  SaveImage& image = data.saveImage;
  // False for a new game, since StartGame inserts the task only after this setup.
  const bool wasRunning = Running();

  // 1. The scene surfaces and the system pictures. Surfaces 0 and 1 are grey until step 2
  // composes the prepared set into them, which paints them whole (fast skip composes nothing).
  for (int i : {0, 1}) {
    m_surfaces[i].ReleaseSurface();
    m_surfaces[i].CreateSurface(800, 600);
    if (m_fastSkip) m_surfaces[i].FillRect(0, 0, 800, 600, 128, 128, 128);
  }
  for (int i = 3; i <= 7; ++i) {
    m_surfaces[i].ReleaseSurface();
    m_surfaces[i].CreateSurface(800, 600);
  }
  m_surfaces[7].Alpha().Allocate(800, 600);
  m_surfaces[7].Alpha().FillAll(0);
  m_surfaces[2].ReleaseSurface();
  m_surfaces[2].LoadSurface("system.bmp", m_services.pictArchive);
  m_surfaces[9].ReleaseSurface();
  m_surfaces[9].LoadSurface("namechip.bmp", m_services.pictArchive);
  m_surfaces[16].ReleaseSurface();
  m_surfaces[16].LoadSurface("syswin.bmp", m_services.pictArchive);

  // 2. Pictures, layers, expression parts, windows, composed sets.
  m_pictures.SetFastSkip(false);
  // Slots are filled before the layers are refreshed, because RefreshLayerFromSlot takes its
  // values from them.
  m_pictures.Restore(image.pictures, m_services.pictArchive);
  for (LayerSet* set : {&image.displayed, &image.prepared}) {
    for (Layer& layer : set->layers) RefreshLayerFromSlot(layer, m_pictures);
  }
  for (Layer& layer : image.windowLayers) RefreshLayerFromSlot(layer, m_pictures);
  // A new game's windows: solid frame and text pictures in their slots, the highlight bar.
  if (!afterLoad) SetUpNewGameWindows(m_messageContext);
  if (afterLoad) RestoreWindowPictures(m_messageContext);
  RedrawExpressionParts(*this);
  RedrawWindows(m_messageContext);
  // Composed after the expression parts are redrawn. Surface 6 holds the displayed set and is the
  // screen UpdateDrawer gives the drawer; surface 0 is what the backlog viewer shows under its
  // windows.
  ComposeSet(m_surfaces[0], image.prepared);
  ComposeSet(m_surfaces[1], image.prepared);
  ComposeSet(m_surfaces[6], image.displayed);

  // 3. A choice on screen is laid out again; weather mask and weather.
  RelayoutChoice();
  RestoreWeather(*this);

  // 4. The sound channels of the record play again (or are only loaded).
  if (m_services.sound && m_services.data) m_services.sound->RestoreChannels(*m_services.data);

  // 5. Waiting and the first frame.
  if (wasRunning) {
    RedrawWindows(m_messageContext);
    m_redraw = 1;
  }
  if (m_services.sound && m_services.data) m_services.sound->ApplySoundSettings(m_services.data->systemData);
  m_waiting = 1;
  data.Host().ClearBacklog(data);
  if (!afterLoad) m_waiting = 0;
  // UpdateDrawer accepts both -1 and 0 for the wait icon, so it is m_waiting, still 1 after a
  // load, that lets the icon show.
  m_textState = afterLoad ? -1 : 0;
  if (afterLoad) m_redraw = 1;
  UpdateDrawer();
}

// In fast skip the target keeps whatever it held.
void CGameMain::ComposeSet(CDirectDrawSurface& target, LayerSet& set) {
  if (m_fastSkip) return;
  Compose(target, set, m_pictures, m_services.pictArchive);
}

// While the link is busy UpdateDrawer hides the window buttons and the wait icon. The state is
// kept to tell what the transition was for.
void CGameMain::WaitForTransition(int32_t state) {
  m_link.SetBusy(1);
  m_transitionState = state;
}

// Does not touch the link: ResetForLoad frees it afterwards, while EndGame keeps it busy.
void CGameMain::ReleaseScene() {
  for (CDirectDrawSurface& s : m_surfaces) s.ReleaseSurface();
  m_pictures.Clear();
  // Rain, snow and leaves stop; the records stay as saved.
  StopWeather(m_services.weather);
  m_endRequested = m_redraw = m_waiting = m_clickPending = m_hidePending = 0;
  m_textState = 0;
  m_choiceStep = m_backlogRequested = m_action = m_actionPending = 0;
  m_timedWait = m_timedWaitNow = m_typingInProgress = m_hoveredButton = 0;
  m_hoveredChoice = -1;
  m_select.ClearRects();
  m_waitTimer.Stop();
  m_autoTimer.Stop();
  if (m_services.drawer) m_services.drawer->Typing().Reset();
  m_fastSkip = 0;
  StopSkipAndAuto();
  // Message windows that were hidden come back, so the next scene does not start without them.
  if (m_services.drawer) m_services.drawer->enabled = 1;
}

void CGameMain::EndGame() {
  // Read first, because ReleaseScene sets m_action to 0.
  const bool toTitleMenu = m_action == 11;
  // A return to the title from the backlog's menu: the viewer and its voice end with the story.
  m_history.Close();
  m_history.VoiceChannel().ReleaseChannel();
  // 1. The task and its handler leave; the scene stays paused until then.
  killed = 1;
  SetRemoved(1);
  m_link.SetBusy(1);
  m_transitionState = 1;
  if (m_services.writeSystemFiles) m_services.writeSystemFiles();
  // 2. Scene state reset, the eight sound channels released.
  ReleaseScene();
  if (m_services.sound) m_services.sound->Channels().ReleaseAll();
  m_link.SetBusy(1);  // paused until the next start
  // 3. The drawer leaves too; the title or the replay screen takes over.
  if (m_services.drawer) m_services.drawer->killed = 1;
  // The host is detached while no play-through exists; StartGame and RestoreAfterLoad attach it
  // again.
  if (m_services.data) m_services.data->SetHost(nullptr);
  Log("CGameMain::EndGame");
  if (m_sceneReplay != 0) {
    if (m_services.resumeSceneReplay) m_services.resumeSceneReplay();
  } else if (m_services.startTitle) {
    m_services.startTitle(toTitleMenu);
  }
}

// Copies the scene's present state into the drawer, so it has to be called again after a change to
// the link, the waiting or the hovered button.
void CGameMain::UpdateDrawer() {
  CMesWinDraw* drawer = m_services.drawer;
  if (!drawer || !m_services.data) return;
  const SaveImage& image = m_services.data->saveImage;
  drawer->backBuffer = m_services.backBuffer;
  drawer->syswin = &m_surfaces[16];
  drawer->screen = &m_surfaces[6];
  drawer->hoveredButton = m_hoveredButton;
  drawer->buttonsShown = image.winSetDsp != 0 && image.windowLayers[0].shown == 1 && m_link.IsBusy() == 0;
  drawer->waitIconShown = m_waiting && m_textState <= 0 && image.waitIcon != 0 && m_link.IsBusy() == 0;
}
