// The autoplayer.
#include "game/autoplay.h"

#include <vector>

#include "message/window_pictures.h"
#include "platform/window.h"
#include "screens/game_title.h"
#include "state/game_data.h"
#include "script/game_main.h"

namespace {
// A point of the picture that no button of the game screen covers.
constexpr Point kPageClick{400, 100};
constexpr Point kStartButton{400, 405};
}  // namespace

CAutoPlay::CAutoPlay(CGameMain& game, CGameTitle& title, CGameData& data, std::optional<uint32_t> seed)
    : CTask("CAutoPlay::EventProc"), m_game(game), m_title(title), m_data(data) {
  if (seed) m_random.emplace(*seed);
  BindProc<&CAutoPlay::EventProc>(1);
}

// A seeded pick is the same on every C++ library: std::uniform_int_distribution's mapping is the
// library's own (the web form's differs from the desktop's), so the mapping is written out here,
// as the desktop's library does it (Lemire's multiply-and-reject over 32-bit draws).
uint32_t CAutoPlay::PickIndex(uint32_t count) {
  if (count <= 1 || !m_random) return 0;
  uint64_t product = uint64_t{static_cast<uint32_t>((*m_random)())} * count;
  uint32_t low = static_cast<uint32_t>(product);
  if (low < count) {
    const uint32_t threshold = static_cast<uint32_t>(-count) % count;
    while (low < threshold) {
      product = uint64_t{static_cast<uint32_t>((*m_random)())} * count;
      low = static_cast<uint32_t>(product);
    }
  }
  return static_cast<uint32_t>(product >> 32);
}

void CAutoPlay::Click(Point at) {
  platform::Window* w = platform::MainWindow();
  LParam p = makePointParam(at.x, at.y);
  platform::PostMessage(w, WM_MOUSEMOVE, 0, p);
  platform::PostMessage(w, WM_LBUTTONDOWN, MK_LBUTTON, p);
  platform::PostMessage(w, WM_LBUTTONUP, 0, p);
  // One message reaches the engine per frame: let the three arrive, and the scene react.
  m_quietFrames = 6;
}

void CAutoPlay::Aim(Point at) {
  platform::PostMessage(platform::MainWindow(), WM_MOUSEMOVE, 0, makePointParam(at.x, at.y));
  m_aim = at;
  m_quietFrames = kAimFrames;
}

bool CAutoPlay::TextChoicePoint(Point& at) {
  const CSelect& select = m_game.Select();
  std::vector<int32_t> selectable;
  for (int32_t slot = 0; slot < CSelect::kTextChoices; ++slot)
    if (select.RectOf(slot).state == CSelect::kSelectable) selectable.push_back(slot);
  if (selectable.empty()) return false;
  const Rect& r = select.RectOf(selectable[PickIndex(static_cast<uint32_t>(selectable.size()))]).rect;
  Point frame = m_game.FramePosition();
  at = {frame.x + (r.left + r.right) / 2, frame.y + (r.top + r.bottom) / 2};
  return true;
}

bool CAutoPlay::PictureChoicePoint(Point& at) {
  const CSelect& select = m_game.Select();
  std::vector<int32_t> slots;
  for (const ChoiceRecord& c : m_data.saveImage.pictureChoices)
    if (c.kind == 1 && select.SlotOfColour(c.red, c.green, c.blue) == c.slot) slots.push_back(c.slot);
  if (slots.empty()) return false;
  int32_t want = slots[PickIndex(static_cast<uint32_t>(slots.size()))];
  // The first pixel of the mask that picks this choice.
  for (int32_t y = 0; y < 600; y += 2)
    for (int32_t x = 0; x < 800; x += 2)
      if (select.PictureChoiceAt(x, y) == want) {
        at = {x, y};
        return true;
      }
  return false;
}

uint8_t CAutoPlay::EventProc() {
  if (m_quietFrames > 0) {
    --m_quietFrames;
    return 0;
  }
  if (m_game.Running()) {
    m_storyStarted = true;
    if (m_game.Link().IsBusy()) {
      if (m_movieWaits && m_movieWaits()) Click(kPageClick);
      return 0;
    }
    const int32_t choice = m_data.saveImage.choiceState;
    if (choice != 1 && choice != 2) {
      m_aim.reset();
      if (m_game.Waiting() && m_game.TypingDone()) Click(kPageClick);
      return 0;
    }
    // A choice: first the pointer goes onto the one to take (once the glide that brings it to
    // the first choice is over), then, frames later, the click.
    if (m_game.Select().Gliding()) return 0;
    if (m_aim) {
      Click(*m_aim);
      m_aim.reset();
      return 0;
    }
    Point at;
    if (choice == 1 ? TextChoicePoint(at) : PictureChoicePoint(at)) {
      Aim(at);
    } else {
      Click(kPageClick);
    }
    return 0;
  }
  if (m_title.Running()) {
    // The story is over once the title comes back: the run ends.
    if (m_storyStarted) {
      platform::PostQuitMessage(0);
      m_quietFrames = 1000000;
      return 0;
    }
    if (m_title.State() == 16 && !m_title.Link().IsBusy()) Click(kStartButton);
  }
  return 0;
}
