// Laying out and drawing a full 30 × 4 page in the outlined antialiased look with shadow: the
// cost of one KW, which must stay well inside a 33 ms frame (goal: under 5 ms).
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

#include "graphics/direct_draw_manager.h"
#include "graphics/surface.h"
#include "graphics/text_renderer.h"
#include "message/message_context.h"
#include "message/message_draw.h"
#include "message/message_text.h"
#include "platform/text_codec.h"
#include "state/game_data.h"

namespace {

// Four lines of 30 kanji and kana. The warm benchmark measures what a player sees on most pages
// (glyphs already cached); the cold one rasterises every glyph afresh.
std::string PageText() {
  const std::string line = platform::sjis("春の風が吹いて花びらが舞い落ちる川のほとりで私たちは静かに空を見上げた今日");
  std::string page;
  for (int i = 0; i < 4; ++i) page += line.substr(0, 60) + "\n";
  return page;
}

struct Page {
  explicit Page(int format) {
    DirectDrawManager().SetPixelFormatCode(format);
    picture.CreateSurface(800, 580);
    SetDefaultValues(data->systemData, 0);
    data->systemData.antialias = 1;
    data->systemData.outline = 1;
    data->systemData.shadow = 1;
    std::memset(&data->saveImage.fonts[0], 0, sizeof(FontRecord));
    FontRecord& f = data->saveImage.fonts[0];
    f.width = f.height = 20;
    f.red = f.green = f.blue = 255;
    renderer.Initialize();
    ctx.data = data.get();
    ctx.renderer = &renderer;
    text = PageText();
  }
  void LayOutAndDraw() {
    WindowText& page = data->saveImage.windows[0];
    ClearPage(page);
    AppendText(page, data->saveImage.fonts[0], text.c_str(), nullptr);
    DrawWindowText(ctx, &picture, 0, 30, 40, true);
  }
  std::unique_ptr<CGameData> data = std::make_unique<CGameData>();
  CTextRenderer renderer;
  CDirectDrawSurface picture;
  MessageWindowContext ctx;
  std::string text;
};

void BM_LayoutAndDrawPage(benchmark::State& state) {
  Page page(static_cast<int>(state.range(0)));
  page.LayOutAndDraw();  // the glyphs of the page enter the cache
  for (auto _ : state) {
    page.LayOutAndDraw();
    benchmark::DoNotOptimize(page.picture.Lock());
  }
  state.counters["cells"] = page.data->saveImage.windows[0].cellCount;
}
BENCHMARK(BM_LayoutAndDrawPage)->Arg(8888)->Arg(565)->Unit(benchmark::kMillisecond);

// The same page with every glyph rasterised afresh (a new rasteriser each time: no cache).
void BM_LayoutAndDrawPageColdGlyphs(benchmark::State& state) {
  Page page(8888);
  for (auto _ : state) {
    state.PauseTiming();
    auto font = platform::makeFreeTypeRasteriser();
    CTextRenderer renderer(font.get());
    renderer.Initialize();
    page.ctx.renderer = &renderer;
    state.ResumeTiming();
    page.LayOutAndDraw();
  }
}
BENCHMARK(BM_LayoutAndDrawPageColdGlyphs)->Unit(benchmark::kMillisecond);

// Layout alone: appending the 124 cells and laying them out.
void BM_LayoutPage(benchmark::State& state) {
  Page page(8888);
  for (auto _ : state) {
    WindowText& w = page.data->saveImage.windows[0];
    ClearPage(w);
    AppendText(w, page.data->saveImage.fonts[0], page.text.c_str(), nullptr);
    benchmark::DoNotOptimize(w.right);
  }
}
BENCHMARK(BM_LayoutPage)->Unit(benchmark::kMicrosecond);

}  // namespace
