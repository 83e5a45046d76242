// ParseClass: what the game scene does with a statement after the parser has handled it.
#pragma once
#include <cstdint>

enum ParseClass : int32_t {
  kParseUnknown = 0,       // unknown command, or If without a jump: next statement at once
  kParseDone = 1,          // done here or to be executed at once
  kParsePageWait = 2,      // KW
  kParseTimeWait = 3,      // TW
  kParseWinImage = 6,      // WinImage
  kParseSound = 9,         // sound command: execute, frame ends
  kParseRenderSet = 10,    // RenderSet: no effect
  kParsePicture = 11,      // background/character change: frame ends, layers refreshed
  kParseVisible = 12,      // starts something visible: frame ends
  kParseRenderUpdate = 13, // ends the frame only
  kParseWindow = 14,       // window setting: frame ends, window redrawn
  kParseJump = 16,         // jump done
  kParseChoice = 17,       // SltRun
  kParseMaskChoice = 18,   // SltMaskRun
  kParseName = 19,         // name line
  kParseEnd = 20,          // "#" line: the story ends
  kParseError = 22,        // malformed command, failed jump or load
};
