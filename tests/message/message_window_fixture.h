// A small game state for message-window tests: game data, tables, scene pictures and a host.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/system_data.h"
#include "graphics/direct_draw_manager.h"
#include "graphics/surface.h"
#include "graphics/text_renderer.h"
#include "message/mes_win_draw.h"
#include "message/message_context.h"
#include "message/message_text.h"
#include "message/window_commands.h"
#include "message/window_pictures.h"
#include "platform/text_codec.h"
#include "resources/csv_tables.h"
#include "state/game_data.h"
#include "script/interpreter.h"
#include "state/reset_script_state.h"
#include "state/script_text.h"

namespace message_test {

// The parser's text goes to the message window.
class Host : public ScriptHost {
 public:
  explicit Host(const IconTable* icons) : m_icons(icons) {}
  int32_t AppendText(CGameData& data, int32_t window, const char* text) override {
    return ::AppendText(data.saveImage, window, text, m_icons);
  }
  int32_t TestAndMarkPageRead(CGameData& data) override { return data.pageRead = readPages; }
  int32_t readPages = 0;

 private:
  const IconTable* m_icons;
};

// Plate of "Hana" at (200, 0) of syswin.bmp in (200, 40, 40); the window area from y 52 has an
// opaque white band on its first 8 rows and is transparent below.
inline constexpr int kPlateSourceX = 200;

struct Game {
  explicit Game(int format) : host(icons.get()) {
    DirectDrawManager().SetPixelFormatCode(format);
    std::memset(icons.get(), 0, sizeof *icons);
    std::memset(plates.get(), 0, sizeof *plates);
    std::strcpy(icons->rows[0].name, "star");
    std::strcpy(icons->rows[0].file, "star.bmp");
    icons->count = 1;
    std::strcpy(plates->rows[0].name, "Hana");
    plates->rows[0].x = kPlateSourceX;
    plates->rows[0].y = 0;
    plates->count = 1;
    SetDefaultValues(data->systemData, 0);
    std::strcpy(data->systemData.characterNames[0], "Hana");
    data->systemData.characterColours[0] = MakeColourRef(255, 200, 0);
    data->SetHost(&host);
    ResetScriptState(*data);
    renderer.Initialize();

    syswin.CreateSurface(800, 260);
    syswin.FillRect(kPlateSourceX, 0, 114, 26, 200, 40, 40);
    syswin.Alpha().FillRect(kPlateSourceX, 0, 114, 26, 255);
    syswin.FillRect(0, 52, 768, 8, 255, 255, 255);
    syswin.Alpha().FillRect(0, 52, 768, 8, 255);
    auto star = std::make_unique<CDirectDrawSurface>();
    star->CreateSurface(25, 25);
    star->FillRect(0, 0, 25, 25, 0, 255, 255);
    star->Alpha().FillAll(255);
    ctx.iconCache.emplace("star.bmp", std::move(star));

    // A new game's window pictures: frames in slots 0–2, texts in 3–5, the bar in 9.
    for (int i = 0; i < 10; ++i) slots.push_back(std::make_unique<CDirectDrawSurface>());
    for (int i = 0; i < 6; ++i) slots[i]->CreateSurface(800, 580);
    slots[9]->CreateSurface(600, 24);
    SaveImage& s = data->saveImage;
    for (int i = 0; i < 6; ++i) {
      s.windowLayers[i].slot = i;
      s.windowLayers[i].inUse = 1;
      s.windowLayers[i].blendMode = 2;
    }
    s.windowLayers[3].shown = 1;
    s.windowLayers[8].slot = 9;

    ctx.data = data.get();
    ctx.renderer = &renderer;
    ctx.icons = icons.get();
    ctx.namePlates = plates.get();
    ctx.syswin = &syswin;
    ctx.drawer = &drawer;
    ctx.slotSurface = [this](int32_t slot) -> CDirectDrawSurface* {
      return slot >= 0 && slot < int32_t(slots.size()) ? slots[size_t(slot)].get() : nullptr;
    };
  }

  // Runs the script until a page wait (or the end); returns the last class.
  ParseClass Run(const std::string& utf8) {
    std::string cp932;
    EXPECT_TRUE(platform::utf8ToCp932(utf8, cp932));
    PreScan(data->scriptText, cp932);
    data->saveImage.pc = 0;
    ParseClass c = kParseDone;
    while (data->saveImage.pc < data->scriptText.Count()) {
      c = ParseStatement(*data);
      // The executor side, as the game scene runs it.
      if (c == kParseWindow || c == kParseWinImage || c == kParseTimeWait) {
        ExecuteWindowCommand(ctx, data->command.name, false, &timedWait);
      }
      if (c == kParsePageWait || c == kParseTimeWait || c == kParseEnd) break;
    }
    return c;
  }

  int32_t timedWait = 0;
  CDirectDrawSurface* Text(int w = 0) { return slots[size_t(3 + w)].get(); }
  CDirectDrawSurface* Frame(int w = 0) { return slots[size_t(w)].get(); }

  std::unique_ptr<IconTable> icons = std::make_unique<IconTable>();
  std::unique_ptr<NamePlateTable> plates = std::make_unique<NamePlateTable>();
  std::unique_ptr<CGameData> data = std::make_unique<CGameData>();
  Host host;
  CTextRenderer renderer;
  CDirectDrawSurface syswin;
  CMesWinDraw drawer;
  std::vector<std::unique_ptr<CDirectDrawSurface>> slots;
  MessageWindowContext ctx;
};

// Rows of the picture (within columns [x0, x1)) that hold any coverage.
inline std::vector<bool> InkRows(CDirectDrawSurface* s, int x0, int x1) {
  std::vector<bool> rows(size_t(s->GetHeight()), false);
  for (int y = 0; y < s->GetHeight(); ++y)
    for (int x = x0; x < x1; ++x)
      if (s->RowTable(y)[x]) rows[size_t(y)] = true;
  return rows;
}

inline Rgb8 ColourAt(CDirectDrawSurface* s, int x, int y) {
  return UnpackColour(s->PixelFormatCode(), s->Lock() + y * s->GetPitch() + x * BytesPerPixel(s->PixelFormatCode()));
}

}  // namespace message_test
