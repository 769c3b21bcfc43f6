// The real mixer on a real sound server of the test's own, whose output devices come and go as a player's do: a
// headset that is the only output unplugged and another plugged in, a second output plugged in and out while the game
// plays, and the server ending the game's stream. The faults here are races, so each is tried again and again:
// SKYFIST_SOUND_SERVER_ROUNDS says how many times, twice where it is not set; for more, run the test program itself,
// as ctest ends a test at its time limit.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/sounds.h"
#include "platform/mixer.h"
#include "sound/format.h"
#include "soundbank/bank.h"
#include "support/process.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Samples = std::vector<std::int16_t>;

using support::quoted;
using support::run;
using support::Said;

/// A sound server of its own, in a folder of its own, with no output of its own: only the null sinks that the test
/// plugs in, and no sink that takes the streams of one that goes. Its clients, SDL's among them, find it and no other
/// from when it has started.
class SoundServer {
 public:
  SoundServer() {
    if (run("sh -c 'for tool in pulseaudio pactl pacmd parec; do command -v $tool || exit 1; done'").status != 0) {
      why_ =
          "There is no sound server to try the mixer on: pulseaudio, pactl, pacmd or parec is missing\n"
          "On Debian, they come with the packages pulseaudio and pulseaudio-utils.";
      return;
    }
    // The server's socket is named in a variable whose names are parted by spaces, and a socket's path is short.
    std::string folder = (fs::temp_directory_path() / "skyfist-sound-XXXXXX").string();
    if (folder.find(' ') != std::string::npos || folder.size() > 60) folder = "/tmp/skyfist-sound-XXXXXX";
    if (mkdtemp(folder.data()) == nullptr) {
      why_ = "There is no folder for a sound server: " + folder;
      return;
    }
    folder_ = folder;
    std::ofstream(folder_ / "server.pa") << "load-module module-native-protocol-unix\n"
                                            "load-module module-cli-protocol-unix\n";
    std::ofstream(folder_ / "client.conf") << "autospawn = no\n";
    const std::string home = quoted(folder_);
    server_.emplace("env HOME=" + home + " XDG_RUNTIME_DIR=" + home + " XDG_CONFIG_HOME=" + home +
                    " PULSE_RUNTIME_PATH=" + home + " PULSE_STATE_PATH=" + home + " pulseaudio -n -F " +
                    quoted(folder_ / "server.pa") + " --exit-idle-time=-1 --daemonize=no --log-target=stderr 2>" +
                    quoted(folder_ / "log"));
    setenv("PULSE_SERVER", ("unix:" + (folder_ / "native").string()).c_str(), 1);
    setenv("PULSE_RUNTIME_PATH", folder_.c_str(), 1);
    setenv("PULSE_CLIENTCONFIG", (folder_ / "client.conf").c_str(), 1);
    setenv("PULSE_COOKIE", (folder_ / "cookie").c_str(), 1);
    for (const auto until = Clock::now() + 10s; Clock::now() < until; std::this_thread::sleep_for(50ms)) {
      if (run("pactl info").status == 0) return;
      if (server_->exitStatus()) break;
    }
    std::ifstream log(folder_ / "log");
    std::string line;
    std::string errors;
    while (std::getline(log, line)) {
      if (line.starts_with("E:")) errors += "\n" + line;
    }
    why_ = "The sound server did not start within 10 s" + errors;
  }
  SoundServer(const SoundServer&) = delete;
  SoundServer& operator=(const SoundServer&) = delete;
  ~SoundServer() {
    server_.reset();
    for (const char* name : {"PULSE_SERVER", "PULSE_RUNTIME_PATH", "PULSE_CLIENTCONFIG", "PULSE_COOKIE"}) {
      unsetenv(name);
    }
    if (!folder_.empty()) fs::remove_all(folder_);
  }

  /// Empty where it runs.
  const std::string& why() const { return why_; }
  const fs::path& folder() const { return folder_; }

  /// Plugs in a sink of the game's own format, and returns its module.
  int plugIn(const std::string& sink) {
    const Said said =
        run("pactl load-module module-null-sink sink_name=" + sink + " rate=" + std::to_string(sound::sampleRate) +
            " channels=" + std::to_string(sound::channelCount));
    EXPECT_EQ(said.status, 0) << said.output;
    return std::atoi(said.output.c_str());
  }
  void unplug(int module) {
    const Said said = run("pactl unload-module " + std::to_string(module));
    EXPECT_EQ(said.status, 0) << said.output;
  }
  void makeDefault(const std::string& sink) {
    const Said said = run("pactl set-default-sink " + sink);
    EXPECT_EQ(said.status, 0) << said.output;
  }
  void endStream(int stream) {
    const Said said = run("pacmd kill-sink-input " + std::to_string(stream));
    EXPECT_EQ(said.status, 0) << said.output;
  }

  /// The sink's number on the server.
  std::optional<int> sinkNumber(const std::string& sink) {
    std::istringstream sinks(run("pactl list short sinks").output);
    for (std::string line; std::getline(sinks, line);) {
      std::istringstream fields(line);
      int number = 0;
      std::string name;
      if (fields >> number >> name && name == sink) return number;
    }
    return std::nullopt;
  }

  struct Stream {
    int number;
    int sink;
    bool operator==(const Stream&) const = default;
  };
  /// The streams that play, the game's alone.
  std::vector<Stream> streams() {
    std::vector<Stream> streams;
    std::istringstream lines(run("pactl list short sink-inputs").output);
    for (std::string line; std::getline(lines, line);) {
      std::istringstream fields(line);
      Stream stream{};
      if (fields >> stream.number >> stream.sink) streams.push_back(stream);
    }
    return streams;
  }

 private:
  std::string why_;
  fs::path folder_;
  std::optional<support::Process> server_;
};

/// What the sink plays, as its monitor gives it, from when it is made on.
class Recording {
 public:
  Recording(const fs::path& file, const std::string& sink)
      : file_(file),
        recorder_("parec -d " + sink + ".monitor --format=s16le --rate=" + std::to_string(sound::sampleRate) +
                  " --channels=" + std::to_string(sound::channelCount) + " --raw " + quoted(file) + " 2>/dev/null") {}
  ~Recording() { fs::remove(file_); }
  Recording(const Recording&) = delete;
  Recording& operator=(const Recording&) = delete;

  /// How many samples it holds.
  std::size_t size() const {
    std::error_code error;
    const std::uintmax_t bytes = fs::file_size(file_, error);
    return error ? 0 : bytes / 2 / sound::channelCount * sound::channelCount;
  }
  Samples from(std::size_t sample) const {
    const std::size_t end = size();
    Samples samples(end - std::min(sample, end));
    std::ifstream(file_, std::ios::binary)
        .seekg(static_cast<std::streamoff>(sample * 2))
        .read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * 2);
    return samples;
  }

 private:
  fs::path file_;
  support::Process recorder_;
};

/// The system's own, which says what the mixer says to the standard error, and counts its opens and lines.
class Counted : public platform::AudioSystem {
 public:
  SDL_AudioDeviceID open(const SDL_AudioSpec& wanted) override {
    {
      const std::scoped_lock lock(lock_);
      ++opens_;
    }
    return standard().open(wanted);
  }
  void pause(SDL_AudioDeviceID device) override { standard().pause(device); }
  void close(SDL_AudioDeviceID device) override { standard().close(device); }
  Time now() const override { return standard().now(); }
  void waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& wake, std::optional<Time> time,
                 const std::function<bool()>& woken) override {
    standard().waitUntil(lock, wake, time, woken);
  }
  void say(std::string_view line) override {
    {
      const std::scoped_lock lock(lock_);
      said_.emplace_back(line);
    }
    standard().say(line);
  }

  int opens() {
    const std::scoped_lock lock(lock_);
    return opens_;
  }
  std::vector<std::string> said() {
    const std::scoped_lock lock(lock_);
    return said_;
  }

 private:
  std::mutex lock_;
  int opens_ = 0;
  std::vector<std::string> said_;
};

/// The music's samples with its first second again after them, so that a stretch heard across its loop is found.
const Samples& musicAround() {
  static const Samples around = [] {
    const auto samples = soundbank::samplesOf(core::soundMusic1);
    Samples twice(samples.begin(), samples.end());
    twice.insert(twice.end(), samples.begin(), samples.begin() + sound::sampleRate * sound::channelCount);
    return twice;
  }();
  return around;
}

class MixerOnASoundServer : public testing::Test {
 protected:
  void SetUp() override {
    if (!server_.why().empty()) GTEST_SKIP() << server_.why();
    rounds_ = std::max(
        1, std::atoi(std::getenv("SKYFIST_SOUND_SERVER_ROUNDS") != nullptr ? std::getenv("SKYFIST_SOUND_SERVER_ROUNDS")
                                                                           : "2"));
    module_ = plugInTheOnlySink();
    setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
    mixer_.emplace(system_);
    if (!mixer_->hasADevice()) GTEST_SKIP() << "SDL plays on no sound server here: " << SDL_GetError();
    engine::Audio audio;
    audio.play(core::soundMusic1, 0, engine::Playback::looped);
    mixer_->apply(audio.commands());
  }
  void TearDown() override {
    mixer_.reset();
    unsetenv("SDL_AUDIODRIVER");
  }

  /// A new sink, made the default, and what it plays recorded from then on. Its module.
  int plugInTheOnlySink() {
    sink_ = "sink" + std::to_string(++sinks_);
    const int module = server_.plugIn(sink_);
    server_.makeDefault(sink_);
    recording_.reset();
    recording_.emplace(server_.folder() / (sink_ + ".raw"), sink_);
    return module;
  }

  /// The game's stream on the sink, waited for for half a second; how long it took, or nothing if it is not there. A
  /// stream that is named is one that must not come back.
  std::optional<Clock::duration> awaitTheStream(std::optional<SoundServer::Stream> ended = {}) {
    const auto start = Clock::now();
    const std::optional<int> sink = server_.sinkNumber(sink_);
    if (!sink) {
      ADD_FAILURE() << sink_ << " is not on the server";
      return std::nullopt;
    }
    do {
      const auto streams = server_.streams();
      if (std::ranges::any_of(streams, [&](const auto& stream) { return stream.sink == *sink && stream != ended; })) {
        return Clock::now() - start;
      }
      std::this_thread::sleep_for(5ms);
    } while (Clock::now() - start < 500ms);
    return std::nullopt;
  }

  /// Whether the music is heard on the sink, past what it recorded before `from`, within five seconds: a new sink's
  /// monitor gives nothing for its first two seconds or so.
  bool musicHeardFrom(std::size_t from) {
    constexpr std::size_t stretch = 8 * sound::sampleRate / 1000 * sound::channelCount;
    for (const auto until = Clock::now() + 5s; Clock::now() < until; std::this_thread::sleep_for(100ms)) {
      const Samples heard = recording_->from(from);
      // Past what the monitor may still give of the stream before.
      if (heard.size() < 200 * sound::sampleRate / 1000 * sound::channelCount) continue;
      const auto last = heard.end() - static_cast<std::ptrdiff_t>(stretch);
      if (std::search(musicAround().begin(), musicAround().end(), last, heard.end()) != musicAround().end()) {
        return true;
      }
    }
    return false;
  }

  /// What the game's stream is now, waiting for it to have played for long enough that its loss is tried again at
  /// once.
  std::optional<SoundServer::Stream> settledStream() {
    std::this_thread::sleep_for(platform::Mixer::playedLong + 300ms);
    const auto streams = server_.streams();
    if (streams.size() != 1) {
      ADD_FAILURE() << streams.size() << " streams play";
      return std::nullopt;
    }
    return streams.front();
  }

  SoundServer server_;
  Counted system_;
  std::optional<platform::Mixer> mixer_;
  int rounds_ = 0;
  int module_ = 0;
  int sinks_ = 0;
  std::string sink_;
  std::optional<Recording> recording_;
};

TEST_F(MixerOnASoundServer, ComesBackAtOnceWhereTheOnlySinkIsReplacedOrItsStreamEndedAndNotWhereAnotherComesAndGoes) {
  ASSERT_TRUE(awaitTheStream()) << "the game plays on the only sink";
  ASSERT_TRUE(musicHeardFrom(0)) << "the game is heard on the only sink";
  for (int round = 0; round < rounds_; ++round) {
    SCOPED_TRACE("round " + std::to_string(round + 1));

    // The only sink unplugged, and a second later another.
    server_.unplug(module_);
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(server_.streams().empty()) << "the game plays on with no sink";
    module_ = plugInTheOnlySink();
    const auto replaced = awaitTheStream();
    EXPECT_TRUE(replaced) << "the game's stream is not on the new sink within half a second";
    EXPECT_TRUE(musicHeardFrom(0)) << "the game is not heard on the new sink";

    // Another sink plugged in and out again while the game plays, once it has said that it plays again.
    const std::optional<SoundServer::Stream> playing = settledStream();
    ASSERT_TRUE(playing);
    const int opens = system_.opens();
    const std::size_t said = system_.said().size();
    const int other = server_.plugIn("other");
    std::this_thread::sleep_for(300ms);
    server_.unplug(other);
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(server_.streams(), std::vector{*playing}) << "the same stream plays on";
    EXPECT_EQ(system_.opens(), opens) << "no device opened again";
    EXPECT_EQ(system_.said().size(), said) << "nothing said";

    // The game's stream ended by the server.
    const std::size_t before = recording_->size();
    server_.endStream(playing->number);
    const auto back = awaitTheStream(playing);
    EXPECT_TRUE(back) << "the game's stream is not back within half a second";
    EXPECT_TRUE(musicHeardFrom(before)) << "the game is not heard again";
    std::cout << "round " << round + 1 << ": the stream came back on the new sink in "
              << std::chrono::duration_cast<std::chrono::milliseconds>(replaced.value_or(500ms)).count()
              << " ms, and after its end in "
              << std::chrono::duration_cast<std::chrono::milliseconds>(back.value_or(500ms)).count() << " ms\n";
  }
}

}  // namespace
