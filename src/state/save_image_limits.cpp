// ClampSaveImage.
#include "state/save_image_limits.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "state/save_image.h"

namespace {

// Forces the fields of a SaveImage into range in place, so that code using it later can index
// tables and read texts without checking again. ClampSaveImage walks the record and hands windows
// and layers to their own functions, which rest on small helpers that change one field by
// reference. Nothing is rejected or reported: a number out of range becomes the nearest bound, and
// a second run changes nothing more.
constexpr int32_t kCoordinateLimit = 1 << 16;
constexpr int32_t kSizeLimit = 1 << 14;
constexpr int32_t kFontLimit = 1024;

void Clamp(int32_t& v, int32_t minimum, int32_t maximum) { v = std::clamp(v, minimum, maximum); }
void Position(int32_t& v) { Clamp(v, -kCoordinateLimit, kCoordinateLimit); }
void Size(int32_t& v) { Clamp(v, 0, kSizeLimit); }
void Flag(int32_t& v) { Clamp(v, 0, 1); }
void NonNegative(int32_t& v) { Clamp(v, 0, std::numeric_limits<int32_t>::max()); }

// N is deduced from the array itself, so the terminator follows the field's declared size. A
// 32-byte name filled to the end keeps its first 31 bytes; a shorter text is unaffected.
template <size_t N>
void EndText(char (&field)[N]) {
  field[N - 1] = 0;
}

// A character cell or a ruby glyph: its text, size and place.
template <typename Glyph>
void ClampGlyph(Glyph& g) {
  EndText(g.ch);
  Clamp(g.width, 0, kFontLimit);
  Clamp(g.height, 0, kFontLimit);
  Position(g.x);
  Position(g.y);
}

void ClampWindowText(WindowText& t) {
  Clamp(t.cellCount, 0, WindowText::kCells);
  for (CharCell& c : t.cells) ClampGlyph(c);
  for (auto& voice : t.voices) EndText(voice);
  EndText(t.speaker);
  // -1 has to pass, since it is the value ResetScriptState stores in every window.
  Clamp(t.nameIndex, -1, std::numeric_limits<int32_t>::max());
  Clamp(t.rubyCount, 0, WindowText::kRubies);
  for (RubyRecord& r : t.rubies) {
    Clamp(r.firstCell, 0, WindowText::kCells);
    EndText(r.text);
    Clamp(r.baseLength, 0, WindowText::kCells * 2);
  }
  Clamp(t.rubyGlyphCount, 0, WindowText::kRubyGlyphs);
  for (RubyGlyph& g : t.rubyGlyphs) ClampGlyph(g);
  Position(t.right);
  Position(t.bottom);
  // Must come after cellCount is clamped, because that count is the upper bound here. A stored
  // cellCount of -5 is 0 by now, which leaves 0 as the sole page start; std::clamp needs a maximum
  // not below its minimum.
  Clamp(t.pageFirstCell, 0, t.cellCount);
}

void ClampLayer(Layer& l) {
  Flag(l.shown);
  Flag(l.inUse);
  Clamp(l.blendMode, 0, 2);
  EndText(l.name);
  Clamp(l.slot, -1, SaveImage::kPictures - 1);
  Position(l.x);
  Position(l.y);
  Size(l.width);
  Size(l.height);
  Position(l.z);
}

void ClampLayerSet(LayerSet& s) {
  for (Layer& l : s.layers) ClampLayer(l);
  // Each entry is bounded on its own to be a valid index into layers; equal entries stay as they
  // are.
  for (int32_t& o : s.order) Clamp(o, 0, LayerSet::kLayers - 1);
  for (ExpressionPart& p : s.parts) {
    EndText(p.name);
    Position(p.x);
    Position(p.y);
    Size(p.width);
    Size(p.height);
  }
  Position(s.scrollX);
  Position(s.scrollY);
  EndText(s.overlayName);
  Flag(s.overlay);
  Flag(s.reversal);
}

}  // namespace

void ClampSaveImage(SaveImage& s) {
  EndText(s.scriptName);
  // Only the lower bound can be applied, as the number of statements belongs to the loaded script
  // and is not in the image.
  NonNegative(s.pc);
  EndText(s.sceneName);
  for (WindowText& t : s.windows) ClampWindowText(t);
  for (FontRecord& f : s.fonts) {
    Position(f.originX);
    Position(f.originY);
    Clamp(f.width, 0, kFontLimit);
    Clamp(f.height, 0, kFontLimit);
    EndText(f.face);
  }
  for (WindowLayout& w : s.layouts) {
    Size(w.width);
    Size(w.height);
    Position(w.x);
    Position(w.y);
    EndText(w.picture);
    Flag(w.novel);
    Position(w.textX);
    Position(w.textY);
  }
  Clamp(s.currentWindow, 0, SaveImage::kWindows - 1);
  for (ChoiceRecord* set : {s.textChoices, s.pictureChoices}) {
    // Both arrays have decayed to pointers in the list, so the length is recovered by comparing
    // addresses.
    const int count = set == s.textChoices ? ChoiceRecord::kTextChoices : ChoiceRecord::kPictureChoices;
    for (int i = 0; i < count; ++i) {
      EndText(set[i].label);
      EndText(set[i].text);
    }
  }
  EndText(s.choiceMask);
  Clamp(s.textChoiceCount, 0, ChoiceRecord::kTextChoices);
  Clamp(s.pictureChoiceCount, 0, ChoiceRecord::kPictureChoices);
  // A uint8_t cannot bind to the int32_t reference Flag takes. Any nonzero byte becomes 1, so 7
  // gives 1.
  s.choiceRun = s.choiceRun ? 1 : 0;
  for (auto& name : s.callStack.names) EndText(name);
  for (int32_t& p : s.callStack.positions) NonNegative(p);
  // The maximum is 99, not 100, so depth itself is also a valid index into names and positions.
  Clamp(s.callStack.depth, 0, CallStack::kEntries - 1);
  Clamp(s.choiceState, 0, 2);
  ClampLayerSet(s.displayed);
  ClampLayerSet(s.prepared);
  for (Layer& l : s.windowLayers) ClampLayer(l);
  for (int32_t& o : s.windowOrder) Clamp(o, 0, SaveImage::kWindowLayers - 1);
  for (SoundChannelRecord& c : s.channels) {
    EndText(c.name);
    Flag(c.resume);
    Flag(c.loop);
  }
  Flag(s.systemIcon);
  for (WeatherRecord& w : s.weather) {
    Flag(w.on);
    EndText(w.picture);
    for (int i = 0; i < 3; ++i) {
      Position(w.cameraPosition[i]);
      Position(w.cameraDirection[i]);
      Position(w.wind[i]);
    }
    Clamp(w.power, 0, 10000);
    Clamp(w.speed, 0, 100000);
  }
  Flag(s.waitIcon);
  Flag(s.sysLock);
  Flag(s.winSetDsp);
  EndText(s.weatherMask);
  Flag(s.dayDsp);
  EndText(s.day);
  for (PictureRecord& p : s.pictures) {
    NonNegative(p.count);
    EndText(p.name);
    Size(p.width);
    Size(p.height);
  }
}
