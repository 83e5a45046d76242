// Sounds for tsumugi-arc build: RIFF WAVE (PCM of 8, 16, 24 or 32 bits, or 32-bit float)
// encoded as Ogg Vorbis with libvorbisenc, through the demo generator's encoder.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// True when the bytes are a RIFF WAVE file.
bool IsWave(const std::vector<uint8_t>& file);
// Encodes a WAVE file's samples as Ogg Vorbis at VBR `quality` (−0.1 … 1). False with the
// reason in `error` for a format other than PCM or float, or a damaged file.
bool WaveToOgg(const std::vector<uint8_t>& wave, float quality, const std::string& title, std::vector<uint8_t>& out,
               std::string* error);
