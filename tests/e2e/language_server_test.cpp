// tsumugi-lint --lsp driven by a test client speaking JSON-RPC over its standard input and
// output: diagnostics as the text changes, completion of each kind of name, a label's
// definition and jumps across files, hover texts, a clean shutdown.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/run_process.h"

using json = nlohmann::json;
using testsupport::BuiltProgram;
using testsupport::TempDir;

namespace {

namespace fs = std::filesystem;

void writeAll(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::string uriOf(const std::string& path) { return "file://" + path; }

// The server as a child process with pipes both ways.
class Client {
 public:
  explicit Client(const std::string& root) {
    int toServer[2], fromServer[2];
    if (pipe(toServer) != 0 || pipe(fromServer) != 0) return;
    m_pid = fork();
    if (m_pid == 0) {
      dup2(toServer[0], 0);
      dup2(fromServer[1], 1);
      close(toServer[1]);
      close(fromServer[0]);
      std::string program = BuiltProgram("tools/lint/tsumugi-lint");
      execl(program.c_str(), program.c_str(), "--lsp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(toServer[0]);
    close(fromServer[1]);
    m_out = toServer[1];
    m_in = fromServer[0];
    json init = request("initialize", {{"processId", nullptr}, {"rootUri", uriOf(root)}, {"capabilities", json::object()}});
    capabilities = init["result"]["capabilities"];
    notify("initialized", json::object());
  }
  ~Client() {
    if (m_out >= 0) close(m_out);
    if (m_in >= 0) close(m_in);
    if (m_pid > 0 && !m_reaped) {
      kill(m_pid, SIGKILL);
      waitpid(m_pid, nullptr, 0);
    }
  }

  void notify(const std::string& method, const json& params) {
    write({{"jsonrpc", "2.0"}, {"method", method}, {"params", params}});
  }
  // Sends a request and returns its response; notifications that come first are kept.
  json request(const std::string& method, const json& params) {
    int id = ++m_id;
    write({{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", params}});
    for (;;) {
      json m = read();
      if (m.is_null()) return m;
      if (m.contains("id") && m["id"] == id) return m;
      notifications.push_back(m);
    }
  }
  // The diagnostics last published for a file since the last call. The server answers requests
  // in order, so a request of no method (answered with an error) comes back after every
  // notification its earlier messages caused.
  json diagnosticsOf(const std::string& uri) {
    request("tsumugi/flush", json::object());
    json found;
    for (const json& n : notifications)
      if (n.value("method", "") == "textDocument/publishDiagnostics" && n["params"]["uri"] == uri)
        found = n["params"]["diagnostics"];
    notifications.clear();
    return found;
  }
  int exitCode() {
    int status = 0;
    waitpid(m_pid, &status, 0);
    m_reaped = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  json capabilities;
  std::vector<json> notifications;

 private:
  void write(const json& j) {
    std::string body = j.dump();
    std::string message = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    ASSERT_EQ(::write(m_out, message.data(), message.size()), ssize_t(message.size()));
  }
  json read() {
    std::string header;
    char c;
    while (header.size() < 4 || header.compare(header.size() - 4, 4, "\r\n\r\n") != 0) {
      if (::read(m_in, &c, 1) != 1) return nullptr;
      header += c;
    }
    size_t length = std::stoul(header.substr(header.find(':') + 1));
    std::string body(length, '\0');
    for (size_t got = 0; got < length;) {
      ssize_t n = ::read(m_in, &body[got], length - got);
      if (n <= 0) return nullptr;
      got += size_t(n);
    }
    return json::parse(body);
  }
  pid_t m_pid = -1;
  int m_in = -1, m_out = -1, m_id = 0;
  bool m_reaped = false;
};

std::vector<std::string> labels(const json& completion) {
  std::vector<std::string> out;
  for (const json& item : completion["result"]) out.push_back(item["label"]);
  return out;
}

bool has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

json at(const std::string& uri, int line, int character) {
  return {{"textDocument", {{"uri", uri}}}, {"position", {{"line", line}, {"character", character}}}};
}

// A small source folder: two scripts jumping between each other, num.csv with comments, a
// picture, a sound, a movie.
class LanguageServer : public ::testing::Test {
 protected:
  void SetUp() override {
    root = dir.path();
    writeAll(root + "/script/main.txt",
             "// the start\n"
             "[start]\n"
             "<BgSet bg.bmp>\n"
             "<Jump away,other.txt>\n"
             "<If start,count=1>\n");
    writeAll(root + "/script/other.txt", "[away]\n「あちら」<KW>\n<Jump start,main.txt>\n");
    writeAll(root + "/csv/num.csv", "# the variables\nname,initial,min,max\n# a counter\ncount,0,0,9\n");
    writeAll(root + "/csv/iconlist.csv", "# icons\nno,name,file\n1,ハート,heart.bmp\n");
    writeAll(root + "/Pict/bg.png", "png");
    writeAll(root + "/Se/beep.wav", "wav");
    writeAll(root + "/Movie/op.mpg", "mpg");
    main = uriOf(root + "/script/main.txt");
    other = uriOf(root + "/script/other.txt");
  }
  TempDir dir;
  std::string root, main, other;
};

TEST_F(LanguageServer, DiagnosticsFollowTheTextAsItIsTyped) {
  Client c(root);
  EXPECT_EQ(c.capabilities["textDocumentSync"], 1);
  std::string text = "[start]\n<BgSet missing.bmp>\n<Mov nosuch,1>\n";
  c.notify("textDocument/didOpen", {{"textDocument", {{"uri", main}, {"languageId", "tsumugi"}, {"version", 1}, {"text", text}}}});
  json d = c.diagnosticsOf(main);
  ASSERT_EQ(d.size(), 2u) << d.dump(1);
  std::map<int, std::string> byLine;
  for (const json& x : d) byLine[x["range"]["start"]["line"]] = x["message"];
  EXPECT_NE(byLine[1].find("missing.bmp"), std::string::npos) << d.dump(1);
  EXPECT_NE(byLine[2].find("nosuch"), std::string::npos) << d.dump(1);
  // A variable of num.csv counts; the picture named as the build names it counts.
  c.notify("textDocument/didChange", {{"textDocument", {{"uri", main}, {"version", 2}}},
                                      {"contentChanges", {{{"text", "[start]\n<BgSet bg.bmp>\n<Mov count,1>\n"}}}}});
  EXPECT_EQ(c.diagnosticsOf(main), json::array());
  // A character Shift-JIS lacks is a finding on its line before anything is linted.
  c.notify("textDocument/didChange", {{"textDocument", {{"uri", main}, {"version", 3}}},
                                      {"contentChanges", {{{"text", "[start]\n\xF0\x9F\x98\x80<KW>\n"}}}}});
  d = c.diagnosticsOf(main);
  ASSERT_EQ(d.size(), 1u) << d.dump(1);
  EXPECT_EQ(d[0]["range"]["start"]["line"], 1);
}

TEST_F(LanguageServer, CompletesCommandsTransitionsLabelsVariablesPicturesAndSounds) {
  Client c(root);
  std::string text = "<\n<UpDate \n<BgSet \n<Jump \n<Mov \n<SndPlay \n<SndPlay se01,\n<MoviePlay \n<Jump start,\nあ{\n";
  c.notify("textDocument/didOpen", {{"textDocument", {{"uri", main}, {"languageId", "tsumugi"}, {"version", 1}, {"text", text}}}});
  auto commands = labels(c.request("textDocument/completion", at(main, 0, 1)));
  EXPECT_TRUE(has(commands, "BgSet") && has(commands, "SndPlay") && has(commands, "/WinFontColor")) << commands.size();
  auto transitions = labels(c.request("textDocument/completion", at(main, 1, 8)));
  EXPECT_TRUE(has(transitions, "Cross") && has(transitions, "Normal") && has(transitions, "ImageCross2"));
  EXPECT_EQ(labels(c.request("textDocument/completion", at(main, 2, 7))), std::vector<std::string>{"bg.bmp"});
  // Labels of the file being edited: its text has none now, so none; the other file's after its name.
  auto jumpLabels = labels(c.request("textDocument/completion", at(main, 3, 6)));
  EXPECT_TRUE(jumpLabels.empty());
  EXPECT_EQ(labels(c.request("textDocument/completion", at(main, 4, 5))), std::vector<std::string>{"count"});
  auto channels = labels(c.request("textDocument/completion", at(main, 5, 9)));
  EXPECT_TRUE(has(channels, "bgm01") && has(channels, "voice03"));
  auto sounds = labels(c.request("textDocument/completion", at(main, 6, 14)));
  EXPECT_TRUE(has(sounds, "beep.ogg") && has(sounds, "BUF"));
  EXPECT_EQ(labels(c.request("textDocument/completion", at(main, 7, 11))), std::vector<std::string>{"op.mpg"});
  auto scripts = labels(c.request("textDocument/completion", at(main, 8, 12)));
  EXPECT_TRUE(has(scripts, "main.txt") && has(scripts, "other.txt"));
  // An inline icon after "{" (the line's "あ" is one UTF-16 unit).
  EXPECT_EQ(labels(c.request("textDocument/completion", at(main, 9, 2))), std::vector<std::string>{"ハート"});
  // Outside a command nothing is offered.
  EXPECT_TRUE(c.request("textDocument/completion", at(main, 8, 0))["result"].empty());
}

TEST_F(LanguageServer, LabelsHaveTheirDefinitionAndTheirJumpsAcrossFiles) {
  Client c(root);
  // From the jump in main.txt line 3 (<Jump away,other.txt>) to [away] in other.txt.
  json d = c.request("textDocument/definition", at(main, 3, 7))["result"];
  EXPECT_EQ(d["uri"], other);
  EXPECT_EQ(d["range"]["start"]["line"], 0);
  EXPECT_EQ(d["range"]["start"]["character"], 1);
  // [start] of main.txt: jumped to from main.txt's If and other.txt's Jump.
  json refs = c.request("textDocument/references",
                        {{"textDocument", {{"uri", main}}}, {"position", {{"line", 1}, {"character", 3}}},
                         {"context", {{"includeDeclaration", true}}}})["result"];
  std::set<std::pair<std::string, int>> places;
  for (const json& r : refs) places.insert({r["uri"].get<std::string>(), r["range"]["start"]["line"].get<int>()});
  EXPECT_EQ(places, (std::set<std::pair<std::string, int>>{{main, 1}, {main, 4}, {other, 2}})) << refs.dump(1);
  // The definition of a label written in the same file's If.
  EXPECT_EQ(c.request("textDocument/definition", at(main, 4, 5))["result"]["range"]["start"]["line"], 1);
}

TEST_F(LanguageServer, HoverShowsTheCommandReferenceAndShutdownEndsCleanly) {
  Client c(root);
  json h = c.request("textDocument/hover", at(main, 2, 3))["result"];
  std::string text = h["contents"]["value"];
  EXPECT_NE(text.find("`BgSet` picture"), std::string::npos) << text;
  EXPECT_NE(text.find("background"), std::string::npos) << text;
  EXPECT_TRUE(c.request("textDocument/hover", at(main, 0, 3))["result"].is_null());
  EXPECT_TRUE(c.request("shutdown", json::object())["result"].is_null());
  c.notify("exit", json::object());
  EXPECT_EQ(c.exitCode(), 0);
}

// A new game's source folder is clean through the server as through the build: every script and
// table gets an empty list.
TEST(LanguageServerOnANewGame, PublishesNoFindingsForAnyFile) {
  const std::string program = BuiltProgram("tools/new/tsumugi-new");
  if (!fs::exists(program)) GTEST_SKIP() << "tsumugi-new is built with the demo";
  TempDir dir;
  ASSERT_EQ(testsupport::RunProcess(program, {dir.file("src")}).exitCode, 0);
  Client c(dir.file("src"));
  std::string main = dir.file("src/script/main.txt");
  std::ifstream in(main);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  c.notify("textDocument/didOpen", {{"textDocument", {{"uri", uriOf(main)}, {"languageId", "tsumugi"}, {"version", 1}, {"text", text}}}});
  c.request("tsumugi/flush", json::object());
  int files = 0;
  for (const json& n : c.notifications) {
    if (n.value("method", "") != "textDocument/publishDiagnostics") continue;
    ++files;
    EXPECT_TRUE(n["params"]["diagnostics"].empty()) << n.dump(1);
  }
  EXPECT_EQ(files, 11) << "three scripts and eight tables";
}

}  // namespace
