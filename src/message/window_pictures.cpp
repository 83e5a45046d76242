// RedrawWindows: the frame and text pictures of the three message windows.
#include "message/window_pictures.h"

#include <algorithm>

#include "graphics/surface.h"
#include "message/mes_win_draw.h"
#include "message/message_draw.h"
#include "state/game_data.h"

namespace {
// The window area of "syswin.bmp" and the inner rectangle that takes the transparency.
constexpr int32_t kFrameSourceY = 52, kFrameWidth = 768, kFrameHeight = 200;
// In frame coordinates the inner rectangle covers x 9 to 734 and y 36 to 190, so it stays inside
// the 768 × 200 frame area.
constexpr int32_t kInnerX = 9, kInnerY = 36, kInnerWidth = 726, kInnerHeight = 155;
constexpr uint8_t kHighlightAlpha = 128;
}  // namespace

// The layer record holds a slot number, which ctx.slotSurface turns into a surface. A surface
// without pixels counts as none, so callers need to test just the pointer.
CDirectDrawSurface* WindowLayerPicture(MessageWindowContext& ctx, int32_t layer) {
  if (!ctx.data || !ctx.slotSurface || layer < 0 || layer >= SaveImage::kWindowLayers) return nullptr;
  CDirectDrawSurface* s = ctx.slotSurface(ctx.data->saveImage.windowLayers[layer].slot);
  return s && s->HasPixels() ? s : nullptr;
}

void SetUpNewGameWindows(MessageWindowContext& ctx) {
  if (!ctx.data || !ctx.setLayerColour) return;
  SaveImage& image = ctx.data->saveImage;
  const SystemData& s = ctx.data->systemData;
  for (int32_t w = 0; w < SaveImage::kWindows; ++w) {
    // Transparent but where a redraw lays the frame of "syswin.bmp" with its own alpha.
    ctx.setLayerColour(kFrameLayer + w, 800, 580, s.windowRed, s.windowGreen, s.windowBlue, 0);
    ctx.setLayerColour(kTextLayer + w, 800, 580, 0, 0, 0, 0);
    // Window w owns two layers, kFrameLayer + w and kTextLayer + w: window 1 has layers 1 and 4.
    for (int32_t layer : {kFrameLayer + w, kTextLayer + w}) {
      Layer& l = image.windowLayers[layer];
      l.inUse = 1;
      l.blendMode = 2;
      l.shown = layer == kTextLayer ? 1 : 0;
      l.x = image.layouts[w].x;
      l.y = image.layouts[w].y;
    }
  }
  ctx.setLayerColour(kHighlightLayer, 600, 24, 0, 128, 255, kHighlightAlpha);
  image.windowLayers[kHighlightLayer].inUse = 1;
  image.windowLayers[kHighlightLayer].shown = 0;
}

void RestoreWindowPictures(MessageWindowContext& ctx) {
  if (!ctx.data) return;
  SaveImage& image = ctx.data->saveImage;
  for (int32_t w = 0; w < SaveImage::kWindows; ++w) {
    for (int32_t layer : {kFrameLayer + w, kTextLayer + w}) {
      CDirectDrawSurface* s = WindowLayerPicture(ctx, layer);
      // Only the colour pictures a new game made; a picture loaded from a file keeps its own.
      if (!s || s->HasAlpha()) continue;
      // The new plane is cleared to 0 so the picture stays invisible until RedrawWindows draws
      // into it; without the fill its colour would hide the scene.
      s->Alpha().Allocate(s->GetWidth(), s->GetHeight());
      s->Alpha().FillAll(0);
      image.windowLayers[layer].blendMode = 2;
    }
  }
  if (CDirectDrawSurface* bar = WindowLayerPicture(ctx, kHighlightLayer); bar && !bar->HasAlpha()) {
    // No fill here, because RedrawWindows sets the whole plane of the bar to kHighlightAlpha.
    bar->Alpha().Allocate(bar->GetWidth(), bar->GetHeight());
    image.windowLayers[kHighlightLayer].blendMode = 2;
  }
}

void DrawWindowFrame(MessageWindowContext& ctx, CDirectDrawSurface* frame) {
  if (!frame || !ctx.data) return;
  const SystemData& s = ctx.data->systemData;
  // A frame the engine made in the window colour (no picture file) is transparent outside the
  // frame's own rectangle from its making, so the colour is laid only where it can show.
  const bool made = frame->GetPictureName().empty();
  frame->FillRect(0, 0, made ? kFrameWidth : frame->GetWidth(), made ? kFrameHeight : frame->GetHeight(), s.windowRed,
                  s.windowGreen, s.windowBlue);
  if (ctx.syswin && ctx.syswin->HasPixels()) {
    frame->Blt(0, 0, kFrameWidth, kFrameHeight, ctx.syswin, 0, kFrameSourceY, 2);
    frame->Alpha().Blit(0, 0, kFrameWidth, kFrameHeight, ctx.syswin->Alpha(), 0, kFrameSourceY, 0);
  }
  frame->Alpha().FillRect(kInnerX, kInnerY, kInnerWidth, kInnerHeight, uint8_t(std::clamp(s.windowAlpha, 0, 255)));
}

void RedrawWindows(MessageWindowContext& ctx) {
  if (!ctx.data) return;
  for (int32_t w = 0; w < SaveImage::kWindows; ++w) {
    if (CDirectDrawSurface* text = WindowLayerPicture(ctx, kTextLayer + w)) {
      if (ctx.drawer) {
        // The typing state is cleared before each page is drawn, so no progress from an earlier
        // page or window carries over.
        ctx.drawer->Typing().Reset();
        ctx.drawer->typingStart = 0;
      }
      DrawWindowText(ctx, text, w, kTextOffsetX, kTextOffsetY, !ctx.textChoiceShown);
      DrawNamePlate(ctx, text, w, kPlateX, kPlateY);
    }
    // A window without a frame picture passes null here, which DrawWindowFrame ignores.
    DrawWindowFrame(ctx, WindowLayerPicture(ctx, kFrameLayer + w));
  }
  if (CDirectDrawSurface* bar = WindowLayerPicture(ctx, kHighlightLayer)) bar->Alpha().FillAll(kHighlightAlpha);
}
