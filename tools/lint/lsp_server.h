// tsumugi-lint --lsp: a Language Server Protocol server over standard input and output for the
// scripts and tables of a source folder (diagnostics, completion, definitions, references, hover).
#pragma once
#include <string>

// Serves until "exit" or the end of the input. `root` is the source folder when given; else the
// client's rootUri, else the folder above an opened file's script/. The exit code: 0 after
// "shutdown", 1 otherwise.
int RunLanguageServer(int in, int out, const std::string& root);
