// SaveImage: the whole state of one play-through (135,036 bytes), as the interpreter runs on it and saves store it.
#pragma once
#include <cstddef>
#include <cstdint>

#include "graphics/layer_set.h"
#include "state/choice_records.h"
#include "state/message_records.h"
#include "state/sound_records.h"
#include "state/weather_records.h"

// The return stack of JumpR/Return (26,404 bytes).
struct CallStack {
  static constexpr int kEntries = 100;
  char names[kEntries][260];  // script file name at each JumpR
  int32_t positions[kEntries];  // program counter at each JumpR (the statement after it)
  int32_t depth;                // entries in use, 0..99
};
static_assert(sizeof(CallStack) == 26404);
static_assert(offsetof(CallStack, positions) == 26000);
static_assert(offsetof(CallStack, depth) == 26400);

struct SaveImage {
  static constexpr int kWindows = 3;
  static constexpr int kWindowLayers = 10;
  static constexpr int kPictures = 100;

  char scriptName[32];            // current script file, NUL-terminated
  uint32_t scriptBuffer;          // a buffer pointer in the record: always 0 here (the buffer lives in CGameData)
  int32_t pc;                     // program counter: index into the statement list
  char sceneName[52];             // SceneSet
  WindowText windows[kWindows];
  FontRecord fonts[kWindows];
  WindowLayout layouts[kWindows];
  int32_t currentWindow;          // WinCurrent
  int32_t zero95172[3];
  ChoiceRecord textChoices[ChoiceRecord::kTextChoices];
  ChoiceRecord pictureChoices[ChoiceRecord::kPictureChoices];
  char choiceMask[32];            // SltMaskSet picture
  int32_t textChoiceCount;        // text choices to show
  int32_t pictureChoiceCount;     // picture choices to show
  uint8_t choiceRun;              // set by SltRun / SltMaskRun
  uint8_t pad99761[3];
  CallStack callStack;
  int32_t choiceState;            // 0 none, 1 text choice, 2 picture choice
  LayerSet displayed;             // render 0
  LayerSet prepared;              // render 1
  Layer windowLayers[kWindowLayers];
  int32_t windowOrder[kWindowLayers];  // window layer indexes, drawn first to last
  SoundChannelRecord channels[kScriptChannels];
  int32_t systemIcon;             // SystemIcon
  WeatherRecord weather[WeatherRecord::kCount];  // rain, snow, leaves
  uint8_t zero129416[684];
  int32_t waitIcon;               // WaitIcon
  int32_t sysLock;                // SysLock
  uint8_t zero130108[52];
  uint32_t syncStart;             // SyncStart time, milliseconds
  int32_t winSetDsp;              // WinSetDsp
  char weatherMask[32];           // WeatherMask picture
  int32_t dayDsp;                 // DayDsp
  char day[32];                   // Day text
  PictureRecord pictures[kPictures];  // copy of the PictureTable records, made before a save
};
static_assert(sizeof(SaveImage) == 135036);
static_assert(offsetof(SaveImage, scriptBuffer) == 32);
static_assert(offsetof(SaveImage, pc) == 36);
static_assert(offsetof(SaveImage, sceneName) == 40);
static_assert(offsetof(SaveImage, windows) == 92);
static_assert(offsetof(SaveImage, fonts) == 94736);
static_assert(offsetof(SaveImage, layouts) == 94904);
static_assert(offsetof(SaveImage, currentWindow) == 95168);
static_assert(offsetof(SaveImage, textChoices) == 95184);
static_assert(offsetof(SaveImage, pictureChoices) == 96264);
static_assert(offsetof(SaveImage, choiceMask) == 99720);
static_assert(offsetof(SaveImage, textChoiceCount) == 99752);
static_assert(offsetof(SaveImage, pictureChoiceCount) == 99756);
static_assert(offsetof(SaveImage, choiceRun) == 99760);
static_assert(offsetof(SaveImage, callStack) == 99764);
static_assert(offsetof(SaveImage, callStack) + offsetof(CallStack, positions) == 125764);
static_assert(offsetof(SaveImage, callStack) + offsetof(CallStack, depth) == 126164);
static_assert(offsetof(SaveImage, choiceState) == 126168);
static_assert(offsetof(SaveImage, displayed) == 126172);
static_assert(offsetof(SaveImage, prepared) == 127072);
static_assert(offsetof(SaveImage, windowLayers) == 127972);
static_assert(offsetof(SaveImage, windowOrder) == 128812);
static_assert(offsetof(SaveImage, channels) == 128852);
static_assert(offsetof(SaveImage, systemIcon) == 129172);
static_assert(offsetof(SaveImage, weather) == 129176);
static_assert(offsetof(SaveImage, zero129416) == 129416);
static_assert(offsetof(SaveImage, waitIcon) == 130100);
static_assert(offsetof(SaveImage, sysLock) == 130104);
static_assert(offsetof(SaveImage, zero130108) == 130108);
static_assert(offsetof(SaveImage, syncStart) == 130160);
static_assert(offsetof(SaveImage, winSetDsp) == 130164);
static_assert(offsetof(SaveImage, weatherMask) == 130168);
static_assert(offsetof(SaveImage, dayDsp) == 130200);
static_assert(offsetof(SaveImage, day) == 130204);
static_assert(offsetof(SaveImage, pictures) == 130236);
