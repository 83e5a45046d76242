// Compose: drawing a LayerSet into a scene surface; the window layers over it; the UpDate step of a scene change.
#pragma once
#include <initializer_list>
#include <cstdint>
#include <functional>

#include "graphics/layer_set.h"
#include "graphics/picture_table.h"
#include "graphics/surface.h"

class CArchive;

// Fills the target black, draws the set's layers in draw order at (x - scroll x, y - scroll y)
// (rate 100: Blt in the layer's mode; other rates: ZoomAlphaBlt for alpha layers whose picture
// has its own plane, Rotate for copy layers), screen-blends the overlay picture and inverts
// when the set says so, and sets *sceneChanged when given. Layers whose order entry or slot
// is out of range, or whose slot holds no picture, are skipped. `afterLayer`, when given, runs
// after each drawn layer (the save thumbnails whiten the highlight masks there). Returns 1.
using LayerDrawn = std::function<void(CDirectDrawSurface& target, const Layer& layer)>;
int Compose(CDirectDrawSurface& target, const LayerSet& set, PictureTable& table, CArchive* archive,
            int32_t* sceneChanged = nullptr, const LayerDrawn& afterLayer = {});

// The window layers as the save image keeps them, and the two conditions of the game scene.
struct WindowLayers {
  static constexpr int kCount = 10;
  const Layer* layers = nullptr;    // kCount window layers
  const int32_t* order = nullptr;   // kCount indexes, drawn first to last
  int32_t windowShown = 1;          // the system data's message-window-shown setting: layers 0..2
  int32_t stateIndex = -1;          // the game scene's state index: layer 8 only while != -1
};

// Draws every window layer that is in use and shown (0..2 only while windowShown is 1;
// layer 8 at the fixed size 600 × 24 and only while stateIndex != -1) by Blt in its mode.
int DrawWindowLayers(CDirectDrawSurface& target, const WindowLayers& windows, PictureTable& table);
// First copies each such layer's rectangle from the composed scene (scene surface 0) into
// the target at the same place, then draws as DrawWindowLayers does.
int RedrawWindowLayers(CDirectDrawSurface& target, const WindowLayers& windows, PictureTable& table,
                       CDirectDrawSurface& composedScene);

// The alpha of the drawn window layers among `indexes` (their pictures' planes, added at their
// places) into `guard`, cleared first: where the windows' text lies.
void GuardWindowLayers(AlphaPlane& guard, const WindowLayers& windows, PictureTable& table,
                       std::initializer_list<int> indexes);

// The scene surfaces of the game scene that a scene change uses (all 800 × 600).
struct SceneSurfaces {
  CDirectDrawSurface* prepared = nullptr;   // 0: the composed prepared set
  CDirectDrawSurface* displayed = nullptr;  // 1: the composed displayed set before the change
  CDirectDrawSurface* newImage = nullptr;   // 3: what the transition blends to
  CDirectDrawSurface* oldImage = nullptr;   // 4: what it blends from
  CDirectDrawSurface* shown = nullptr;      // 6: the screen as shown
};

// The UpDate step: shown <- new image; unless fast skip, compose the prepared set into 0 and
// the displayed set into 1; count the prepared layers' slots up and the displayed ones down;
// displayed <- prepared; new image <- 0, old image <- 1. The transition then runs from 4 to 3.
void UpdateScene(const SceneSurfaces& scene, LayerSet& displayed, const LayerSet& prepared, PictureTable& table,
                 CArchive* archive, bool fastSkip, int32_t* sceneChanged = nullptr);
