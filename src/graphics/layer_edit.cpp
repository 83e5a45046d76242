// Layer editing on top of the PictureTable, and the bubble sort of the draw orders.
#include "graphics/layer_edit.h"

#include <cstdio>
#include <cstring>
#include <utility>

void ClearLayer(Layer& layer, PictureTable& table) {
  if (layer.slot == -1) return;
  table.Release(layer.slot);
  std::memset(layer.name, 0, sizeof(layer.name));
  layer.red = layer.green = layer.blue = 255;
  layer.slot = -1;
}

void ResetLayer(Layer& layer) {
  std::memset(&layer, 0, sizeof(layer));
  layer.slot = -1;
  layer.z = 100;
  layer.red = layer.green = layer.blue = 255;
}

int SetLayerPicture(Layer& layer, PictureTable& table, const char* name, CArchive* archive) {
  ClearLayer(layer, table);
  std::snprintf(layer.name, sizeof(layer.name), "%s", name ? name : "");
  layer.slot = table.SetPicture(layer.name, archive);
  layer.shown = 0;
  layer.inUse = 1;
  layer.rate = 100;
  CDirectDrawSurface* s = table.Surface(layer.slot);
  layer.blendMode = (s && s->HasAlpha()) ? 2 : 0;
  layer.width = s ? s->GetWidth() : 0;
  layer.height = s ? s->GetHeight() : 0;
  return layer.slot;
}

int SetLayerColour(Layer& layer, PictureTable& table, int width, int height, int r, int g, int b, int alpha) {
  ClearLayer(layer, table);
  layer.red = static_cast<uint8_t>(r);
  layer.green = static_cast<uint8_t>(g);
  layer.blue = static_cast<uint8_t>(b);
  layer.slot = table.SetColour(width, height, r, g, b);
  layer.inUse = 1;
  layer.rate = 100;
  layer.blendMode = 2;
  CDirectDrawSurface* s = table.Surface(layer.slot);
  if (s) s->Alpha().FillAll(static_cast<uint8_t>(alpha));
  layer.width = s ? s->GetWidth() : 0;
  layer.height = s ? s->GetHeight() : 0;
  return layer.slot;
}

void RefreshLayerFromSlot(Layer& layer, PictureTable& table) {
  CDirectDrawSurface* s = table.Surface(layer.slot);
  if (!s) return;
  layer.width = s->GetWidth();
  layer.height = s->GetHeight();
  // As when the picture is set: alpha only for pictures that brought their own plane (a
  // rebuilt colour slot has none, so its layer is drawn as an opaque copy).
  layer.blendMode = s->HasAlpha() ? 2 : 0;
}

void SortLayerOrder(const Layer* layers, int32_t* order, int count) {
  for (int i = 0; i < count; ++i) order[i] = i;
  // Bubble passes from the end toward the front; a neighbour pair swaps when the earlier one's
  // Z is smaller, so larger Z comes first and equal Z keeps index order.
  for (int pass = 0; pass < count - 1; ++pass) {
    for (int j = count - 1; j > pass; --j) {
      if (layers[order[j - 1]].z < layers[order[j]].z) std::swap(order[j - 1], order[j]);
    }
  }
}

void SortLayers(LayerSet& set) { SortLayerOrder(set.layers, set.order, LayerSet::kLayers); }

void SortWindowLayers(const Layer (&windows)[10], int32_t (&order)[10]) { SortLayerOrder(windows, order, 10); }
