// ClampSystemData and CopyWholeFields.
#include "app/system_data_limits.h"

#include <algorithm>
#include <cstring>

namespace {

// Copies stored bytes into a settings record and forces the record's values into range.
// CopyWholeFields takes the bytes piece by piece from the layout that ForEachPiece lists, and
// ClampSystemData then has to run on the result, because the copy checks sizes and not values. A
// field added to SystemData needs an entry in ForEachPiece, or it is never copied.
constexpr int32_t kLastSaveSlot = 1023;

void Clamp(int32_t& field, int32_t minimum, int32_t maximum) { field = std::clamp(field, minimum, maximum); }
void Flag(int32_t& field) { Clamp(field, 0, 1); }

// Taking the array by reference lets N be its real size: for the 35-byte fontName, byte 34 becomes
// the NUL.
template <size_t N>
void EndText(char (&field)[N]) {
  field[N - 1] = 0;
}

// The record as the fields (and array elements) it is made of: offset and size of each, in order.
struct Piece {
  size_t offset;
  size_t size;
};

template <typename F>
void ForEachPiece(F&& f) {
  const auto whole = [&](size_t offset, size_t size) { f(Piece{offset, size}); };
  const auto each = [&](size_t offset, size_t element, size_t count) {
    for (size_t i = 0; i < count; ++i) f(Piece{offset + i * element, element});
  };
  whole(offsetof(SystemData, fullScreen), 4);
  each(offsetof(SystemData, unusedDefaults), 4, 8);
  whole(offsetof(SystemData, characterColoursOff), 1);
  whole(offsetof(SystemData, fontName), sizeof(SystemData::fontName));
  each(offsetof(SystemData, antialias), 4, 4);  // antialias, bold, shadow, outline
  whole(offsetof(SystemData, unusedBytes), 3);
  whole(offsetof(SystemData, zero91), 1);
  each(offsetof(SystemData, textSpeed), 4, 5);  // text speed … read colour used
  whole(offsetof(SystemData, readColour), 3);
  whole(offsetof(SystemData, zero115), 1);
  each(offsetof(SystemData, characterColours), 4, kCharacterCount);
  each(offsetof(SystemData, characterNames), kCharacterNameSize, kCharacterCount);
  // Covers the run of int32_t fields from windowShown up to globalValues: (10764 - 10676) / 4 = 22
  // pieces.
  each(offsetof(SystemData, windowShown), 4, (offsetof(SystemData, globalValues) - offsetof(SystemData, windowShown)) / 4);
  each(offsetof(SystemData, globalValues), 4, kGlobalVariableCount);
  each(offsetof(SystemData, pictureSeen), 4, kPictureSeenCount);
}

}  // namespace

void ClampSystemData(SystemData& r) {
  Flag(r.fullScreen);
  r.characterColoursOff = r.characterColoursOff ? 1 : 0;
  EndText(r.fontName);
  Flag(r.antialias);
  Flag(r.bold);
  Flag(r.shadow);
  Flag(r.outline);
  Clamp(r.textSpeed, 0, 10);
  Flag(r.autoPage);
  Clamp(r.autoSpeed, 0, 10);
  Clamp(r.autoSpeedVoice, 0, 10);
  Flag(r.readColourUsed);
  // Clears the top byte, which holds no colour: 0xFF102030 becomes 0x102030.
  for (uint32_t& c : r.characterColours) c &= 0xFFFFFF;
  for (auto& name : r.characterNames) EndText(name);
  Flag(r.windowShown);
  for (int32_t* c : {&r.windowRed, &r.windowGreen, &r.windowBlue, &r.windowAlpha}) Clamp(*c, 0, 255);
  for (int32_t* v : {&r.seVolume, &r.bgmVolume, &r.voiceVolume}) Clamp(*v, 0, 100);
  for (int32_t* f : {&r.seMute, &r.bgmMute, &r.voiceMute, &r.allMute, &r.lowerBgmForVoice, &r.cursorFollow,
                     &r.effectSkip, &r.skipUnread, &r.saveSortDirection})
    Flag(*f);
  Clamp(r.saveSortKey, 0, 3);
  Clamp(r.lastSaveSlot, 0, kLastSaveSlot);
  // Any nonzero value counts as seen; Flag would turn -1 into 0 instead.
  for (int32_t& seen : r.pictureSeen) seen = seen != 0 ? 1 : 0;
}

size_t CopyWholeFields(SystemData& record, const uint8_t* bytes, size_t size) {
  uint8_t* out = reinterpret_cast<uint8_t*>(&record);
  size_t taken = 0;
  ForEachPiece([&](Piece p) {
    // Skips this piece only. With size 300 the colours, ending at 276, are taken, but the first
    // name spans 276 to 536 and keeps its old text whole, so 276 is returned. Bytes past the
    // record's end match no piece and are ignored.
    if (p.offset + p.size > size) return;
    std::memcpy(out + p.offset, bytes + p.offset, p.size);
    taken = std::max(taken, p.offset + p.size);
  });
  return taken;
}
