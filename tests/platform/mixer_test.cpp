#include "platform/mixer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "core/sounds.h"
#include "platform/mix.h"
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

/// Which of the samples `heard` starts at.
std::optional<std::ptrdiff_t> sampleIn(std::span<const std::int16_t> samples, std::span<const std::int16_t> heard) {
  const auto found = std::search(samples.begin(), samples.end(), heard.begin(), heard.end(), withinOneStep);
  if (found == samples.end()) return std::nullopt;
  return found - samples.begin();
}

/// Where `heard` is found in the sound, in milliseconds.
std::optional<int> placeIn(const engine::Sound& sound, const Samples& heard) {
  const auto sample = sampleIn(soundbank::samplesOf(sound), heard);
  if (!sample) return std::nullopt;
  return static_cast<int>(*sample) / samplesPerMillisecond;
}

/// The sound's samples with its first second again after them, so that a stretch heard across the end of a loop is
/// found in one piece.
Samples twiceAround(const engine::Sound& sound) {
  const auto samples = soundbank::samplesOf(sound);
  Samples around(samples.begin(), samples.end());
  around.insert(around.end(), samples.begin(),
                samples.begin() + std::min<std::ptrdiff_t>(1000 * samplesPerMillisecond, std::ssize(samples)));
  return around;
}

/// Which of the sound's samples is heard first, found from 4 ms of the heard samples from `alone` on, which must be
/// the sound alone at full strength.
std::optional<std::ptrdiff_t> soundAt(const engine::Sound& sound, std::span<const std::int16_t> heard,
                                      std::size_t alone) {
  const auto found = sampleIn(twiceAround(sound), heard.subspan(alone, 4 * samplesPerMillisecond));
  if (!found) return std::nullopt;
  return *found - static_cast<std::ptrdiff_t>(alone);
}

/// How many pairs of neighbouring samples of one side are both at the ceiling.
int pairsAtTheCeiling(std::span<const std::int16_t> heard) {
  int pairs = 0;
  for (std::size_t at = sound::channelCount; at < heard.size(); ++at) {
    pairs += std::abs(heard[at]) == ceiling && std::abs(heard[at - sound::channelCount]) == ceiling;
  }
  return pairs;
}

/// The largest step by which the heard samples leave the shape of the copies of a sound, all in step, whose sample
/// `first` is heard first: how far a heard sample lies from the sound's own times the gain at which the sample before
/// it was heard. That gain is told only from a sample of at least an eighth of the sound's peak. A sound's fades and a
/// limiter's gain move far less from one sample to the next than a channel that is cut or a sample that is clamped.
int largestStep(const engine::Sound& sound, std::span<const std::int16_t> heard, std::ptrdiff_t first) {
  const auto samples = soundbank::samplesOf(sound);
  const auto size = std::ssize(samples);
  const int loud = peak(samples) / 8;
  double step = 0;
  for (std::ptrdiff_t at = sound::channelCount; at < std::ssize(heard); ++at) {
    const std::ptrdiff_t before = ((first + at - sound::channelCount) % size + size) % size;
    if (std::abs(samples[before]) < loud) continue;
    const double gain = static_cast<double>(heard[at - sound::channelCount]) / samples[before];
    step = std::max(step, std::abs(heard[at] - gain * samples[(before + sound::channelCount) % size]));
  }
  return static_cast<int>(step);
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

/// SDL hands it to the mixer's watch before it returns.
void sendDeviceEvent(Uint32 type, Uint32 device, bool capture = false) {
  SDL_Event event{};
  event.adevice = {.type = type, .which = device, .iscapture = static_cast<Uint8>(capture)};
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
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
    for (const auto& recording : recordings_) std::filesystem::remove(recording);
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

  Samples wholeRecording() const { return recordingOf(recording_); }

  /// Tells the mixer that its device is gone, while the default device is now one that records to `next`, or none
  /// if it cannot be written.
  void loseTheDevice(const std::filesystem::path& next) {
    // SDL numbers the devices that it opens from 2.
    SDL_AudioDeviceID device = 2;
    while (device < 16 && SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_PLAYING) ++device;
    ASSERT_LT(device, 16) << "no device plays";
    useRecording(next);
    sendDeviceEvent(SDL_AUDIODEVICEREMOVED, device);
  }

  void addADevice(const std::filesystem::path& next) {
    useRecording(next);
    sendDeviceEvent(SDL_AUDIODEVICEADDED, 0);
  }

  /// Hands the mixer empty frames until the recording holds as many samples and the lost device has closed, which
  /// writes out the last of its recording, and returns them. The recording before it must not go on for long. With no
  /// device at all, it gives up after 30,000 frames of a millisecond or more, so that a mixer that never opens one
  /// fails rather than hangs.
  Samples awaitRecording(std::size_t samples) {
    const std::size_t earlier = sizeOf(earlierPath());
    for (int frame = 0; sizeOf(recording_) < samples || isOpenHere(earlierPath()); ++frame) {
      if (sizeOf(earlierPath()) > earlier + 10'000 * samplesPerMillisecond) {
        ADD_FAILURE() << "the lost device plays on";
        return {};
      }
      if (frame == 30'000) {
        ADD_FAILURE() << "no device records";
        return {};
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      mixer_->apply({});
    }
    return wholeRecording();
  }

  /// The last recording before this one that holds anything.
  Samples earlierRecording() const { return recordingOf(earlierPath()); }

  platform::Mixer& mixer() { return *mixer_; }

  engine::Audio audio;

 private:
  static std::size_t sizeOf(const std::filesystem::path& recording) {
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(recording, error);
    return error ? 0 : bytes / 2;
  }
  /// Whether this process holds the file open: a device writes the last of its recording as it closes.
  static bool isOpenHere(const std::filesystem::path& recording) {
    const std::filesystem::path file = std::filesystem::absolute(recording);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
      if (std::filesystem::read_symlink(entry.path(), error) == file) return true;
    }
    return false;
  }
  static Samples recordingOf(const std::filesystem::path& recording) {
    Samples all(sizeOf(recording));
    std::ifstream(recording, std::ios::binary).read(reinterpret_cast<char*>(all.data()), std::ssize(all) * 2);
    return all;
  }
  void useRecording(const std::filesystem::path& next) {
    recordings_.push_back(next);
    recording_ = next;
    setenv("SDL_DISKAUDIOFILE", next.c_str(), 1);
  }

  std::size_t recorded() const { return sizeOf(recording_); }
  const std::filesystem::path& earlierPath() const {
    return *std::find_if(recordings_.rbegin() + 1, recordings_.rend(),
                         [](const auto& path) { return sizeOf(path) > 0; });
  }

  std::filesystem::path recording_ = testing::TempDir() + "mixer-" + std::to_string(getpid()) + ".raw";
  std::vector<std::filesystem::path> recordings_{recording_};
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

TEST_F(MixerTest, ASoundAloneComesOutAsTheBankHoldsItAtTheMasterGainRoundedOnce) {
  const engine::Sound& quiet = core::soundSelect;  // A third of the full scale: the limiter leaves it alone.
  const auto samples = soundbank::samplesOf(quiet);
  // Past its fade in and short of its fade out.
  const auto held = samples.subspan(2 * samplesPerMillisecond, samples.size() - 15 * samplesPerMillisecond);
  // A quarter of a sample is a quarter of a step, three quarters is one step: the nearest, not the one towards 0.
  for (const int quarters : {4, 1}) {
    SCOPED_TRACE(quarters);
    audio.setMasterGain(quarters / 4.0);
    listen(10);
    const std::size_t before = wholeRecording().size();
    audio.play(quiet, 1);
    listen(quiet.milliseconds);
    const Samples all = wholeRecording();
    const std::span<const std::int16_t> heard(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    const auto multiplesOf16 = std::ranges::count_if(heard, [](int sample) { return sample != 0 && sample % 16 == 0; });
    const auto atGain = [quarters](int got, int sample) { return std::abs(4 * got - quarters * sample) <= 2; };
    EXPECT_TRUE(std::search(heard.begin(), heard.end(), held.begin(), held.end(), atGain) != heard.end())
        << "the sound is not heard sample for sample: " << multiplesOf16 << " of the "
        << std::ranges::count_if(heard, [](int sample) { return sample != 0; }) << " samples heard are multiples of 16";
  }
}

TEST_F(MixerTest, TwelveCopiesOfTheLoudestSoundStayUnderTheCeilingAndKeepItsShape) {
  const engine::Sound& loudest = *std::ranges::max(
      core::allSounds, {}, [](const engine::Sound* sound) { return peak(soundbank::samplesOf(*sound)); });
  for (int copy = 0; copy < 12; ++copy) audio.play(loudest, 1);
  listen(loudest.milliseconds);
  const Samples heard = wholeRecording();
  EXPECT_EQ(peak(heard), ceiling) << "twelve times the sound is far beyond the ceiling";
  EXPECT_EQ(pairsAtTheCeiling(heard), 0) << "the gain is down before a peak comes, and the sound is not flat there";

  // The copies play in step, so however far the limiter turns their sum down, it has the sound's sign wherever the
  // sound is not near silence. A sum that wrapped would turn over. The sound starts within the millisecond of its fade
  // in before the first sample heard.
  const auto samples = soundbank::samplesOf(loudest);
  const std::size_t firstHeard = std::ranges::find_if(heard, [](int sample) { return sample != 0; }) - heard.begin();
  const std::size_t firstFrame = firstHeard / sound::channelCount * sound::channelCount;
  std::size_t leastTurned = SIZE_MAX;
  std::size_t soundStart = 0;
  for (std::size_t start = firstFrame - std::min<std::size_t>(firstFrame, samplesPerMillisecond); start <= firstFrame;
       start += sound::channelCount) {
    std::size_t turned = 0;
    for (std::size_t at = 0; at < samples.size() && start + at < heard.size(); ++at) {
      turned += std::abs(samples[at]) > 1000 && (samples[at] > 0) != (heard[start + at] > 0);
    }
    if (turned < leastTurned) soundStart = start;
    leastTurned = std::min(leastTurned, turned);
  }
  EXPECT_EQ(leastTurned, 0) << "samples of the sum that took the other sign than the sound's";
  // Past its fade in, the sum is the sound times a gain that moves smoothly: a clamp would flatten its peaks.
  const std::size_t fadedIn = soundStart + 2 * samplesPerMillisecond;
  const std::span<const std::int16_t> played(heard.begin() + fadedIn, heard.begin() + soundStart + samples.size());
  EXPECT_LE(largestStep(loudest, played, static_cast<std::ptrdiff_t>(fadedIn - soundStart)), 800);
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
  const Samples heard = listen(500);
  EXPECT_EQ(peak(heard), ceiling) << "the crowd is far beyond it";
  EXPECT_EQ(pairsAtTheCeiling(heard), 0);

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

/// The sounds of the fade tests: one that is never quiet for half a millisecond, at 18,000 at its loudest.
const engine::Sound& neverQuiet = core::soundChargeTKR;

TEST_F(MixerTest, SoundsFadeOutWhetherStoppedPausedMutedOrRunOut) {
  enum class Ending { stopped, paused, muted, runOut };
  for (const Ending ending : {Ending::stopped, Ending::paused, Ending::muted, Ending::runOut}) {
    SCOPED_TRACE(static_cast<int>(ending));
    audio.play(neverQuiet, 1, ending == Ending::runOut ? Playback::once : Playback::looped);
    switch (ending) {
      case Ending::stopped: listen(100), audio.stop(neverQuiet); break;
      case Ending::paused: listen(100), audio.pause(neverQuiet); break;
      case Ending::muted: listen(100), audio.setMasterGain(0); break;
      case Ending::runOut: listen(neverQuiet.milliseconds); break;
    }
    listen();
    Samples heard = wholeRecording();
    while (!heard.empty() && heard.back() == 0) heard.pop_back();
    ASSERT_GT(heard.size(), 100U * samplesPerMillisecond);
    EXPECT_LT(peak({heard.end() - samplesPerMillisecond / 2, heard.end()}), 800)
        << "its last half millisecond is under 3 % of the full scale: no click";
    audio.stopAll();
    audio.setMasterGain(1);
    listen(10);
  }
}

TEST_F(MixerTest, SoundsFadeInWhetherStartedResumedOrUnmuted) {
  enum class Beginning { started, resumed, unmuted };
  for (const Beginning beginning : {Beginning::started, Beginning::resumed, Beginning::unmuted}) {
    SCOPED_TRACE(static_cast<int>(beginning));
    switch (beginning) {
      case Beginning::started:
        listen(10);
        audio.play(neverQuiet, 1, Playback::looped);
        break;
      case Beginning::resumed:
        audio.play(neverQuiet, 1, Playback::looped);
        audio.pause(neverQuiet);
        listen(10);
        audio.resume(neverQuiet);
        break;
      case Beginning::unmuted:
        audio.play(neverQuiet, 1, Playback::looped);
        audio.setMasterGain(0);
        listen(10);
        audio.setMasterGain(1);
        break;
    }
    listen(10);
    // From the end of the last silence of a millisecond on.
    const Samples all = wholeRecording();
    std::ptrdiff_t silenceEnd = std::ssize(all);
    for (std::ptrdiff_t zeros = 0; silenceEnd > 0 && zeros < samplesPerMillisecond; --silenceEnd) {
      zeros = all[silenceEnd - 1] == 0 ? zeros + 1 : 0;
    }
    ASSERT_GT(silenceEnd, 0);
    const auto start = std::find_if(all.begin() + silenceEnd, all.end(), [](int sample) { return sample != 0; });
    const auto first = (start - all.begin()) / sound::channelCount * sound::channelCount;
    const std::span<const std::int16_t> heard(all.begin() + first, all.end());
    ASSERT_GT(heard.size(), 8U * samplesPerMillisecond);
    const auto at = soundAt(neverQuiet, heard, 3 * samplesPerMillisecond);
    ASSERT_TRUE(at);
    // A fade of 1 ms leaves it at most half as loud for the first half millisecond.
    const Samples samples = twiceAround(neverQuiet);
    for (std::ptrdiff_t sample = 0; sample < samplesPerMillisecond / 2; ++sample) {
      EXPECT_LE(std::abs(heard[sample]), std::abs(samples[*at + sample]) * 55 / 100 + 1) << sample;
    }
    audio.stopAll();
    audio.setMasterGain(1);
    listen(10);
  }
}

/// Whether the next recording goes on from the last of one as one stretch of the sound: the new device starts where
/// the lost one stopped, risen from silence by the end of the mix's fade in. A device plays silence while it is
/// paused, as it is between its opening and its start, and as its closing stops it. The fade's first samples may be
/// silent too.
bool goesOnFromOneToTheNext(const engine::Sound& sound, Samples before, const Samples& after) {
  constexpr std::ptrdiff_t stretch = 50 * samplesPerMillisecond;
  constexpr std::ptrdiff_t fade = platform::Mix::fadeInFrames * sound::channelCount;
  while (!before.empty() && before.back() == 0) before.pop_back();
  const std::ptrdiff_t heard = std::ranges::find_if(after, [](int sample) { return sample != 0; }) - after.begin();
  if (std::ssize(before) < stretch || std::ssize(after) < heard + fade + stretch) return false;
  const Samples samples = twiceAround(sound);
  const auto stopped = sampleIn(samples, std::span(before).last(stretch));
  const auto risen = sampleIn(samples, std::span(after).subspan(heard + fade, stretch));
  if (!stopped || !risen) return false;
  // The sample of the recording that goes on from the last one that the lost device played.
  const std::ptrdiff_t start = heard + fade - (*risen - (*stopped + stretch));
  return heard - fade <= start && start <= heard;
}

TEST_F(MixerTest, ALostDeviceGivesWayToTheDefaultOneAndTheMusicGoesOn) {
  const engine::Sound& music = core::soundMusic1;
  audio.play(music, 1, Playback::looped);
  const int before = placeIn(music, listen()).value_or(-1);
  ASSERT_GE(before, 0);

  loseTheDevice(testing::TempDir() + "mixer-" + std::to_string(getpid()) + "-again.raw");
  const Samples after = awaitRecording(200 * samplesPerMillisecond);
  ASSERT_FALSE(after.empty());
  EXPECT_TRUE(goesOnFromOneToTheNext(music, earlierRecording(), after))
      << "the new device starts where the lost one stopped";
  EXPECT_GT(placeIn(music, listen()), before);
}

TEST_F(MixerTest, WithNoDeviceToOpenItIsSilentUntilOneIsAdded) {
  const engine::Sound& music = core::soundMusic1;
  audio.play(music, 1, Playback::looped);
  ASSERT_TRUE(placeIn(music, listen()));

  loseTheDevice(testing::TempDir() + "no-such-folder/mixer.raw");
  for (int frame = 0; !mixer().awaitsADevice(); ++frame) {
    ASSERT_LT(frame, 30'000) << "the mixer does not find that no device opens";
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    mixer().apply({});
  }
  // A hit while nothing is heard would be heard late.
  audio.play(core::soundHit1, 1);
  mixer().apply(audio.commands());
  audio.beginFrame(60);

  addADevice(testing::TempDir() + "mixer-" + std::to_string(getpid()) + "-added.raw");
  const Samples after = awaitRecording(200 * samplesPerMillisecond);
  ASSERT_FALSE(after.empty());
  EXPECT_FALSE(mixer().awaitsADevice());
  EXPECT_TRUE(goesOnFromOneToTheNext(music, earlierRecording(), after)) << "the music goes on alone where it was";
}

/// In the place of the system: devices that open or not as the test says and play only as it takes their samples, a
/// clock that moves only as the test steps it, and the lines that the mixer says. The test may hold the mixer inside
/// one of its calls, as a busy machine or a sound server might.
class StandInSystem : public platform::AudioSystem {
 public:
  enum class Call { none, open, say, pause, close };

  ~StandInSystem() override { awaitTheCloses(); }

  SDL_AudioDeviceID open(const SDL_AudioSpec& wanted) override {
    SDL_AudioDeviceID device = 0;
    {
      const std::scoped_lock lock(lock_);
      opened_.push_back(millisecondsNow());
      EXPECT_EQ(playing(), 0U) << "a device opens while another plays";
      // So that a mixer that tries again and again at once fails rather than hangs.
      if (!opens_ || opened_.size() > 100) return 0;
      device = nextDevice_++;
      devices_[device] = {.wanted = wanted};
    }
    // Told before the mixer knows the device's number.
    if (losesDevicesAsTheyOpen_) sendDeviceEvent(SDL_AUDIODEVICEREMOVED, device);
    holdIf(Call::open);
    return device;
  }
  void pause(SDL_AudioDeviceID device) override {
    holdIf(Call::pause);
    const std::scoped_lock lock(lock_);
    ASSERT_TRUE(devices_.contains(device)) << "only an open device is paused";
    devices_[device].paused = true;
  }
  void close(SDL_AudioDeviceID device) override {
    {
      const std::scoped_lock lock(lock_);
      ++closing_;
      EXPECT_TRUE(devices_.contains(device)) << "only an open device is closed";
      EXPECT_TRUE(devices_[device].paused) << "a device is paused before it is closed";
    }
    holdIf(Call::close);
    // Told under the lock: once no close is under way, the stand-in may be gone.
    const std::scoped_lock lock(lock_);
    devices_.erase(device);
    --closing_;
    changed_.notify_all();
  }

  Time now() const override { return now_; }
  void waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& wake, std::optional<Time> time,
                 const std::function<bool()>& woken) override {
    {
      const std::scoped_lock registering(lock_);
      keeperLock_ = lock.mutex();
    }
    changed_.notify_all();
    // A keeper that waits again and again for a time that has come would hang the test.
    if (time && now_.load() >= *time && ++wakesWhenDue_ == 1000) ADD_FAILURE() << "the keeper spins";
    waiting_ = Waiting{.wake = &wake, .time = time, .woken = &woken};
    waits_.notify_all();
    wake.wait(lock, [&] { return woken() || isDue(); });
    waiting_.reset();
  }

  void say(std::string_view line) override {
    {
      const std::scoped_lock lock(lock_);
      said_.emplace_back(line);
    }
    holdIf(Call::say);
  }

  /// Returns once the mixer's keeper waits with nothing to do before a time that has not come.
  void settle() {
    std::unique_lock<std::mutex> keeper = lockTheKeeper();
    waits_.wait(keeper, [this] { return wakesWhenDue_ >= 1000 || (waiting_ && !(*waiting_->woken)() && !isDue()); });
  }
  void step(std::chrono::milliseconds time) {
    {
      const std::unique_lock<std::mutex> keeper = lockTheKeeper();
      now_ = now_.load() + time;
      if (waiting_) waiting_->wake->notify_all();
    }
    settle();
  }

  /// The next call of the mixer's of this kind waits inside until it is let go: a pause before it pauses, the others
  /// once they have done what they do.
  void hold(Call call) {
    const std::scoped_lock lock(lock_);
    held_ = call;
  }
  /// Returns once the mixer is held inside the call, for ten seconds at most.
  void awaitHeld() {
    std::unique_lock lock(lock_);
    ASSERT_TRUE(changed_.wait_for(lock, std::chrono::seconds(10), [this] { return inside_ != Call::none; }))
        << "the mixer never made the call that is held";
  }
  void letGo() {
    {
      const std::scoped_lock lock(lock_);
      held_ = Call::none;
    }
    changed_.notify_all();
  }
  /// Whether a close is under way.
  bool closing() {
    const std::scoped_lock lock(lock_);
    return closing_ > 0;
  }
  /// Returns once every close has returned: the mixer closes its devices on threads of their own.
  void awaitTheCloses() {
    std::unique_lock lock(lock_);
    changed_.wait(lock, [this] { return closing_ == 0; });
  }

  /// The device that plays, 0 for none.
  SDL_AudioDeviceID device() {
    const std::scoped_lock lock(lock_);
    return playing();
  }
  /// Takes what the device plays next, the one that plays unless another is named. A paused device plays silence,
  /// and asks for no samples.
  Samples play(std::chrono::milliseconds time, SDL_AudioDeviceID device = 0) {
    const std::size_t samples = static_cast<std::size_t>(time.count()) * samplesPerMillisecond;
    SDL_AudioSpec wanted;
    {
      const std::scoped_lock lock(lock_);
      if (device == 0) device = playing();
      if (!devices_.contains(device)) {
        ADD_FAILURE() << "device " << device << " is not open";
        return Samples(samples);
      }
      if (devices_[device].paused) return Samples(samples);
      wanted = devices_[device].wanted;
    }
    return pull(wanted, samples);
  }
  /// The same frames in the same buffers that a device takes.
  template <class Fill>
  static Samples pull(Fill fill, std::size_t samples) {
    Samples heard(samples);
    constexpr std::size_t buffer = 512 * sound::channelCount;
    for (std::size_t at = 0; at < samples; at += buffer) {
      const std::size_t size = std::min(buffer, samples - at);
      if constexpr (std::is_same_v<Fill, SDL_AudioSpec>) {
        fill.callback(fill.userdata, reinterpret_cast<Uint8*>(&heard[at]), static_cast<int>(size * 2));
      } else {
        fill(std::span(heard).subspan(at, size));
      }
    }
    return heard;
  }

  /// As where a device fails at its first buffer. Only before the mixer is made.
  void loseDevicesAsTheyOpen() { losesDevicesAsTheyOpen_ = true; }
  void letDevicesOpen(bool open) {
    const std::scoped_lock lock(lock_);
    opens_ = open;
  }
  /// When the mixer has tried to open a device, in milliseconds of the clock.
  std::vector<int> opened() {
    const std::scoped_lock lock(lock_);
    return opened_;
  }
  std::vector<std::string> said() {
    const std::scoped_lock lock(lock_);
    return said_;
  }

 private:
  /// What the keeper waits for, while it waits.
  struct Waiting {
    std::condition_variable* wake;
    std::optional<Time> time;
    const std::function<bool()>* woken;
  };
  struct Device {
    SDL_AudioSpec wanted;
    bool paused = false;
  };

  int millisecondsNow() const {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now_.load() - Time()).count());
  }
  /// Under the lock: the newest device that is open and not paused.
  SDL_AudioDeviceID playing() const {
    const auto found = std::ranges::find_if(devices_.rbegin(), devices_.rend(),
                                            [](const auto& device) { return !device.second.paused; });
    return found == devices_.rend() ? 0 : found->first;
  }
  void holdIf(Call call) {
    std::unique_lock lock(lock_);
    if (held_ != call) return;
    inside_ = call;
    changed_.notify_all();
    changed_.wait(lock, [this, call] { return held_ != call; });
    inside_ = Call::none;
  }
  /// Under the keeper's lock.
  bool isDue() const { return waiting_->time && now_.load() >= *waiting_->time; }
  std::unique_lock<std::mutex> lockTheKeeper() {
    std::unique_lock lock(lock_);
    changed_.wait(lock, [this] { return keeperLock_ != nullptr; });
    std::mutex& keeper = *keeperLock_;
    lock.unlock();
    return std::unique_lock(keeper);
  }

  std::atomic<Time> now_{Time()};

  std::mutex lock_;
  std::condition_variable changed_;
  std::mutex* keeperLock_ = nullptr;
  bool opens_ = true;
  bool losesDevicesAsTheyOpen_ = false;
  SDL_AudioDeviceID nextDevice_ = 2;
  std::map<SDL_AudioDeviceID, Device> devices_;
  int closing_ = 0;
  Call held_ = Call::none;
  Call inside_ = Call::none;
  std::vector<int> opened_;
  std::vector<std::string> said_;

  /// Under the keeper's lock.
  std::optional<Waiting> waiting_;
  int wakesWhenDue_ = 0;
  std::condition_variable waits_;
};

const std::string lost = "the sound device was lost; trying again to open one";
const std::string playsAgain = "the sound plays again";

/// The real mixer on a stand-in system, whose device is lost or added as SDL's events say.
class MixerOnStandIns : public testing::Test {
 protected:
  MixerOnStandIns() {
    // SDL's events, with no device of its own.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    startAgain();
  }
  ~MixerOnStandIns() override {
    // A test that has failed may leave the mixer held inside a call.
    system_->letGo();
    mixer_.reset();
    unsetenv("SDL_AUDIODRIVER");
  }

  /// A new mixer on a new system, whose clock starts at 0.
  void startAgain(bool losesDevicesAsTheyOpen = false) {
    mixer_.reset();
    system_.emplace();
    if (losesDevicesAsTheyOpen) system_->loseDevicesAsTheyOpen();
    mixer_.emplace(*system_);
    system_->settle();
  }

  /// Tells the mixer that the open device is lost, and lets it answer.
  void loseTheDevice() {
    const SDL_AudioDeviceID device = system().device();
    ASSERT_NE(device, 0U) << "no device is open";
    sendDeviceEvent(SDL_AUDIODEVICEREMOVED, device);
    system().settle();
  }
  void addADevice() {
    sendDeviceEvent(SDL_AUDIODEVICEADDED, 0);
    system().settle();
  }
  /// Steps the clock until a device is open, for a minute at most.
  void awaitADevice() {
    for (int time = 0; system().device() == 0 && time < 60'000; time += 50) {
      system().step(std::chrono::milliseconds(50));
    }
  }

  StandInSystem& system() { return *system_; }
  platform::Mixer& mixer() { return *mixer_; }
  void endTheMixer() { mixer_.reset(); }

  engine::Audio audio;

 private:
  std::optional<StandInSystem> system_;
  std::optional<platform::Mixer> mixer_;
};

TEST_F(MixerOnStandIns, ADeviceLostAgainAndAgainIsTriedAtOnceThenAfterWaitsThatDoubleUpToEightSeconds) {
  startAgain(true);
  for (int time = 0; time < 40'000; time += 50) system().step(std::chrono::milliseconds(50));
  EXPECT_EQ(system().opened(), (std::vector{0, 0, 500, 1500, 3500, 7500, 15500, 23500, 31500, 39500}));
  EXPECT_EQ(system().said(), std::vector{lost}) << "said once";
}

TEST_F(MixerOnStandIns, AnAddedDeviceIsTriedAtOnce) {
  loseTheDevice();
  loseTheDevice();
  system().step(std::chrono::milliseconds(500));
  loseTheDevice();
  system().step(std::chrono::milliseconds(100));
  addADevice();
  EXPECT_EQ(system().opened(), (std::vector{0, 0, 500, 600})) << "while the next try is a second away";
  ASSERT_NE(system().device(), 0U);

  // Where none opens, it waits for one to be added, however long.
  system().letDevicesOpen(false);
  loseTheDevice();
  for (int time = 0; time < 60'000; time += 50) system().step(std::chrono::milliseconds(50));
  EXPECT_TRUE(mixer().awaitsADevice());
  EXPECT_FALSE(mixer().hasADevice());
  system().letDevicesOpen(true);
  addADevice();
  EXPECT_EQ(system().opened(), (std::vector{0, 0, 500, 600, 2600, 60600}));
  EXPECT_TRUE(mixer().hasADevice());
  EXPECT_FALSE(mixer().awaitsADevice());
}

TEST_F(MixerOnStandIns, ADeviceThatHasPlayedForTwoSecondsStartsTheWaitsAgain) {
  struct Case {
    /// What the devices opened at 0.5 s and at 1.5 s play before they are lost, in milliseconds.
    int firstPlayed;
    int played;
    std::vector<int> opened;
    std::vector<std::string> said;
  };
  const Case cases[]{
      // Lost at 1.5 s, when the next wait is 2 s, then at once after the next open.
      {0, 0, {0, 0, 500, 1500, 3500, 7500}, {lost}},
      {0, 1990, {0, 0, 500, 1500, 3500, 7500}, {lost}},
      {1000, 1000, {0, 0, 500, 1500, 3500, 7500}, {lost}},
      {0, 2000, {0, 0, 500, 1500, 1500, 2000}, {lost, playsAgain, lost}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::to_string(test.firstPlayed) + " then " + std::to_string(test.played));
    startAgain();
    loseTheDevice();
    loseTheDevice();
    system().step(std::chrono::milliseconds(500));
    system().play(std::chrono::milliseconds(test.firstPlayed));
    loseTheDevice();
    system().step(std::chrono::milliseconds(1000));
    system().play(std::chrono::milliseconds(test.played));
    loseTheDevice();
    awaitADevice();
    loseTheDevice();
    awaitADevice();
    EXPECT_EQ(system().opened(), test.opened);
    EXPECT_EQ(system().said(), test.said);
  }
}

TEST_F(MixerOnStandIns, TheFirstDeviceSaysNothingAsItPlays) {
  system().play(std::chrono::seconds(3));
  system().settle();
  EXPECT_TRUE(system().said().empty());
}

/// The music and a loud loop, handed to the mixer and to a mix of its own that is never lost.
void playTheLoops(engine::Audio& audio, platform::Mixer& mixer, platform::Mix& unbroken) {
  audio.play(core::soundMusic1, 1, Playback::looped);
  audio.play(neverQuiet, 1, Playback::looped);
  mixer.apply(audio.commands());
  unbroken.apply(audio.commands());
}

/// The samples heard after a reopen that are not those of the unbroken mix from `from` on, risen from silence over the
/// fade in, each within a step.
std::vector<std::string> unlikeTheUnbroken(const Samples& after, const Samples& unbroken, std::size_t from) {
  std::vector<std::string> unlike;
  for (std::size_t at = 0; at < after.size(); ++at) {
    const std::size_t frame = at / sound::channelCount;
    const double rise = std::min(1.0, static_cast<double>(frame) / platform::Mix::fadeInFrames);
    const int sample = unbroken[from + at];
    if (std::abs(after[at] - rise * sample) > 1) {
      unlike.push_back(std::to_string(at) + ": " + std::to_string(after[at]) + " for " + std::to_string(sample));
    }
  }
  return unlike;
}

TEST_F(MixerOnStandIns, AfterAReopenTheSoundGoesOnWhereItWasRisingFromSilenceOverTenMilliseconds) {
  platform::Mix unbroken;
  playTheLoops(audio, mixer(), unbroken);
  const Samples before = system().play(std::chrono::milliseconds(100));
  loseTheDevice();
  const Samples after = system().play(std::chrono::milliseconds(30));
  const Samples expected = StandInSystem::pull([&](std::span<std::int16_t> samples) { unbroken.fill(samples); },
                                               130 * samplesPerMillisecond);

  ASSERT_EQ(system().opened().size(), 2U);
  EXPECT_TRUE(std::ranges::equal(before, std::span(expected).first(before.size())));
  const std::vector<std::string> unlike = unlikeTheUnbroken(after, expected, before.size());
  EXPECT_TRUE(unlike.empty()) << unlike.size() << " samples, the first " << unlike.front();
  EXPECT_GT(peak(std::span(after).first(platform::Mix::fadeInFrames)), 1000) << "the fade is of loud sounds";
}

TEST_F(MixerOnStandIns, ACloseThatNeverReturnsHoldsUpNeitherTheNextDeviceNorTheEnd) {
  platform::Mix unbroken;
  playTheLoops(audio, mixer(), unbroken);
  const Samples before = system().play(std::chrono::milliseconds(100));
  const SDL_AudioDeviceID first = system().device();
  system().hold(StandInSystem::Call::close);
  sendDeviceEvent(SDL_AUDIODEVICEREMOVED, first);
  system().awaitHeld();
  for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
       system().device() == 0 && std::chrono::steady_clock::now() < until;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_NE(system().device(), 0U) << "no device opened while the lost one closes";
  system().settle();
  EXPECT_NE(system().device(), first);
  EXPECT_TRUE(mixer().hasADevice());
  // The lost one is paused, so the mix goes to the next one alone.
  EXPECT_EQ(peak(system().play(std::chrono::milliseconds(50), first)), 0);
  const Samples after = system().play(std::chrono::milliseconds(30));
  const Samples expected = StandInSystem::pull([&](std::span<std::int16_t> samples) { unbroken.fill(samples); },
                                               130 * samplesPerMillisecond);
  const std::vector<std::string> unlike = unlikeTheUnbroken(after, expected, before.size());
  EXPECT_TRUE(unlike.empty()) << unlike.size() << " samples, the first " << unlike.front();

  // The end waits a moment for the close, and then leaves it.
  std::promise<void> ended;
  std::thread ending([&] {
    endTheMixer();
    ended.set_value();
  });
  const bool endedInTime = ended.get_future().wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  EXPECT_TRUE(endedInTime) << "the end waits for the close";
  EXPECT_TRUE(system().closing());
  EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0U) << "SDL's sound is left running: its end would wait for the close too";
  system().letGo();
  ending.join();
  system().awaitTheCloses();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST_F(MixerOnStandIns, OtherDevicesThatComeAndGoLeaveTheSoundAlone) {
  // A sink plugged in and taken out while the game plays: it, and the source that listens to it, come and go.
  sendDeviceEvent(SDL_AUDIODEVICEADDED, 5);
  sendDeviceEvent(SDL_AUDIODEVICEADDED, 6, true);
  sendDeviceEvent(SDL_AUDIODEVICEREMOVED, 0, true);
  sendDeviceEvent(SDL_AUDIODEVICEREMOVED, 0);
  // And one that SDL had opened, as a late word about a device closed since.
  sendDeviceEvent(SDL_AUDIODEVICEREMOVED, system().device() + 1);
  system().settle();
  EXPECT_EQ(system().opened(), std::vector{0});
  EXPECT_TRUE(system().said().empty());
}

TEST_F(MixerOnStandIns, NoEventAboutAnotherDeviceHidesTheLossOfTheOneInUse) {
  struct Case {
    const char* name;
    /// Removals: the number of the device, 0 for one that SDL has not opened, or -1 for the device that opens.
    std::vector<std::pair<int, bool>> removed;
  };
  const Case cases[]{
      // The only sink unplugged: the game's device, then the sink's monitor and the sink, which SDL has not opened.
      {"the only sink", {{-1, false}, {0, true}, {0, false}}},
      {"others first", {{0, false}, {0, true}, {-1, false}}},
      {"an older device", {{-1, false}, {1, false}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    startAgain();
    // The keeper is inside the open of the next device as the events come: they fall in before it can look.
    system().hold(StandInSystem::Call::open);
    sendDeviceEvent(SDL_AUDIODEVICEREMOVED, system().device());
    system().awaitHeld();
    const SDL_AudioDeviceID opening = system().device();
    for (const auto& [device, capture] : test.removed) {
      sendDeviceEvent(SDL_AUDIODEVICEREMOVED, device < 0 ? opening : static_cast<SDL_AudioDeviceID>(device), capture);
    }
    system().letGo();
    system().settle();
    EXPECT_EQ(system().device(), 0U) << "the lost device plays on";
    awaitADevice();
    EXPECT_EQ(system().opened(), (std::vector{0, 0, 500}));
    EXPECT_NE(system().device(), 0U);
  }
}

TEST_F(MixerOnStandIns, OnlyTheDeviceThatIsOpenHasPlayedLong) {
  // The lost device is asked for samples until it is paused, as SDL does: two seconds of them, played as it is lost,
  // start the waits again neither for the next device nor while none is open.
  enum class Held { saying, pausing };
  for (const Held held : {Held::saying, Held::pausing}) {
    SCOPED_TRACE(held == Held::saying ? "as the loss is said" : "as the lost device is paused");
    startAgain();
    if (held == Held::pausing) loseTheDevice();  // The next loss waits half a second.
    system().hold(held == Held::saying ? StandInSystem::Call::say : StandInSystem::Call::pause);
    const SDL_AudioDeviceID lostOne = system().device();
    sendDeviceEvent(SDL_AUDIODEVICEREMOVED, lostOne);
    system().awaitHeld();
    system().play(std::chrono::seconds(2), lostOne);
    system().letGo();
    system().settle();
    awaitADevice();
    loseTheDevice();
    awaitADevice();
    EXPECT_EQ(system().said(), std::vector{lost});
    EXPECT_EQ(system().opened(), held == Held::saying ? (std::vector{0, 0, 500}) : (std::vector{0, 0, 500, 1500}));
  }
}

TEST(MixerWithoutDevice, TakesCommandsInSilence) {
  // SDL's sound cannot start.
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  StandInSystem system;
  {
    platform::Mixer mixer(system);
    engine::Audio audio;
    audio.play(core::soundHit1, 1);
    audio.play(core::soundMusic1, 0, Playback::looped);
    mixer.apply(audio.commands());
    audio.beginFrame(60);
    audio.stopAll();
    mixer.apply(audio.commands());
    EXPECT_FALSE(mixer.hasADevice());
    EXPECT_FALSE(mixer.awaitsADevice()) << "no device that is added could play";
  }
  EXPECT_TRUE(system.opened().empty()) << "it never tried to open a device";
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace

/// The sound's loudest frame past its first 100 ms.
std::size_t loudestFrame(const engine::Sound& sound) {
  const auto samples = soundbank::samplesOf(sound).subspan(100 * samplesPerMillisecond);
  const auto loudest = std::ranges::max_element(samples, {}, [](int sample) { return std::abs(sample); });
  return (100 * samplesPerMillisecond + (loudest - samples.begin())) / sound::channelCount;
}

TEST(MixerSampleBySample, NewSoundsOverTwelveLoudOnesCutNone) {
  // Twelve copies of a loud sound, in step, fill the channels, and new sounds take their places at the copies'
  // loudest. The new sounds are paused at once, so that only the copies are heard: one of them cut there would step by
  // a twelfth of the ceiling.
  const engine::Sound& loud = core::soundChargeTKR;
  const std::size_t loudest = loudestFrame(loud);
  for (const int newSounds : {5, 10, 16}) {
    SCOPED_TRACE(newSounds);
    engine::Audio audio;
    platform::Mix mix;
    Samples heard((loudest + 100 * samplesPerMillisecond / sound::channelCount) * sound::channelCount);
    for (int copy = 0; copy < 12; ++copy) audio.play(loud, 1, Playback::looped);
    mix.apply(audio.commands());
    audio.beginFrame(60);
    mix.fill(std::span(heard).first(loudest * sound::channelCount));
    for (int copy = 0; copy < newSounds; ++copy) audio.play(core::soundChargeGod, 1, Playback::looped);
    audio.pause(core::soundChargeGod);
    mix.apply(audio.commands());
    mix.fill(std::span(heard).subspan(loudest * sound::channelCount));

    // From 10 ms before the copies' loudest, long after they have faded in, to their silence.
    const std::size_t from = (loudest + platform::Mix::lookAhead) * sound::channelCount - 10 * samplesPerMillisecond;
    EXPECT_GT(peak(std::span(heard).subspan(from, 10 * samplesPerMillisecond)), 28000);
    EXPECT_LE(largestStep(loud, std::span(heard).subspan(from),
                          static_cast<std::ptrdiff_t>(from) - platform::Mix::lookAhead * sound::channelCount),
              800);
  }
}

/// The gain at which the music that starts with the mix is heard over 2 ms from `frame` on.
double musicGainAt(const engine::Sound& music, std::span<const std::int16_t> heard, std::size_t frame) {
  const auto samples = soundbank::samplesOf(music);
  double both = 0;
  double alone = 0;
  for (std::size_t at = frame * sound::channelCount; at < (frame + 64) * sound::channelCount; ++at) {
    const double played = samples[at - platform::Mix::lookAhead * sound::channelCount];
    both += heard[at] * played;
    alone += played * played;
  }
  return both / alone;
}

TEST(MixerSampleBySample, AfterAPeakTheGainComesBackByAFactorOfEInEveryFifteenHundredthsOfASecond) {
  // Twelve copies of a loud sound over the music turn the gain down. Once they have faded out, the music alone shows
  // the gain coming back, until it is heard as the bank holds it.
  const engine::Sound& loud = core::soundChargeTKR;
  const engine::Sound& music = core::soundMusic1;
  const std::size_t stop = loudestFrame(loud) + platform::Mix::lookAhead;
  constexpr std::size_t framesPerSecond = sound::sampleRate;
  engine::Audio audio;
  platform::Mix mix;
  Samples heard((stop + framesPerSecond * 3 / 2) * sound::channelCount);
  audio.play(music, 0, Playback::looped);
  for (int copy = 0; copy < 12; ++copy) audio.play(loud, 1, Playback::looped);
  mix.apply(audio.commands());
  audio.beginFrame(60);
  mix.fill(std::span(heard).first(stop * sound::channelCount));
  audio.stop(loud);
  mix.apply(audio.commands());
  mix.fill(std::span(heard).subspan(stop * sound::channelCount));

  const double early = musicGainAt(music, heard, stop + framesPerSecond / 20);
  const double late = musicGainAt(music, heard, stop + framesPerSecond / 20 + framesPerSecond * 15 / 100);
  EXPECT_LT(early, 0.5) << "the copies turned the gain down";
  EXPECT_NEAR(late / early, std::exp(1.0), 0.03) << early << " then " << late;
  EXPECT_NEAR(musicGainAt(music, heard, heard.size() / sound::channelCount - 64), 1, 1e-4)
      << "recovered within a second and a half";
}

TEST(MixerSampleBySample, MusicThatFadesOutUnderTheNextSoundGivesItsMemoryBack) {
  // Every channel is taken when the music stops: by sounds that have just started, and by effects that stop with it,
  // as loud as it is. The next sound takes the first of those, the music's, and starts once the music has faded out.
  const engine::Sound& music = core::soundMusic3;
  engine::Audio audio;
  platform::Mix mix;
  Samples heard(500 * samplesPerMillisecond);
  audio.play(music, 0, Playback::looped);
  for (int copy = 0; copy < 11; ++copy) audio.play(core::soundChargeGod, 1, Playback::looped);
  mix.apply(audio.commands());
  audio.beginFrame(60);
  mix.fill(heard);
  ASSERT_GT(pagesInMemory(music), 4U);

  audio.stop(music);
  audio.stop(core::soundChargeGod);
  for (int copy = 0; copy < 5; ++copy) audio.play(core::soundChargeTKR, 1, Playback::looped);
  mix.apply(audio.commands());
  audio.beginFrame(60);
  mix.fill(std::span(heard).first(50 * samplesPerMillisecond));
  EXPECT_GT(pagesInMemory(music), 4U) << "the music is given back only once it is silent";
  mix.apply({});
  EXPECT_EQ(pagesInMemory(music), 0U);
}
