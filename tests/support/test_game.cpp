// The test-game builder: members written to folders, packed with tsumugi-arc, engine runs.
#include "support/test_game.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/png_writer.h"

namespace testsupport {

namespace fs = std::filesystem;

namespace {

// Assembles a small game from members held in memory and runs the engine on it. The Add methods
// only collect bytes by archive and name; Build fills in missing tables, writes the members to
// folders and packs each folder into the game folder. The run methods start the engine on that
// folder, so Build has to succeed first. ReadPng and ReadVariables then turn what a run wrote into
// values a test can compare. Multi-byte numbers in pictures are written low byte first.
void Put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
// The low half goes first, which keeps the whole word little-endian: 0x11223344 becomes 44 33 22
// 11.
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// Default tables: a header line each (the readers skip it where the table has one).
const char* const kDefaultTables[][2] = {
    {"iconlist.csv", "no,name,file\n"},  {"highlight.csv", "\r\n"},     {"name_plate.csv", "name,x,y\n"},
    {"bgm.csv", "no,file,title\n"},      {"scene.csv", "no,file\n"}, {"cg.csv", "no,file\n"},
    {"name.csv", "name,r,g,b\n"},
};

// Archive file names by member folder.
const char* const kArchives[][2] = {
    {"script", "Script.arc"}, {"pict", "Pict.arc"},     {"bgm", "Bgm.arc"},
    {"se", "Se.arc"},         {"voice0", "Voice0.arc"}, {"voice1", "Voice1.arc"},
};

}  // namespace

Colour Picture::At(int x, int y) const {
  // The index may be meaningless for a point outside, but it is used only after the check below.
  // In a picture 4 wide, (1, 2) starts at byte (2 * 4 + 1) * 3 = 27. Points outside read as black.
  size_t i = (static_cast<size_t>(y) * width + x) * 3;
  if (x < 0 || y < 0 || x >= width || y >= height || i + 2 >= rgb.size()) return {};
  return Colour{rgb[i], rgb[i + 1], rgb[i + 2]};
}

// m_dir is declared before m_game, so the temporary folder exists by the time the path is formed
// from it.
TestGame::TestGame() : m_game(m_dir.file("game")) {
  fs::create_directories(m_game);
  m_variables = "name,initial,min,max\n";
}

void TestGame::AddMember(const std::string& archive, const std::string& name, const std::vector<uint8_t>& bytes) {
  // Adding the same name to the same archive again replaces the earlier bytes.
  m_members[archive][name] = bytes;
}

void TestGame::AddScript(const std::string& name, const std::string& utf8Text) {
  // Script lines end in CR LF, as the engine's scripts are written.
  std::string crlf;
  for (size_t i = 0; i < utf8Text.size(); ++i) {
    // A line feed that already follows a carriage return is left alone, so "a\nb\r\n" becomes
    // "a\r\nb\r\n" without a doubled return.
    if (utf8Text[i] == '\n' && (i == 0 || utf8Text[i - 1] != '\r')) crlf += '\r';
    crlf += utf8Text[i];
  }
  AddMember("script", name, Bytes(crlf));
}

void TestGame::AddTable(const std::string& name, const std::string& utf8Text) {
  // Tables share the script archive with the scripts, but their line ends stay as given.
  AddMember("script", name, Bytes(utf8Text));
}

void TestGame::AddVariable(const std::string& name, int initial, int minimum, int maximum) {
  std::ostringstream row;
  row << name << ',' << initial << ',' << minimum << ',' << maximum << '\n';
  m_variables += row.str();
}

void TestGame::AddPicture(const std::string& name, int width, int height, const std::function<Colour(int, int)>& colour,
                          const std::function<uint8_t(int, int)>& alpha) {
  // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16.
  const uint32_t rowBytes = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
  const uint32_t pixelBytes = rowBytes * static_cast<uint32_t>(height);
  const uint32_t alphaBytes = alpha ? static_cast<uint32_t>(width * height) : 0;
  std::vector<uint8_t> b;
  b.push_back('B');
  b.push_back('M');
  // The two headers take 14 + 40 = 54 bytes. A 5 by 2 picture with alpha comes to 54 + 32 + 10 =
  // 96.
  Put32(b, 54 + pixelBytes + alphaBytes);
  Put16(b, alpha ? 1 : 0);  // reserved word 1: an alpha plane follows the pixel rows
  Put16(b, 0);
  Put32(b, 54);
  Put32(b, 40);
  Put32(b, static_cast<uint32_t>(width));
  // A positive height tells BMP readers that the bottom row comes first, which the loops below
  // follow.
  Put32(b, static_cast<uint32_t>(height));
  Put16(b, 1);
  Put16(b, 24);
  Put32(b, 0);
  Put32(b, pixelBytes);
  Put32(b, 2835);
  Put32(b, 2835);
  Put32(b, 0);
  Put32(b, 0);
  for (int y = height - 1; y >= 0; --y) {  // bottom-up rows, B G R
    size_t start = b.size();
    for (int x = 0; x < width; ++x) {
      Colour c = colour(x, y);
      b.push_back(c.b);
      b.push_back(c.g);
      b.push_back(c.r);
    }
    while (b.size() - start < rowBytes) b.push_back(0);
  }
  if (alpha) {
    // The alpha plane is bottom-up too, but has one byte per pixel and no row padding.
    for (int y = height - 1; y >= 0; --y) {
      for (int x = 0; x < width; ++x) b.push_back(alpha(x, y));
    }
  }
  AddMember("pict", name, b);
}

void TestGame::AddSolidPicture(const std::string& name, int width, int height, Colour c) {
  AddPicture(name, width, height, [c](int, int) { return c; });
}

std::string TestGame::Build() {
  auto& script = m_members["script"];
  // A num.csv added by the test takes precedence, and rows from AddVariable are then not used.
  if (!script.count("num.csv")) script["num.csv"] = Bytes(m_variables);
  for (const auto& t : kDefaultTables) {
    if (!script.count(t[0])) script[t[0]] = Bytes(t[1]);
  }
  // The music and sound archives must exist even when the game plays nothing.
  if (m_members["bgm"].empty()) m_members["bgm"]["none.txt"] = Bytes("-");
  // A placeholder member keeps the loop below from skipping the archive. The voice folders get
  // none, so without members they are not packed.
  if (m_members["se"].empty()) m_members["se"]["none.txt"] = Bytes("-");
  const std::string arc = BuiltProgram("tools/arc/tsumugi-arc");
  for (const auto& a : kArchives) {
    auto it = m_members.find(a[0]);
    if (it == m_members.end() || it->second.empty()) continue;
    fs::path folder = fs::path(m_dir.path()) / "src" / a[0];
    fs::create_directories(folder);
    for (const auto& [name, bytes] : it->second) {
      // The stream is local to the loop body, so each file is closed and flushed before the packer
      // reads the folder.
      std::ofstream out(folder / name, std::ios::binary);
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      if (!out) return "cannot write " + name;
    }
    // Member text is still UTF-8 here; the option has the packer convert it.
    ProcessResult r = RunProcess(arc, {"pack", "--from-utf8", m_game + "/" + a[1], folder.string()});
    if (r.exitCode != 0) return std::string("tsumugi-arc failed for ") + a[1] + ": " + r.err;
  }
  return "";
}

namespace {

ProcessResult RunEngine(const std::string& program, const std::vector<std::string>& args, const std::string& game) {
  // The switch goes first and the game folder last, with the test's own arguments between them.
  std::vector<std::string> all{"--headless"};
  all.insert(all.end(), args.begin(), args.end());
  all.push_back(game);
  return RunProcess(BuiltProgram(program), all);
}

}  // namespace

ProcessResult TestGame::Run(const std::vector<std::string>& args) const { return RunEngine("src/tsumugi", args, m_game); }

ProcessResult TestGame::RunDebug(const std::vector<std::string>& args) const {
  return RunEngine("src/tsumugi-debug", args, m_game);
}

// The shell's exit status is 0 only when it finds xvfb-run on the search path.
bool TestGame::CanOpenWindows() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

ProcessResult TestGame::RunInWindow(const std::vector<std::string>& args) const {
  // The X client libraries keep allocations past exit, which a leak checker would blame on the engine.
  std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
  // The child inherits this environment. Options already set are kept in front: "a=1" becomes
  // "a=1:detect_leaks=0".
  setenv("ASAN_OPTIONS", (asan.empty() ? asan : asan + ":").append("detect_leaks=0").c_str(), 1);
  // No shell splits these arguments, so the screen settings must stay one string for -s to pass on
  // to the X server. -a lets xvfb-run look for a free display number.
  std::vector<std::string> all{"-a", "-s", "-screen 0 1024x768x24", BuiltProgram("src/tsumugi")};
  all.insert(all.end(), args.begin(), args.end());
  all.push_back(m_game);
  return RunProcess("/usr/bin/xvfb-run", all, "", 120);
}

bool ReadPng(const std::string& path, Picture& out) {
  int32_t w = 0, h = 0;
  // The pixels are decoded straight into out; width and height are set only on success.
  if (!platform::readPngRgb(path, w, h, out.rgb)) return false;
  out.width = w;
  out.height = h;
  return true;
}

std::map<std::string, int> ReadVariables(const std::string& path) {
  std::map<std::string, int> vars;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    // The split is at the first equals sign, and lines without one are skipped. A value that is
    // not a number reads as 0, and a repeated name keeps its last value.
    size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    vars[line.substr(0, eq)] = std::atoi(line.c_str() + eq + 1);
  }
  return vars;
}

}  // namespace testsupport
