// ScriptHost: what the parser asks of the engine parts above it (message window, read flags, sound, debug window).
#pragma once
#include <cstdint>

class CGameData;

// The parser performs every command that only changes script data itself; where a command also
// reaches a part of the engine that lives above the script folder (the message window's text
// layout, the backlog, the read-text flags, the sound channels, the debug window), it calls this
// interface. The game main scene installs the real one; the base class does nothing, which is
// what tools such as the linter and the parser's own tests need.
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;

  // Message window: append CP932 text to a window's page and lay it out again; returns the
  // number of cells added.
  virtual int32_t AppendText(CGameData& data, int32_t window, const char* text);
  // Copies a window's page into the backlog.
  virtual void AddToBacklog(CGameData& data, int32_t window);
  // Empties the backlog (a new play-through, a load).
  virtual void ClearBacklog(CGameData& data);

  // Read-text flags: a script was loaded (look up its file number and the position of its
  // statement 0); the program counter moved to `pc` (a jump or return).
  virtual void OnScriptLoaded(CGameData& data, const char* name);
  virtual void OnPositionChanged(CGameData& data, int32_t pc);
  // At a page wait: 1 when the current page was already read (it is marked read either way and
  // the position advances by one), else 0.
  virtual int32_t TestAndMarkPageRead(CGameData& data);

  // Sound channels 0..7 (music, effects, voices).
  virtual bool IsSkipping(CGameData& data);
  virtual void StopChannel(CGameData& data, int32_t channel);
  virtual void LoadByName(CGameData& data, int32_t channel, const char* file);
  virtual void PlayLoaded(CGameData& data, int32_t channel, bool loop);
  virtual void PlayByName(CGameData& data, int32_t channel, const char* file, bool loop);
  virtual void FadeInPlay(CGameData& data, int32_t channel, const char* file, bool loop, int32_t ms);
  virtual void FadeOutStop(CGameData& data, int32_t channel, int32_t ms);
  virtual void ApplyChannelVolume(CGameData& data, int32_t channel);

  // Debug window: the call stack depth changed; all variables were reset.
  virtual void OnCallStackDepth(CGameData& data, int32_t depth);
  virtual void OnVariablesReset(CGameData& data);

  // An error box (caption "ERROR", OK button), owned by the main window or by nobody.
  virtual void ShowError(CGameData& data, const char* text, bool ownedByMainWindow);
};
