// Reading and writing framed messages, with a size limit on what a header may announce.
#include "lsp_transport.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {
// Turns a byte stream into whole message bodies and back. Read pulls chunks through fill into
// m_buffer until a header block and its announced body are there, then cuts both off, so the start
// of a following message stays buffered for the next call. Write puts the length header before the
// body.
constexpr size_t kMaxMessage = 64u << 20;
}

bool LspTransport::fill() {
  char chunk[65536];
  for (;;) {
    ssize_t n = ::read(m_in, chunk, sizeof chunk);
    if (n > 0) {
      m_buffer.append(chunk, size_t(n));
      return true;
    }
    if (n < 0 && errno == EINTR) continue;
    return false;
  }
}

std::optional<std::string> LspTransport::Read() {
  size_t headerEnd;
  // More than 65536 buffered bytes without a blank line end the reading, so the buffer cannot grow
  // forever.
  while ((headerEnd = m_buffer.find("\r\n\r\n")) == std::string::npos) {
    if (m_buffer.size() > 65536 || !fill()) return std::nullopt;
  }
  size_t length = 0;
  bool found = false;
  size_t at = 0;
  while (at < headerEnd) {
    size_t end = m_buffer.find("\r\n", at);
    if (end == std::string::npos || end > headerEnd) end = headerEnd;
    std::string line = m_buffer.substr(at, end - at);
    static const char kName[] = "content-length:";
    if (line.size() > sizeof kName - 1 && strncasecmp(line.c_str(), kName, sizeof kName - 1) == 0) {
      char* stop = nullptr;
      unsigned long long v = std::strtoull(line.c_str() + sizeof kName - 1, &stop, 10);
      if (v > kMaxMessage) return std::nullopt;
      length = size_t(v);
      found = true;
    }
    at = end + 2;
  }
  if (!found) return std::nullopt;
  const size_t bodyStart = headerEnd + 4;
  // For "Content-Length: 5" headerEnd is 17 and the body starts at 21, so 26 bytes must be
  // buffered.
  while (m_buffer.size() - bodyStart < length) {
    if (!fill()) return std::nullopt;
  }
  std::string body = m_buffer.substr(bodyStart, length);
  m_buffer.erase(0, bodyStart + length);
  return body;
}

bool LspTransport::Write(const std::string& body) {
  std::string message = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  const char* p = message.data();
  size_t left = message.size();
  while (left) {
    ssize_t n = ::write(m_out, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    // A write may take only part of the message; the loop goes on from there.
    p += n;
    left -= size_t(n);
  }
  return true;
}
