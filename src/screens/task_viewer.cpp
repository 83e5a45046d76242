// The task viewer: its two lists in render and task mode, the layer fields and preview, and
// the surface window.
#include "screens/task_viewer.h"

#include <cstdio>
#include <string>

#include "app/task.h"
#include "app/task_list.h"
#include "graphics/layer_set.h"
#include "graphics/picture_table.h"
#include "graphics/pixel_format.h"
#include "graphics/surface.h"
#include "platform/text_codec.h"
#include "platform/tool_window.h"

using platform::ControlKind;
using platform::DialogControl;

namespace {

constexpr int32_t kPreviewW = 120, kPreviewH = 90;

// Only the format is converted to CP932; string arguments go in as they are. The result is cut at
// 511 bytes, so a long name shortens its line instead of overrunning the buffer.
std::string Format(const char* utf8Format, auto... args) {
  char buffer[512];
  std::snprintf(buffer, sizeof(buffer), platform::sjis(utf8Format).c_str(), args...);
  return buffer;
}

DialogControl Control(int32_t id, ControlKind kind, Rect rect, const char* utf8 = "") {
  return platform::MakeControl(id, kind, rect, platform::sjis(utf8));
}

platform::DialogImage WhiteImage(int32_t w, int32_t h) {
  platform::DialogImage image;
  image.width = w;
  image.height = h;
  image.rgb.assign(static_cast<size_t>(w) * h * 3, 255);
  return image;
}

}  // namespace

// Copies a surface into an RGB image by taking the nearest source pixel, scaled to fit the limits
// or at full size when a limit is 0. Small surfaces are enlarged too: 32 × 32 becomes 90 × 90
// within 120 × 90.
platform::DialogImage SurfaceImage(CDirectDrawSurface& surface, int32_t maxW, int32_t maxH) {
  platform::DialogImage image;
  const uint8_t* pixels = surface.Lock();
  const int code = surface.PixelFormatCode();
  const int bpp = BytesPerPixel(code);
  const int32_t sw = surface.GetWidth(), sh = surface.GetHeight();
  // A surface without pixels or with an unknown format gives an empty image, which
  // ShowInSurfaceWindow recognises by its width.
  if (!pixels || bpp == 0 || sw <= 0 || sh <= 0) return image;
  int32_t w = sw, h = sh;
  if (maxW > 0 && maxH > 0) {
    // The longer side fills its limit, the other follows in proportion.
    if (static_cast<int64_t>(sw) * maxH >= static_cast<int64_t>(sh) * maxW) {
      w = maxW;
      // 800 × 600 in 120 × 90 gives 600 × 120 / 800 = 90. A very flat surface, 800 × 2, would come
      // to 0 and is held at one row.
      h = std::max<int32_t>(1, static_cast<int32_t>(static_cast<int64_t>(sh) * maxW / sw));
    } else {
      h = maxH;
      // A tall surface, 100 × 400, takes the full height of 90 and a width of 100 × 90 / 400 = 22.
      w = std::max<int32_t>(1, static_cast<int32_t>(static_cast<int64_t>(sw) * maxH / sh));
    }
  }
  image.width = w;
  image.height = h;
  image.rgb.resize(static_cast<size_t>(w) * h * 3);
  for (int32_t y = 0; y < h; ++y) {
    // Maps the row back to the source: of 600 rows shown in 90, row 45 reads row 300 and the last,
    // 89, reads 593, so the index stays below the height.
    const uint8_t* row = pixels + static_cast<size_t>(static_cast<int64_t>(y) * sh / h) * surface.GetPitch();
    uint8_t* out = image.rgb.data() + static_cast<size_t>(y) * w * 3;
    for (int32_t x = 0; x < w; ++x) {
      Rgb8 c = UnpackColour(code, row + static_cast<size_t>(static_cast<int64_t>(x) * sw / w) * bpp);
      out[3 * x] = c.r;
      out[3 * x + 1] = c.g;
      out[3 * x + 2] = c.b;
    }
  }
  return image;
}

// Builds both windows once. The sources are kept as a function and asked again at each use, so the
// viewer holds no pointers to sets, pictures or tasks between calls.
CTaskViewer::CTaskViewer(std::function<TaskViewerSources()> sources) : m_sources(std::move(sources)) {
  m_dialog = {.id = 107, .name = "taskviewer", .caption = platform::sjis("ﾀｽｸﾋﾞｭｱ"), .width = 560, .height = 470,
              .defaultButton = 0, .controls = {}, .ended = false, .result = 0};
  m_dialog.Add(Control(kUpperList, ControlKind::ListBox, Rect{8, 8, 400, 220}));
  m_dialog.Add(Control(kLowerList, ControlKind::ListBox, Rect{8, 230, 400, 430}));
  const std::pair<int32_t, const char*> fields[] = {{kShown, "表示"}, {kZ, "Z座標"}, {kReferences, "参照数"},
                                                    {kPosition, "XY座標"}, {kSlot, "サーフェイス"}, {kBlend, "透過設定"}};
  // y runs down the right column: six fields from 8, the preview at 120, then seven buttons from
  // 218, the last ending at 396. A further field or button pushes down what follows it.
  int32_t y = 8;
  for (const auto& [id, text] : fields) {
    m_dialog.Add(Control(id, ControlKind::Static, Rect{410, y, 552, y + 16}, text));
    y += 18;
  }
  DialogControl& preview = m_dialog.Add(Control(kPreview, ControlKind::Picture, Rect{420, y + 4, 420 + kPreviewW, y + 4 + kPreviewH}));
  preview.image = WhiteImage(kPreviewW, kPreviewH);
  y += kPreviewH + 12;
  const std::pair<int32_t, const char*> buttons[] = {{kRedrawLayer, "ﾚｲﾔｰ再描画"}, {kShowSet, "ﾚﾝﾀﾞｰ表示"},
                                                     {kShowSurface, "ｻｰﾌｪｲｽ表示"}, {kRefresh, "更新"},
                                                     {kRenderMode, "レンダー状態を表示"}, {kTaskMode, "タスク状態を表示"},
                                                     {kClose, "閉じる"}};
  for (const auto& [id, text] : buttons) {
    m_dialog.Add(Control(id, ControlKind::Button, Rect{410, y, 552, y + 22}, text));
    y += 26;
  }
  // The 1 × 1 size is a placeholder; ShowInSurfaceWindow sets the real one from the surface.
  m_surfaceDialog = {.id = 108, .name = "surface", .caption = platform::sjis("サーフェイス"), .width = 1, .height = 1,
                     .defaultButton = 0, .controls = {}, .ended = false, .result = 0};
  m_surfaceDialog.Add(Control(1, ControlKind::Picture, Rect{0, 0, 1, 1}));
}

void CTaskViewer::Show() {
  // The lists are filled before the window appears, so it does not open with the state of an
  // earlier visit.
  Refresh();
  platform::ShowToolWindow(m_dialog, *this, true);
  platform::ToolWindowChanged(m_dialog);
}

void CTaskViewer::Hide() {
  platform::HideToolWindow(m_dialog);
  platform::HideToolWindow(m_surfaceDialog);
}

bool CTaskViewer::Shown() const { return platform::ToolWindowShown(m_dialog); }

void CTaskViewer::SetField(int32_t id, const std::string& cp932) {
  if (DialogControl* c = m_dialog.Find(id)) c->text = cp932;
}

// Rebuilds both lists from the present state and drops the selection, fields and preview, since
// the old row numbers may now mean something else. For every line put in the upper list one pair
// goes into m_upperRows, (set, layer) with -1 for "none"; clicks are resolved through these pairs,
// so the two must grow together.
void CTaskViewer::Refresh() {
  TaskViewerSources src = m_sources();
  DialogControl& upper = *m_dialog.Find(kUpperList);
  DialogControl& lower = *m_dialog.Find(kLowerList);
  upper.items.clear();
  lower.items.clear();
  upper.value = lower.value = -1;
  m_upperRows.clear();
  for (int32_t id : {kShown, kZ, kReferences, kPosition, kSlot, kBlend}) SetField(id, "----");
  m_dialog.Find(kPreview)->image = WhiteImage(kPreviewW, kPreviewH);
  if (m_mode == Mode::Task) {
    upper.items.push_back(platform::sjis("【タスクリスト】"));
    m_upperRows.emplace_back(-1, -1);
    if (src.tasks) {
      for (CTask* t = src.tasks->Head(); t; t = t->next) {
        upper.items.push_back(Format("%08X %s", t->priority, t->name.c_str()));
        // Task lines stand for no set, so they carry the same pair as a heading.
        m_upperRows.emplace_back(-1, -1);
      }
    }
    // In task mode the lower list stays empty.
    return;
  }
  upper.items.push_back(platform::sjis("【レンダーリスト】"));
  m_upperRows.emplace_back(-1, -1);
  for (int32_t k = 0; k < 2; ++k) {
    upper.items.push_back(Format("[%02d] レンダー", k));
    m_upperRows.emplace_back(k, -1);
    // A missing set keeps its heading line but gets no layers.
    if (!src.sets[k]) continue;
    for (int32_t i = 0; i < LayerSet::kLayers; ++i) {
      const Layer& layer = src.sets[k]->layers[i];
      if (layer.slot == -1) continue;
      const PictureRecord* record = src.pictures ? src.pictures->Record(layer.slot) : nullptr;
      upper.items.push_back(Format(" ├[%02d] Z:%d --- ｻｰﾌｪｲｽ[%d:%s]", i, layer.z, layer.slot, record ? record->name : ""));
      m_upperRows.emplace_back(k, i);
    }
  }
  lower.items.push_back(platform::sjis("【サーフェイスリスト】"));
  // Free slots get a line too. This keeps slot n on line n + 1, which OnCommand and OnDoubleClick
  // count on.
  for (int32_t slot = 0; slot < PictureTable::kSlots; ++slot) {
    const PictureRecord* r = src.pictures ? src.pictures->Record(slot) : nullptr;
    if (r && r->count > 0) {
      lower.items.push_back(Format("[%04d] 参照:%d | x:%4d | y:%4d | %s", slot, r->count, r->width, r->height, r->name));
    } else {
      lower.items.push_back(Format("[%04d] ----------------", slot));
    }
  }
}

void CTaskViewer::ShowLayerInfo(int32_t row) {
  // The fields are blanked first, so the early returns below leave no values of the layer selected
  // before.
  for (int32_t id : {kShown, kZ, kReferences, kPosition, kSlot, kBlend}) SetField(id, "----");
  DialogControl& preview = *m_dialog.Find(kPreview);
  preview.image = WhiteImage(kPreviewW, kPreviewH);
  if (m_mode != Mode::Render || row < 0 || row >= static_cast<int32_t>(m_upperRows.size())) return;
  // The pair dates from the last Refresh, while the layer's values are read now, so the fields can
  // be newer than the text of the line.
  const auto [set, index] = m_upperRows[static_cast<size_t>(row)];
  if (set < 0) return;
  TaskViewerSources src = m_sources();
  // The heading of a set previews the whole surface of that set.
  if (index < 0) {
    if (src.setSurfaces[set]) preview.image = SurfaceImage(*src.setSurfaces[set], kPreviewW, kPreviewH);
    return;
  }
  if (!src.sets[set]) return;
  const Layer& layer = src.sets[set]->layers[index];
  SetField(kShown, platform::sjis(layer.shown ? "表示  O N" : "表示  OFF"));
  SetField(kZ, Format("Z座標  %d", layer.z));
  SetField(kReferences, "");
  SetField(kSlot, Format("ｻｰﾌｪｲｽ %d", layer.slot));
  SetField(kPosition, Format("XY座標(%d,%d)", layer.x, layer.y));
  SetField(kBlend, platform::sjis(layer.blendMode ? "透過設定 O N" : "透過設定 OFF"));
  CDirectDrawSurface* surface = src.pictures ? src.pictures->Surface(layer.slot) : nullptr;
  // Without a surface the white preview set above remains.
  if (surface) preview.image = SurfaceImage(*surface, kPreviewW, kPreviewH);
}

void CTaskViewer::ShowInSurfaceWindow(CDirectDrawSurface& surface, const char* caption) {
  DialogControl& picture = m_surfaceDialog.controls.front();
  // Limits of 0 ask for the surface at its own size.
  picture.image = SurfaceImage(surface, 0, 0);
  // Nothing to show: the window keeps its earlier size and is not brought up.
  if (picture.image.width <= 0) return;
  // Picture and window take the size of the image before the window is shown.
  picture.rect = Rect{0, 0, picture.image.width, picture.image.height};
  picture.text = caption;
  m_surfaceDialog.width = picture.image.width;
  m_surfaceDialog.height = picture.image.height;
  platform::ShowToolWindow(m_surfaceDialog, *this);
  platform::ToolWindowChanged(m_surfaceDialog);
}

void CTaskViewer::ShowSlotSurface(int32_t slot) {
  TaskViewerSources src = m_sources();
  const PictureRecord* r = src.pictures ? src.pictures->Record(slot) : nullptr;
  // A free slot (reference count 0) is not shown.
  if (!r || r->count <= 0) return;
  CDirectDrawSurface* surface = src.pictures->Surface(slot);
  if (!surface) return;
  // Recorded after the checks, so a refused slot does not replace the last one shown.
  m_lastSlot = slot;
  m_showsSet = false;
  ShowInSurfaceWindow(*surface, r->name);
}

void CTaskViewer::ShowSetSurface(int32_t set) {
  TaskViewerSources src = m_sources();
  // The range test also turns away the -1 that heading lines carry as their set.
  if (set < 0 || set > 1 || !src.setSurfaces[set]) return;
  m_lastSet = set;
  m_showsSet = true;
  ShowInSurfaceWindow(*src.setSurfaces[set], "");
}

void CTaskViewer::OnCommand(platform::DialogModel& dialog, int32_t id) {
  // Both windows report to this handler, and the address of the model tells which one it was.
  if (&dialog == &m_surfaceDialog) {
    // The surface window hides on its close box.
    if (id == platform::kDialogCancel) platform::HideToolWindow(m_surfaceDialog);
    return;
  }
  const int32_t upper = m_dialog.Find(kUpperList)->value;
  const int32_t lower = m_dialog.Find(kLowerList)->value;
  switch (id) {
    case kRenderMode: m_mode = Mode::Render; Refresh(); break;
    case kTaskMode: m_mode = Mode::Task; Refresh(); break;
    case kRefresh: Refresh(); break;
    case kShowSurface:
      // The lower list's first line is its heading: slot n is line n + 1.
      ShowSlotSurface(lower - 1);
      // The returning cases leave the main window's contents alone, so they skip the redraw notice
      // at the end.
      return;
    case kShowSet:
      // Only lines without a layer qualify. The list's heading passes this test as well, with set
      // -1, and is refused in ShowSetSurface.
      if (m_mode == Mode::Render && upper >= 0 && upper < static_cast<int32_t>(m_upperRows.size()) &&
          m_upperRows[static_cast<size_t>(upper)].second < 0)
        ShowSetSurface(m_upperRows[static_cast<size_t>(upper)].first);
      return;
    case kClose: case platform::kDialogCancel: Hide(); return;
    default: return;  // "ﾚｲﾔｰ再描画" has no action
  }
  platform::ToolWindowChanged(m_dialog);
}

void CTaskViewer::OnChange(platform::DialogModel& dialog, int32_t id, int32_t) {
  // Selecting a line in the lower list changes nothing; its surfaces open by double click or
  // button.
  if (&dialog != &m_dialog || id != kUpperList) return;
  ShowLayerInfo(m_dialog.Find(kUpperList)->value);
  platform::ToolWindowChanged(m_dialog);
}

void CTaskViewer::OnDoubleClick(platform::DialogModel& dialog, int32_t id, int32_t row) {
  if (&dialog != &m_dialog) return;
  if (id == kLowerList) {
    ShowSlotSurface(row - 1);
  } else if (id == kUpperList && m_mode == Mode::Render && row >= 0 && row < static_cast<int32_t>(m_upperRows.size())) {
    const auto [set, index] = m_upperRows[static_cast<size_t>(row)];
    if (set < 0) return;
    if (index < 0) {
      ShowSetSurface(set);
    } else if (const LayerSet* s = m_sources().sets[set]) {
      // The slot is read from the layer at this moment, so a picture changed since the last
      // Refresh opens as it is now.
      ShowSlotSurface(s->layers[index].slot);
    }
  }
}
