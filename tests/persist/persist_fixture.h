// Test helpers for the persistence part: game data on a small script archive, the save files in
// a temporary folder, and message boxes answered and recorded.
#pragma once
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "graphics/picture_table.h"
#include "persist/read_flags.h"
#include "persist/save_files.h"
#include "platform/file_system.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "resources/archive.h"
#include "script/script_fixture.h"

namespace persist_test {

using script_test::cp932;
namespace fs = std::filesystem;

// Message boxes: every one recorded as "caption: text" (UTF-8), answered from a queue (then by
// the default button).
struct Messages {
  std::vector<std::string> shown;
  std::deque<int32_t> answers;
  MessageBoxFunction Function() {
    return [this](const std::string& text, const std::string& caption, uint32_t flags) {
      shown.push_back(platform::cp932ToUtf8(caption) + ": " + platform::cp932ToUtf8(text));
      if (!answers.empty()) {
        int32_t a = answers.front();
        answers.pop_front();
        return a;
      }
      return (flags & 0x0F) == platform::MB_OKCANCEL && (flags & platform::MB_DEFBUTTON2) ? platform::IDCANCEL
                                                                                          : platform::IDOK;
    };
  }
};

// Game data whose Script archive holds the given members, with save files in a temporary folder.
struct SaveWorld {
  script_test::TempFolder folder;
  CArchive archive;
  script_test::Engine engine;
  PictureTable pictures;
  ReadFlagTable readFlags;
  CSaveFiles files;
  Messages messages;

  explicit SaveWorld(const std::vector<script_test::Variable>& vars,
                     const std::vector<std::pair<std::string, std::string>>& members = {
                         {"main.txt", "<KW>\r\nあ<KW>\r\n#\r\n"}, {"other.txt", "い<KW>\r\n#\r\n"}},
                     const std::string& key = "TESTKEY8")
      : engine(vars) {
    archive.SetKey("");
    archive.Open(script_test::WriteArchive(folder.path() / "Script.arc", members));
    engine.data->scriptArchive = &archive;
    readFlags.Configure(&archive, folder.path() / "sys" / "kidoku.dat", "RFKY", false);
    readFlags.SetMessageBox(messages.Function());
    SaveFileServices s;
    s.data = engine.data.get();
    s.pictures = &pictures;
    s.readFlags = &readFlags;
    s.folder = folder.path() / "save";
    s.key = key;
    s.messageBox = messages.Function();
    files.SetServices(std::move(s));
  }
  CGameData& data() { return *engine.data; }
  int32_t Load(const char* script) { return LoadScript(data(), script); }
  // Writes slot n with a header made now.
  WriteResult Save(int32_t slot) {
    std::tm when{};
    when.tm_year = 2004 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 4;
    when.tm_hour = 9;
    when.tm_min = 5;
    files.FillHeaderForSave(when);
    files.Header(slot) = files.HeaderBuffer().header;
    return files.WriteSave(slot);
  }
  std::vector<uint8_t> FileBytes(int32_t slot) {
    std::vector<uint8_t> bytes;
    platform::readFile(files.SavePath(slot), bytes);
    return bytes;
  }
};

}  // namespace persist_test
