// TarGzWriter: ustar headers and 512-byte blocks, deflated with zlib's gzip wrapper.
#include "tar_gz_writer.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>

// Streams a tar archive through gzip into a temporary file that takes the final name once it is
// complete. Open comes first, then the Add calls, then Finish; an entry is a 512-byte header
// followed by its bytes, padded to a whole block. Everything passes through write, which uses the
// one zlib stream and output buffer kept here. Failures leave their reason in m_error, and the
// destructor removes a temporary file that is still open.
struct TarGzWriter::Stream {
  z_stream z{};
  bool started = false;
  std::FILE* file = nullptr;
  std::vector<uint8_t> out = std::vector<uint8_t>(1 << 16);
};

TarGzWriter::TarGzWriter() : m_stream(std::make_unique<Stream>()) {}

TarGzWriter::~TarGzWriter() {
  if (m_stream->started) deflateEnd(&m_stream->z);
  if (m_stream->file) {
    std::fclose(m_stream->file);
    std::error_code ec;
    std::filesystem::remove(m_temp, ec);
  }
}

bool TarGzWriter::fail(const std::string& why) {
  m_error = why;
  return false;
}

bool TarGzWriter::Open(const std::filesystem::path& path) {
  m_path = path;
  m_temp = path;
  m_temp += ".tmp";
  m_stream->file = std::fopen(m_temp.c_str(), "wb");
  if (!m_stream->file) return fail("cannot write " + m_temp.string() + ": " + std::strerror(errno));
  // windowBits 15 + 16: a gzip header and trailer around the deflate stream.
  if (deflateInit2(&m_stream->z, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return fail("zlib did not start");
  m_stream->started = true;
  return true;
}

// A null data pointer means the end of the stream, not an empty input.
bool TarGzWriter::write(const void* data, size_t size) {
  z_stream& z = m_stream->z;
  z.next_in = const_cast<Bytef*>(static_cast<const Bytef*>(data));
  z.avail_in = static_cast<uInt>(size);
  const int flush = data ? Z_NO_FLUSH : Z_FINISH;
  int result = Z_OK;
  // A full output buffer may mean that more is pending, so the loop runs until deflate leaves room
  // in it; when finishing, it goes on to Z_STREAM_END.
  do {
    z.next_out = m_stream->out.data();
    z.avail_out = static_cast<uInt>(m_stream->out.size());
    result = deflate(&z, flush);
    if (result == Z_STREAM_ERROR) return fail("zlib failed");
    const size_t have = m_stream->out.size() - z.avail_out;
    if (have && std::fwrite(m_stream->out.data(), 1, have, m_stream->file) != have)
      return fail("cannot write " + m_temp.string() + ": " + std::strerror(errno));
  } while (z.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
  return true;
}

bool TarGzWriter::header(const std::string& name, uint64_t size, uint32_t mode, char type) {
  uint8_t block[512] = {};
  // ustar splits a long name into a prefix (155 bytes) and a name (100 bytes) at a '/'.
  std::string prefix, rest = name;
  if (rest.size() > 100) {
    // The search starts at index 155, so the prefix has at most 155 bytes: a 180-byte name with
    // slashes at 90 and 170 is cut at 90, which leaves 89 bytes for the name field.
    const size_t cut = name.rfind('/', 155);
    if (cut == std::string::npos || name.size() - cut - 1 > 100) return fail("a name too long for the archive: " + name);
    prefix = name.substr(0, cut);
    rest = name.substr(cut + 1);
  }
  std::memcpy(block, rest.data(), rest.size());
  std::snprintf(reinterpret_cast<char*>(block + 100), 8, "%07o", mode & 07777);
  std::snprintf(reinterpret_cast<char*>(block + 108), 8, "%07o", 0);
  std::snprintf(reinterpret_cast<char*>(block + 116), 8, "%07o", 0);
  std::snprintf(reinterpret_cast<char*>(block + 124), 12, "%011llo", static_cast<unsigned long long>(size));
  // The time of writing, not the source file's, so the same input packed at another second gives
  // different bytes.
  std::snprintf(reinterpret_cast<char*>(block + 136), 12, "%011llo", static_cast<unsigned long long>(std::time(nullptr)));
  // The checksum is taken with its own field filled with spaces. The sum is at most 512 * 255,
  // which is 377000 in octal and fits the six digits.
  std::memset(block + 148, ' ', 8);
  block[156] = static_cast<uint8_t>(type);
  std::memcpy(block + 257, "ustar", 6);
  std::memcpy(block + 263, "00", 2);
  std::memcpy(block + 345, prefix.data(), prefix.size());
  unsigned sum = 0;
  for (uint8_t b : block) sum += b;
  std::snprintf(reinterpret_cast<char*>(block + 148), 8, "%06o", sum);
  block[155] = ' ';
  return write(block, sizeof block);
}

bool TarGzWriter::AddFolder(const std::string& name, uint32_t mode) {
  return header(name.back() == '/' ? name : name + "/", 0, mode, '5');
}

bool TarGzWriter::AddBytes(const std::string& name, const std::vector<uint8_t>& bytes, uint32_t mode) {
  if (!header(name, bytes.size(), mode, '0')) return false;
  // An empty vector may hand out a null pointer, which write would take as the end of the stream.
  if (!bytes.empty() && !write(bytes.data(), bytes.size())) return false;
  static const uint8_t zeros[512] = {};
  // 700 bytes need 512 - 188 = 324 zeros; the outer remainder turns 512 into 0 when the size is
  // already a multiple.
  const size_t pad = (512 - bytes.size() % 512) % 512;
  return pad == 0 || write(zeros, pad);
}

bool TarGzWriter::AddFile(const std::string& name, const std::filesystem::path& source, uint32_t mode) {
  std::ifstream in(source, std::ios::binary);
  if (!in) return fail("cannot read " + source.string());
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return fail("cannot read " + source.string());
  return AddBytes(name, bytes, mode);
}

bool TarGzWriter::Finish() {
  static const uint8_t zeros[1024] = {};
  // Two zero blocks end the tar; the null call then makes zlib put out what it still holds and the
  // gzip trailer.
  if (!write(zeros, sizeof zeros) || !write(nullptr, 0)) return false;
  // The data is flushed to the disk before the rename, so a failed write leaves whatever stood at
  // m_path untouched.
  const bool flushed = std::fflush(m_stream->file) == 0 && ::fsync(fileno(m_stream->file)) == 0;
  const bool closed = std::fclose(m_stream->file) == 0;
  m_stream->file = nullptr;
  std::error_code ec;
  if (!flushed || !closed) {
    std::filesystem::remove(m_temp, ec);
    return fail("cannot write " + m_temp.string() + ": " + std::strerror(errno));
  }
  std::filesystem::rename(m_temp, m_path, ec);
  if (ec) {
    std::filesystem::remove(m_temp, ec);
    return fail("cannot rename the archive to " + m_path.string());
  }
  return true;
}
