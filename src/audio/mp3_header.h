// The raw MP3 image rules: ID3v2 skip, the first MPEG-1 frame header, the ID3v1 tail.
#pragma once
#include <cstdint>

#include "platform/sound_format.h"

struct Mp3Image {
  platform::Mp3WaveFormat record;  // built from the first frame header
  const uint8_t* frame = nullptr;  // the first frame (after an ID3v2 tag)
  uint32_t size = 0;               // bytes from the frame on, without an ID3v1 tag
  uint32_t bitrate = 0;            // kbit/s of the first frame
};

// 0; 5 image of 128 bytes or less (or nothing after the frame header once an ID3v1 tag is cut); 6 the ID3v2 tag leaves 128 bytes or less; 7 no 0xFF sync
// byte; 8 second byte below 0xF8 (not MPEG-1); 1 reserved layer or sampling rate (the layer
// case also writes "CAcm::Open MP3が無効なレイヤ" to the debugger output).
int32_t ParseMp3Image(const uint8_t* data, uint32_t size, Mp3Image& out);

// Kilobits per second of an MPEG-1 header's bitrate index for a layer (1..3); 0 for the free
// and the forbidden index.
uint32_t Mpeg1Bitrate(int layer, int index);
