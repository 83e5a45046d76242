// Test helpers: a temporary folder, archive files built from members, recorded loader messages.
#pragma once
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <random>
#include <string>
#include <vector>

#include "platform/text_codec.h"
#include "resources/archive_writer.h"
#include "resources/message_sink.h"

namespace fs = std::filesystem;

// Gives tests a scratch folder, writers that put raw bytes or a built archive into it, repeatable
// pseudo-random data and a record of loader messages. An archive is built in memory first, then
// written below a TempFolder, and its path is returned, so the folder object must outlive every
// use of that path. Folder names join the process id with a counter shared by the whole process,
// so parallel runs and several folders in one test do not collide.
class TempFolder {
 public:
  TempFolder() {
    static int serial = 0;
    m_path = fs::temp_directory_path() /
             ("tsumugi-res-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    fs::create_directories(m_path);
  }
  ~TempFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(m_path, ec);
  }
  const fs::path& path() const { return m_path; }
  std::string file(const std::string& name) const { return (m_path / name).string(); }

 private:
  fs::path m_path;
};

inline void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline std::vector<uint8_t> bytesOf(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

inline std::string writeArchive(const TempFolder& dir, const std::string& name, const std::vector<ArchiveInput>& members,
                                bool compress, const std::string& key) {
  std::vector<uint8_t> bytes;
  std::string error;
  // A failed build writes no file and gives an empty path; the error text is dropped.
  if (!BuildArchive(members, compress, key, bytes, &error)) return "";
  writeBytes(dir.file(name), bytes);
  return dir.file(name);
}

// Random bytes with some structure: runs and repeats when `structured`.
inline std::vector<uint8_t> randomData(size_t size, uint32_t seed, bool structured) {
  std::mt19937 rng(seed);
  std::vector<uint8_t> v(size);
  for (size_t i = 0; i < size; ++i) {
    if (structured && i > 8 && rng() % 4 != 0) {
      // Copies from 1 to min(i, 5000) bytes back, so some repeats lie further away than a
      // 4096-byte ring reaches.
      size_t back = 1 + rng() % std::min<size_t>(i, 5000);
      v[i] = v[i - back];
    } else {
      v[i] = uint8_t(rng());
    }
  }
  return v;
}

// Records every loader message while alive.
class MessageRecorder {
 public:
  MessageRecorder() {
    // The sink holds this object's address, so the recorder must stay in place until its
    // destructor clears the sink.
    SetResourceMessageSink([this](const ResourceMessage& m) { messages.push_back(m); });
  }
  ~MessageRecorder() { SetResourceMessageSink(nullptr); }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& m : messages) out.push_back(platform::cp932ToUtf8(m.text));
    return out;
  }
  std::vector<ResourceMessage> messages;
};
