// Fuzz target: a window page read back from a save file (any bytes) is drawn without laying it
// out again, as a load does; no cell, ruby glyph or icon may reach outside the records or the
// picture.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "graphics/direct_draw_manager.h"
#include "graphics/surface.h"
#include "graphics/text_renderer.h"
#include "message/message_context.h"
#include "message/message_draw.h"
#include "resources/csv_tables.h"
#include "state/game_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::unique_ptr<CGameData> game = [] {
    auto g = std::make_unique<CGameData>();
    SetDefaultValues(g->systemData, 0);
    return g;
  }();
  static auto icons = [] {
    auto t = std::make_unique<IconTable>();
    std::memset(t.get(), 0, sizeof *t);
    std::strcpy(t->rows[0].name, "i");
    std::strcpy(t->rows[0].file, "i.bmp");
    t->count = 1;
    return t;
  }();
  // Kept for the whole run (never destroyed: surfaces leave the display's registry when they
  // go, and the registry may be gone first at exit).
  static CTextRenderer& renderer = *new CTextRenderer;
  static CDirectDrawSurface& picture = *new CDirectDrawSurface;
  static MessageWindowContext& ctx = *new MessageWindowContext;
  if (!picture.HasPixels()) {
    DirectDrawManager().SetPixelFormatCode(kFormat565);
    picture.CreateSurface(160, 90);
    renderer.Initialize();
    auto icon = std::make_unique<CDirectDrawSurface>();
    icon->CreateSurface(25, 25);
    ctx.iconCache.emplace("i.bmp", std::move(icon));
    ctx.data = game.get();
    ctx.renderer = &renderer;
    ctx.icons = icons.get();
  }
  WindowText& page = game->saveImage.windows[0];
  std::memset(&page, 0, sizeof page);
  // The first bytes choose the settings' looks; the rest is the record, repeated to fill it.
  if (size < 2) return 0;
  game->systemData.antialias = data[0] & 1;
  game->systemData.outline = (data[0] >> 1) & 1;
  game->systemData.shadow = (data[0] >> 2) & 1;
  game->systemData.characterColoursOff = (data[0] >> 3) & 1;
  game->pageRead = (data[0] >> 4) & 1;
  uint8_t* record = reinterpret_cast<uint8_t*>(&page);
  for (size_t i = 0; i < sizeof page; ++i) record[i] = data[1 + i % (size - 1)];
  // Keep the page short enough that a run stays fast; the counts themselves stay wild.
  if (page.cellCount > 64 || page.cellCount < -64) page.cellCount %= 64;
  DrawWindowText(ctx, &picture, 0, 30, 40, true);
  return 0;
}
