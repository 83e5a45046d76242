// A virtual clock and a clocked sound device capturing to a WAV file, per test.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "audio/sound_manager.h"
#include "platform/clock.h"
#include "platform/sound_device.h"
#include "sound_fixtures.h"

class SoundTestEnv : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::setClock(platform::makeVirtualClock(1000));
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    m_wav = std::filesystem::temp_directory_path() /
            (std::string("tsumugi_") + info->test_suite_name() + "_" + info->name() + "_" + std::to_string(::getpid()) +
             ".wav");
    platform::setSoundOutputOptions({platform::SoundOutputKind::Clocked, m_wav});
    ASSERT_EQ(m_manager.Init(nullptr), 0);
  }
  void TearDown() override {
    CSoundManager::ReleaseDevice();
    std::filesystem::remove(m_wav);
  }
  // Ends the capture and returns everything mixed (stereo 16-bit at 44,100 Hz).
  std::vector<int16_t> Capture() {
    CSoundManager::ReleaseDevice();
    std::vector<int16_t> samples;
    fixtures::readWav16(m_wav.string(), samples);
    return samples;
  }
  // RMS of a stretch of a stereo 44,100 Hz capture, in ms.
  static double RmsBetween(const std::vector<int16_t>& s, uint32_t fromMs, uint32_t toMs) {
    const size_t a = std::min(s.size(), size_t{fromMs} * 441 / 10 * 2);
    const size_t b = std::min(s.size(), size_t{toMs} * 441 / 10 * 2);
    return b > a ? fixtures::rms(s.data() + a, b - a) : 0;
  }
  CSoundManager m_manager;
  std::filesystem::path m_wav;
};
