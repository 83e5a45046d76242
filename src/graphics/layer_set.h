// The layer records kept in the save image: one placed picture (Layer) and a scene's six layers (LayerSet).
#pragma once
#include <cstddef>
#include <cstdint>

// One placed picture: a scene layer or a window layer (84 bytes).
struct Layer {
  int32_t shown;        // window layers are drawn only when 1
  int32_t inUse;        // 1 = drawn
  int32_t blendMode;    // 0 copy, 1 colour key, 2 alpha
  char name[32];        // picture name
  int32_t slot;         // PictureTable slot, -1 = none
  int32_t x;
  int32_t y;
  int32_t width;        // taken from the picture
  int32_t height;
  int32_t z;            // draw orders put larger Z first (behind)
  int32_t rate;         // percent; 100 = 1:1
  uint8_t unused72[8];
  uint8_t red;          // solid-colour layer (255 when cleared)
  uint8_t green;
  uint8_t blue;
  uint8_t unused83;
};
static_assert(sizeof(Layer) == 84);
static_assert(offsetof(Layer, blendMode) == 8);
static_assert(offsetof(Layer, name) == 12);
static_assert(offsetof(Layer, slot) == 44);
static_assert(offsetof(Layer, x) == 48);
static_assert(offsetof(Layer, z) == 64);
static_assert(offsetof(Layer, rate) == 68);
static_assert(offsetof(Layer, red) == 80);

// The part drawn over a character's picture (its expression), one per layer (48 bytes).
struct ExpressionPart {
  char name[32];
  int32_t x;
  int32_t y;
  int32_t width;
  int32_t height;
};
static_assert(sizeof(ExpressionPart) == 48);

// A scene: background (layer 0) and five characters (1..5), with draw order and whole-set effects (900 bytes).
struct LayerSet {
  static constexpr int kLayers = 6;
  Layer layers[kLayers];
  int32_t order[kLayers];          // layer indexes, drawn first to last
  ExpressionPart parts[kLayers];   // characters use 1..5
  uint8_t unused816[36];
  int32_t scrollX;                 // subtracted from every layer's x
  int32_t scrollY;
  char overlayName[32];
  int32_t overlay;                 // 1 = screen-blend the overlay picture over the whole set
  int32_t reversal;                // 1 = colour negative of the whole set
};
static_assert(sizeof(LayerSet) == 900);
static_assert(offsetof(LayerSet, order) == 504);
static_assert(offsetof(LayerSet, parts) == 528);
static_assert(offsetof(LayerSet, unused816) == 816);
static_assert(offsetof(LayerSet, scrollX) == 852);
static_assert(offsetof(LayerSet, scrollY) == 856);
static_assert(offsetof(LayerSet, overlayName) == 860);
static_assert(offsetof(LayerSet, overlay) == 892);
static_assert(offsetof(LayerSet, reversal) == 896);

// One PictureTable slot record as copied into the save image (48 bytes).
struct PictureRecord {
  int32_t count;       // reference count, 0 = free
  char name[32];       // picture name, or "指定無し" (CP932) for a solid colour
  uint8_t red;
  uint8_t green;
  uint8_t blue;
  uint8_t unused39;
  int32_t width;
  int32_t height;
};
static_assert(sizeof(PictureRecord) == 48);
static_assert(offsetof(PictureRecord, red) == 36);
static_assert(offsetof(PictureRecord, width) == 40);
