// Script text as the language server sees it: lines, LSP positions (UTF-16 code units) and
// byte offsets, the command or label around a position, and every label and jump of a script.
#pragma once
#include <string>
#include <vector>

struct LspPosition {
  int line = 0;       // from 0
  int character = 0;  // UTF-16 code units from the line's start
};

// The lines of a UTF-8 text (LF, CR LF or CR end a line), without their ends.
std::vector<std::string> SplitLines(const std::string& text);
// Byte offset in a UTF-8 line of a UTF-16 column (clamped to the line), and back.
size_t ByteOfColumn(const std::string& line, int column);
int ColumnOfByte(const std::string& line, size_t byte);

// Where a position is inside a command: its name, the argument it is in (from 0, −1 on the
// name), the arguments typed so far (blanks dropped, as the engine drops them) and the part of
// the current one before the position.
struct CommandContext {
  bool inCommand = false;
  std::string name;
  int argument = -1;
  std::vector<std::string> arguments;
  std::string typed;
};
CommandContext CommandAt(const std::string& line, size_t byte);

// A word of a label (anything up to , < > [ ] or a blank) around a byte of a line: its span.
bool WordAt(const std::string& line, size_t byte, size_t& start, size_t& end);

// The labels and jumps of a script, found outside comments, with their places.
struct LabelPlace {
  std::string label;
  int line;         // from 0
  size_t start, end;  // bytes of the name in that line
};
struct JumpPlace : LabelPlace {
  std::string command;  // Jump, JumpR, If, SltAdd, SltMaskAdd
  std::string file;     // the file argument of Jump and JumpR, else empty
};
struct ScriptOutline {
  std::vector<LabelPlace> labels;
  std::vector<JumpPlace> jumps;
};
ScriptOutline OutlineOf(const std::vector<std::string>& lines);
// The argument index that names a label for a command (0 for Jump, JumpR, If; 1 for SltAdd when
// it has three arguments and SltMaskAdd), or −1.
int LabelArgument(const std::string& command, size_t argumentCount);
