// UpDate and Effect: the prepared set becomes the shown picture, with a transition or at once.
#include <strings.h>

#include "graphics/compose.h"
#include "state/game_data.h"
#include "script/game_main.h"
#include "script/graphics_commands.h"
#include "script/interpreter.h"
#include "script/script_place.h"
#include "script/transition_names.h"

namespace {

TransitionRequest RequestOf(CGameMain& scene) {
  TransitionRequest r;
  r.data = scene.Services().data;
  r.screen = scene.Services().backBuffer;
  r.oldPicture = &scene.Surface(4);
  r.newPicture = &scene.Surface(3);
  r.canvas = &scene.Surface(8);
  r.waiter = &scene.Link();
  return r;
}

// The new picture at once: the scroll of a Scroll lands where it would have ended.
void ShowAtOnce(CGameMain& scene, bool scroll) {
  CGameData& data = *scene.Services().data;
  if (scroll) {
    LayerSet& displayed = data.saveImage.displayed;
    displayed.scrollX = ArgValue(data, 3);
    displayed.scrollY = ArgValue(data, 4);
    scene.ComposeSet(scene.Surface(0), displayed);
    scene.Surface(3).Blt(0, 0, 800, 600, &scene.Surface(0), 0, 0, 0);
  }
  scene.SetRedraw();
}

// The canvas of a Scroll: the displayed set over its whole background, unscrolled.
void PrepareScrollCanvas(CGameMain& scene) {
  CGameData& data = *scene.Services().data;
  LayerSet& displayed = data.saveImage.displayed;
  int w = 800, h = 600;
  if (CDirectDrawSurface* bg = scene.Pictures().Surface(displayed.layers[0].slot)) {
    if (displayed.layers[0].inUse) {
      w = bg->GetWidth();
      h = bg->GetHeight();
    }
  }
  CDirectDrawSurface& canvas = scene.Surface(8);
  canvas.ReleaseSurface();
  canvas.CreateSurface(w, h);
  displayed.scrollX = 0;
  displayed.scrollY = 0;
  scene.ComposeSet(canvas, displayed);
  displayed.scrollX = ArgValue(data, 3);
  displayed.scrollY = ArgValue(data, 4);
  scene.ComposeSet(scene.Surface(0), displayed);
}

}  // namespace

void ExecuteUpDate(CGameMain& scene) {
  CGameData& data = *scene.Services().data;
  SaveImage& image = data.saveImage;
  SceneSurfaces s;
  s.prepared = &scene.Surface(0);
  s.displayed = &scene.Surface(1);
  s.newImage = &scene.Surface(3);
  s.oldImage = &scene.Surface(4);
  s.shown = &scene.Surface(6);
  UpdateScene(s, image.displayed, image.prepared, scene.Pictures(), scene.Services().pictArchive, scene.FastSkip());

  const char* name = data.command.Arg(0);
  const bool scroll = strcasecmp(name, "Scroll") == 0;
  const bool plain = name[0] == '\0' || strcasecmp(name, "Normal") == 0;
  if (!plain && !IsTransitionName(name)) LogAtScript(data, "unknown transition %s: the new picture appears without one", name);
  if (plain || !scene.EffectsRun()) {
    ShowAtOnce(scene, scroll);
    return;
  }
  if (!IsTransitionName(name)) return;  // an unknown name changes nothing further
  if (scroll && scene.Services().transitions.scroll) PrepareScrollCanvas(scene);
  switch (StartTransition(scene.Services().transitions, RequestOf(scene))) {
    case kTransitionStarted:
      scene.WaitForTransition(1);
      break;
    case kTransitionRefused:
      // An empty range (or an object not built) must not leave the scene paused.
      ShowAtOnce(scene, scroll);
      break;
    case kTransitionUnknown:
      break;
  }
}

void ExecuteEffect(CGameMain& scene) {
  CGameData& data = *scene.Services().data;
  CDirectDrawSurface* back = scene.Services().backBuffer;
  if (!scene.FastSkip()) {
    scene.ComposeSet(scene.Surface(3), data.saveImage.prepared);
    if (back) back->Blt(0, 0, 800, 600, &scene.Surface(3), 0, 0, 0);
  }
  if (!scene.EffectsRun()) return;
  if (StartEffect(scene.Services().transitions, RequestOf(scene)) == kTransitionStarted) scene.WaitForTransition(1);
}
