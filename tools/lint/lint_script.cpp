// Linting one script: bytes, pre-scan problems, and every statement as the parser reads it.
#include <strings.h>

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <map>

#include "lint_checks.h"
#include "platform/file_system.h"
#include "platform/text_codec.h"
#include "script/command_table.h"
#include "script/parse_internal.h"
#include "state/save_image.h"
#include "state/sound_records.h"

namespace {

// Checks one script in file order: raw bytes first, then the problems and labels of the pre-scan,
// misplaced end marks, and at last each statement. Statement records the offset at which findings
// are placed and chooses a handler by the first bytes. For a command, the split result goes into
// m_cmd, from which the argument helpers read. The current window and its page counters carry over
// from statement to statement, so the statements must be visited in order. LintScript runs this
// pass and then the search for loops within a frame.
bool same(const char* a, const char* b) { return strcasecmp(a, b) == 0; }

// True just for a literal out of range. False covers a literal in range as well as a name or empty
// text, so callers go on to check those as a number or variable. *value is written only when the
// text starts with a digit or '-'.
bool literalOutside(const std::string& text, int lo, int hi, int* value) {
  if (text.empty() || !((text[0] >= '0' && text[0] <= '9') || text[0] == '-')) return false;
  *value = DecimalValue(text);
  return *value < lo || *value > hi;
}

// Made for one script and one run. It keeps references to the game, the file and the report, so
// these must outlive it.
class ScriptLinter {
 public:
  ScriptLinter(const LintGame& game, const LintScriptFile& file, LintReport& report)
      : m_game(game), m_file(file), m_report(report), m_name(Utf8(file.name)) {}

  void Run() {
    CheckBytes();
    CheckScan();
    CheckEndMarks();
    // One element more than there are statements, because a label at the very end of the file has
    // the index Count().
    std::vector<bool> labelled(static_cast<size_t>(m_file.text.Count()) + 1, false);
    for (const ScriptText::Label& l : m_file.text.Labels()) labelled[static_cast<size_t>(l.index)] = true;
    for (int32_t i = 0; i < m_file.text.Count(); ++i) {
      // A label may be reached from anywhere: what the window holds there is not known.
      if (labelled[static_cast<size_t>(i)]) ResetPages();
      Statement(i);
    }
  }

 private:
  LintPlace At(size_t offset) const { return {m_name, m_file.LineOf(offset)}; }
  LintPlace Here() const { return At(m_offset); }
  // Places the finding at the start of the current statement, so it fits code reached through
  // Statement; the whole-file checks before that give their own line. The format is argument 2
  // because the hidden this pointer counts as the first.
  void Add(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    LintPlace p = Here();
    va_list args;
    va_start(args, format);
    m_report.AddV(p.file, p.line, format, args);
    va_end(args);
  }
  std::string Arg(int i) const { return m_cmd.Arg(i); }

  // Walks whole characters rather than bytes, so the second byte of a two-byte character is not
  // taken for one of its own. It stops at a NUL, since the engine reads nothing beyond it.
  void CheckBytes() {
    const std::string& b = m_file.bytes;
    if (platform::looksLikeUtf8(b)) {
      // Not byte errors one by one: the whole file is in the wrong encoding.
      m_report.Add(m_name, 0, "looks like UTF-8: pack it with --from-utf8");
      return;
    }
    int invalid = 0;
    bool lfReported = false;
    for (size_t i = 0; i < b.size();) {
      unsigned char c = static_cast<unsigned char>(b[i]);
      if (c == 0) {
        m_report.Add(m_name, m_file.LineOf(i), "NUL byte: the engine stops reading the script here");
        return;
      }
      // Reported once per file: a script saved with LF endings would otherwise give a finding for
      // every line.
      if (c == '\n' && !lfReported && (i == 0 || b[i - 1] != '\r')) {
        m_report.Add(m_name, m_file.LineOf(i),
                     "line ends in LF without CR: the engine ends lines only at CR, so the LF becomes text "
                     "(a line break in the message window)");
        lfReported = true;
      }
      size_t len = platform::cp932CharLength(std::string_view(b).substr(i));
      if (len == 0) {
        // The first ten bad bytes get a finding each and the rest are summed up: 25 of them give
        // ten findings and "15 more".
        if (++invalid <= 10) {
          if (i + 1 < b.size() && platform::isLeadByte(c)) {
            m_report.Add(m_name, m_file.LineOf(i), "bytes 0x%02X 0x%02X are not valid CP932", c,
                         static_cast<unsigned char>(b[i + 1]));
          } else {
            m_report.Add(m_name, m_file.LineOf(i), "byte 0x%02X is not valid CP932", c);
          }
        }
        // Steps over just the bad byte, even where the message shows two, because the second may
        // begin a valid character.
        len = 1;
      }
      i += len;
    }
    if (invalid > 10) m_report.Add(m_name, 0, "%d more bytes that are not valid CP932", invalid - 10);
  }

  void CheckScan() {
    for (const ScriptText::Problem& p : m_file.text.Problems()) {
      int line = m_file.LineOf(p.sourceOffset);
      switch (p.kind) {
        case ScriptText::Problem::kUnterminatedCommand:
          m_report.Add(m_name, line, "command without closing '>': it and the rest of the file are dropped");
          break;
        case ScriptText::Problem::kUnterminatedLabel:
          m_report.Add(m_name, line, "label without closing ']': it and the rest of the file are dropped");
          break;
        case ScriptText::Problem::kUnterminatedComment:
          m_report.Add(m_name, line, "comment without closing '*/': the rest of the file is not read");
          break;
      }
    }
    std::map<std::string, size_t> seen;
    for (const ScriptText::Label& l : m_file.text.Labels()) {
      // emplace leaves an existing entry alone, so a third definition is also reported against the
      // first, the one jumps go to.
      auto [it, fresh] = seen.emplace(l.name, l.sourceOffset);
      if (!fresh) {
        m_report.Add(m_name, m_file.LineOf(l.sourceOffset), "label '%s' is defined again (first at line %d); jumps go to the first",
                     Utf8(l.name).c_str(), m_file.LineOf(it->second));
      }
    }
  }

  // A "#" line ends the story only as a statement of its own: after a line of text the run
  // goes on over the line break, and the "#" becomes text.
  void CheckEndMarks() {
    const std::string& b = m_file.bytes;
    // find gives npos, the largest size_t, when there is no NUL; min then turns it into the file
    // size.
    const size_t end = std::min(b.find('\0'), b.size());  // the scan stops at a NUL byte
    const ScriptText& t = m_file.text;
    for (size_t p = b.find("\r\n#"); p != std::string::npos && p + 2 < end; p = b.find("\r\n#", p + 1)) {
      const uint32_t at = static_cast<uint32_t>(p + 2);
      // The last statement that starts at or before the "#".
      int32_t lo = 0, hi = t.Count();
      // Binary search for the first statement that starts after the "#"; the one before it holds
      // the "#". With statements at 90, 100 and 130 and a "#" at 112, lo ends at 2 and statement
      // 1, at 100, is looked at.
      while (lo < hi) {
        const int32_t mid = lo + (hi - lo) / 2;
        if (t.At(mid).sourceOffset <= at) lo = mid + 1; else hi = mid;
      }
      // With lo 0 no statement starts this early; with equal offsets the "#" is a statement of its
      // own and does end the story.
      if (lo == 0 || t.At(lo - 1).sourceOffset == at) continue;
      const std::string_view text = t.Text(lo - 1);
      const unsigned char c0 = static_cast<unsigned char>(text[0]);
      // Inside a command, an end mark or a name line (0x81 0x79 is '【' in CP932) the "#" was not
      // swallowed by a text run, so the message would not apply.
      if (c0 == '<' || c0 == '#' || (c0 == 0x81 && text.size() >= 2 && static_cast<unsigned char>(text[1]) == 0x79)) continue;
      m_report.Add(m_name, m_file.LineOf(at),
                   "'#' follows a line of text, so it is part of that text and the story does not end here "
                   "(a command such as <KW> before it ends the text)");
    }
  }

  void Statement(int32_t index) {
    // Must come first: Here() and Add() take the line of every finding below from m_offset.
    m_offset = m_file.text.At(index).sourceOffset;
    std::string_view s = m_file.text.Text(index);
    if (std::string_view cut = script_parse::LimitStatement(s); cut.size() < s.size()) {
      Add("statement of %zu bytes; the engine reads only the first %zu", s.size(), cut.size());
      // From here on the checks see just the part the engine reads, so nothing is reported about
      // the dropped tail.
      s = cut;
    }
    unsigned char c0 = static_cast<unsigned char>(s[0]);
    if (c0 == '<') return Command(s);
    if (c0 == 0x81 && s.size() >= 2 && static_cast<unsigned char>(s[1]) == 0x79) return NameLine(s);
    if (c0 == '#') return;
    Text(s);
  }

  void NameLine(std::string_view s) {
    // The two brackets take two bytes each, so a shorter statement cannot hold both. A 36-byte
    // line leaves a name of 32 bytes, one too many for the 32-byte field with its NUL.
    if (s.size() < 4 || s.substr(s.size() - 2) != "\x81\x7A") {
      Add("name line without closing '】' (the rest of the file becomes the name)");
      return;
    }
    CheckField(Here(), std::string(s.substr(2, s.size() - 4)), 32, "speaker name", m_report);
  }

  // The message window's page: cells and ruby records since the last WinClear, counted along the
  // file (jumps are not followed, and a label starts from an unknown state).
  struct Page {
    int32_t cells = 0;
    int32_t rubies = 0;
    bool cellsReported = false;
    bool rubiesReported = false;
  };
  // Clears the counters of each window but keeps m_window, so after a label the counting goes on
  // in the window last chosen above it in the file.
  void ResetPages() {
    for (Page& p : m_pages) p = Page{};
  }
  // Counts the cells a text adds to the current window (one per character, an icon is one) and
  // checks its inline icons, {name} from iconlist.csv. As the window reads the text, an icon
  // ends at the next "}" byte.
  void AddCells(std::string_view text) {
    int32_t n = 0;
    for (size_t i = 0; i < text.size();) {
      if (text[i] == '{') {
        size_t close = text.find('}', i + 1);
        // Without a closing "}" the "{" falls through and counts as an ordinary character.
        if (close != std::string_view::npos) {
          std::string icon(text.substr(i + 1, close - i - 1));
          if (m_game.tables->icons.FindIcon(icon) < 0) Add("icon '{%s}' is not in iconlist.csv", Utf8(icon).c_str());
          ++n;
          i = close + 1;
          continue;
        }
      }
      // A two-byte character fills one cell: "A", an icon and one kana make 3 cells, however long
      // the icon's name is.
      i += platform::isLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
      ++n;
    }
    Page& page = m_pages[m_window];
    page.cells += n;
    // The flag limits this to one finding per page; it is cleared together with the counters.
    if (page.cells > WindowText::kCells && !page.cellsReported) {
      Add("window %d holds %d characters since its last WinClear; a page keeps at most %d", m_window, page.cells,
          WindowText::kCells);
      page.cellsReported = true;
    }
  }

  void Text(std::string_view s) {
    AddCells(s);
    bool onlyBlanks = true, hasLineFeed = false;
    for (char c : s) {
      if (c == '\n') hasLineFeed = true;
      if (c != ' ' && c != '\t' && c != '\n') onlyBlanks = false;
    }
    // Blanks that include a line feed are not reported, though AddCells has already counted them.
    if (onlyBlanks && !hasLineFeed) Add("text of only blanks between statements: shown in the message window");
  }

  void Command(std::string_view s) {
    // Comes before the split, because with the '>' missing the arguments hold text from later
    // lines and findings about them would mislead.
    if (UnclosedBeforeLineBreak(s)) return;
    script_parse::SplitLimits limits;
    // Fills m_cmd, which Arg() and the checks below read. It stays filled until the next command,
    // so handlers must not rely on it for text or name lines.
    if (!script_parse::SplitCommand(s, m_cmd, &limits)) {
      Add("malformed command '%s': the statement ends inside it (the engine rejects it)",
          Utf8(std::string(s.substr(0, 60))).c_str());
      return;
    }
    if (limits.nameCut) Add("command name longer than 259 bytes");
    for (int i = 0; i < CommandRecord::kArguments; ++i) {
      // Bit i of argumentsCut stands for argument i; the message counts from 1.
      if (limits.argumentsCut & (1u << i)) Add("argument %d of <%s> is longer than 259 bytes (cut)", i + 1, Utf8(m_cmd.name).c_str());
    }
    if (limits.given > CommandRecord::kArguments) {
      Add("<%s> has %d arguments; the engine keeps only the first 20", Utf8(m_cmd.name).c_str(), limits.given);
    }
    const CommandInfo* info = FindCommand(m_cmd.name);
    if (!info) {
      Add("unknown command <%s> (the engine skips it)", Utf8(m_cmd.name).c_str());
      return;
    }
    CheckCommand(info->id);
  }

  // A command whose '>' is missing on its line: the pre-scan reads on to the next '>', so the
  // line break and whatever follows become part of its last argument. True when reported.
  bool UnclosedBeforeLineBreak(std::string_view s) {
    size_t lineBreak = s.find_first_of("\r\n");
    if (lineBreak == std::string_view::npos) return false;
    // The line given for the '>' is that of the statement's last byte, which is how far the
    // command was read.
    Add("command '%s' without closing '>' on its line: the engine reads it on to the next '>' (line %d), "
        "line break included",
        Utf8(std::string(s.substr(0, std::min<size_t>(lineBreak, 60)))).c_str(),
        m_file.LineOf(m_offset + s.size() - 1));
    return true;
  }

  // The label `label` in `file` (the current script when empty).
  void CheckLabel(const std::string& label, const std::string& file, const char* command) {
    const LintScriptFile* target = &m_file;
    // The script is looked up before the label, so that target is not null when its labels are
    // searched.
    if (!file.empty()) {
      CheckField(Here(), file, 32, "script name", m_report);
      target = m_game.Script(file);
      if (!target) {
        Add("script '%s' named by %s is not in Script.arc", Utf8(file).c_str(), command);
        return;
      }
      if (label.empty()) return;  // a jump to the start of the file
    }
    if (label.empty()) {
      Add("%s without a label", command);
      return;
    }
    if (target->text.FindLabel(label) < 0) {
      Add("label '%s' of %s does not exist in %s", Utf8(label).c_str(), command, Utf8(target->name).c_str());
    }
  }

  void Number(int i, const char* what = "argument") {
    CheckNumber(m_game, Here(), Arg(i), what, m_report);
  }
  // Both ends are included: Numbers(1, 3) checks arguments 1, 2 and 3.
  void Numbers(int from, int to) {
    for (int i = from; i <= to; ++i) Number(i);
  }
  // For arguments that are written to or otherwise need a variable. Unlike Number, it makes no
  // exception for literals or empty text.
  void Variable(int i) {
    if (m_game.variables.Find(Arg(i)) < 0) Add("variable '%s' is not defined in num.csv", Utf8(Arg(i)).c_str());
  }
  void Picture(int i) { CheckPicture(m_game, Here(), Arg(i), m_report); }
  // With the range 0 to 4, "5" is reported here, "3" passes, and a name goes on to Number, which
  // wants it in num.csv; the value it holds at run time is not checked.
  void Slot(int i, int lo, int hi, const char* what) {
    int v = 0;
    if (literalOutside(Arg(i), lo, hi, &v)) Add("%s %d is outside %d to %d", what, v, lo, hi);
    else Number(i);
  }

  // Splits at the first run of operator characters: in "x>=10" i is 1 and j is 3, which gives the
  // left side "x", the operator ">=" and the right side "10".
  void Condition(const std::string& cond) {
    size_t i = cond.find_first_of("=!<>");
    if (i == std::string::npos) {
      Add("condition '%s' has no comparison operator (it is never true)", Utf8(cond).c_str());
      return;
    }
    size_t j = cond.find_first_not_of("=!<>", i);
    std::string op = cond.substr(i, j == std::string::npos ? std::string::npos : j - i);
    static const char* const kOps[] = {"==", "!=", "<=", ">=", "<", ">"};
    // Anything that starts with '=' is accepted, so "=" passes as well as "=="; other operators
    // must match the list in full, and "<>" is reported.
    bool known = op[0] == '=';
    for (const char* k : kOps) known = known || op == k;
    if (!known) Add("operator '%s' in condition '%s' is never true", op.c_str(), Utf8(cond).c_str());
    CheckNumber(m_game, Here(), cond.substr(0, i), "left side", m_report);
    if (j != std::string::npos) CheckNumber(m_game, Here(), cond.substr(j), "right side", m_report);
    else Add("condition '%s' has nothing right of its operator", Utf8(cond).c_str());
  }

  // A fileArg below 0 means the command names no file and just the channel is checked. allowBuffer
  // lets "BUF" stand in place of a file name.
  void Sound(int channelArg, int fileArg, bool allowBuffer) {
    int ch = ScriptChannelIndex(Arg(channelArg).c_str());
    if (ch < 0) {
      Add("unknown sound channel '%s' (bgm01-02, se01-03, voice01-03)", Utf8(Arg(channelArg)).c_str());
      return;
    }
    if (fileArg < 0) return;
    std::string file = Arg(fileArg);
    if (file.empty() || (allowBuffer && same(file.c_str(), "BUF"))) return;
    CheckField(Here(), file, 32, "sound file name", m_report);
    if (ch < 2) {
      if (m_game.opened[kBgmArchive] && !m_game.Has(kBgmArchive, file)) Add("music '%s' is not in Bgm.arc", Utf8(file).c_str());
    } else if (ch < kFirstVoiceChannel) {
      // Channels are numbered music first, then sound effects, then voices, so the order of these
      // tests picks the archive.
      if (m_game.opened[kSeArchive] && !m_game.Has(kSeArchive, file)) Add("sound '%s' is not in Se.arc", Utf8(file).c_str());
    } else if (!m_game.Has(kVoice0Archive, file) && !m_game.Has(kVoice1Archive, file)) {
      // A voice may lie in either archive, so it is reported when neither has it.
      Add("voice '%s' is not in Voice0.arc or Voice1.arc", Utf8(file).c_str());
    }
  }

  void Transition() {
    struct Kind {
      const char* name;
      // Each digit is one argument index: for "AlphaC", "235" has arguments 2, 3 and 5 checked as
      // numbers, while argument 1 is its picture. An index above 9 cannot be written this way.
      const char* numbers;  // argument indexes (after the name) that are numbers
      int picture;          // argument index of a picture, 0 none
    };
    static const Kind kKinds[] = {
        {"Normal", "", 0},      {"Cross", "1", 0},       {"Cross2", "1", 0},     {"Waip", "2", 0},
        {"Blind", "2", 0},      {"Circle", "2", 0},      {"Zoom", "123", 0},     {"ZoomR", "123", 0},
        {"Raster", "1", 0},     {"Whirl", "1", 0},       {"AlphaC", "235", 1},   {"Water", "1", 0},
        {"NoiseC", "1", 0},     {"Scroll", "12345", 0},  {"ImageCross", "1", 2}, {"ImageCross2", "1", 2},
        {"Pattern", "1345", 2},
    };
    if (Arg(0).empty()) return;
    for (const Kind& k : kKinds) {
      if (!same(Arg(0).c_str(), k.name)) continue;
      for (const char* n = k.numbers; *n; ++n) Number(*n - '0');
      if (k.picture) Picture(k.picture);
      return;
    }
    Add("unknown transition '%s': the new picture appears without one", Utf8(Arg(0)).c_str());
  }

  void Effect() {
    static const char* const kEffects[] = {"Water", "Rotate", "Shake", "Blur", "Blur2"};
    for (const char* e : kEffects) {
      // Just the name is checked, not the effect's other arguments. An empty name matches nothing
      // and is reported too.
      if (same(Arg(0).c_str(), e)) return;
    }
    Add("unknown effect '%s' (nothing happens)", Utf8(Arg(0)).c_str());
  }

  // The leading :: is needed because the member function Command hides the enum of that name.
  // Commands without a case have no argument checks beyond those made in Command().
  void CheckCommand(::Command id) {
    using C = ::Command;
    switch (id) {
      case C::BgSet: Picture(0); break;
      case C::ChrSet: Slot(0, 0, 4, "character slot"); Picture(1); break;
      case C::ChrSetXY: Slot(0, 0, 4, "character slot"); Numbers(1, 3); break;
      case C::ChrSetEx: Slot(0, 0, 4, "character slot"); break;
      case C::ChrDel: if (!same(Arg(0).c_str(), "ALL")) Slot(0, 0, 4, "character slot"); break;
      case C::BgSetXY: case C::WinFontSize: Numbers(0, 1); break;
      case C::BgSetColor: case C::WinFontColor: case C::WinSetPry: case C::CameraPosition:
      case C::CameraDirection: case C::WindDirection: Numbers(0, 2); break;
      case C::BgSetRate: if (!same(Arg(0).c_str(), "Def")) Number(0); break;
      case C::ChrSetPry: Numbers(0, 4); break;
      case C::UpDate: Transition(); break;
      case C::Effect: Effect(); break;
      case C::WeatherMask:
        if (!same(Arg(0).c_str(), "OFF")) { CheckField(Here(), Arg(0), 32, "picture name", m_report); Picture(0); }
        break;
      case C::RainPow: case C::RainSpeed: case C::SnowPow: case C::SnowSpeed: case C::LeafPow: case C::TW:
        Number(0);
        break;
      case C::Snow:
        if (script_parse::IsOn(Arg(0).c_str())) {
          // Without a name the snow uses yuki.bmp, so that picture must be in the archive as well.
          std::string pic = Arg(1).empty() ? "yuki.bmp" : Arg(1);
          CheckField(Here(), pic, 32, "picture name", m_report);
          CheckPicture(m_game, Here(), pic, m_report);
        }
        break;
      case C::KurueEffect:
        if (script_parse::IsOn(Arg(0).c_str())) { CheckField(Here(), Arg(1), 32, "picture name", m_report); Picture(1); }
        break;
      case C::Leaf:
        if (script_parse::IsOn(Arg(0).c_str())) {
          Number(1);
          int kind = 0;
          // The order keeps the table index of LeafPictures in range: "12" starts with an allowed
          // digit but is caught here, "1" goes on to the pictures, and a variable is checked as a
          // number.
          if (literalOutside(Arg(2), 0, 2, &kind)) Add("leaf kind %d is outside 0 to 2", kind);
          else if (!Arg(2).empty() && Arg(2)[0] >= '0' && Arg(2)[0] <= '2') LeafPictures(DecimalValue(Arg(2)));
          else Number(2);
        }
        break;
      case C::Mov: case C::Add: case C::Sub: case C::Mul: case C::Div: case C::Mod:
        Variable(0); Number(1); break;
      case C::Inc: case C::Dec: case C::SyncEnd: Variable(0); break;
      case C::Rnd: Variable(0); Numbers(1, 2); break;
      case C::If:
        if (m_cmd.count == 0) { Add("If without arguments does nothing"); break; }
        CheckLabel(Arg(0), "", "If");
        // Conditions stand at the odd arguments; those between them are not checked. An empty
        // condition among the given arguments is still reported, while the position just past the
        // last one is skipped when empty.
        for (int i = 1; i <= m_cmd.count; i += 2) {
          if (i < m_cmd.count || !Arg(i).empty()) Condition(Arg(i));
        }
        break;
      case C::Jump: case C::JumpR: CheckLabel(Arg(0), Arg(1), id == C::Jump ? "Jump" : "JumpR"); break;
      case C::SltAdd: {
        Slot(0, 0, 4, "choice slot");
        // With argument 2 filled, argument 1 is the label and 2 the text; otherwise argument 1 is
        // the text and there is no label to look up.
        bool labelled = !Arg(2).empty();
        if (labelled) { CheckField(Here(), Arg(1), 32, "choice label", m_report); CheckLabel(Arg(1), "", "SltAdd"); }
        CheckField(Here(), Arg(labelled ? 2 : 1), 82, "choice text", m_report);
        break;
      }
      case C::SltDel: if (!same(Arg(0).c_str(), "all")) Slot(0, 0, 4, "choice slot"); break;
      case C::SltMaskAdd:
        Slot(0, 0, 15, "picture choice slot");
        CheckField(Here(), Arg(1), 32, "choice label", m_report);
        CheckLabel(Arg(1), "", "SltMaskAdd");
        Numbers(2, 4);
        break;
      case C::SltMaskDel: if (!same(Arg(0).c_str(), "all")) Slot(0, 0, 15, "picture choice slot"); break;
      case C::SltMaskSet: case C::WinImage:
        CheckField(Here(), Arg(0), 32, "picture name", m_report);
        Picture(0);
        break;
      case C::WinPos: case C::MesPos:
        for (int i = 0; i < 2; ++i) if (!same(Arg(i).c_str(), "def")) Number(i);
        break;
      case C::WinCurrent: {
        Slot(0, 0, 2, "window");
        int n = DecimalValue(Arg(0));
        // m_window indexes m_pages, so it changes only for a literal 0 to 2. For a variable the
        // window is unknown and the counting stays where it was.
        if (n >= 0 && n <= 2 && !Arg(0).empty() && Arg(0)[0] >= '0' && Arg(0)[0] <= '9') m_window = n;
        break;
      }
      case C::WinClear: m_pages[m_window] = Page{}; break;
      // Running the choices starts a new page in this count, as WinClear does, and lets a later
      // overflow be reported again.
      case C::SltRun: m_pages[m_window] = Page{}; break;
      case C::CR: AddCells("\n"); break;
      case C::WinNumber: {
        Number(0);
        // A literal shows its digits (and commas); a variable at least one digit.
        std::string digits = "0";
        if (!Arg(0).empty() && Arg(0)[0] >= '0' && Arg(0)[0] <= '9') digits = std::to_string(static_cast<uint32_t>(DecimalValue(Arg(0))));
        // One comma for every three digits after the first: 1234567 has 7 digits and (7 - 1) / 3 =
        // 2 commas, so 9 cells. digits holds at least one character, so the subtraction cannot
        // wrap.
        size_t commas = same(Arg(2).c_str(), "Comma") ? (digits.size() - 1) / 3 : 0;
        AddCells(std::string(digits.size() + commas, '0'));
        break;
      }
      case C::WinRubi: {
        CheckField(Here(), Arg(1), 16, "ruby text", m_report);
        Page& page = m_pages[m_window];
        if (++page.rubies > WindowText::kRubies && !page.rubiesReported) {
          Add("window %d holds %d ruby texts since its last WinClear; a page keeps at most %d", m_window, page.rubies,
              WindowText::kRubies);
          page.rubiesReported = true;
        }
        // The base text takes cells of the page; the ruby text above it counts only as a record.
        AddCells(Arg(0));
        break;
      }
      case C::SceneSet: CheckField(Here(), Arg(0), 52, "scene name", m_report); break;
      case C::Day: CheckField(Here(), Arg(0), 32, "Day text", m_report); break;
      case C::SndLoad: Sound(0, 1, false); break;
      // Argument 5 matters just for the two fades, so it is not checked otherwise.
      case C::SndPlay: Sound(0, 1, true); if (same(Arg(4).c_str(), "FADE") || same(Arg(4).c_str(), "FADES")) Number(5); break;
      case C::SndStop: Sound(0, -1, false); Number(2); break;
      case C::MoviePlay:
        // The script's name is CP932 and is turned into UTF-8 before the folder is searched.
        if (!platform::findPath(m_game.folder, "Movie/" + Utf8(Arg(0)))) Add("movie 'Movie/%s' does not exist", Utf8(Arg(0)).c_str());
        break;
      default: break;
    }
  }

  // kind indexes the table unchecked, so the caller must have limited it to 0 to 2. Each kind
  // needs its three pictures.
  void LeafPictures(int kind) {
    static const char* const kLeaves[3][3] = {{"sakura00.bmp", "sakura01.bmp", "sakura02.bmp"},
                                              {"midoriha00.bmp", "midoriha01.bmp", "midoriha02.bmp"},
                                              {"chaha00.bmp", "chaha01.bmp", "chaha02.bmp"}};
    for (const char* pic : kLeaves[kind]) CheckPicture(m_game, Here(), pic, m_report);
  }

  const LintGame& m_game;
  const LintScriptFile& m_file;
  LintReport& m_report;
  std::string m_name;
  // Byte offset of the current statement in the script; meaningful once Statement has set it.
  size_t m_offset = 0;
  CommandRecord m_cmd{};
  Page m_pages[SaveImage::kWindows];
  // Starts at window 0 and follows WinCurrent in file order, not in the order jumps would give.
  int m_window = 0;
};

}  // namespace

// The statement findings enter the report before those about loops, so one script's findings are
// not in line order throughout.
void LintScript(const LintGame& game, const LintScriptFile& file, LintReport& report) {
  ScriptLinter(game, file, report).Run();
  LintFrameLoops(file, report);
}
