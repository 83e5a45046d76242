// A small game for the fuzz targets that run the whole engine in process: the six archives
// built here (a title, a story of two pages with a picture, a choice and a sound-free window),
// and headless runs of the application on it — as `tsumugi --headless` runs, without a process.
#pragma once
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "../persist/fuzz_folder.h"
#include "game/game_app.h"
#include "platform/file_system.h"
#include "platform/platform.h"
#include "platform/sound_device.h"
#include "resources/archive_writer.h"

namespace fuzz_game {

inline std::vector<uint8_t> Text(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// A 24-bit BMP of one colour.
inline std::vector<uint8_t> SolidBmp(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
  const uint32_t row = (static_cast<uint32_t>(width) * 3 + 3) & ~3u, pixels = row * static_cast<uint32_t>(height);
  std::vector<uint8_t> out;
  auto put = [&](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  out.push_back('B');
  out.push_back('M');
  put(54 + pixels, 4);
  put(0, 4);
  put(54, 4);
  put(40, 4);
  put(static_cast<uint32_t>(width), 4);
  put(static_cast<uint32_t>(height), 4);
  put(1, 2);
  put(24, 2);
  put(0, 4);
  put(pixels, 4);
  put(2835, 4);
  put(2835, 4);
  put(0, 4);
  put(0, 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      out.push_back(b);
      out.push_back(g);
      out.push_back(r);
    }
    for (uint32_t p = static_cast<uint32_t>(width) * 3; p < row; ++p) out.push_back(0);
  }
  return out;
}

// Script lines end in CR LF; the text is CP932 (ASCII and kana written as bytes here).
inline std::string Lines(std::initializer_list<const char*> lines) {
  std::string s;
  for (const char* l : lines) s += std::string(l) + "\r\n";
  return s;
}

class Game {
 public:
  explicit Game(const char* name) : m_folder(FuzzFolder(name) / "game") {
    namespace fs = std::filesystem;
    fs::create_directories(m_folder);
    const std::string page = "\x82\xA0\x82\xA2\x82\xA4";  // あいう
    const std::string main = Lines({"<WinImage win.bmp>", "<BgSet bg.bmp>", "<UpDate Normal>", "<Mov G_seen,1>",
                                    "<Mov n,1>", (page + "<KW>").c_str(), "<ChrSet 1,ch.bmp,100,50>",
                                    "<UpDate Normal>", "<Mov n,2>", (page + page + "<KW>").c_str(), "#"});
    Pack("Script.arc", {{"main.txt", Text(main)},
                        {"num.csv", Text("name,initial,min,max\r\nn,0,0,100\r\nG_seen,0,0,1\r\n")},
                        {"name.csv", Text("name,r,g,b\r\n")},
                        {"iconlist.csv", Text("no,name,file\r\n")},
                        {"highlight.csv", Text("\r\n")},
                        {"name_plate.csv", Text("name,x,y\r\n")},
                        {"bgm.csv", Text("no,file,title\r\n")},
                        {"scene.csv", Text("no,file\r\n")},
                        {"cg.csv", Text("no,file\r\n")}});
    Pack("Pict.arc", {{"bg.bmp", SolidBmp(800, 600, 20, 40, 160)},
                      {"win.bmp", SolidBmp(800, 150, 40, 40, 40)},
                      {"ch.bmp", SolidBmp(64, 96, 200, 60, 60)}});
    Pack("Bgm.arc", {{"none.txt", Text("-")}});
    Pack("Se.arc", {{"none.txt", Text("-")}});
    fs::create_directories(m_folder / "sys");
    fs::create_directories(m_folder / "save");
    platform::setSoundOutputOptions({platform::SoundOutputKind::Clocked, {}});
  }

  const std::filesystem::path& Folder() const { return m_folder; }
  void Write(const std::string& relative, const uint8_t* bytes, size_t size) const {
    platform::writeFile(m_folder / relative, bytes, size);
  }

  // One headless run of `frames` frames: the title when `start` is empty, else the story from
  // there; `autoplay` clicks through the pages; `input` is the input script (its events as
  // --input takes them).
  void Run(int64_t frames, const std::string& start, bool autoplay, const std::string& input = {}) const {
    platform::PlatformOptions po;
    po.headless = true;
    if (!input.empty()) {
      Write("input.txt", reinterpret_cast<const uint8_t*>(input.data()), input.size());
      po.inputScript = (m_folder / "input.txt").string();
    }
    platform::Init(po);
    // The engine runs in its game folder, as main() puts it there; the fuzzer's own paths are
    // relative to where it was started.
    std::error_code ec;
    const std::filesystem::path started = std::filesystem::current_path(ec);
    std::filesystem::current_path(m_folder, ec);
    CommandLine cl;
    cl.headless = true;
    cl.frames = frames;
    cl.gameDir = m_folder;
    cl.start = start;
    cl.autoplay = autoplay;
    SetCommandLine(cl);
    {
      CGameApp app;
      app.SetInstallPath(m_folder / "");
      app.Init(800, 600, 2048, 0);
    }
    platform::Shutdown();
    std::filesystem::current_path(started, ec);
    // Damaged files kept aside would pile up over a fuzzing run.
    for (const auto& e : std::filesystem::directory_iterator(m_folder / "sys", ec)) {
      if (e.path().filename().string().find(".damaged-") != std::string::npos) std::filesystem::remove(e.path(), ec);
    }
  }

 private:
  void Pack(const char* name, const std::vector<ArchiveInput>& members) const {
    std::vector<uint8_t> out;
    BuildArchive(members, false, "TSMG", out);
    platform::writeFile(m_folder / name, out.data(), out.size());
  }

  std::filesystem::path m_folder;
};

}  // namespace fuzz_game
