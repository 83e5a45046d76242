// The parser side of the message-window commands: frame, place, font, mode, numbers, ruby, line breaks, page waits.
#include <cstring>
#include <string>

#include "app/error_log.h"
#include "platform/text_codec.h"
#include "state/game_data.h"
#include "script/interpreter.h"
#include "script/parse_internal.h"

namespace script_parse {

namespace {

constexpr int kFrameLayer = 0;  // window layers 0..2 hold the frames of windows 0..2
constexpr int kTextLayer = 3;   // window layers 3..5 their texts

// The full-width form of a byte, as the code page's single-to-double-byte mapping gives it
// (digits and the comma are what WinNumber produces).
std::string fullWidth(char c) {
  // The full-width digits are consecutive in Shift_JIS from 0x82 0x4F: '7' gives 0x82 0x56.
  if (c >= '0' && c <= '9') return std::string{'\x82', static_cast<char>(0x4F + (c - '0'))};
  if (c == ',') return "\x81\x43";
  return std::string(1, c);
}

std::string numberText(uint32_t n, bool full, bool comma) {
  std::string digits = std::to_string(n);
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    grouped.push_back(digits[i]);
    // Counts the digits still to come; a comma follows when that is a non-zero multiple of three.
    // For 1234567 it is 6 after the "1" and 3 after the "4", giving 1,234,567.
    size_t left = digits.size() - 1 - i;
    if (comma && left > 0 && left % 3 == 0) grouped.push_back(',');
  }
  if (!full) return grouped;
  std::string out;
  // Widening comes after grouping, so the commas are widened along with the digits.
  for (char c : grouped) out += fullWidth(c);
  return out;
}

// Base length of a ruby base: its bytes, each brace-enclosed icon name counting as one
// double-byte character.
int32_t rubyBaseLength(std::string_view base) {
  int32_t length = 0;
  size_t i = 0;
  while (i < base.size()) {
    if (base[i] == '{') {
      size_t close = i + 1;
      while (close < base.size() && base[close] != '}') {
        // Steps over double-byte characters whole, since a trail byte may equal '}'. This can move
        // close one past the end, hence the "<" test below.
        close += platform::isLeadByte(static_cast<unsigned char>(base[close])) ? 2 : 1;
      }
      // "{ab}c" counts 2 for the icon and 1 for the letter, 3 in all. A brace that is never closed
      // is counted below as an ordinary byte.
      if (close < base.size()) {
        length += 2;
        i = close + 1;
        continue;
      }
    }
    size_t len = platform::isLeadByte(static_cast<unsigned char>(base[i])) && i + 1 < base.size() ? 2 : 1;
    length += static_cast<int32_t>(len);
    i += len;
  }
  return length;
}

// Frame and text layers of a window share one position: window 1 moves layers 1 and 4.
void placeWindowLayers(SaveImage& s, int w) {
  for (int layer : {kFrameLayer + w, kTextLayer + w}) {
    s.windowLayers[layer].x = s.layouts[w].x;
    s.windowLayers[layer].y = s.layouts[w].y;
  }
}

ParseClass pageWait(CGameData& data, int w) {
  data.pageRead = data.Host().TestAndMarkPageRead(data);
  data.Host().AddToBacklog(data, w);
  WindowText& text = data.saveImage.windows[w];
  // The next page starts at the current cell count. This is moved last, so AddToBacklog still sees
  // the start of the page just finished.
  text.pageFirstCell = text.cellCount;
  return kParsePageWait;
}

}  // namespace

// The current window is read once, and its layout and font are what most cases change. Cases that
// return kParseWindow ask for a redraw and end the frame; those that return kParseDone let the
// script go on.
ParseClass ParseWindowCommand(CGameData& data, Command id) {
  SaveImage& s = data.saveImage;
  const CommandRecord& cmd = data.command;
  const int w = data.CurrentWindow();
  WindowLayout& layout = s.layouts[w];
  FontRecord& font = s.fonts[w];
  switch (id) {
    case Command::WinFrame:
      layout.frame = IsOn(cmd.Arg(0)) ? 1 : 0;
      return kParseWindow;
    case Command::WinClear:
      std::memset(&s.windows[w], 0, sizeof(s.windows[w]));
      // Zero would mean the first entry of the character list, so "no name" has to be restored
      // after the wipe.
      s.windows[w].nameIndex = -1;
      return kParseWindow;
    case Command::WinPos:
      // "def" depends on the window's mode and works per axis: "def, 100" outside novel mode gives
      // x 14 and y 100.
      layout.x = SameWord(cmd.Arg(0), "def") ? (layout.novel ? 10 : 14) : ArgValue(data, 0);
      layout.y = SameWord(cmd.Arg(1), "def") ? (layout.novel ? 10 : 386) : ArgValue(data, 1);
      placeWindowLayers(s, w);
      return kParseWindow;
    case Command::WinFontColor:
      font.red = static_cast<uint8_t>(ArgValue(data, 0));
      font.green = static_cast<uint8_t>(ArgValue(data, 1));
      font.blue = static_cast<uint8_t>(ArgValue(data, 2));
      return kParseDone;
    case Command::EndWinFontColor:
      font.red = font.green = font.blue = 255;
      return kParseDone;
    case Command::WinFontSize:
      // 20 plus the offset, wrapping as 32-bit sums do for any number the script gives.
      font.width = static_cast<int32_t>(20u + static_cast<uint32_t>(ArgValue(data, 0)));
      // An offset of -4 gives a size of 16.
      font.height = static_cast<int32_t>(20u + static_cast<uint32_t>(ArgValue(data, 1)));
      return kParseDone;
    case Command::WinCurrent: {
      int32_t n = ArgValue(data, 0);
      // currentWindow indexes the windows, layouts and fonts arrays, so an outside number is
      // refused and the old window stays.
      if (n < 0 || n >= SaveImage::kWindows) {
        Log("script: WinCurrent %d is not a window (0 to 2); window %d stays current", n, w);
      } else {
        s.currentWindow = n;
      }
      return kParseDone;
    }
    case Command::WinNumber: {
      // The digits are those of the unsigned 32-bit value, so -1 is written as 4294967295.
      std::string text = numberText(static_cast<uint32_t>(ArgValue(data, 0)), SameWord(cmd.Arg(1), "Full"),
                                    SameWord(cmd.Arg(2), "Comma"));
      data.Host().AppendText(data, w, text.c_str());
      return kParseDone;
    }
    case Command::WinRubi: {
      WindowText& text = s.windows[w];
      if (text.rubyCount >= 0 && text.rubyCount < WindowText::kRubies) {
        RubyRecord& ruby = text.rubies[text.rubyCount++];
        std::memset(&ruby, 0, sizeof(ruby));
        // Taken before the base text is appended below, so it marks the cell where the base
        // begins; appending first would shift the ruby behind its base.
        ruby.firstCell = text.cellCount;
        CopyField(ruby.text, sizeof(ruby.text), cmd.Arg(1), "ruby text");
        ruby.baseLength = rubyBaseLength(cmd.Arg(0));
      } else {
        Log("script: more than %d ruby records on one page; the ruby is not shown", WindowText::kRubies);
      }
      // The base text is shown even when no ruby record was free.
      std::string base = cmd.Arg(0);
      data.Host().AppendText(data, w, base.c_str());
      return kParseDone;
    }
    case Command::WinSetPry:
      // Arguments 0 to 2 belong to windows 0 to 2, whichever window is current.
      for (int i = 0; i < SaveImage::kWindows; ++i) s.layouts[i].priority = static_cast<uint8_t>(ArgValue(data, i));
      return kParseWindow;
    case Command::WinMode: {
      // Any word other than "Novel" selects the standard layout. Position, size and text origin
      // are all overwritten, so WinPos and MesPos settings have to be given again after it.
      bool novel = SameWord(cmd.Arg(0), "Novel");
      layout.novel = novel ? 1 : 0;
      layout.x = novel ? 10 : 14;
      layout.y = novel ? 10 : 386;
      layout.width = novel ? 800 : 768;
      layout.height = novel ? 580 : 200;
      layout.textX = novel ? 10 : 14;
      layout.textY = novel ? 10 : 386;
      return kParseWindow;
    }
    case Command::WinSetDsp:
      s.winSetDsp = IsOn(cmd.Arg(0)) ? 1 : 0;
      return kParseWindow;
    case Command::MesPos:
      // "def" copies the window's position as it is now; a later WinPos does not change the text
      // origin.
      layout.textX = SameWord(cmd.Arg(0), "def") ? layout.x : ArgValue(data, 0);
      layout.textY = SameWord(cmd.Arg(1), "def") ? layout.y : ArgValue(data, 1);
      return kParseWindow;
    case Command::WinImage:
      CopyField(layout.picture, sizeof(layout.picture), cmd.Arg(0), "window picture name");
      return kParseWinImage;
    case Command::CR:
      data.Host().AppendText(data, w, "\n");
      return kParseDone;
    case Command::KW:
      return pageWait(data, w);
    default:
      return kParseUnknown;
  }
}

}  // namespace script_parse
