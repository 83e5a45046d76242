// Script engine speed: loading and pre-scanning a 2 MB script; running 1,000,000 arithmetic statements.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/text_codec.h"
#include "resources/archive.h"
#include "resources/archive_writer.h"
#include "state/game_data.h"
#include "script/interpreter.h"
#include "state/reset_script_state.h"

namespace {

// A story-like script of about `bytes` bytes: commands, speaker lines, narration over lines,
// comments and labels, with CR LF line ends.
std::string storyScript(size_t bytes) {
  std::string block;
  platform::utf8ToCp932(
      "[scene_@]\r\n"
      "// 場面の始まり\r\n"
      "<BgSet bg01.bmp><ChrSet 0, chara01.bmp><UpDate Cross, 500>\r\n"
      "【花子】「おはよう。今日はいい天気だね。学校まで一緒に行こうか？」<KW>\r\n"
      "朝の光が窓から差し込んで、部屋の中をやわらかく照らしていた。\r\n"
      "私はゆっくりと起き上がり、カーテンを開けた。<KW>\r\n"
      "<Mov count, 1><Add count, 2><If next_@, count>2>\r\n"
      "/* 選択肢 */\r\n"
      "<SltAdd 0, left_@, 左へ行く><SltAdd 1, right_@, 右へ行く><SltRun>\r\n"
      "<SndPlay bgm01, bgm_01.ogg, loop><WinClear>\r\n",
      block);
  std::string out;
  out.reserve(bytes + block.size());
  for (int i = 0; out.size() < bytes; ++i) {
    std::string b = block;
    for (size_t p; (p = b.find('@')) != std::string::npos;) b.replace(p, 1, std::to_string(i));
    out += b;
  }
  return out;
}

void BM_PreScan2MB(benchmark::State& state) {
  const std::string script = storyScript(2 << 20);
  ScriptText text;
  for (auto _ : state) {
    PreScan(text, script);
    benchmark::DoNotOptimize(text.Count());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(script.size()));
  state.counters["statements"] = text.Count();
}
BENCHMARK(BM_PreScan2MB)->Unit(benchmark::kMillisecond);

// Anchor: one memchr pass over the same bytes counting line ends, the floor of any scan.
void BM_AnchorMemchrLines2MB(benchmark::State& state) {
  const std::string script = storyScript(2 << 20);
  for (auto _ : state) {
    size_t lines = 0;
    for (const char* p = script.data(), *end = p + script.size();
         (p = static_cast<const char*>(std::memchr(p, '\r', static_cast<size_t>(end - p)))) != nullptr; ++p) {
      ++lines;
    }
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(script.size()));
}
BENCHMARK(BM_AnchorMemchrLines2MB)->Unit(benchmark::kMillisecond);

// Loading a story script of the given size from the script archive, stored as authors ship it
// (compressed, argument 1) or stored plainly (argument 0): loading stays linear in the size.
void BM_LoadScript(benchmark::State& state) {
  const bool compressed = state.range(0) != 0;
  const std::string script = storyScript(static_cast<size_t>(state.range(1)) << 20);
  std::filesystem::path path = std::filesystem::temp_directory_path() / ("tsumugi-bench-" + std::to_string(getpid()) + ".arc");
  std::vector<uint8_t> archiveBytes;
  BuildArchive({{"main.txt", std::vector<uint8_t>(script.begin(), script.end())}}, compressed, "TSMG", archiveBytes);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(archiveBytes.data()),
                                              static_cast<std::streamsize>(archiveBytes.size()));
  CArchive archive;
  archive.SetKey("TSMG");
  archive.Open(path.string());
  archive.SetCacheLimit(0);  // every load decodes the member, as the first load of a script does
  auto data = std::make_unique<CGameData>();
  data->scriptArchive = &archive;
  for (auto _ : state) benchmark::DoNotOptimize(LoadScript(*data, "main.txt"));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(script.size()));
  state.SetLabel(compressed ? "compressed" : "stored");
  std::filesystem::remove(path);
}
BENCHMARK(BM_LoadScript)->ArgNames({"compressed", "MiB"})->Args({1, 2})->Args({0, 2})->Args({1, 8})->Args({1, 32})->Unit(benchmark::kMillisecond);

// 200,000 turns of a five-statement loop: 1,000,000 statements of arithmetic and conditions.
void BM_Arithmetic1M(benchmark::State& state) {
  auto data = std::make_unique<CGameData>();
  for (const char* name : {"a", "b", "c", "n"}) data->variables.Define(name, 0, INT32_MIN, INT32_MAX);
  for (int i = 0; i < 200; ++i) data->variables.Define(("filler" + std::to_string(i)).c_str(), 0, 0, 1);
  const std::string script = "[loop]<Add a, 7><Mul b, 3><Mod c, 5><Inc n><If loop, (n<200000)>#";
  int64_t statements = 0;
  for (auto _ : state) {
    ResetScriptState(*data);
    data->scriptBuffer.assign(script.begin(), script.end());
    PreScan(data->scriptText, script);
    data->saveImage.pc = 0;
    while (ParseStatement(*data) != kParseEnd) ++statements;
  }
  state.SetItemsProcessed(statements);
}
BENCHMARK(BM_Arithmetic1M)->Unit(benchmark::kMillisecond);

}  // namespace
