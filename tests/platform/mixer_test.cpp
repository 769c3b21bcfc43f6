#include "platform/mixer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "core/sounds.h"
#include "sound/format.h"
#include "soundbank/bank.h"

namespace {

using engine::Playback;
using Samples = std::vector<std::int16_t>;

constexpr int samplesPerMillisecond = sound::sampleRate / 1000 * sound::channelCount;
/// 0.95 of the full scale of 32767, rounded to a sample.
constexpr int ceiling = 31129;

int peak(std::span<const std::int16_t> samples) {
  return std::abs(std::ranges::max(samples, {}, [](int sample) { return std::abs(sample); }));
}

/// The mix is rounded to a sample once, at the device.
bool withinOneStep(int a, int b) {
  return std::abs(a - b) <= 1;
}

/// Where `heard` is found in the sound, in milliseconds.
std::optional<int> placeIn(const engine::Sound& sound, const Samples& heard) {
  const auto samples = soundbank::samplesOf(sound);
  const auto found = std::search(samples.begin(), samples.end(), heard.begin(), heard.end(), withinOneStep);
  if (found == samples.end()) return std::nullopt;
  return static_cast<int>(found - samples.begin()) / samplesPerMillisecond;
}

/// How many of the memory pages that lie wholly in the sound's samples are in this process's memory.
std::size_t pagesInMemory(const engine::Sound& sound) {
  const auto samples = soundbank::samplesOf(sound);
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(samples.data()) + page - 1) / page;
  const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(samples.data() + samples.size()) / page;
  // The kernel's table of this process's pages: 8 bytes a page, the highest bit set for a page in memory. It is read
  // only in whole entries.
  std::vector<std::uint64_t> entries(end - first);
  const int pages = open("/proc/self/pagemap", O_RDONLY);
  const auto bytes = static_cast<std::ptrdiff_t>(entries.size() * sizeof(std::uint64_t));
  EXPECT_EQ(pread(pages, entries.data(), bytes, static_cast<off_t>(first * sizeof(std::uint64_t))), bytes);
  close(pages);
  return std::ranges::count_if(entries, [](std::uint64_t entry) { return entry >> 63U != 0; });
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
  // Its 7,040 moments end on a buffer's end after 55 buffers of 512, 0.9 s in; the loop goes on past that.
  listen(1000);
  EXPECT_GT(peak(listen(300)), 10000) << "a looped sound stops where it ends on a buffer's end";
  audio.stop(core::soundHit1);
  EXPECT_EQ(peak(listen(300)), 0);
}

TEST_F(MixerTest, ASoundAloneComesOutAsTheBankHoldsIt) {
  const engine::Sound& quiet = core::soundSelect;  // A third of the full scale: the limiter leaves it alone.
  audio.play(quiet, 1);
  listen(quiet.milliseconds);
  const Samples heard = wholeRecording();
  const auto samples = soundbank::samplesOf(quiet);
  // Past its fade in and short of its fade out.
  const auto held = samples.subspan(2 * samplesPerMillisecond, samples.size() - 15 * samplesPerMillisecond);
  const auto multiplesOf16 = std::ranges::count_if(heard, [](int sample) { return sample != 0 && sample % 16 == 0; });
  EXPECT_TRUE(std::search(heard.begin(), heard.end(), held.begin(), held.end(), withinOneStep) != heard.end())
      << "the sound is not heard sample for sample: " << multiplesOf16 << " of the "
      << std::ranges::count_if(heard, [](int sample) { return sample != 0; }) << " samples heard are multiples of 16";
}

TEST_F(MixerTest, TwelveCopiesOfTheLoudestSoundStayUnderTheCeilingAndKeepItsShape) {
  const engine::Sound& loudest = *std::ranges::max(
      core::allSounds, {}, [](const engine::Sound* sound) { return peak(soundbank::samplesOf(*sound)); });
  for (int copy = 0; copy < 12; ++copy) audio.play(loudest, 1);
  listen(loudest.milliseconds);
  const Samples heard = wholeRecording();
  EXPECT_GT(peak(heard), 30000) << "twelve times the sound is far beyond the ceiling";
  EXPECT_LE(peak(heard), ceiling);

  // The copies play in step, so however far the limiter turns their sum down, it has the sound's sign wherever the
  // sound is not near silence. A sum that wrapped would turn over. The sound starts within the millisecond of its fade
  // in before the first sample heard.
  const auto samples = soundbank::samplesOf(loudest);
  const std::size_t firstHeard = std::ranges::find_if(heard, [](int sample) { return sample != 0; }) - heard.begin();
  const std::size_t firstFrame = firstHeard / sound::channelCount * sound::channelCount;
  std::size_t leastTurned = SIZE_MAX;
  for (std::size_t start = firstFrame - std::min<std::size_t>(firstFrame, samplesPerMillisecond); start <= firstFrame;
       start += sound::channelCount) {
    std::size_t turned = 0;
    for (std::size_t at = 0; at < samples.size() && start + at < heard.size(); ++at) {
      turned += std::abs(samples[at]) > 1000 && (samples[at] > 0) != (heard[start + at] > 0);
    }
    leastTurned = std::min(leastTurned, turned);
  }
  EXPECT_EQ(leastTurned, 0) << "samples of the sum that took the other sign than the sound's";
}

TEST_F(MixerTest, StoppedMusicGivesItsMemoryBack) {
  const engine::Sound& music = core::soundMusic3;
  audio.play(music, 0, Playback::looped);
  listen(500);
  EXPECT_GT(pagesInMemory(music), 4U);
  audio.stop(music);
  listen(100);
  EXPECT_EQ(pagesInMemory(music), 0U) << "a track is some 6 MB, and a tournament plays one after another";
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
  EXPECT_LE(loudest, ceiling);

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

/// A sound of the cases below by its letter: A to E are looped effects, F crowds the channels, M and N are music.
const engine::Sound& lettered(char letter) {
  const std::map<char, const engine::Sound*> sounds{{'A', &core::soundChargeTKR},      {'B', &core::soundChargeTKR2},
                                                    {'C', &core::soundChargeGod},      {'D', &core::soundChargeBlue},
                                                    {'E', &core::soundChargeBlueOrun}, {'F', &core::soundHit1},
                                                    {'M', &core::soundMusic1},         {'N', &core::soundMusic2}};
  return *sounds.at(letter);
}

TEST_F(MixerTest, WhenChannelsRunOutTheLowestPriorityThenTheOldestGivesWay) {
  // Each step plays a sound at a priority ("A1"), as many times as it says ("F1*10"), or stops every copy of one
  // ("-A"), whose channel then comes free for the next sound. Twelve sounds fill the channels. At the end the crowd
  // F stops, and each lettered sound is listened to alone.
  struct Case {
    const char* steps;
    const char* heard;
  };
  const Case cases[]{
      // A stopped sound's channel goes to a newer one, so the channels' order is not the sounds' age.
      {"A1 B1 -A C1 F1*10 D1", "CD"},
      {"A2 B1 C2 F2*9 D2", "ACD"},
      {"A1 B2 C1 -A D1 F2*9 E1", "BDE"},
      {"A1 B1 C1 F1*9 D1 E1", "CDE"},
      // Music is the last to go, and never for an effect.
      {"M0 A1 F1*10 B1", "MB"},
      {"M0*12 A9", "M"},
      {"A5 B5 F5*10 M0", "BM"},
      // A sound of lower priority than every playing one is not heard.
      {"A2 B3 F2*10 C1", "AB"},
      {"M0 A3 -A B2 F2*10 C1", "MB"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.steps);
    std::set<char> played;
    std::istringstream steps(test.steps);
    for (std::string step; steps >> step;) {
      if (step[0] == '-') {
        audio.stop(lettered(step[1]));
        listen(10);
        continue;
      }
      const std::size_t times = step.find('*');
      const int copies = times == std::string::npos ? 1 : std::stoi(step.substr(times + 1));
      for (int copy = 0; copy < copies; ++copy) {
        audio.play(lettered(step[0]), std::stoi(step.substr(1)), Playback::looped);
      }
      played.insert(step[0]);
    }
    audio.stop(lettered('F'));
    played.erase('F');
    for (const char letter : played) audio.pause(lettered(letter));
    listen(10);
    std::string heard;  // In the letters' order, as `played` holds them.
    for (const char letter : played) {
      audio.resume(lettered(letter));
      if (peak(listen()) > 1000) heard += letter;
      audio.pause(lettered(letter));
    }
    std::string expected = test.heard;
    std::ranges::sort(expected);
    EXPECT_EQ(heard, expected) << "the sounds heard once the channels ran out";
    audio.stopAll();
    listen(10);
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
