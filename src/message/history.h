// CHistory: the backlog viewer — a task over a frozen picture of the game screen that scrolls
// through the stored pages, with a scroll bar and a replay button for each page's voice.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/handler_list.h"
#include "app/named_object.h"
#include "app/task.h"
#include "app/task_list.h"
#include "audio/sound_channel.h"
#include "effects/weather_objects.h"
#include "graphics/surface.h"
#include "message/backlog.h"

class CArchive;
class CMesWinDraw;
struct MessageWindowContext;

// What the viewer reaches of the game scene and the application, lent, never owned.
struct HistoryServices {
  CTaskList* tasks = nullptr;
  CHandlerList* handlers = nullptr;        // the main window's
  CDirectDrawSurface* backBuffer = nullptr;
  CDirectDrawSurface* sceneUnderWindows = nullptr;  // the shown scene without its windows (else the screen)
  CDirectDrawSurface* systemPicture = nullptr;  // "system.bmp": the bar and the voice buttons
  MessageWindowContext* message = nullptr;     // settings, renderer and name plates for the pages
  CArchive* voiceArchives[2] = {nullptr, nullptr};
  CTask* scene = nullptr;                  // the game scene, paused while the viewer is open
  CMesWinDraw* drawer = nullptr;           // its enabled flag is the windows-shown flag
  // Rain, snow and leaves keep their particles but do not draw while the viewer is open.
  WeatherObjects weather;
  // The game scene's pending action, performed while the scene itself is paused.
  std::function<void()> performActions;
  // Going back to a stored page (by its position): whether the "return here" buttons are shown
  // now, and the request for one (it asks the player; true when the game goes back, and the
  // viewer then closes). Unset: no such buttons.
  std::function<bool()> returnAllowed;
  std::function<bool(int32_t page)> returnToPage;
};

class CHistory : public CTask, public CNamedObject {
 public:
  // Runs after the game scene and the message-window drawer, before the weather and the display.
  static constexpr uint32_t kPriority = 0x88000000u;
  static constexpr int32_t kMaxPages = 8;
  // Where the scroll bar sits and the picture the pages are drawn into.
  static constexpr int32_t kBarX = 780, kBarWidth = 20;
  static constexpr int32_t kTextWidth = 784, kTextHeight = 600;
  // The track the thumb moves on, in pixels per page count.
  static constexpr double kTrackLength = 514.0;

  // The areas of the hit test: the four arrows, the thumb, the track above and below it, and a
  // page's voice button. kCancelled: the press moved off its area (no scroll, but the release
  // is not a click outside).
  enum Area : int32_t {
    kNone = 0,
    kUpFive = 1,
    kUpOne = 2,
    kDownFive = 3,
    kDownOne = 4,
    kThumb = 5,
    kTrackAbove = 6,
    kTrackBelow = 7,
    kVoiceButton = 8,
    kReturnButton = 9,  // a page's "return here" button, beside the voice button
    kCancelled = -1,
  };

  // A page as laid out on the screen.
  struct PlacedPage {
    int32_t page = 0;  // position in the backlog, 0 the oldest stored
    int32_t x = 0, y = 0, width = 0, height = 0;
    bool hasVoice = false;
    std::string voice;
  };

  CHistory();
  ~CHistory() override;

  void SetServices(HistoryServices services);

  // Opens over the screen as it is: the scene paused, the windows hidden, the newest page at the
  // top. False, with nothing changed, when no page is stored or the viewer is already open.
  bool Open(const Backlog& backlog);
  // Closes at once: the frozen screen back, the task and its handler leave, the windows are
  // shown as they were, the weather draws again and the scene goes on. Nothing when closed.
  void Close();
  bool IsOpen() const { return m_open; }
  // Lays out and draws again in the next frame (the settings changed).
  void RequestRedraw() { m_dirty = 1; }

  // Slot 0: layout and drawing when dirty. Slot 1: closing, actions, the mouse and the voice.
  uint8_t DrawProc();
  uint8_t EventProc();
  // Keys, buttons and the wheel while open.
  int32_t WndProc(platform::Window* window, uint32_t message, WParam wParam, LParam lParam) override;

  // The area under a point of the 800 × 600 picture.
  int32_t HitTest(int32_t x, int32_t y) const;

  int32_t Position() const { return m_position; }
  int32_t PageCount() const { return m_count; }
  double ThumbStep() const { return m_step; }
  // The top row of the thumb: position × step + 40.
  int32_t ThumbTop() const;
  int32_t PressedArea() const { return m_pressed; }
  // The page whose voice is being replayed, −1 none.
  int32_t PlayingPage() const { return m_playingPage; }
  const std::vector<PlacedPage>& Placed() const { return m_placed; }
  // The viewer's own channel for the voices.
  CSoundChannel& VoiceChannel() { return m_voice; }

 private:
  void Layout();
  void Draw();
  void DrawScrollBar(CDirectDrawSurface& back);
  void HeldStep();
  void VoiceStep();
  void PlayVoice();
  // Towards the oldest page (negative) or the newest, kept within the stored pages.
  void ScrollBy(int32_t delta);
  // One page towards the newest; past the newest the viewer closes.
  void StepNewer();
  int32_t PageUnder(int32_t x, int32_t y) const;
  // The page whose "return here" button is under the point, −1 none.
  int32_t ReturnPageUnder(int32_t x, int32_t y) const;
  bool ReturnShown() const { return m_services.returnAllowed && m_services.returnToPage && m_services.returnAllowed(); }

  HistoryServices m_services;
  const Backlog* m_backlog = nullptr;
  bool m_open = false;
  int32_t m_windowsWereShown = 1;

  int32_t m_position = 0;
  int32_t m_count = 0;
  double m_step = 0;
  int32_t m_pressed = kNone;
  bool m_dragging = false;
  int32_t m_mouseDown = 0;   // a press not yet seen by the frame, and where it was
  Point m_pressPoint;
  int32_t m_mouseHeld = 0;
  int32_t m_mouseUp = 0;     // a release not yet seen by the frame
  int32_t m_closing = 0;
  int32_t m_dirty = 0;
  int32_t m_playingPage = -1;
  std::string m_voiceFile;
  int32_t m_voiceRequest = 0;  // 0 none, 1 requested, 2 start
  int32_t m_returnPage = -1;   // the page whose "return here" button is pressed

  std::vector<PlacedPage> m_placed;
  CDirectDrawSurface m_captured;  // the screen when the viewer opened
  CDirectDrawSurface m_backdrop;  // the same without the message windows, under the pages
  CDirectDrawSurface m_text;      // the pages' text, 784 × 600 with alpha
  CDirectDrawSurface m_tint;      // the window colour over the frozen screen
  CSoundChannel m_voice;
};
