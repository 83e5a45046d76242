// The language server: requests dispatched to the workspace and the text scanner.
#include "lsp_server.h"

#include <strings.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "lsp_docs.h"
#include "lsp_text.h"
#include "lsp_transport.h"
#include "lsp_workspace.h"
#include "script/command_table.h"
#include "script/transition_names.h"
#include "resources/source_files.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// Completion item kinds of the protocol.
constexpr int kKindVariable = 6, kKindFile = 17, kKindReference = 18, kKindEnumMember = 20,
              kKindKeyword = 14;

// Command names match without regard to case, as they do in CommandHover and LabelArgument, so
// completion treats "jump" and "Jump" alike.
bool is(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

bool isAny(const std::string& a, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (is(a, n)) return true;
  return false;
}

const char* const kChannels[] = {"bgm01", "bgm02", "se01", "se02", "se03", "voice01", "voice02", "voice03"};

// Run handles one message at a time. Requests go to request, whose return value becomes the
// answer; notifications go to notify, which updates the workspace texts and publishes diagnostics.
// The transport is held by reference and must outlive the server.
class Server {
 public:
  Server(LspTransport& io, const std::string& root) : m_io(io) {
    // A root given here takes precedence: initialize and didOpen set one only while the workspace
    // has none.
    if (!root.empty()) m_workspace.SetRoot(fs::absolute(root).lexically_normal());
  }

  // Ends with the exit code: on "exit" it depends on an earlier shutdown, while input that simply
  // stops gives 1.
  int Run() {
    while (auto body = m_io.Read()) {
      // The false turns exceptions off: bad JSON comes back as a discarded value, which the next
      // line tests, along with valid JSON that is not an object.
      json message = json::parse(*body, nullptr, false);
      if (message.is_discarded() || !message.is_object()) {
        // The id is null because none could be read from the message; -32700 is the JSON-RPC code
        // for a parse error.
        send({{"jsonrpc", "2.0"}, {"id", nullptr}, {"error", {{"code", -32700}, {"message", "parse error"}}}});
        continue;
      }
      std::string method = message.value("method", "");
      json params = message.contains("params") ? message["params"] : json::object();
      // "exit" is a notification and has no id, so it must be caught before the branch that hands
      // such messages to notify.
      if (method == "exit") return m_shutdown ? 0 : 1;
      // The id is what separates a request, which must be answered, from a notification, which
      // must not be.
      if (!message.contains("id")) {
        try {
          notify(method, params);
        } catch (const std::exception&) {
          // A malformed notification is dropped: the protocol has no way to answer it.
        }
        continue;
      }
      json id = message["id"];
      json result;
      try {
        result = request(method, params);
      } catch (const std::exception& e) {
        // A handler that misses a field throws from at() or a conversion. The client is waiting
        // for this id, so the exception becomes an "invalid params" answer and the loop goes on.
        send({{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", -32602}, {"message", e.what()}}}});
        continue;
      }
      // A discarded value is the mark for an unknown method. Null cannot serve, since it is a
      // proper result: shutdown returns it, and so do definition and hover when they find nothing.
      if (result.is_discarded()) {
        send({{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", -32601}, {"message", "no such method: " + method}}}});
        continue;
      }
      send({{"jsonrpc", "2.0"}, {"id", id}, {"result", result}});
    }
    return 1;
  }

 private:
  // Texts from scripts can reach the output, and dump would throw on invalid UTF-8; the replace
  // handler substitutes such bytes instead. -1 keeps the message on one line.
  void send(const json& j) { m_io.Write(j.dump(-1, ' ', false, json::error_handler_t::replace)); }

  json request(const std::string& method, const json& p) {
    if (method == "initialize") {
      if (m_workspace.Root().empty()) {
        if (p.contains("rootUri") && p["rootUri"].is_string()) m_workspace.SetRoot(PathOfUri(p["rootUri"]));
        else if (p.contains("rootPath") && p["rootPath"].is_string()) m_workspace.SetRoot(p["rootPath"].get<std::string>());
      }
      // A textDocumentSync of 1 asks the client for the full text on each change. notify depends
      // on that, as it skips changes that carry a range; announcing 2 would need code to apply
      // partial edits.
      return {{"capabilities",
               {{"textDocumentSync", 1},
                {"completionProvider", {{"triggerCharacters", {"<", ",", " ", "{"}}}},
                {"definitionProvider", true},
                {"referencesProvider", true},
                {"hoverProvider", true}}},
              {"serverInfo", {{"name", "tsumugi-lint"}}}};
    }
    if (method == "shutdown") {
      // Sets the flag and nothing more: the loop keeps serving until "exit", which reads it for
      // the exit code.
      m_shutdown = true;
      return nullptr;
    }
    if (method == "textDocument/completion") return completion(p);
    if (method == "textDocument/definition") return definition(p);
    if (method == "textDocument/references") return references(p);
    if (method == "textDocument/hover") return hover(p);
    return json(json::value_t::discarded);
  }

  void notify(const std::string& method, const json& p) {
    if (method == "textDocument/didOpen") {
      const json& doc = p.at("textDocument");
      fs::path path = PathOfUri(doc.at("uri"));
      // The last resort for the root, when neither the command line nor initialize supplied one:
      // it is derived from the opened file's path.
      if (m_workspace.Root().empty()) m_workspace.SetRoot(SourceRootOf(path));
      m_workspace.SetText(path, doc.at("text"));
      publish();
    } else if (method == "textDocument/didChange") {
      fs::path path = PathOfUri(p.at("textDocument").at("uri"));
      // Changes are applied in order, so with several full texts in one message the last one
      // stands.
      for (const json& change : p.at("contentChanges"))
        if (change.contains("text") && !change.contains("range")) m_workspace.SetText(path, change["text"]);
      publish();
    } else if (method == "textDocument/didSave") {
      publish();
    } else if (method == "textDocument/didClose") {
      m_workspace.Close(PathOfUri(p.at("textDocument").at("uri")));
      publish();
    }
  }

  // Diagnostics for every script and table of the folder (an empty list clears a file's).
  void publish() {
    for (auto& [path, findings] : m_workspace.Lint()) {
      json list = json::array();
      std::vector<std::string> lines = SplitLines(m_workspace.TextOf(path));
      for (const LspFinding& f : findings) {
        int line = std::max(0, f.line - 1);
        // The range covers the whole line, measured in protocol columns rather than bytes. A line
        // past the end of the text gets width 0.
        int width = size_t(line) < lines.size() ? ColumnOfByte(lines[size_t(line)], lines[size_t(line)].size()) : 0;
        list.push_back({{"range", {{"start", {{"line", line}, {"character", 0}}}, {"end", {{"line", line}, {"character", width}}}}},
                        {"severity", 1},
                        {"source", "tsumugi-lint"},
                        {"message", f.message}});
      }
      send({{"jsonrpc", "2.0"},
            {"method", "textDocument/publishDiagnostics"},
            {"params", {{"uri", UriOfPath(path)}, {"diagnostics", list}}}});
    }
  }

  // The line of the request's position and the byte offset in it.
  struct At {
    fs::path path;
    std::vector<std::string> lines;
    int line = 0;
    size_t byte = 0;
    // A position may lie past the last line, for instance when the client's text is ahead. The
    // static empty string gives such a position something to refer to, and a negative line turns
    // into a huge index and ends there too.
    const std::string& text() const {
      static const std::string empty;
      return size_t(line) < lines.size() ? lines[size_t(line)] : empty;
    }
  };
  // The order matters: the byte offset is worked out on a.text(), which needs lines and line to be
  // set. Missing fields throw, and Run answers with an error.
  At at(const json& p) {
    At a;
    a.path = PathOfUri(p.at("textDocument").at("uri"));
    a.lines = SplitLines(m_workspace.TextOf(a.path));
    a.line = p.at("position").at("line");
    a.byte = ByteOfColumn(a.text(), p.at("position").at("character"));
    return a;
  }

  // Finds where the cursor stands with CommandAt, then offers one kind of name: icons outside a
  // command, command names while the name is being typed, and otherwise whatever the command and
  // argument number call for.
  json completion(const json& p) {
    At a = at(p);
    CommandContext c = CommandAt(a.text(), a.byte);
    json items = json::array();
    auto add = [&](const std::string& label, int kind, const std::string& detail = "") {
      json item = {{"label", label}, {"kind", kind}};
      if (!detail.empty()) item["detail"] = detail;
      items.push_back(item);
    };
    if (!c.inCommand) {
      // An inline icon: {name} in a text.
      const std::string& l = a.text();
      // Looks for the nearest "{" left of the cursor and requires that no "}" closes it before the
      // cursor. In "{ab" at byte 3 none is found and npos passes the test; in "{a} x" at byte 5
      // the "}" at 2 fails it.
      size_t open = l.rfind('{', a.byte == 0 ? std::string::npos : a.byte - 1);
      if (a.byte > 0 && open != std::string::npos && l.find('}', open) >= a.byte)
        for (const std::string& icon : m_workspace.Icons()) add(icon, kKindEnumMember, "icon of iconlist.csv");
      return items;
    }
    if (c.argument < 0) {
      int32_t count = 0;
      const CommandInfo* table = CommandTable(&count);
      for (int32_t i = 0; i < count; ++i) {
        std::string hover = CommandHover(table[i].name);
        // The first line of the hover text, the name with its arguments, serves as the detail. A
        // command the guide lacks gives an empty string, and add then leaves the detail out.
        add(table[i].name, kKindKeyword, hover.substr(0, hover.find('\n')));
      }
      return items;
    }
    const std::string& n = c.name;
    const int arg = c.argument;
    auto pictures = [&] {
      for (const std::string& s : m_workspace.Pictures()) add(s, kKindFile);
    };
    auto variables = [&] {
      for (const std::string& s : m_workspace.Variables()) add(s, kKindVariable);
    };
    // Each label is offered once, however often the file repeats it; definition goes to the first
    // one in any case.
    auto labels = [&](const fs::path& file) {
      std::set<std::string> seen;
      for (const LabelPlace& l : OutlineOf(SplitLines(m_workspace.TextOf(file))).labels)
        if (seen.insert(l.label).second) add(l.label, kKindReference, file.filename().string());
    };
    if (is(n, "UpDate") && arg == 0) {
      add("Normal", kKindEnumMember, "a cut");
      for (const char* t : TransitionNames()) add(t, kKindEnumMember, "transition");
    } else if (is(n, "Effect") && arg == 0) {
      for (const char* t : EffectNames()) add(t, kKindEnumMember, "effect");
    } else if ((is(n, "BgSet") && arg == 0) || (is(n, "ChrSet") && arg == 1) || (is(n, "WinImage") && arg == 0) ||
               (is(n, "SltMaskSet") && arg == 0) || (is(n, "WeatherMask") && arg == 0) ||
               (is(n, "KurueEffect") && arg == 1) || (is(n, "Snow") && arg == 1) || (is(n, "UpDate") && arg >= 1)) {
      pictures();
    } else if (isAny(n, {"SndPlay", "SndLoad", "SndStop"}) && arg == 0) {
      for (const char* ch : kChannels) add(ch, kKindEnumMember, "sound channel");
    } else if (isAny(n, {"SndPlay", "SndLoad"}) && arg == 1) {
      for (const std::string& s : m_workspace.Sounds()) add(s, kKindFile);
      if (is(n, "SndPlay")) add("BUF", kKindKeyword, "the sound SndLoad loaded");
    } else if (is(n, "MoviePlay") && arg == 0) {
      for (const std::string& s : m_workspace.Movies()) add(s, kKindFile);
    } else if (isAny(n, {"Jump", "JumpR"}) && arg == 1) {
      for (const std::string& s : m_workspace.Scripts()) add(s, kKindFile);
    } else if (LabelArgument(n, size_t(arg) + 2) == arg) {
      // Labels come from the open file: a jump's script argument follows its label, and CommandAt
      // reads no further than the cursor.
      labels(a.path);
    } else {
      // Whatever has no rule of its own gets the variables, so a new command with another kind of
      // argument needs a branch above.
      variables();
    }
    return items;
  }

  // The label at a position and the file it lives in: a [label] itself, or a jump's argument.
  bool labelAt(const At& a, std::string& label, fs::path& file) {
    size_t start, end;
    if (!WordAt(a.text(), a.byte, start, end)) return false;
    label = a.text().substr(start, end - start);
    file = a.path;
    ScriptOutline outline = OutlineOf(a.lines);
    for (const LabelPlace& l : outline.labels)
      if (l.line == a.line && l.start <= a.byte && a.byte <= l.end) return true;
    for (const JumpPlace& j : outline.jumps)
      if (j.line == a.line && j.start <= a.byte && a.byte <= j.end) {
        label = j.label;
        if (!j.file.empty()) file = m_workspace.ScriptFile(j.file);
        // A jump into a script the workspace does not find has an empty path; there is nothing to
        // look up, so it counts as no label.
        return !file.empty();
      }
    return false;
  }

  // line is used as an index without a test, so it must come from an outline of these same lines.
  // The byte offsets are turned into protocol columns here.
  static json location(const fs::path& file, const std::vector<std::string>& lines, int line, size_t start, size_t end) {
    const std::string& l = lines[size_t(line)];
    return {{"uri", UriOfPath(file)},
            {"range", {{"start", {{"line", line}, {"character", ColumnOfByte(l, start)}}},
                       {"end", {{"line", line}, {"character", ColumnOfByte(l, end)}}}}}};
  }

  json definition(const json& p) {
    At a = at(p);
    std::string label;
    fs::path file;
    if (!labelAt(a, label, file)) return nullptr;
    std::vector<std::string> lines = SplitLines(m_workspace.TextOf(file));
    for (const LabelPlace& l : OutlineOf(lines).labels)
      if (l.label == label) return location(file, lines, l.line, l.start, l.end);  // the first one wins
    return nullptr;
  }

  // Walks through the workspace's scripts and keeps jumps whose label and target file both match,
  // since two scripts may use the same label name. Finding nothing gives an empty list, not null.
  json references(const json& p) {
    At a = at(p);
    std::string label;
    fs::path file;
    json out = json::array();
    if (!labelAt(a, label, file)) return out;
    bool declaration = p.contains("context") && p["context"].value("includeDeclaration", false);
    for (const fs::path& script : m_workspace.ScriptFiles()) {
      std::vector<std::string> lines = SplitLines(m_workspace.TextOf(script));
      ScriptOutline outline = OutlineOf(lines);
      // Declarations are added only on the client's request, and then for each label of that name
      // in the file, not just the first.
      if (declaration && script == file)
        for (const LabelPlace& l : outline.labels)
          if (l.label == label) out.push_back(location(script, lines, l.line, l.start, l.end));
      for (const JumpPlace& j : outline.jumps) {
        // A jump without a file argument stays in its own script. The comparison below is between
        // paths, so ScriptFile and ScriptFiles must spell the same file alike.
        fs::path target = j.file.empty() ? script : m_workspace.ScriptFile(j.file);
        if (j.label == label && target == file) out.push_back(location(script, lines, j.line, j.start, j.end));
      }
    }
    return out;
  }

  json hover(const json& p) {
    At a = at(p);
    const std::string& l = a.text();
    // Unlike CommandAt, the search includes the byte at the cursor, so pointing at the "<" itself
    // also works.
    size_t open = l.rfind('<', a.byte);
    if (open == std::string::npos) return nullptr;
    size_t end = open + 1;
    while (end < l.size() && l[end] != ' ' && l[end] != '\t' && l[end] != '>' && l[end] != ',') ++end;
    // Hover applies to the command name, not to its arguments. In "<Jump a>" open is 0 and end is
    // 5, so bytes 0 to 5 give the text, with columns 1 to 5 as its range.
    if (a.byte < open || a.byte > end) return nullptr;
    std::string text = CommandHover(l.substr(open + 1, end - open - 1));
    if (text.empty()) return nullptr;
    return {{"contents", {{"kind", "markdown"}, {"value", text}}},
            {"range", {{"start", {{"line", a.line}, {"character", ColumnOfByte(l, open + 1)}}},
                       {"end", {{"line", a.line}, {"character", ColumnOfByte(l, end)}}}}}};
  }

  LspTransport& m_io;
  LspWorkspace m_workspace;
  bool m_shutdown = false;
};

}  // namespace

int RunLanguageServer(int in, int out, const std::string& root) {
  // The transport is declared before the server, which keeps a reference to it, and so is
  // destroyed after it.
  LspTransport io(in, out);
  Server server(io, root);
  return server.Run();
}
