// CDebugWindow: the debug window (dialog 104 "ﾃﾞﾊﾞｯｸﾞｳｨﾝﾄﾞｳ") for script authors: the current
// script, statement and line, the call stack, the script's read-text flags, and the variables, whose values can be edited
// while the game is paused. A modeless tool window, brought up to date once per frame.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/dialog.h"

class CGameData;

struct DebugWindowServices {
  CGameData* data = nullptr;
  // True while a story runs; the game scene's pause (its task's paused flag) and its state.
  std::function<bool()> storyRunning;
  std::function<void(bool)> setPaused;
  std::function<bool()> paused;
  // Loads the current script again from its source and puts the program counter back.
  std::function<void()> reloadScript;
  // The read-text flag of a marker of a script (its index in the flag table): 1 read, 0 not,
  // −1 outside the table or with the flags switched off.
  std::function<int32_t(int32_t file, int32_t marker)> readFlag;
};

class CDebugWindow : public platform::DialogHandler {
 public:
  enum : int32_t {
    kTabs = 1000, kVariables = 1001, kValue = 1002, kSetValue = 1003, kPause = 1004,
    kScript = 1010, kPosition = 1011, kStatement = 1012, kCallStack = 1013, kDepth = 1014,
    kReload = 1015, kNote = 1016, kEditNote = 1017, kReadFlags = 1018,
  };

  CDebugWindow();
  void SetServices(DebugWindowServices services) { m_services = std::move(services); }

  void Show();
  void Hide();
  bool Shown() const;
  // Once per frame while shown: rebuilds the model when the script's position, the call stack
  // or a variable changed.
  void Update();

  platform::DialogModel& Dialog() { return m_dialog; }
  void OnCommand(platform::DialogModel& dialog, int32_t id) override;
  void OnChange(platform::DialogModel& dialog, int32_t id, int32_t row) override;

 private:
  // Everything the window shows, as one text: a change of it means the model must be rebuilt.
  std::string Snapshot() const;
  void Rebuild();
  void ApplyEdit();
  bool Paused() const { return m_services.paused && m_services.paused(); }

  DebugWindowServices m_services;
  platform::DialogModel m_dialog;
  std::string m_shown;
  int32_t m_selected = -1;  // variable index
};
