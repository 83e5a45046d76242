// The picture and layer commands: BgSet, ChrSet, colours, positions, rates, Z order, ChrDel.
#include "script/graphics_commands.h"

#include <strings.h>

#include <cstring>

#include "graphics/layer_edit.h"
#include "resources/archive.h"
#include "state/game_data.h"
#include "script/game_main.h"
#include "script/interpreter.h"
#include "script/script_place.h"

namespace {

// Carries out the script's picture commands by editing the prepared layer set in the save image;
// layer 0 is the background and layers 1 to 5 are character slots 0 to 4. After a picture
// statement, AfterWaitStatement sorts that set and composes it onto surface 1. Names match without
// regard to case, and the result tells ExecuteStatement whether to go on looking for another kind
// of command.
bool Is(const char* a, const char* b) { return strcasecmp(a, b) == 0; }

// A character slot 0..4 from argument `arg`, or -1.
int32_t CharacterSlot(CGameData& data, int arg) {
  int32_t slot = ArgValue(data, arg);
  // Callers skip the command on -1, so a bad slot changes no layer.
  return slot >= 0 && slot <= 4 ? slot : -1;
}

// The seen flag of a picture, by its position in the picture archive.
void MarkSeen(CGameMain& scene, const char* name) {
  CArchive* pict = scene.Services().pictArchive;
  if (!pict || !pict->IsOpen()) return;
  const ArchiveMember* m = pict->Find(name);
  if (!m) return;
  // The position indexes pictureSeen directly, so this check keeps the write inside the table.
  if (m->position >= static_cast<uint32_t>(kPictureSeenCount)) {
    LogAtScript(*scene.Services().data, "picture %s is at position %u of Pict.arc: only the first %d can be marked seen",
                name, m->position, kPictureSeenCount);
    return;
  }
  scene.Services().data->systemData.pictureSeen[m->position] = 1;
}

void SetPicture(CGameMain& scene, int32_t layerIndex, const char* name) {
  CGameData& data = *scene.Services().data;
  Layer& layer = data.saveImage.prepared.layers[layerIndex];
  SetLayerPicture(layer, scene.Pictures(), name, scene.Services().pictArchive);
  // A missing surface after the load is how failure shows. An empty name is not reported.
  if (name && *name && !scene.Pictures().Surface(layer.slot)) {
    LogAtScript(data, "picture %s cannot be loaded (not in Pict.arc, or not a picture the engine reads)", name);
  }
  // Reached even when the load failed: a picture found in the archive is marked seen all the same.
  MarkSeen(scene, name);
}

// Names accepted without any effect on the layers.
constexpr const char* kInert[] = {
    "BgSetARGB", "ChrSetARGB", "ChrSetParts", "ChrMove", "Face", "RenderTarget", "RenderInit", "RenderCopy",
    "RenderFlip", "RenderUpdate", "ObjSetBg", "ObjSet", "ObjSetPos", "ObjSetARGB", "ObjDel", "ObjCopy",
    "ObjMove", "ObjPry", "ObjSetCol", "WorldSize", "Mov", "Add", "Sub", "Mul", "Div", "Mod", "Inc", "Dec", "Rnd",
};

}  // namespace

// A known command returns 1 even if its slot was bad and nothing changed; otherwise
// ExecuteStatement would try the name as another command.
int32_t ExecuteGraphicsCommand(CGameMain& scene, const char* name) {
  CGameData& data = *scene.Services().data;
  const CommandRecord& cmd = data.command;
  LayerSet& prepared = data.saveImage.prepared;
  if (Is(name, "BgSet")) {
    prepared.parts[0].name[0] = '\0';
    SetPicture(scene, 0, cmd.Arg(0));
  } else if (Is(name, "ChrSet")) {
    int32_t slot = CharacterSlot(data, 0);
    if (slot >= 0) SetPicture(scene, slot + 1, cmd.Arg(1));
  } else if (Is(name, "BgSetColor")) {
    // The mask keeps the low 8 bits and does not clamp: 256 becomes 0 and 300 becomes 44.
    SetLayerColour(prepared.layers[0], scene.Pictures(), 800, 600, ArgValue(data, 0) & 255, ArgValue(data, 1) & 255,
                   ArgValue(data, 2) & 255, 255);
  } else if (Is(name, "BgSetXY")) {
    prepared.scrollX = ArgValue(data, 0);
    prepared.scrollY = ArgValue(data, 1);
  } else if (Is(name, "ChrSetXY")) {
    int32_t slot = CharacterSlot(data, 0);
    if (slot >= 0) {
      Layer& layer = prepared.layers[slot + 1];
      layer.x = ArgValue(data, 1);
      layer.y = ArgValue(data, 2);
      // An omitted rate means 100, so leaving out the argument also resets a rate set earlier.
      layer.rate = cmd.Arg(3)[0] == '\0' ? 100 : ArgValue(data, 3);
    }
  } else if (Is(name, "BgSetRate")) {
    prepared.layers[0].rate = Is(cmd.Arg(0), "Def") ? 100 : ArgValue(data, 0);
  } else if (Is(name, "ChrSetPry")) {
    // All five slots are set at once, argument 0 for slot 0 and so on; the new order takes effect
    // when the layers are next sorted.
    for (int i = 0; i < 5; ++i) prepared.layers[i + 1].z = ArgValue(data, i);
  } else if (Is(name, "ChrDel")) {
    if (Is(cmd.Arg(0), "ALL")) {
      // Starts at 1 so that the background survives "ALL".
      for (int i = 1; i <= 5; ++i) ClearLayer(prepared.layers[i], scene.Pictures());
    } else {
      int32_t slot = CharacterSlot(data, 0);
      if (slot >= 0) ClearLayer(prepared.layers[slot + 1], scene.Pictures());
    }
  } else if (Is(name, "ChrSetEx")) {
    ExecuteChrSetEx(scene);
  } else if (Is(name, "UpDate")) {
    ExecuteUpDate(scene);
  } else if (Is(name, "Effect")) {
    ExecuteEffect(scene);
  } else if (ExecuteWeatherCommand(scene, name)) {
    // done there
  } else {
    for (const char* inert : kInert) {
      // Returning 1 here ends the search quietly, so these names never reach the window commands.
      if (Is(name, inert)) return 1;
    }
    return 0;
  }
  return 1;
}
