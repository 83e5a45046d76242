// Compose, the window layers and the UpDate step.
#include "graphics/compose.h"

#include <climits>
#include <cstring>

#include "graphics/colour_effects.h"
#include "graphics/rotate.h"
#include "graphics/zoom_alpha_blt.h"

namespace {

// A whole-surface plain copy (both surfaces are screen-sized).
void CopyWhole(CDirectDrawSurface& dst, CDirectDrawSurface& src) {
  if (&dst == &src || !dst.HasPixels() || !src.HasPixels()) return;
  dst.Blt(0, 0, dst.GetWidth(), dst.GetHeight(), &src, 0, 0, 0);
}

// Positions, scrolls and rates are whatever 32-bit numbers the script gave: their sums and
// differences wrap as 32-bit arithmetic does instead of overflowing.
int WrapSub(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }

void DrawLayer(CDirectDrawSurface& target, const Layer& layer, CDirectDrawSurface& picture, int x, int y) {
  if (layer.rate == 100) {
    target.Blt(x, y, layer.width, layer.height, &picture, 0, 0, layer.blendMode);
    return;
  }
  const double zoom = layer.rate * 10.24;  // 1024 = 1:1
  if (layer.blendMode != 0) {
    // A rate whose scale leaves the 32-bit range would make a picture larger than any surface.
    if (picture.HasAlpha() && zoom >= INT_MIN && zoom <= INT_MAX) {
      ZoomAlphaBlt(target, x, y, picture, static_cast<int>(zoom));
    }
    return;
  }
  // Copy layers turn by 0 and scale about (w', h'): the layer's size, less the position where
  // the layer reaches past the right or bottom edge.
  const int pivotX = int64_t{x} + layer.width <= target.GetWidth() ? layer.width : WrapSub(layer.width, x);
  const int pivotY = int64_t{y} + layer.height <= target.GetHeight() ? layer.height : WrapSub(layer.height, y);
  Rotate(target, x, y, pivotX, pivotY, picture, 0, static_cast<float>(zoom));
}

// Whether window layer `index` is drawn under the game scene's conditions.
bool WindowLayerDrawn(const WindowLayers& w, int index, const Layer& layer) {
  if (layer.inUse != 1 || layer.shown != 1) return false;
  if (index <= 2 && w.windowShown != 1) return false;
  if (index == 8 && w.stateIndex == -1) return false;
  return true;
}

// The set's layers in drawing order that are in use and have a picture: fn(layer, picture)
// for each, until it returns false.
template <typename Fn>
void ForEachDrawnLayer(const LayerSet& set, PictureTable& table, Fn fn) {
  for (int i = 0; i < LayerSet::kLayers; ++i) {
    const int index = set.order[i];
    if (index < 0 || index >= LayerSet::kLayers) continue;
    const Layer& layer = set.layers[index];
    if (layer.inUse != 1) continue;
    CDirectDrawSurface* picture = table.Surface(layer.slot);
    if (picture && !fn(layer, *picture)) return;
  }
}

// Whether the set's first drawn layer is a plain copy of a picture over the whole target, so the
// black under it would never show.
bool FirstLayerCoversTarget(const CDirectDrawSurface& target, const LayerSet& set, PictureTable& table) {
  bool covers = false;
  ForEachDrawnLayer(set, table, [&](const Layer& layer, CDirectDrawSurface& picture) {
    covers = layer.rate == 100 && layer.blendMode == 0 && picture.HasPixels() &&
             picture.PixelFormatCode() == target.PixelFormatCode() && WrapSub(layer.x, set.scrollX) == 0 &&
             WrapSub(layer.y, set.scrollY) == 0 && layer.width == picture.GetWidth() &&
             layer.height == picture.GetHeight() && layer.width >= target.GetWidth() &&
             layer.height >= target.GetHeight();
    return false;  // only the first
  });
  return covers;
}

}  // namespace

int Compose(CDirectDrawSurface& target, const LayerSet& set, PictureTable& table, CArchive* archive,
            int32_t* sceneChanged, const LayerDrawn& afterLayer) {
  if (target.HasPixels()) {
    if (FirstLayerCoversTarget(target, set, table)) {
      target.AddDirtyRect(0, 0, target.GetWidth(), target.GetHeight());
    } else {
      target.FillRect(0, 0, target.GetWidth(), target.GetHeight(), 0, 0, 0);
    }
  }
  ForEachDrawnLayer(set, table, [&](const Layer& layer, CDirectDrawSurface& picture) {
    DrawLayer(target, layer, picture, WrapSub(layer.x, set.scrollX), WrapSub(layer.y, set.scrollY));
    if (afterLayer) afterLayer(target, layer);
    return true;
  });
  if (set.overlay == 1) {
    char name[sizeof(set.overlayName)];
    std::memcpy(name, set.overlayName, sizeof(name));
    name[sizeof(name) - 1] = 0;
    CDirectDrawSurface overlay;
    overlay.LoadSurface(name, archive);
    if (overlay.HasPixels()) ScreenBlt(target, 0, 0, target.GetWidth(), target.GetHeight(), overlay, 0, 0);
  }
  if (set.reversal == 1) Invert(target);
  if (sceneChanged) *sceneChanged = 1;
  return 1;
}

int DrawWindowLayers(CDirectDrawSurface& target, const WindowLayers& windows, PictureTable& table) {
  if (!windows.layers || !windows.order) return 0;
  for (int i = 0; i < WindowLayers::kCount; ++i) {
    const int index = windows.order[i];
    if (index < 0 || index >= WindowLayers::kCount) continue;
    const Layer& layer = windows.layers[index];
    if (!WindowLayerDrawn(windows, index, layer)) continue;
    CDirectDrawSurface* picture = table.Surface(layer.slot);
    if (!picture) continue;
    const int w = index == 8 ? 600 : layer.width, h = index == 8 ? 24 : layer.height;
    target.Blt(layer.x, layer.y, w, h, picture, 0, 0, layer.blendMode);
  }
  return 1;
}

void GuardWindowLayers(AlphaPlane& guard, const WindowLayers& windows, PictureTable& table,
                       std::initializer_list<int> indexes) {
  guard.FillAll(0);
  if (!windows.layers) return;
  for (int index : indexes) {
    if (index < 0 || index >= WindowLayers::kCount) continue;
    const Layer& layer = windows.layers[index];
    if (!WindowLayerDrawn(windows, index, layer)) continue;
    CDirectDrawSurface* picture = table.Surface(layer.slot);
    if (!picture || !picture->Alpha().IsAllocated()) continue;
    guard.Blit(layer.x, layer.y, layer.width, layer.height, picture->Alpha(), 0, 0, 1);
  }
}

int RedrawWindowLayers(CDirectDrawSurface& target, const WindowLayers& windows, PictureTable& table,
                       CDirectDrawSurface& composedScene) {
  if (!windows.layers || !windows.order) return 0;
  for (int i = 0; i < WindowLayers::kCount; ++i) {
    const int index = windows.order[i];
    if (index < 0 || index >= WindowLayers::kCount) continue;
    const Layer& layer = windows.layers[index];
    if (!WindowLayerDrawn(windows, index, layer) || &target == &composedScene) continue;
    const int w = index == 8 ? 600 : layer.width, h = index == 8 ? 24 : layer.height;
    target.Blt(layer.x, layer.y, w, h, &composedScene, layer.x, layer.y, 0);
  }
  return DrawWindowLayers(target, windows, table);
}

void UpdateScene(const SceneSurfaces& scene, LayerSet& displayed, const LayerSet& prepared, PictureTable& table,
                 CArchive* archive, bool fastSkip, int32_t* sceneChanged) {
  if (scene.shown && scene.newImage) CopyWhole(*scene.shown, *scene.newImage);
  if (!fastSkip) {
    if (scene.prepared) Compose(*scene.prepared, prepared, table, archive, sceneChanged);
    if (scene.displayed) Compose(*scene.displayed, displayed, table, archive, sceneChanged);
  }
  // Pictures no longer shown are freed: the prepared set's slots gain a count, the displayed
  // set's lose one (table.AddRef and Release ignore slots outside 0..99, -1 among them).
  for (int i = 0; i < LayerSet::kLayers; ++i) {
    if (prepared.layers[i].slot != -1) table.AddRef(prepared.layers[i].slot);
    if (displayed.layers[i].slot != -1) table.Release(displayed.layers[i].slot);
  }
  if (&displayed != &prepared) std::memcpy(&displayed, &prepared, sizeof(LayerSet));
  if (scene.newImage && scene.prepared) CopyWhole(*scene.newImage, *scene.prepared);
  if (scene.oldImage && scene.displayed) CopyWhole(*scene.oldImage, *scene.displayed);
}
