// The headless input script reader.
#include "platform/input_script.h"

#include "platform/gamepad.h"

#include <cctype>
#include <sstream>

namespace platform {

// Turns the text of an input script into a list of events, each stamped with its frame.
// ParseInputScript() reads line by line: a frame number, a verb, then the arguments the verb
// needs. Mouse, key, menu and window verbs become window messages, a click or key several of them,
// while dialog, answer and pad verbs become events of their own kind. Key names are looked up here
// without regard to case, with 0 for an unknown one, and pad names through the gamepad table. The
// first bad line ends the parse with its number and reason.
uint32_t KeyCodeByName(const std::string& raw) {
  std::string n;
  for (char c : raw) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  struct Named {
    const char* name;
    uint32_t code;
  };
  static const Named names[] = {
      {"enter", VK_RETURN}, {"return", VK_RETURN}, {"ctrl", VK_CONTROL}, {"control", VK_CONTROL},
      {"shift", VK_SHIFT},  {"alt", VK_MENU},      {"space", VK_SPACE},  {"pageup", VK_PRIOR},
      {"pagedown", VK_NEXT}, {"end", VK_END},      {"home", VK_HOME},    {"left", VK_LEFT},
      {"up", VK_UP},        {"right", VK_RIGHT},   {"down", VK_DOWN},    {"delete", VK_DELETE},
      {"escape", VK_ESCAPE}, {"esc", VK_ESCAPE},   {"backspace", 8},     {"tab", 9},
  };
  for (const Named& k : names)
    if (n == k.name) return k.code;
  // Letters and digits have their uppercase ASCII code as virtual-key code: "r" gives 'R'. A lone
  // "f" is taken here as the letter, before the function keys below.
  if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return static_cast<uint32_t>(n[0] - 'a' + 'A');
  if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') return static_cast<uint32_t>(n[0]);
  if (n.size() >= 2 && n[0] == 'f') {
    int f = std::atoi(n.c_str() + 1);
    // The codes of F1 to F12 are consecutive, so "f5" is VK_F1 + 4.
    if (f >= 1 && f <= 12) return VK_F1 + static_cast<uint32_t>(f - 1);
  }
  return 0;
}

const char* DialogEventName(ScriptedEvent::Kind kind) {
  switch (kind) {
    case ScriptedEvent::Kind::DialogControl: return "control";
    case ScriptedEvent::Kind::DialogSelect: return "select";
    case ScriptedEvent::Kind::DialogSet: return "set";
    case ScriptedEvent::Kind::DialogCheck: return "check";
    // Kinds that are not dialog events have no word and give an empty string.
    default: return "";
  }
}

// Events are appended to `out` in script order; frames are neither sorted nor checked for order.
// After a failure `out` still holds the events of the lines before.
bool ParseInputScript(const std::string& text, std::vector<ScriptedEvent>& out, std::string& error) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(number) + ": " + why;
    return false;
  };
  while (std::getline(lines, line)) {
    // Blank and comment lines count too, so the number in an error matches the text.
    ++number;
    // getline() leaves the carriage return of a Windows line ending, which would otherwise end up
    // in the value of "set".
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream in(line);
    std::string first;
    if (!(in >> first) || first[0] == '#') continue;
    char* end = nullptr;
    unsigned long long frame = std::strtoull(first.c_str(), &end, 10);
    // The whole word has to be digits: for "12x" `end` stops at the x and the line is refused.
    if (*end != '\0') return fail("expected a frame number, got \"" + first + "\"");
    std::string verb;
    if (!(in >> verb)) return fail("missing event");
    ScriptedEvent e;
    e.frame = frame;
    auto point = [&](int32_t& x, int32_t& y) { return static_cast<bool>(in >> x >> y); };
    auto push = [&](uint32_t msg, WParam w, LParam l) {
      // Works on a copy, so several messages of one line share the frame and `e` stays untouched.
      ScriptedEvent m = e;
      m.message = msg;
      m.wParam = w;
      m.lParam = l;
      out.push_back(m);
    };
    if (verb == "click" || verb == "rclick" || verb == "move") {
      int32_t x, y;
      if (!point(x, y)) return fail(verb + " needs X Y");
      LParam p = makePointParam(x, y);
      // The move comes first, so the pointer is already at the spot when the button goes down.
      push(WM_MOUSEMOVE, 0, p);
      if (verb == "click") {
        push(WM_LBUTTONDOWN, MK_LBUTTON, p);
        push(WM_LBUTTONUP, 0, p);
      } else if (verb == "rclick") {
        push(WM_RBUTTONDOWN, MK_RBUTTON, p);
        push(WM_RBUTTONUP, 0, p);
      }
    } else if (verb == "key" || verb == "keydown" || verb == "keyup" || verb == "altkey") {
      std::string name;
      if (!(in >> name)) return fail(verb + " needs a key name");
      uint32_t code = KeyCodeByName(name);
      if (code == 0) return fail("unknown key \"" + name + "\"");
      bool alt = verb == "altkey";
      // "key" and "altkey" push both halves, "keydown" and "keyup" one each. With Alt the system
      // variants of the messages are used.
      if (verb != "keyup") push(alt ? WM_SYSKEYDOWN : WM_KEYDOWN, code, 1);
      if (verb != "keydown") push(alt ? WM_SYSKEYUP : WM_KEYUP, code, static_cast<LParam>(0xC0000001u));
    } else if (verb == "wheel") {
      // One step is 120 units of a signed 16-bit wheel delta.
      int32_t n;
      // The limit keeps the delta within 16 bits: 273 * 120 = 32760 fits, 274 * 120 = 32880 does
      // not.
      if (!(in >> n) || n < -273 || n > 273) return fail("wheel needs a step count from -273 to 273");
      // The delta travels in the high word. One step down is -120, or 0xFF88 in 16 bits, which
      // gives 0xFF880000.
      WParam w = (static_cast<WParam>(static_cast<uint16_t>(static_cast<int16_t>(n * 120))) << 16);
      push(WM_MOUSEWHEEL, w, 0);
    } else if (verb == "pad") {
      std::string name;
      if (!(in >> name) || PadButtonByName(name) < 0) {
        return fail("pad needs a button: a b x y back start leftshoulder rightshoulder dpup dpdown dpleft dpright");
      }
      e.kind = ScriptedEvent::Kind::Pad;
      e.id = PadButtonByName(name);
      out.push_back(e);
    } else if (verb == "answer") {
      std::string a;
      if (!(in >> a) || (a != "ok" && a != "cancel")) return fail("answer needs ok or cancel");
      e.kind = ScriptedEvent::Kind::Answer;
      e.answer = a == "ok" ? 1 : 2;
      out.push_back(e);
    } else if (verb == "close") {
      push(WM_SYSCOMMAND, SC_CLOSE, 0);
    } else if (verb == "focus") {
      std::string way;
      if (!(in >> way) || (way != "in" && way != "out")) return fail("focus needs in or out");
      push(WM_ACTIVATEAPP, way == "in" ? 1 : 0, 0);
    } else if (verb == "command") {
      int32_t id;
      // WM_COMMAND carries the id in the low 16 bits of wParam, which sets the range.
      if (!(in >> id) || id < 0 || id > 0xFFFF) return fail("command needs a command id (0-65535)");
      push(WM_COMMAND, static_cast<WParam>(id), 0);
    } else if (verb == "control" || verb == "check") {
      int32_t n;
      if (!(in >> n)) return fail(verb + (verb == "control" ? " needs a control id" : " needs a row number"));
      e.kind = verb == "control" ? ScriptedEvent::Kind::DialogControl : ScriptedEvent::Kind::DialogCheck;
      e.id = n;
      out.push_back(e);
    } else if (verb == "select") {
      e.kind = ScriptedEvent::Kind::DialogSelect;
      int32_t row;
      while (in >> row) e.rows.push_back(row);
      // The loop stops at the end of the line or at a word that is no number; eof() tells them
      // apart, so "select 1 x" fails.
      if (e.rows.empty() || !in.eof()) return fail("select needs row numbers");
      out.push_back(e);
    } else if (verb == "set") {
      e.kind = ScriptedEvent::Kind::DialogSet;
      if (!(in >> e.id)) return fail("set needs a control id and a value");
      std::getline(in, e.value);
      // Only the blanks before the value are dropped; spaces inside and after it are kept.
      size_t start = e.value.find_first_not_of(" \t");
      e.value = start == std::string::npos ? std::string() : e.value.substr(start);
      out.push_back(e);
    } else {
      return fail("unknown event \"" + verb + "\"");
    }
  }
  return true;
}

}  // namespace platform
