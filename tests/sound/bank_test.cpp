#include "soundbank/bank.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "core/sounds.h"
#include "sound/mastering.h"
#include "sound/render.h"

namespace {

using engine::Sound;

sound::Signal leftChannel(const Sound& sound) {
  const auto samples = soundbank::samplesOf(sound);
  return sound::generate(samples.size() / 2, [&](std::size_t i) { return samples[2 * i] / 32768.0; });
}

bool loops(const Sound& sound) {
  return sound.music || sound.name.find("Charge") != std::string_view::npos;
}

TEST(Bank, EverySoundIsAudibleCentredAndClearOfFullScale) {
  for (const Sound* sound : core::allSounds) {
    SCOPED_TRACE(sound->name);
    const sound::Signal signal = leftChannel(*sound);
    double sum = 0;
    float peak = 0;
    for (const float sample : signal.samples) {
      sum += sample;
      peak = std::max(peak, std::abs(sample));
    }
    EXPECT_GT(sound::loudness(signal), -27);
    EXPECT_LT(peak, 0.9);
    EXPECT_NEAR(sum / static_cast<double>(signal.size()), 0, 0.003);
  }
}

TEST(Bank, LoopsJoinWithoutAClickOrAGapAndTheRestEndInSilence) {
  for (const Sound* sound : core::allSounds) {
    SCOPED_TRACE(sound->name);
    std::vector<float> samples = leftChannel(*sound).samples;
    if (!loops(*sound)) {
      EXPECT_NEAR(samples.front(), 0, 0.001);
      EXPECT_NEAR(samples.back(), 0, 0.001);
      continue;
    }
    constexpr int seam = 160;
    std::rotate(samples.begin(), samples.end() - seam, samples.end());
    float steepest = 0;
    for (int i = 1; i < 2 * seam; ++i) {
      if (i != seam) steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    }
    EXPECT_LE(std::abs(samples[seam] - samples[seam - 1]), steepest);
    EXPECT_GT(*std::max_element(samples.begin(), samples.begin() + seam), 0.003);
  }
}

TEST(Bank, MusicSitsUnderTheBlowsAndTheAnnouncer) {
  for (const Sound* track : core::fightMusic) {
    const double music = sound::loudness(leftChannel(*track));
    for (const Sound* effect : {&core::soundHit1, &core::soundVortaHold, &core::soundFight}) {
      EXPECT_LT(music + 4, sound::loudness(leftChannel(*effect))) << track->name << " against " << effect->name;
    }
  }
}

TEST(Bank, CallsAreOverBeforeTheRoundMovesOn) {
  const auto frames = [](const Sound& sound) { return sound.milliseconds * 60 / 1000; };
  for (const Sound* call : {&core::soundRoundOne, &core::soundRoundTwo, &core::soundFinalRound}) {
    EXPECT_LT(frames(*call), 100) << call->name << ": the intro's 100 frames";
  }
  for (const Sound* call : {&core::soundPlayer1Wins, &core::soundPlayer2Wins}) {
    EXPECT_LT(frames(*call) + frames(core::soundFlawlessVictory), 300)
        << call->name << ": the 300 frames, five seconds, before the next round";
  }
}

TEST(Bank, HoldsWhatTheSynthesiserMakesEvenAfterARelease) {
  const Sound& lastEffect = core::soundVortaHold;
  soundbank::release(lastEffect);
  EXPECT_TRUE(std::ranges::equal(soundbank::samplesOf(lastEffect), sound::render(lastEffect)));
}

// The bank is made from `allSounds`: a sound that is declared but left off that list would fail only when played.
TEST(Bank, HoldsEveryDeclaredSound) {
  std::vector<std::string> declared;
  std::ifstream header(SOUNDS_HEADER);
  for (std::string word; header >> word;) {
    if (word == "engine::Sound" && header >> word) declared.push_back(word.substr(0, word.find('{')));
  }
  std::vector<std::string_view> listed(core::allSounds.size());
  std::ranges::transform(core::allSounds, listed.begin(), &Sound::name);
  EXPECT_THAT(listed, testing::UnorderedElementsAreArray(declared));
}

TEST(Bank, RefusesASoundThatDoesNotExist) {
  const Sound stranger{"soundStranger", 100};
  EXPECT_THROW(sound::render(stranger), std::invalid_argument);
  EXPECT_THROW(soundbank::samplesOf(stranger), std::invalid_argument);
}

}  // namespace
