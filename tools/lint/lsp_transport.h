// The Language Server Protocol's framing over a pair of file descriptors: "Content-Length: N"
// headers, a blank line, N bytes of JSON.
#pragma once
#include <optional>
#include <string>

class LspTransport {
 public:
  LspTransport(int in, int out) : m_in(in), m_out(out) {}
  // The next message's body; nothing at the end of the input or on a broken header.
  std::optional<std::string> Read();
  // Writes one message. False when the output is closed.
  bool Write(const std::string& body);

 private:
  bool fill();
  int m_in, m_out;
  std::string m_buffer;
};
