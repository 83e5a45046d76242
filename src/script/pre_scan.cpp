// PreScan: cuts a script buffer into command, text and name statements, drops comments, collects labels.
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/text_codec.h"
#include "state/script_text.h"

namespace {

constexpr unsigned char kNameOpen1 = 0x81, kNameOpen2 = 0x79;   // 【
constexpr unsigned char kNameClose2 = 0x7A;                      // 】 (0x81 0x7A)

// Bytes that end or interrupt a text run: '<', '[', '/', CR, NUL, and every lead byte (which
// may be 【 and in any case must be stepped over as a pair).
struct StopTable {
  bool stop[256] = {};
  constexpr StopTable() {
    stop[static_cast<unsigned char>('<')] = true;
    stop[static_cast<unsigned char>('[')] = true;
    stop[static_cast<unsigned char>('/')] = true;
    stop[static_cast<unsigned char>('\r')] = true;
    stop[0] = true;
    for (int c = 0; c < 256; ++c) {
      if (platform::isLeadByte(static_cast<unsigned char>(c))) stop[c] = true;
    }
  }
};
constexpr StopTable kStops;

class Scanner {
 public:
  Scanner(ScriptText& text, std::string_view buffer) : m_text(text), m_p(buffer.data()), m_begin(buffer.data()) {
    // The script is a C string: a NUL byte ends it.
    const void* nul = std::memchr(buffer.data(), 0, buffer.size());
    m_end = nul ? static_cast<const char*>(nul) : buffer.data() + buffer.size();
  }

  void Run() {
    while (m_p < m_end) {
      unsigned char c = static_cast<unsigned char>(*m_p);
      if (c == '\r') {
        SkipLineEnd();
      } else if (c == '/' && m_p + 1 < m_end && m_p[1] == '/') {
        LineComment();
      } else if (c == '/' && m_p + 1 < m_end && m_p[1] == '*') {
        if (!BlockComment()) return;
      } else if (c == '[') {
        if (!LabelStatement()) return;
      } else if (c == '<') {
        if (!CommandStatement()) return;
      } else if (IsNameOpen(m_p)) {
        NameStatement();
      } else {
        TextRun();
      }
    }
  }

 private:
  bool IsNameOpen(const char* p) const {
    return p + 1 < m_end && static_cast<unsigned char>(p[0]) == kNameOpen1 && static_cast<unsigned char>(p[1]) == kNameOpen2;
  }
  uint32_t Offset(const char* p) const { return static_cast<uint32_t>(p - m_begin); }
  // The line ends (CR; never the second byte of a character) between two points.
  static int32_t LineEnds(const char* from, const char* to) {
    return static_cast<int32_t>(std::count(from, to, '\r'));
  }
  // Length of the character at p: 2 for a lead byte with a byte after it, else 1.
  size_t CharLength(const char* p) const {
    return (platform::isLeadByte(static_cast<unsigned char>(*p)) && p + 1 < m_end) ? 2 : 1;
  }
  // CR and the byte after it (the LF) end a line.
  void SkipLineEnd() {
    m_p += (m_p + 1 < m_end) ? 2 : 1;
    ++m_line;
  }

  void LineComment() {
    const void* cr = std::memchr(m_p, '\r', static_cast<size_t>(m_end - m_p));
    if (!cr) {
      m_p = m_end;
      return;
    }
    m_p = static_cast<const char*>(cr);
    SkipLineEnd();
  }

  bool BlockComment() {
    const char* start = m_p;
    m_p += 2;
    while (m_p < m_end) {
      if (*m_p == '*' && m_p + 1 < m_end && m_p[1] == '/') {
        m_p += 2;
        return true;
      }
      if (*m_p == '\r') {
        SkipLineEnd();
      } else {
        m_p += CharLength(m_p);
      }
    }
    m_text.AddProblem(ScriptText::Problem::kUnterminatedComment, Offset(start));
    return false;  // an unterminated block comment ends the scan
  }

  bool LabelStatement() {
    const char* start = m_p;
    const char* p = m_p + 1;
    while (p < m_end && *p != ']') p += CharLength(p);
    if (p >= m_end) {
      m_text.AddProblem(ScriptText::Problem::kUnterminatedLabel, Offset(start));
      m_p = m_end;
      return false;
    }
    m_text.AddLabel(std::string_view(start + 1, static_cast<size_t>(p - start - 1)), m_line, Offset(start));
    m_p = p + 1;
    return true;
  }

  bool CommandStatement() {
    const char* start = m_p;
    const char* p = m_p + 1;
    bool inParens = false;
    while (p < m_end) {
      char c = *p;
      if (c == '(') {
        inParens = true;
      } else if (c == ')') {
        inParens = false;
      } else if (c == '>' && !inParens) {
        // A command may go on over line ends: it is counted from the line it begins on to
        // the line it ends on.
        const int32_t firstLine = m_line;
        m_line += LineEnds(start, p);
        m_text.AddStatement(std::string_view(start, static_cast<size_t>(p + 1 - start)), m_line, Offset(start), firstLine);
        m_p = p + 1;
        return true;
      }
      p += CharLength(p);
    }
    m_text.AddProblem(ScriptText::Problem::kUnterminatedCommand, Offset(start));
    m_p = m_end;
    return false;
  }

  void NameStatement() {
    const char* start = m_p;
    const char* p = m_p + 2;
    while (p < m_end) {
      if (static_cast<unsigned char>(p[0]) == kNameOpen1 && p + 1 < m_end &&
          static_cast<unsigned char>(p[1]) == kNameClose2) {
        p += 2;
        break;
      }
      p += CharLength(p);
    }
    const int32_t firstLine = m_line;
    m_line += LineEnds(start, p);
    m_text.AddStatement(std::string_view(start, static_cast<size_t>(p - start)), m_line, Offset(start), firstLine);
    m_p = p;
  }

  // Collects a run of text; CR and the byte after it are left out but the run goes on.
  void TextRun() {
    const char* start = m_p;
    const int32_t firstLine = m_line;
    m_run.clear();
    const char* chunk = m_p;
    m_p += CharLength(m_p);  // the first character is text whatever it is (a lone "/" included)
    while (true) {
      while (m_p < m_end && !kStops.stop[static_cast<unsigned char>(*m_p)]) ++m_p;
      if (m_p >= m_end) break;
      unsigned char c = static_cast<unsigned char>(*m_p);
      if (c == '\r') {
        m_run.append(chunk, static_cast<size_t>(m_p - chunk));
        SkipLineEnd();
        chunk = m_p;
        continue;
      }
      if (platform::isLeadByte(c)) {
        if (IsNameOpen(m_p)) break;
        m_p += CharLength(m_p);
        continue;
      }
      break;  // '<', '[', '/', NUL
    }
    if (m_p > m_end) m_p = m_end;
    if (m_run.empty()) {
      m_text.AddStatement(std::string_view(chunk, static_cast<size_t>(m_p - chunk)), m_line, Offset(start), firstLine);
    } else {
      m_run.append(chunk, static_cast<size_t>(m_p - chunk));
      m_text.AddStatement(m_run, m_line, Offset(start), firstLine);
    }
  }

  ScriptText& m_text;
  const char* m_p;
  const char* m_begin;
  const char* m_end;
  int32_t m_line = 1;
  std::string m_run;
};

}  // namespace

int32_t PreScan(ScriptText& text, std::string_view buffer) {
  text.Clear();
  if (buffer.empty()) return 0;
  text.Reserve(buffer.size());
  Scanner(text, buffer).Run();
  return 1;
}
