// The parser side of the system commands (SceneSet, WaitIcon, SysLock, DayDsp, Day) and name lines.
#include <cstring>

#include "platform/text_codec.h"
#include "state/game_data.h"
#include "script/interpreter.h"
#include "script/parse_internal.h"

namespace script_parse {

// Each command stores its first argument in the save image. For the three switches, anything but
// "on", an empty argument included, means off.
ParseClass ParseSystemCommand(CGameData& data, Command id) {
  SaveImage& s = data.saveImage;
  const char* arg = data.command.Arg(0);
  switch (id) {
    case Command::SceneSet: CopyField(s.sceneName, sizeof(s.sceneName), arg, "scene name"); break;
    case Command::WaitIcon: s.waitIcon = IsOn(arg) ? 1 : 0; break;
    case Command::SysLock: s.sysLock = IsOn(arg) ? 1 : 0; break;
    case Command::DayDsp: s.dayDsp = IsOn(arg) ? 1 : 0; break;
    case Command::Day: CopyField(s.day, sizeof(s.day), arg, "Day text"); break;
    default: return kParseUnknown;
  }
  return kParseDone;
}

ParseClass ParseNameLine(CGameData& data, std::string_view statement) {
  CommandRecord& cmd = data.command;
  // Must come first: the memcpy of the command name below copies no terminator and relies on the
  // name having been emptied.
  ClearCommandRecord(cmd);
  // The name between 【 and 】, stepping over double-byte characters.
  size_t end = 2;
  // Whole characters are stepped over because a trail byte can be 0x81: in メz the bytes 0x83 0x81
  // 0x7A would otherwise look like the closing bracket. If that bracket is missing, the name runs
  // to the end of the statement.
  while (end < statement.size()) {
    unsigned char c = static_cast<unsigned char>(statement[end]);
    if (c == 0x81 && end + 1 < statement.size() && static_cast<unsigned char>(statement[end + 1]) == 0x7A) break;
    end += (platform::isLeadByte(c) && end + 1 < statement.size()) ? 2 : 1;
  }
  std::string_view name = statement.substr(2, end - 2);
  CopyField(cmd.args[0], sizeof(cmd.args[0]), name, "name line");
  static const std::string kNameCommand = platform::sjis("名前");
  std::memcpy(cmd.name, kNameCommand.data(), kNameCommand.size());
  cmd.count = 1;

  WindowText& page = data.saveImage.windows[data.CurrentWindow()];
  CopyField(page.speaker, sizeof(page.speaker), name, "speaker name");
  // Set before the search, so a speaker who is not listed does not keep the previous speaker's
  // index.
  page.nameIndex = -1;
  for (int i = 0; i < kCharacterCount; ++i) {
    const char* listed = data.systemData.characterNames[i];
    // Lengths must agree before the bytes are compared, so "Ann" does not match "Anna". Empty list
    // entries are skipped, which leaves an empty name at -1.
    if (listed[0] != '\0' && strnlen(listed, kCharacterNameSize) == name.size() &&
        std::memcmp(listed, name.data(), name.size()) == 0) {
      page.nameIndex = i;
      break;
    }
  }
  return kParseName;
}

}  // namespace script_parse
