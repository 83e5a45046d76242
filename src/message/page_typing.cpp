// PreparePage, StartPageTyping and FinishPage on the window pictures and the drawer.
#include "message/page_typing.h"

#include "graphics/surface.h"
#include "message/mes_win_draw.h"
#include "message/message_draw.h"
#include "message/window_pictures.h"
#include "state/game_data.h"

bool PreparePage(MessageWindowContext& ctx, int32_t window, bool readColour) {
  if (!ctx.data || window < 0 || window >= SaveImage::kWindows) return false;
  CDirectDrawSurface* text = WindowLayerPicture(ctx, kTextLayer + window);
  if (!text) return false;
  if (ctx.drawer) {
    // Must come before TypingPicture(), because a changed target makes the typing picture anew.
    ctx.drawer->SetTarget(text);
    DrawWindowText(ctx, ctx.drawer->TypingPicture(), window, kTextOffsetX, kTextOffsetY, readColour);
  }
  // Typing reveals only cell rectangles, so the plate would not appear if it were drawn into the
  // typing picture.
  DrawNamePlate(ctx, text, window, kPlateX, kPlateY);
  return true;
}

bool StartPageTyping(MessageWindowContext& ctx, int32_t window, uint32_t now) {
  // Without a drawer there is nothing to wait for, so the page counts as complete.
  if (!ctx.data || !ctx.drawer || window < 0 || window >= SaveImage::kWindows) return true;
  return ctx.drawer->StartTyping(ctx.data->saveImage.windows[window], ctx.drawer->typingStart,
                                 ctx.data->systemData.textSpeed, now);
}

void FinishPage(MessageWindowContext& ctx, int32_t window, bool readColour) {
  if (!ctx.data || window < 0 || window >= SaveImage::kWindows) return;
  CDirectDrawSurface* text = WindowLayerPicture(ctx, kTextLayer + window);
  if (!text) return;
  // The plate follows the text because this call clears the picture.
  DrawWindowText(ctx, text, window, kTextOffsetX, kTextOffsetY, readColour);
  DrawNamePlate(ctx, text, window, kPlateX, kPlateY);
  // If 40 cells are shown and 15 more are appended, the next typing starts at cell 40.
  if (ctx.drawer) ctx.drawer->typingStart = ctx.data->saveImage.windows[window].cellCount;
}
