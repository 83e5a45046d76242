// Executor sides of WinFrame, WinClear, WinPos, WinSetPry, WinMode, MesPos, WinImage and TW.
#include "message/window_commands.h"

#include <strings.h>

#include <cstring>

#include "graphics/surface.h"
#include "message/mes_win_draw.h"
#include "message/message_draw.h"
#include "message/window_pictures.h"
#include "state/game_data.h"

namespace {

bool Is(const char* name, const char* command) { return strcasecmp(name, command) == 0; }

bool IsOnWord(const char* text) { return strcasecmp(text, "on") == 0; }

void Redraw(MessageWindowContext& ctx) {
  // Under fast skip only the layer records change; the pictures are left as they are.
  if (!ctx.fastSkip) RedrawWindows(ctx);
}

// Frame and text layers of window w take the layout's place (and size when `size`).
void PlaceLayers(SaveImage& s, int w, bool size) {
  // Both layers move together, so text stays at its offset within the frame.
  for (int layer : {kFrameLayer + w, kTextLayer + w}) {
    s.windowLayers[layer].x = s.layouts[w].x;
    s.windowLayers[layer].y = s.layouts[w].y;
    if (size) {
      s.windowLayers[layer].width = s.layouts[w].width;
      s.windowLayers[layer].height = s.layouts[w].height;
    }
  }
}

}  // namespace

void ExecuteWinClear(MessageWindowContext& ctx) {
  CGameData& data = *ctx.data;
  const int w = data.CurrentWindow();
  if (CDirectDrawSurface* text = WindowLayerPicture(ctx, kTextLayer + w)) {
    // Draws the page as it stands now, so the page has to be emptied before this for the window to
    // come out blank.
    DrawWindowText(ctx, text, w, kTextOffsetX, kTextOffsetY, false);
    DrawNamePlate(ctx, text, w, kPlateX, kPlateY);
  }
  if (ctx.drawer) {
    ctx.drawer->Typing().Reset();
    // Left at its old value, the first cells of the next page would count as typed and appear
    // without typing.
    ctx.drawer->typingStart = 0;
  }
  DrawSpeakerName(ctx, WindowLayerPicture(ctx, kSpeakerLayer), w);
}

// Returns 1 when the name is one of the commands here, even if it had nothing to do, and 0
// otherwise. Names match in any case.
int32_t ExecuteWindowCommand(MessageWindowContext& ctx, const char* name, bool skipping, int32_t* timedWait) {
  if (!ctx.data || !name) return 0;
  CGameData& data = *ctx.data;
  SaveImage& s = data.saveImage;
  const CommandRecord& cmd = data.command;
  const int w = data.CurrentWindow();
  if (Is(name, "WinFrame")) {
    if (IsOnWord(cmd.Arg(0))) {
      s.windowLayers[kFrameLayer + w].shown = 1;
      s.windowLayers[kTextLayer + w].shown = 1;
    } else {
      // Hiding touches the frame alone; the text layer keeps its shown flag.
      s.windowLayers[kFrameLayer + w].shown = 0;
    }
    Redraw(ctx);
  } else if (Is(name, "WinClear")) {
    ExecuteWinClear(ctx);
  } else if (Is(name, "WinPos")) {
    PlaceLayers(s, w, false);
  } else if (Is(name, "WinSetPry")) {
    // All windows are renumbered, not just the current one. Priority 2 gives text 20 and frame 21,
    // so windows of different priority never interleave.
    for (int i = 0; i < SaveImage::kWindows; ++i) {
      s.windowLayers[kFrameLayer + i].z = 10 * s.layouts[i].priority + 1;
      s.windowLayers[kTextLayer + i].z = 10 * s.layouts[i].priority;
    }
  } else if (Is(name, "WinMode")) {
    PlaceLayers(s, w, true);
    Redraw(ctx);
  } else if (Is(name, "MesPos")) {
    // Moves the text apart from its frame; a later WinPos or WinMode puts it back at the layout's
    // place.
    Layer& text = s.windowLayers[kTextLayer + w];
    text.shown = 1;
    text.x = s.layouts[w].textX;
    text.y = s.layouts[w].textY;
    Redraw(ctx);
  } else if (Is(name, "WinImage")) {
    // One byte longer than the field, which may lack a terminator.
    char picture[sizeof s.layouts[w].picture + 1] = {};
    std::memcpy(picture, s.layouts[w].picture, sizeof s.layouts[w].picture);
    // The text layer is remade only when the frame picture was set, with the frame's size read
    // after that call.
    if (ctx.setLayerPicture && ctx.setLayerPicture(kFrameLayer + w, picture) >= 0) {
      const Layer& frame = s.windowLayers[kFrameLayer + w];
      if (ctx.setLayerColour) ctx.setLayerColour(kTextLayer + w, frame.width, frame.height, 128, 128, 128, 128);
    }
  } else if (Is(name, "TW")) {
    // When skipping, or without an argument, `timedWait` keeps the caller's value and the command
    // still counts as handled.
    if (!skipping && cmd.Arg(0)[0] != '\0' && timedWait) *timedWait = ArgValue(data, 0);
  } else {
    return 0;
  }
  return 1;
}
