// The defaults of the settings record.
#include "app/system_data.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/text_codec.h"

// Assigns the settings one by one, so the same code serves a new record and a reset that keeps the
// player's accumulated data. Any non-zero keep skips the initial clearing, and the fields without
// an assignment here then survive.
void SetDefaultValues(SystemData& r, int keep) {
  if (keep == 0) std::memset(&r, 0, sizeof r);
  r.fullScreen = 0;
  static const int32_t unused[8] = {446, 324, 24, 18, 50, 300, 600, 200};
  std::memcpy(r.unusedDefaults, unused, sizeof unused);
  r.characterColoursOff = 0;
  static const std::string font = platform::sjis("ＭＳ ゴシック");
  std::memset(r.fontName, 0, sizeof r.fontName);
  // At most 34 bytes go into the 35-byte field cleared just before, so the name stays
  // NUL-terminated at any length.
  std::memcpy(r.fontName, font.data(), std::min(font.size(), sizeof r.fontName - 1));
  r.antialias = 1;
  r.bold = 0;
  r.shadow = 0;
  r.outline = 0;
  r.unusedBytes[0] = r.unusedBytes[1] = r.unusedBytes[2] = 255;
  r.zero91 = 0;
  r.textSpeed = 3;
  r.autoPage = 0;
  r.autoSpeed = 7;
  r.autoSpeedVoice = 7;
  r.readColourUsed = 1;
  r.readColour[0] = 0;
  r.readColour[1] = 255;
  r.readColour[2] = 255;
  r.zero115 = 0;
  std::memset(r.characterColours, 0, sizeof r.characterColours);
  std::memset(r.characterNames, 0, sizeof r.characterNames);
  r.windowShown = 1;
  r.windowRed = 0;
  r.windowGreen = 0;
  r.windowBlue = 140;
  r.windowAlpha = 110;
  r.seVolume = 0;
  // Volumes are attenuation levels: CAppSound multiplies this 20 by -70 and sets -1400, while
  // effects start at 0, the loudest.
  r.bgmVolume = 20;
  r.voiceVolume = 0;
  r.unused10708 = 0;
  r.seMute = 0;
  r.bgmMute = 0;
  r.voiceMute = 0;
  r.unused10724 = 0;
  r.allMute = 0;
  r.lowerBgmForVoice = 0;
  r.cursorFollow = 1;
  r.effectSkip = 0;
  r.skipUnread = 0;
  r.lastSaveSlot = 0;
  // saveSortKey, saveSortDirection, unused10760, globalValues and pictureSeen: zero only when
  // keep is 0 (done above).
}
