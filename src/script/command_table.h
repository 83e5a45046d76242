// The script command table: every command name in matching order, with its class and its handler.
#pragma once
#include <cstdint>
#include <string_view>

#include "script/parse_class.h"

enum class Command : int32_t {
  RenderTarget, RenderInit, RenderCopy, RenderFlip, RenderUpdate,
  ObjSetBg, ObjSet, ObjSetPos, ObjSetARGB, ObjDel, ObjCopy, ObjMove, ObjPry, ObjSetCol,
  BgSet, BgSetXY, BgSetColor, BgSetRate, BgSetARGB, ChrSet, ChrSetPry, ChrSetParts, ChrDel, ChrSetARGB, ChrMove,
  ChrSetXY, ChrSetEx, Face, UpDate, WeatherMask, Effect, Rain, RainPow, RainSpeed, Snow,
  SnowPow, SnowSpeed, WorldSize, CameraPosition, CameraDirection, WindDirection, Blur, Blur2,
  KurueEffect, Leaf, LeafPow, Reversal,
  Mov, Add, Sub, Mul, Div, Mod, Inc, Dec, Rnd,
  If, Jump, JumpR, Return, JumpClear,
  SltAdd, SltDel, SltMaskAdd, SltMaskDel, SltRun, SltMaskRun, SltMaskSet,
  WinFrame, WinClear, WinPos, WinFontColor, EndWinFontColor, WinFontSize, WinCurrent, WinNumber, WinRubi,
  WinSetPry, WinMode, MesPos, WinSetDsp, CR, KW, TW, SceneSet, WinImage, RenderSet,
  SndLoad, SndPlay, SndStop, MoviePlay, CursorSet, SystemIcon, TitleReturn,
  WaitIcon, SysLock, SyncStart, SyncEnd, DayDsp, Day,
};

// Who performs a command: nobody, the parser, the executor, or both.
enum CommandSide : uint8_t { kNoEffect = 0, kParser = 1, kExecutor = 2, kParserAndExecutor = 3 };

struct CommandInfo {
  const char* name;  // as scripts usually write it
  Command id;
  ParseClass parseClass;  // the class on success (jumps and If decide their own)
  CommandSide side;
};

// The table in matching order.
const CommandInfo* CommandTable(int32_t* count);

// The first entry whose name equals `name` without regard to ASCII letter case, or null.
const CommandInfo* FindCommand(std::string_view name);
