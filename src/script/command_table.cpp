// The script command table and its case-insensitive lookup.
#include "script/command_table.h"

#include <string>
#include <unordered_map>

namespace {

// Maps script command names to their id, parse class and performing side through one constant
// table. FindCommand folds the requested name to lower case and looks it up in a hash index built
// from the table on first use, while CommandTable hands out the array itself for walking in order.
// Both return pointers into static storage, valid for the whole run and not to be freed. The macro
// makes the text and the enumerator from one token, so the two cannot differ: C(Mov, kParseDone,
// kParser) becomes {"Mov", Command::Mov, kParseDone, kParser}.
#define C(n, cls, side) {#n, Command::n, cls, side}
// A new command needs an enumerator and a row here; without the row FindCommand returns null for
// it. That is why commands with no effect are listed too: they are still recognised and get a
// parse class. Each row carries its own id, so lookup does not depend on the enumerators' order.
// The closing tag is written out by hand because its slash cannot be part of an identifier.
const CommandInfo kTable[] = {
    C(RenderTarget, kParseDone, kNoEffect), C(RenderInit, kParseDone, kNoEffect),
    C(RenderCopy, kParseDone, kNoEffect), C(RenderFlip, kParseDone, kNoEffect),
    C(RenderUpdate, kParseRenderUpdate, kNoEffect),
    C(ObjSetBg, kParseDone, kNoEffect), C(ObjSet, kParseDone, kNoEffect), C(ObjSetPos, kParseDone, kNoEffect),
    C(ObjSetARGB, kParseDone, kNoEffect), C(ObjDel, kParseDone, kNoEffect), C(ObjCopy, kParseDone, kNoEffect),
    C(ObjMove, kParseDone, kNoEffect), C(ObjPry, kParseDone, kNoEffect), C(ObjSetCol, kParseDone, kNoEffect),
    C(BgSet, kParsePicture, kExecutor), C(BgSetXY, kParsePicture, kExecutor), C(BgSetColor, kParsePicture, kExecutor),
    C(BgSetRate, kParsePicture, kExecutor), C(BgSetARGB, kParsePicture, kExecutor), C(ChrSet, kParsePicture, kExecutor),
    C(ChrSetPry, kParsePicture, kExecutor), C(ChrSetParts, kParsePicture, kExecutor), C(ChrDel, kParsePicture, kExecutor),
    C(ChrSetARGB, kParsePicture, kExecutor), C(ChrMove, kParsePicture, kExecutor),
    C(ChrSetXY, kParseDone, kExecutor), C(ChrSetEx, kParseDone, kExecutor),
    C(Face, kParseDone, kNoEffect),
    C(UpDate, kParseVisible, kExecutor),
    C(WeatherMask, kParseDone, kExecutor), C(Effect, kParseDone, kExecutor),
    C(Rain, kParseVisible, kExecutor),
    C(RainPow, kParseDone, kExecutor), C(RainSpeed, kParseDone, kExecutor),
    C(Snow, kParseVisible, kExecutor),
    C(SnowPow, kParseDone, kExecutor), C(SnowSpeed, kParseDone, kExecutor), C(WorldSize, kParseDone, kExecutor),
    C(CameraPosition, kParseDone, kExecutor), C(CameraDirection, kParseDone, kExecutor),
    C(WindDirection, kParseDone, kExecutor), C(Blur, kParseDone, kExecutor), C(Blur2, kParseDone, kExecutor),
    C(KurueEffect, kParseVisible, kExecutor), C(Leaf, kParseVisible, kExecutor),
    C(LeafPow, kParseDone, kExecutor),
    C(Reversal, kParseVisible, kExecutor),
    C(Mov, kParseDone, kParser), C(Add, kParseDone, kParser), C(Sub, kParseDone, kParser),
    C(Mul, kParseDone, kParser), C(Div, kParseDone, kParser), C(Mod, kParseDone, kParser),
    C(Inc, kParseDone, kParser), C(Dec, kParseDone, kParser), C(Rnd, kParseDone, kParser),
    C(If, kParseJump, kParser),
    C(Jump, kParseJump, kParser), C(JumpR, kParseJump, kParser), C(Return, kParseJump, kParser),
    C(JumpClear, kParseDone, kParser),
    C(SltAdd, kParseDone, kParser), C(SltDel, kParseDone, kParser), C(SltMaskAdd, kParseDone, kParser),
    C(SltMaskDel, kParseDone, kParser),
    C(SltRun, kParseChoice, kParserAndExecutor), C(SltMaskRun, kParseMaskChoice, kParserAndExecutor),
    C(SltMaskSet, kParseDone, kParserAndExecutor),
    C(WinFrame, kParseWindow, kParserAndExecutor), C(WinClear, kParseWindow, kParserAndExecutor),
    C(WinPos, kParseWindow, kParserAndExecutor),
    C(WinFontColor, kParseDone, kParser), {"/WinFontColor", Command::EndWinFontColor, kParseDone, kParser},
    C(WinFontSize, kParseDone, kParser), C(WinCurrent, kParseDone, kParser), C(WinNumber, kParseDone, kParser),
    C(WinRubi, kParseDone, kParser),
    C(WinSetPry, kParseWindow, kParserAndExecutor), C(WinMode, kParseWindow, kParserAndExecutor),
    C(MesPos, kParseWindow, kParserAndExecutor),
    C(WinSetDsp, kParseWindow, kParser),
    C(CR, kParseDone, kParser),
    C(KW, kParsePageWait, kParser),
    C(TW, kParseTimeWait, kExecutor),
    C(SceneSet, kParseDone, kParser),
    C(WinImage, kParseWinImage, kParserAndExecutor),
    C(RenderSet, kParseRenderSet, kNoEffect),
    C(SndLoad, kParseDone, kParser),
    C(SndPlay, kParseSound, kParserAndExecutor), C(SndStop, kParseSound, kParserAndExecutor),
    C(MoviePlay, kParseVisible, kExecutor),
    C(CursorSet, kParseDone, kNoEffect),
    C(SystemIcon, kParseDone, kExecutor),
    C(TitleReturn, kParseVisible, kExecutor),
    C(WaitIcon, kParseDone, kParser), C(SysLock, kParseDone, kParser), C(SyncStart, kParseDone, kParser),
    C(SyncEnd, kParseDone, kParser), C(DayDsp, kParseDone, kParser), C(Day, kParseDone, kParser),
};
#undef C
// Taken from the array itself, so added rows are counted without further edits.
constexpr int32_t kCount = static_cast<int32_t>(sizeof(kTable) / sizeof(kTable[0]));

// Only A to Z change, whatever the locale; bytes of multi-byte characters outside that range pass
// through as they are.
std::string lowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Lower-cased name → first table entry of that name, so lookup keeps the table's order.
const std::unordered_map<std::string, const CommandInfo*>& index() {
  // Built once, on the first lookup. The map is deliberately left allocated, so it remains usable
  // while other static objects are being destroyed at exit.
  static const auto* map = [] {
    auto* m = new std::unordered_map<std::string, const CommandInfo*>();
    // emplace does not overwrite an existing key, which is what lets the earlier row win.
    for (const CommandInfo& info : kTable) m->emplace(lowerAscii(info.name), &info);
    return m;
  }();
  return *map;
}

}  // namespace

const CommandInfo* CommandTable(int32_t* count) {
  if (count) *count = kCount;
  return kTable;
}

const CommandInfo* FindCommand(std::string_view name) {
  // This limit also protects the fixed buffer below: 32 characters fill lower[0] to lower[31].
  if (name.size() > 32) return nullptr;  // no command name is that long
  char lower[33];
  for (size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    // This folding must stay the same as in lowerAscii, or the keys of the index would no longer
    // match.
    lower[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  const auto& map = index();
  // The length is passed explicitly because the buffer gets no terminator. Whole names are
  // compared, so "Rain" does not match "RainPow", and an empty name finds nothing.
  auto it = map.find(std::string(lower, name.size()));
  return it == map.end() ? nullptr : it->second;
}
