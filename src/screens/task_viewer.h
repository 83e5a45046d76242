// CTaskViewer: the task viewer (dialog 107 "ﾀｽｸﾋﾞｭｱ") and its surface window (dialog 108): the
// two layer sets, the picture table and the task list as lists, a layer's fields with a
// preview, and any picture or composed set shown whole. Modeless tool windows of the platform.
#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/dialog.h"

class CDirectDrawSurface;
class CTaskList;
class PictureTable;
struct LayerSet;

// What the viewer lists, fetched at each refresh (the game scene may come and go).
struct TaskViewerSources {
  const LayerSet* sets[2] = {nullptr, nullptr};       // 0 displayed, 1 being prepared
  PictureTable* pictures = nullptr;
  CDirectDrawSurface* setSurfaces[2] = {nullptr, nullptr};  // each set's composed surface
  CTaskList* tasks = nullptr;
};

class CTaskViewer : public platform::DialogHandler {
 public:
  // Control ids of dialog 107.
  enum : int32_t {
    kUpperList = 1014, kLowerList = 1015, kShown = 1016, kBlend = 1017, kZ = 1018, kPosition = 1020,
    kReferences = 1021, kSlot = 1022, kRedrawLayer = 1023, kShowSurface = 1024, kPreview = 1025,
    kRefresh = 1026, kClose = 1027, kTaskMode = 1028, kRenderMode = 1029, kShowSet = 1030,
  };
  enum class Mode { Render, Task };

  explicit CTaskViewer(std::function<TaskViewerSources()> sources);

  // Created hidden with the application; Show refreshes it and shows it at the mouse pointer.
  void Show();
  void Hide();
  bool Shown() const;
  void Refresh();

  Mode CurrentMode() const { return m_mode; }
  platform::DialogModel& Dialog() { return m_dialog; }
  platform::DialogModel& SurfaceWindow() { return m_surfaceDialog; }

  void OnCommand(platform::DialogModel& dialog, int32_t id) override;
  void OnChange(platform::DialogModel& dialog, int32_t id, int32_t row) override;
  void OnDoubleClick(platform::DialogModel& dialog, int32_t id, int32_t row) override;

 private:
  void ShowLayerInfo(int32_t row);
  void ShowSlotSurface(int32_t slot);
  void ShowSetSurface(int32_t set);
  void ShowInSurfaceWindow(CDirectDrawSurface& surface, const char* caption);
  void SetField(int32_t id, const std::string& cp932);

  std::function<TaskViewerSources()> m_sources;
  platform::DialogModel m_dialog;
  platform::DialogModel m_surfaceDialog;
  Mode m_mode = Mode::Render;
  std::vector<std::pair<int32_t, int32_t>> m_upperRows;  // (set, layer or −1) per upper line
  int32_t m_lastSlot = -1;
  int32_t m_lastSet = -1;
  bool m_showsSet = false;
};

// A surface as RGB rows scaled into at most maxWidth × maxHeight keeping its proportions (the
// longer side fills its limit); the whole surface at 1:1 when both limits are 0.
platform::DialogImage SurfaceImage(CDirectDrawSurface& surface, int32_t maxWidth, int32_t maxHeight);
