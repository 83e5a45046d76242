// A 44,100 Hz 16-bit stereo WAV file written as the device mixes (--audio-out).
#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace platform {

class WavWriter {
 public:
  // Opens the file and writes a header whose sizes are patched at Close.
  explicit WavWriter(const std::filesystem::path& path);
  ~WavWriter();
  WavWriter(const WavWriter&) = delete;
  WavWriter& operator=(const WavWriter&) = delete;

  bool IsOpen() const { return m_file != nullptr; }
  void Append(const int16_t* frames, uint32_t count);
  // Patches the header sizes and closes the file; later appends are dropped.
  void Close();

 private:
  std::FILE* m_file = nullptr;
  uint64_t m_dataBytes = 0;
};

}  // namespace platform
