// The command reference of docs/authoring.md (built into the linter) as hover texts.
#pragma once
#include <string>

// Markdown for a command (name compared without regard to case): its arguments and what it
// does. Empty for a name the reference lacks.
std::string CommandHover(const std::string& name);
