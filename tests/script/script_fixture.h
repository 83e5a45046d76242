// Test helpers for the script engine: a recording host, in-memory scripts, archives in a temporary folder.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/text_codec.h"
#include "resources/archive.h"
#include "resources/archive_writer.h"
#include "state/game_data.h"
#include "script/interpreter.h"
#include "state/reset_script_state.h"

namespace script_test {

namespace fs = std::filesystem;

// UTF-8 source text → CP932 bytes (tests are written in UTF-8).
inline std::string cp932(const std::string& utf8) {
  std::string out;
  platform::utf8ToCp932(utf8, out);
  return out;
}

// Records what the parser asks of the engine side.
class RecordingHost : public ScriptHost {
 public:
  std::vector<std::pair<int32_t, std::string>> appended;  // window, CP932 text
  std::vector<std::string> errors;                        // CP932
  std::vector<std::string> soundCalls;
  std::vector<int32_t> positions;
  std::vector<std::string> loaded;
  int32_t backlogCalls = 0;
  int32_t lastDepth = -1;
  bool skipping = false;
  int32_t nextPageRead = 0;

  int32_t AppendText(CGameData& data, int32_t window, const char* text) override {
    appended.emplace_back(window, text);
    // Enough of the message window for the parser's bookkeeping: one cell per character.
    WindowText& page = data.saveImage.windows[window];
    for (size_t i = 0; text[i] != '\0';) {
      i += platform::isLeadByte(static_cast<unsigned char>(text[i])) && text[i + 1] ? 2 : 1;
      ++page.cellCount;
    }
    return 0;
  }
  void AddToBacklog(CGameData&, int32_t) override { ++backlogCalls; }
  void OnScriptLoaded(CGameData&, const char* name) override { loaded.emplace_back(name); }
  void OnPositionChanged(CGameData&, int32_t pc) override { positions.push_back(pc); }
  int32_t TestAndMarkPageRead(CGameData&) override { return nextPageRead; }
  bool IsSkipping(CGameData&) override { return skipping; }
  void StopChannel(CGameData&, int32_t ch) override { soundCalls.push_back("stop " + std::to_string(ch)); }
  void LoadByName(CGameData&, int32_t ch, const char* f) override { soundCalls.push_back("load " + std::to_string(ch) + " " + f); }
  void PlayLoaded(CGameData&, int32_t ch, bool loop) override {
    soundCalls.push_back("playloaded " + std::to_string(ch) + (loop ? " loop" : ""));
  }
  void PlayByName(CGameData&, int32_t ch, const char* f, bool loop) override {
    soundCalls.push_back("play " + std::to_string(ch) + " " + f + (loop ? " loop" : ""));
  }
  void FadeInPlay(CGameData&, int32_t ch, const char* f, bool loop, int32_t ms) override {
    soundCalls.push_back("fadein " + std::to_string(ch) + " " + f + (loop ? " loop " : " ") + std::to_string(ms));
  }
  void FadeOutStop(CGameData&, int32_t ch, int32_t ms) override {
    soundCalls.push_back("fadeout " + std::to_string(ch) + " " + std::to_string(ms));
  }
  void ApplyChannelVolume(CGameData&, int32_t ch) override { soundCalls.push_back("volume " + std::to_string(ch)); }
  void OnCallStackDepth(CGameData&, int32_t depth) override { lastDepth = depth; }
  void ShowError(CGameData&, const char* text, bool) override { errors.emplace_back(text); }
};

struct Variable {
  const char* name;
  int32_t initial, minimum, maximum;
};

// Game data with the given variables and a recording host.
struct Engine {
  std::unique_ptr<CGameData> data = std::make_unique<CGameData>();
  RecordingHost host;

  explicit Engine(const std::vector<Variable>& vars = {}) {
    data->SetHost(&host);
    for (const Variable& v : vars) data->variables.Define(v.name, v.initial, v.minimum, v.maximum);
  }
  // Puts a UTF-8 script in place as if loaded from "test.txt".
  void Script(const std::string& utf8) {
    std::string bytes = cp932(utf8);
    data->scriptBuffer.assign(bytes.begin(), bytes.end());
    data->scriptBuffer.push_back(0);
    PreScan(data->scriptText, bytes);
    std::snprintf(data->saveImage.scriptName, sizeof(data->saveImage.scriptName), "test.txt");
    data->saveImage.pc = 0;
  }
  ParseClass Step() { return ParseStatement(*data); }
  // Parses until the story ends (class 20) or `limit` statements; the classes seen.
  std::vector<int32_t> Run(int limit = 1000) {
    std::vector<int32_t> classes;
    for (int i = 0; i < limit; ++i) {
      ParseClass c = Step();
      classes.push_back(c);
      if (c == kParseEnd) break;
    }
    return classes;
  }
  int32_t Var(const char* name) const { return data->variables.Get(name); }
};

class TempFolder {
 public:
  TempFolder() {
    static int serial = 0;
    m_path = fs::temp_directory_path() / ("tsumugi-script-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    fs::create_directories(m_path);
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(m_path, ec);
  }
  const fs::path& path() const { return m_path; }

 private:
  fs::path m_path;
};

// Writes an archive of UTF-8 named members with UTF-8 text converted to CP932.
inline std::string WriteArchive(const fs::path& path, const std::vector<std::pair<std::string, std::string>>& members,
                                const std::string& key = "") {
  std::vector<ArchiveInput> inputs;
  for (const auto& [name, text] : members) {
    std::string bytes = cp932(text);
    inputs.push_back({cp932(name), std::vector<uint8_t>(bytes.begin(), bytes.end())});
  }
  std::vector<uint8_t> out;
  if (!BuildArchive(inputs, false, key, out)) return "";
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  return path.string();
}

}  // namespace script_test
