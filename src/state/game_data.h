// CGameData: the game data record — script text and buffer, command record, variables, settings, SaveImage.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "app/system_data.h"
#include "resources/csv_tables.h"
#include "state/command_record.h"
#include "state/debug_settings.h"
#include "state/save_image.h"
#include "state/script_host.h"
#include "state/script_text.h"
#include "state/variable_table.h"

class CArchive;

class CGameData {
 public:
  CGameData();
  CGameData(const CGameData&) = delete;
  CGameData& operator=(const CGameData&) = delete;

  ScriptText scriptText;
  // The loaded script file byte for byte plus one NUL (the buffer SaveImage's pointer stood for).
  std::vector<char> scriptBuffer;
  CommandRecord command{};
  VariableTable variables;
  SystemData systemData{};
  CsvTables tables{};  // iconlist, highlight, name_plate, bgm, scene, cg
  SaveImage saveImage{};

  // Read position of the read-text flags: the current script's index in the flag table, the
  // current marker and whether the current page was already read.
  int32_t readFileIndex = -1;
  int32_t readMarker = 0;
  int32_t pageRead = 0;

  DebugSettings debugSettings;
  CArchive* scriptArchive = nullptr;  // Script.arc; not owned

  ScriptHost& Host() { return *m_host; }
  // Installs the engine side (not owned); null restores the inert host.
  void SetHost(ScriptHost* host) { m_host = host ? host : &m_inertHost; }

  // The current message window (0..2).
  int32_t CurrentWindow() const;

 private:
  ScriptHost m_inertHost;
  ScriptHost* m_host = &m_inertHost;
};

// An argument of the last command as a number (EvaluateValue on the variable table).
int32_t ArgValue(CGameData& data, int index);
