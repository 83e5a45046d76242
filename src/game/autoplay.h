// The autoplayer of headless runs: clicks through every page as soon as its typing ends, picks
// choices (the first selectable one, or a seeded random one) by resting the pointer on the one it
// takes for a few frames before it clicks, starts the game from the title and ends the program
// once the story is over.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <random>

#include "app/task.h"
#include "platform/geometry.h"

class CGameMain;
class CGameTitle;
class CGameData;

class CAutoPlay : public CTask {
 public:
  // Runs after the scenes in the second pass; what it does arrives as window messages.
  static constexpr uint32_t kPriority = 0x80000100u;

  CAutoPlay(CGameMain& game, CGameTitle& title, CGameData& data, std::optional<uint32_t> seed);

  uint8_t EventProc();

  // Frames the pointer rests on a choice before the click: its highlight is on the screen.
  static constexpr uint32_t kAimFrames = 10;

  // The choice the autoplayer takes among `count` selectable ones (index into them).
  uint32_t PickIndex(uint32_t count);
  // Whether a movie has played to its end and waits for a click (DIB mode); the autoplayer
  // then clicks it away.
  void SetMovieWaits(std::function<bool()> waits) { m_movieWaits = std::move(waits); }

 private:
  void Click(Point at);
  // Moves the pointer onto the choice it will click next time.
  void Aim(Point at);
  // The point of the text or picture choice to take (one pick per choice); false when none can be.
  bool TextChoicePoint(Point& at);
  bool PictureChoicePoint(Point& at);

  CGameMain& m_game;
  CGameTitle& m_title;
  CGameData& m_data;
  std::optional<std::mt19937> m_random;
  uint32_t m_quietFrames = 0;  // frames to let pass after a click
  bool m_storyStarted = false;
  std::function<bool()> m_movieWaits;
  std::optional<Point> m_aim;  // where the pointer rests on the choice it takes
};
