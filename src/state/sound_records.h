// The sound channel records kept in the save image, and the eight script channel names.
#pragma once
#include <cstddef>
#include <cstdint>

// One script sound channel (40 bytes).
struct SoundChannelRecord {
  char name[32];        // file name
  int32_t resume;       // 1: started again, looping, when a save is loaded
  int32_t loop;
};
static_assert(sizeof(SoundChannelRecord) == 40);
static_assert(offsetof(SoundChannelRecord, resume) == 32);
static_assert(offsetof(SoundChannelRecord, loop) == 36);

// The script sound channels: 0-1 music, 2-4 sound effects, 5-7 voices.
inline constexpr int kScriptChannels = 8;
inline constexpr int kFirstVoiceChannel = 5;
inline constexpr const char* kScriptChannelNames[kScriptChannels] = {
    "bgm01", "bgm02", "se01", "se02", "se03", "voice01", "voice02", "voice03"};

// Index of a channel name (letters compared without regard to case), or -1.
int32_t ScriptChannelIndex(const char* name);
