// Where the story is: the script and line of the statement being run, for the authors' log lines.
#pragma once
#include <string>

class CGameData;

// "main.txt:12": the current script and the first line of the statement the parser took last
// ("main.txt" alone when there is none).
std::string ScriptPlace(const CGameData& data);

// Writes "script main.txt:12: MESSAGE" to the debug log (--log, --verbose).
void LogAtScript(const CGameData& data, const char* format, ...) __attribute__((format(printf, 2, 3)));
