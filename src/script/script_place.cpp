// ScriptPlace and LogAtScript: the script and line of the running statement in log lines.
#include "script/script_place.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "app/error_log.h"
#include "state/game_data.h"

std::string ScriptPlace(const CGameData& data) {
  const SaveImage& s = data.saveImage;
  std::string place(s.scriptName, strnlen(s.scriptName, sizeof s.scriptName));
  const int32_t index = s.pc - 1;  // the parser has moved past the statement it took
  if (index >= 0 && index < data.scriptText.Count()) place += ":" + std::to_string(data.scriptText.At(index).firstLine);
  return place;
}

void LogAtScript(const CGameData& data, const char* format, ...) {
  char message[400];
  va_list args;
  va_start(args, format);
  std::vsnprintf(message, sizeof message, format, args);
  va_end(args);
  Log("script %s: %s", ScriptPlace(data).c_str(), message);
}
