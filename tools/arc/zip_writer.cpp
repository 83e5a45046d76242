// ZipWriter: each member deflated with zlib (stored when that saves nothing), little-endian
// headers written field by field, no zip64 (an archive stays under 4 GB).
#include "zip_writer.h"

#include <unistd.h>
#include <zlib.h>

#include <cstring>
#include <fstream>

namespace {

// Builds a zip archive in a temporary file that is renamed into place at the end. Open comes
// first, then the Add calls, then Finish: AddBytes writes a local header and the member's bytes
// and keeps an Entry, from which Finish writes the central directory. The running count in
// m_offset, kept by write, supplies the positions stored there. Numbers are put into byte vectors
// low byte first, whatever the host's byte order.
void put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

// 1 January 2027, 00:00, in MS-DOS form: every member gets the same stamp, so a bundle of the
// same files is the same bytes.
constexpr uint16_t kDosTime = 0;
// The years since 1980 start at bit 9, the month at bit 5 and the day at bit 0: 47 << 9 | 1 << 5 |
// 1 = 0x5E21.
constexpr uint16_t kDosDate = ((2027 - 1980) << 9) | (1 << 5) | 1;

}  // namespace

ZipWriter::~ZipWriter() {
  // A file still open here was not closed by Finish, so the partial archive is dropped.
  if (m_file) {
    std::fclose(m_file);
    std::error_code ec;
    std::filesystem::remove(m_temp, ec);
  }
}

bool ZipWriter::fail(const std::string& why) {
  m_error = why;
  return false;
}

bool ZipWriter::Open(const std::filesystem::path& path) {
  m_path = path;
  m_temp = path;
  m_temp += ".tmp";
  m_file = std::fopen(m_temp.c_str(), "wb");
  if (!m_file) return fail("cannot write " + m_temp.string() + ": " + std::strerror(errno));
  return true;
}

bool ZipWriter::write(const void* data, size_t size) {
  if (size && std::fwrite(data, 1, size, m_file) != size) return fail("cannot write " + m_temp.string() + ": " + std::strerror(errno));
  m_offset += size;
  // Offsets are stored in 32 bits, so the archive fails once it grows to that limit; the check
  // comes after the bytes are written.
  if (m_offset >= 0xFFFFFFFFull) return fail("the archive would pass 4 GB");
  return true;
}

bool ZipWriter::AddBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
  if (bytes.size() >= 0xFFFFFFFFull) return fail(name + " is too large for the archive");
  Entry e;
  e.name = name;
  e.size = static_cast<uint32_t>(bytes.size());
  // Taken before the header is written: after a first member with a 5-byte name and 10 stored
  // bytes, the next offset is 30 + 5 + 10 = 45.
  e.offset = static_cast<uint32_t>(m_offset);
  e.crc = static_cast<uint32_t>(crc32(0L, bytes.data(), static_cast<uInt>(bytes.size())));
  // Raw deflate (no zlib header), as zip stores it.
  std::vector<uint8_t> packed(compressBound(static_cast<uLong>(bytes.size())) + 64);
  z_stream z{};
  if (deflateInit2(&z, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return fail("zlib did not start");
  z.next_in = const_cast<Bytef*>(bytes.data());
  z.avail_in = static_cast<uInt>(bytes.size());
  z.next_out = packed.data();
  z.avail_out = static_cast<uInt>(packed.size());
  // One call is enough because packed is sized for the worst case, so any result but Z_STREAM_END
  // is a failure.
  const int result = deflate(&z, Z_FINISH);
  const size_t packedSize = packed.size() - z.avail_out;
  deflateEnd(&z);
  if (result != Z_STREAM_END) return fail("zlib could not pack " + name);
  // An empty member deflates to 2 bytes, so it is stored, with a packed size of 0.
  const bool store = packedSize >= bytes.size();
  e.method = store ? 0 : 8;
  e.packed = static_cast<uint32_t>(store ? bytes.size() : packedSize);
  std::vector<uint8_t> h;
  put32(h, 0x04034b50);
  put16(h, 20);                 // version needed: 2.0
  put16(h, 1u << 11);           // names in UTF-8
  put16(h, e.method);
  put16(h, kDosTime);
  put16(h, kDosDate);
  // The CRC and both sizes are already known because the member was packed in memory, so no data
  // descriptor has to follow it.
  put32(h, e.crc);
  put32(h, e.packed);
  put32(h, e.size);
  put16(h, static_cast<uint32_t>(name.size()));
  put16(h, 0);
  h.insert(h.end(), name.begin(), name.end());
  if (!write(h.data(), h.size())) return false;
  if (!write(store ? bytes.data() : packed.data(), e.packed)) return false;
  m_entries.push_back(std::move(e));
  return true;
}

bool ZipWriter::AddFile(const std::string& name, const std::filesystem::path& source) {
  std::ifstream in(source, std::ios::binary);
  if (!in) return fail("cannot read " + source.string());
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return fail("cannot read " + source.string());
  return AddBytes(name, bytes);
}

bool ZipWriter::Finish() {
  // The directory begins where the last member ended; the position is kept now because write moves
  // m_offset on.
  const uint32_t start = static_cast<uint32_t>(m_offset);
  std::vector<uint8_t> d;
  for (const Entry& e : m_entries) {
    put32(d, 0x02014b50);
    put16(d, 20);  // made by: MS-DOS attributes, version 2.0
    put16(d, 20);
    put16(d, 1u << 11);
    put16(d, e.method);
    put16(d, kDosTime);
    put16(d, kDosDate);
    put32(d, e.crc);
    put32(d, e.packed);
    put32(d, e.size);
    put16(d, static_cast<uint32_t>(e.name.size()));
    put16(d, 0);
    put16(d, 0);
    put16(d, 0);
    put16(d, 0);
    put32(d, 0);
    put32(d, e.offset);
    d.insert(d.end(), e.name.begin(), e.name.end());
  }
  if (m_entries.size() > 0xFFFF) return fail("too many members for the archive");
  // Measured before the end record joins the same buffer, as it must cover the directory alone:
  // two members with names of 5 and 7 bytes give 2 * 46 + 12 = 104.
  const uint32_t directorySize = static_cast<uint32_t>(d.size());
  put32(d, 0x06054b50);
  put16(d, 0);
  put16(d, 0);
  put16(d, static_cast<uint32_t>(m_entries.size()));
  put16(d, static_cast<uint32_t>(m_entries.size()));
  put32(d, directorySize);
  put32(d, start);
  put16(d, 0);
  if (!write(d.data(), d.size())) return false;
  // Flushed to the disk before the rename, so a failed write does not replace an archive already
  // at m_path.
  const bool flushed = std::fflush(m_file) == 0 && ::fsync(fileno(m_file)) == 0;
  const bool closed = std::fclose(m_file) == 0;
  m_file = nullptr;
  std::error_code ec;
  if (!flushed || !closed) {
    std::filesystem::remove(m_temp, ec);
    return fail("cannot write " + m_temp.string());
  }
  std::filesystem::rename(m_temp, m_path, ec);
  if (ec) {
    std::filesystem::remove(m_temp, ec);
    return fail("cannot rename the archive to " + m_path.string());
  }
  return true;
}
