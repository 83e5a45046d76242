// ReadTextFlags: what the game scene asks of the read-text flags (kept by the persistence part
// above it) when a script is loaded and at each page wait.
#pragma once
#include <cstdint>

class CGameData;

class ReadTextFlags {
 public:
  virtual ~ReadTextFlags() = default;
  // A script was loaded: its index in the flag table and its first marker become the read position.
  virtual void OnScriptLoaded(CGameData& data, const char* name) = 0;
  // At a page wait: 1 when the page was read before; an unread page is marked read (0).
  virtual int32_t TestAndMarkPageRead(CGameData& data) = 0;
};
