#include "platform/mixer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "core/sounds.h"
#include "sound/format.h"
#include "soundbank/bank.h"

namespace {

using engine::Playback;
using Samples = std::vector<std::int16_t>;

constexpr int samplesPerMillisecond = sound::sampleRate / 1000 * sound::channelCount;

int peak(const Samples& samples) {
  return std::abs(std::ranges::max(samples, {}, [](int sample) { return std::abs(sample); }));
}

/// Where `heard` is found in the sound, in milliseconds. Mixing costs the lowest bits.
std::optional<int> placeIn(const engine::Sound& sound, const Samples& heard) {
  const auto samples = soundbank::samplesOf(sound);
  const auto found = std::search(samples.begin(), samples.end(), heard.begin(), heard.end(),
                                 [](int a, int b) { return std::abs(a - b) <= 16; });
  if (found == samples.end()) return std::nullopt;
  return static_cast<int>(found - samples.begin()) / samplesPerMillisecond;
}

/// The real mixer, recorded by SDL's disk driver. Time is counted in recorded samples, so a busy machine is no matter.
class MixerTest : public testing::Test {
 protected:
  MixerTest() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording_.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "2", 1);
    mixer_.emplace();
  }
  ~MixerTest() override {
    mixer_.reset();
    std::filesystem::remove(recording_);
    unsetenv("SDL_AUDIODRIVER");
  }

  /// Hands over the commands, lets them take effect, and returns what is heard next.
  Samples listen(int milliseconds = 100) {
    mixer_->apply(audio.commands());
    audio.beginFrame(60);
    const std::size_t start = recorded() + 96 * samplesPerMillisecond;
    Samples heard(milliseconds * samplesPerMillisecond);
    while (recorded() < start + heard.size()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      mixer_->apply({});
    }
    std::ifstream file(recording_, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(start) * 2);
    file.read(reinterpret_cast<char*>(heard.data()), std::ssize(heard) * 2);
    return heard;
  }

  void crowdWith(const engine::Sound& sound, int priority) {
    for (int copy = 0; copy < 40; ++copy) audio.play(sound, priority, Playback::looped);
  }

  Samples wholeRecording() const {
    Samples all(recorded());
    std::ifstream(recording_, std::ios::binary).read(reinterpret_cast<char*>(all.data()), std::ssize(all) * 2);
    return all;
  }

  engine::Audio audio;

 private:
  std::size_t recorded() const { return std::filesystem::file_size(recording_) / 2; }

  std::filesystem::path recording_ = testing::TempDir() + "mixer-" + std::to_string(getpid()) + ".raw";
  std::optional<platform::Mixer> mixer_;
};

TEST_F(MixerTest, PlaysOnceOrLoopedUntilEveryCopyIsStopped) {
  audio.play(core::soundHit1, 1);
  listen(core::soundHit1.milliseconds);
  EXPECT_GT(peak(wholeRecording()), 10000) << "a hit is loud: over 30 % of the full scale";
  EXPECT_EQ(peak(listen(300)), 0);

  audio.play(core::soundHit1, 1, Playback::looped);
  audio.play(core::soundHit1, 1, Playback::looped);
  listen(300);
  EXPECT_GT(peak(listen(300)), 10000);
  audio.stop(core::soundHit1);
  EXPECT_EQ(peak(listen(300)), 0);
}

TEST_F(MixerTest, PausedMusicWaitsAndMutedMusicGoesOn) {
  const engine::Sound& music = core::soundMusic1;
  audio.play(music, 1, Playback::looped);
  const int atFirst = placeIn(music, listen()).value_or(-1);
  ASSERT_GE(atFirst, 0);

  audio.pause(music);
  EXPECT_EQ(peak(listen(4000)), 0);
  audio.resume(music);
  const int afterPause = placeIn(music, listen()).value_or(-1);
  EXPECT_GT(afterPause, atFirst);
  EXPECT_LT(afterPause, atFirst + 4000);

  audio.setMasterGain(0);
  EXPECT_EQ(peak(listen(1000)), 0);
  audio.setMasterGain(1);
  EXPECT_GT(placeIn(music, listen()), afterPause + 1000);
}

TEST_F(MixerTest, ACrowdOfEffectsNeitherClipsNorDropsTheMusic) {
  audio.play(core::soundMusic2, 0, Playback::looped);
  crowdWith(core::soundHit2, 1);
  const int loudest = peak(listen(500));
  EXPECT_GT(loudest, 28000);
  EXPECT_LT(loudest, 32000) << "short of the 16-bit limit of 32767, where it would clip";

  audio.stop(core::soundHit2);
  listen(500);
  EXPECT_TRUE(placeIn(core::soundMusic2, listen()));
}

TEST_F(MixerTest, WhenChannelsRunOutOnlyAnEqualOrHigherPriorityGetsIn) {
  for (const int priority : {0, 1, 2}) {
    audio.play(core::soundMusic1, 0, Playback::looped);
    audio.pause(core::soundMusic1);
    crowdWith(core::soundHit1, 1);
    audio.play(core::soundChargeGod, priority, Playback::looped);
    audio.stop(core::soundHit1);
    EXPECT_EQ(peak(listen()) > 0, priority >= 1) << priority;
    audio.stopAll();
  }
}

TEST_F(MixerTest, SoundsFadeOutWhetherStoppedOrRunOut) {
  for (const Playback playback : {Playback::looped, Playback::once}) {
    audio.play(core::soundChargeTKR, 1, playback);
    listen(playback == Playback::once ? core::soundChargeTKR.milliseconds : 100);
    audio.stopAll();
    listen();
    Samples heard = wholeRecording();
    while (!heard.empty() && heard.back() == 0) heard.pop_back();
    ASSERT_GT(heard.size(), 100U * samplesPerMillisecond);
    EXPECT_LT(peak({heard.end() - samplesPerMillisecond / 2, heard.end()}), 800)
        << "its last half millisecond is under 3 % of the full scale: no click";
  }
}

TEST(MixerWithoutDevice, TakesCommandsInSilence) {
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  engine::Audio audio;
  audio.play(core::soundHit1, 1);
  audio.stopAll();
  platform::Mixer().apply(audio.commands());
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
