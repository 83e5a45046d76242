// The message boxes of the save files, the save list and the read-text flags: shown through a
// function the owner can replace (tests answer and record them), platform::MessageBox otherwise.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

// Text and caption in CP932; returns IDOK or IDCANCEL.
using MessageBoxFunction = std::function<int32_t(const std::string& text, const std::string& caption, uint32_t flags)>;

// Converts the UTF-8 text and caption to CP932 and shows them through `show` (or the platform's
// message box when it is empty).
int32_t ShowPersistMessage(const MessageBoxFunction& show, const char* utf8Text, const std::string& utf8Caption,
                           uint32_t flags);

namespace platform {
enum class WriteFault;
}

// A file of the game's persistent data that could not be written, in one "ERROR" box: the
// file, why, and what to do (free space, or the folder's permissions).
void ReportWriteFailure(const MessageBoxFunction& show, const std::filesystem::path& file, platform::WriteFault fault);
