// Sound speed: Ogg Vorbis decoding, mixing eight streams, MP3 and ADPCM conversion.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "audio/acm_converter.h"
#include "audio/mp3_stream.h"
#include "audio/ogg_vorbis.h"
#include "audio/riff_reader.h"
#include "platform/clock.h"
#include "platform/sound_device.h"
#include "platform/sound_mixer.h"
#include "sound_fixtures.h"

namespace {

constexpr int kSeconds = 10;

const std::vector<uint8_t>& oggImage() {
  static const auto image = fixtures::encodeOgg(fixtures::sine(44100, 2, 44100 * kSeconds, 440), 2, 44100, 0.4f);
  return image;
}

// Seconds of 44.1 kHz stereo music decoded per CPU second (goal: at least 200).
void BM_OggVorbisDecode(benchmark::State& state) {
  const auto& image = oggImage();
  std::vector<uint8_t> out(88200);
  double seconds = 0;
  for (auto _ : state) {
    COggVorbis ogg;
    ogg.Open(image.data(), static_cast<uint32_t>(image.size()));
    while (ogg.CopyPcm(out.data(), static_cast<uint32_t>(out.size()), 0) != 99) seconds += 0.5;
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["audio_s_per_cpu_s"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OggVorbisDecode)->Unit(benchmark::kMillisecond);

// One second of output from eight playing buffers (four at 44,100 Hz stereo, four at 22,050 Hz
// mono and so resampled); the goal is under 3 % of one core (above 33 mixed seconds per second).
void BM_MixEightStreams(benchmark::State& state) {
  platform::setClock(platform::makeVirtualClock());
  int32_t result = 0;
  auto device = platform::makeSoundDevice({platform::SoundOutputKind::Clocked, {}}, &result);
  std::vector<std::unique_ptr<platform::SoundBuffer>> buffers;
  for (int i = 0; i < 8; ++i) {
    platform::WaveFormat f;
    f.formatTag = platform::kWaveFormatPcm;
    f.channels = i < 4 ? 2 : 1;
    f.samplesPerSec = i < 4 ? 44100 : 22050;
    f.bitsPerSample = 16;
    f.blockAlign = static_cast<uint16_t>(f.channels * 2);
    f.avgBytesPerSec = f.blockAlign * f.samplesPerSec;
    platform::SoundBufferDesc desc;
    desc.flags = 0x18180;
    desc.bufferBytes = f.avgBytesPerSec;
    desc.format = &f;
    std::unique_ptr<platform::SoundBuffer> b;
    device->CreateSoundBuffer(desc, &b);
    const auto pcm = fixtures::sine(static_cast<int>(f.samplesPerSec), f.channels, static_cast<int>(f.samplesPerSec), 200.0 + 50 * i, 3000);
    void* p1;
    void* p2;
    uint32_t n1, n2;
    b->Lock(0, desc.bufferBytes, &p1, &n1, &p2, &n2, 0);
    std::memcpy(p1, pcm.data(), n1);
    b->Unlock(p1, n1, p2, n2);
    b->SetVolume(-300 * i);
    b->Play(platform::kDsbPlayLooping);
    buffers.push_back(std::move(b));
  }
  std::vector<int16_t> out(44100 * 2);
  for (auto _ : state) {
    device->Mixer().Mix(out.data(), 44100);
    benchmark::DoNotOptimize(out.data());
  }
  // Seconds of mixed output per CPU second: 100 / this is the share of one core in percent.
  state.counters["mixed_s_per_cpu_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MixEightStreams)->Unit(benchmark::kMicrosecond);

// Seconds of MP3 (128 kbit/s stereo) converted to PCM per CPU second.
void BM_Mp3Convert(benchmark::State& state) {
  static const auto image = fixtures::encodeMp3(fixtures::sine(44100, 2, 44100 * kSeconds, 440), 2, 44100, 128);
  std::vector<uint8_t> out;
  double seconds = 0;
  for (auto _ : state) {
    CAcm acm;
    acm.Open(image.data(), static_cast<uint32_t>(image.size()));
    out.resize(acm.GetDestinationSize() + 4096);
    acm.ConvertAll(out.data());
    seconds += acm.GetConvertedBytes() / 176400.0;
  }
  state.counters["audio_s_per_cpu_s"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Mp3Convert)->Unit(benchmark::kMillisecond);

// Seconds of ADPCM (IMA and MS, 44.1 kHz stereo) converted to PCM per CPU second, in one call.
void BM_AdpcmConvert(benchmark::State& state) {
  static const auto ima = fixtures::encodeWave(fixtures::sine(44100, 2, 44100 * kSeconds, 440), 2, 44100, "ima");
  static const auto ms = fixtures::encodeWave(fixtures::sine(44100, 2, 44100 * kSeconds, 440), 2, 44100, "ms");
  const auto& image = state.range(0) == 0 ? ima : ms;
  WaveImage w;
  ParseWaveImage(image.data(), image.size(), w);
  std::vector<uint8_t> out;
  double seconds = 0;
  for (auto _ : state) {
    CAcm acm;
    acm.OpenConverter(std::span(w.format, w.formatBytes), w.data, w.dataBytes);
    out.resize(acm.GetDestinationSize() + 4096);
    acm.ConvertAll(out.data());
    seconds += acm.GetConvertedBytes() / 176400.0;
  }
  state.SetLabel(state.range(0) == 0 ? "ima" : "ms");
  state.counters["audio_s_per_cpu_s"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AdpcmConvert)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Streaming conversion as the refills do it (CMp3's ring, one second per request): MP3 in
// chunks of ten frames, IMA ADPCM one block at a time. Seconds of audio per CPU second.
void BM_StreamConvert(benchmark::State& state) {
  static const auto mp3 = fixtures::encodeMp3(fixtures::sine(44100, 2, 44100 * 60, 440), 2, 44100, 320);
  static const auto ima = fixtures::encodeWave(fixtures::sine(44100, 2, 44100 * 60, 440), 2, 44100, "ima");
  const auto& image = state.range(0) == 0 ? mp3 : ima;
  std::vector<uint8_t> out(176400);
  double seconds = 0;
  for (auto _ : state) {
    CMp3 stream;
    if (stream.Open(image.data(), static_cast<uint32_t>(image.size())) != 0) {
      state.SkipWithError("stream refused");
      break;
    }
    while (stream.CopyPcm(out.data(), static_cast<uint32_t>(out.size()), 0) != 99) seconds += 1;
  }
  state.SetLabel(state.range(0) == 0 ? "mp3" : "ima");
  state.counters["audio_s_per_cpu_s"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StreamConvert)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
