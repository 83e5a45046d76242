// COptionDialog: the option dialog (109) with its four pages — font, message, window, sound —
// editing a working copy of the settings that "更新" copies back.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/system_data.h"
#include "platform/dialog.h"

class CTextRenderer;

struct OptionDialogServices {
  SystemData* settings = nullptr;
  // Draws the font sample (null: the sample stays blank).
  CTextRenderer* renderer = nullptr;
  platform::Window* owner = nullptr;
  // SetDefaults with keep = 1: the defaults and the speaker colours from name.csv.
  std::function<void(SystemData&)> setDefaults;
  // After "更新" has copied the working copy: the menu's marks and the sound follow.
  std::function<void()> applied;
  // The installed faces offered on the font page (CP932); null: the platform's list.
  std::function<std::vector<std::string>()> listFaces;
};

class COptionDialog : public platform::DialogHandler {
 public:
  static constexpr int32_t kDialogId = 109;
  static constexpr int32_t kTab = 1032;
  static constexpr int32_t kApply = 1029;
  static constexpr int32_t kCancel = 1030;
  static constexpr int32_t kDefaults = 1031;
  enum Page : int32_t { kFontPage = 1, kMessagePage = 2, kWindowPage = 3, kSoundPage = 4 };

  void SetServices(OptionDialogServices services) { m_services = std::move(services); }

  // Takes the working copy, runs the dialog on `page` (1–4) modally; true when "更新" applied.
  bool Open(int32_t page);
  // The first half of Open: the working copy taken and dialog 109 made (its page is built by
  // OnInit when it is shown).
  platform::DialogModel Prepare(int32_t page);

  int32_t CurrentPage() const { return m_page; }
  const SystemData& WorkingCopy() const { return m_work; }

  void OnInit(platform::DialogModel& dialog) override;
  void OnCommand(platform::DialogModel& dialog, int32_t id) override;
  void OnChange(platform::DialogModel& dialog, int32_t id, int32_t row) override;
  void OnDoubleClick(platform::DialogModel& dialog, int32_t id, int32_t row) override;

 private:
  // Drops the shown page's controls and builds page n from the working copy.
  void BuildPage(platform::DialogModel& dialog, int32_t page);
  void BuildFontPage(platform::DialogModel& dialog);
  void BuildMessagePage(platform::DialogModel& dialog);
  void BuildWindowPage(platform::DialogModel& dialog);
  void BuildSoundPage(platform::DialogModel& dialog);
  void FontCommand(platform::DialogModel& dialog, int32_t id);
  void MessageCommand(platform::DialogModel& dialog, int32_t id);
  void SoundCommand(platform::DialogModel& dialog, int32_t id);
  void WindowEdit(platform::DialogModel& dialog, int32_t editId);
  void PaintFontSample(platform::DialogModel& dialog);
  void PaintWindowSample(platform::DialogModel& dialog);
  void PaintReadColour(platform::DialogModel& dialog);
  void FillCharacterList(platform::DialogModel& dialog);
  void Apply(platform::DialogModel& dialog);

  OptionDialogServices m_services;
  SystemData m_work{};
  int32_t m_page = kFontPage;
  size_t m_baseControls = 0;  // the tab and the three buttons come first
  std::vector<std::string> m_faces;
};

// The font sample: the area filled with the window colour of `settings` inside a one-pixel
// margin, then "文字のサンプル" at 24 × 24 in its face and looks. Rows of bytes R, G, B.
platform::DialogImage DrawFontSample(CTextRenderer* renderer, const SystemData& settings, int32_t width, int32_t height);
