// Texts of a source folder as the engine reads them: UTF-8 to CP932, every line ending in CR LF,
// and the tables' comment lines taken out.
#pragma once
#include <string>
#include <vector>

// A script: a UTF-8 byte-order mark dropped, LF, CR LF and lone CR all become CR LF, the text
// converted to CP932. False with "line N: why" in `error` when a line is not UTF-8 or holds a
// character CP932 lacks.
bool ScriptFromUtf8(const std::string& utf8, std::string& cp932, std::string* error);
// A table: as a script, and lines that are empty, blank or start with '#' are left out (the
// engine's tables know no comments). `sourceLines[i]` is the source line of the output's line
// i + 1, so findings about the built table can point at the source.
bool TableFromUtf8(const std::string& utf8, std::string& cp932, std::vector<int>& sourceLines, std::string* error);
