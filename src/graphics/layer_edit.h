// Editing layers: setting a picture or a colour on a layer, clearing it, refreshing it from its slot, draw orders.
#pragma once
#include <cstdint>

#include "graphics/layer_set.h"
#include "graphics/picture_table.h"

class CArchive;

// Clears the layer, stores the name and takes a free slot for the picture: shown 0, in use 1,
// rate 100, blend mode 2 when the picture brought its own alpha plane (else 0), size from the
// slot's surface. The slot is -1 (size 0) when the table is full. Returns the slot.
int SetLayerPicture(Layer& layer, PictureTable& table, const char* name, CArchive* archive);

// Clears the layer, stores the colour and takes a free slot with a width × height colour
// surface whose alpha plane is filled with `alpha`: in use 1, rate 100, blend mode 2.
int SetLayerColour(Layer& layer, PictureTable& table, int width, int height, int r, int g, int b, int alpha);

// Releases the slot, clears the name, colour 255, 255, 255, slot -1 (nothing when the slot is -1).
void ClearLayer(Layer& layer, PictureTable& table);

// After a load: width, height and blend mode (2 when the slot's picture has its own plane,
// else 0) taken again from the layer's slot surface.
void RefreshLayerFromSlot(Layer& layer, PictureTable& table);

// The reset state of a layer: out of use, slot -1, Z 100, rate 0, colour 255, 255, 255.
void ResetLayer(Layer& layer);

// Rebuilds a draw order of `count` layers: larger Z first, equal Z in index order.
void SortLayerOrder(const Layer* layers, int32_t* order, int count);
void SortLayers(LayerSet& set);
// The window layers (10) and their draw order as the save image holds them.
void SortWindowLayers(const Layer (&windows)[10], int32_t (&order)[10]);
