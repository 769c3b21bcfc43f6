/*
 * Measures each sound of `core::allSounds` as the bank holds it, then checks the bank against the
 * synthesiser, the header that declares the sounds and a file of stored digests. The tests of
 * level and of joins work on `leftChannel`, and `loops` chooses which rule the end of a sound has
 * to meet. The announcer's test compares spoken words with the sounds that carry them.
 */
#include "soundbank/bank.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "core/sounds.h"
#include "sound/effects.h"
#include "sound/mastering.h"
#include "sound/render.h"

namespace {

using engine::Sound;

// The samples alternate between left and right, so the even ones are the left channel. Dividing by
// 32768 brings them to the range from -1 to 1: 16384 becomes 0.5.
sound::Signal leftChannel(const Sound& sound) {
  const auto samples = soundbank::samplesOf(sound);
  return sound::generate(samples.size() / 2, [&](std::size_t i) { return samples[2 * i] / 32768.0; });
}

// An effect counts as looped by "Charge" in its name alone. One that loops under another name
// would be held to the rule of silent ends.
bool loops(const Sound& sound) {
  return sound.music || sound.name.find("Charge") != std::string_view::npos;
}

// In steps of the stored samples, a peak of 0.9 is about 29491 of 32768, and a mean of 0.003 about
// 98. A mean further from 0 would waste headroom and click where the sound starts or stops.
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
    // Brings the last 160 samples to the front, so that the join of the loop lies between samples
    // 159 and 160, with 160 samples of the sound on either side.
    std::rotate(samples.begin(), samples.end() - seam, samples.end());
    float steepest = 0;
    for (int i = 1; i < 2 * seam; ++i) {
      // The step across the join is left out. Counted in, it could never exceed the steepest, and
      // the check below would always pass.
      if (i != seam) steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    }
    EXPECT_LE(std::abs(samples[seam] - samples[seam - 1]), steepest);
    // The first 160 samples are now the end of the sound. One of them must rise above 0.003, or
    // the loop would fade into a gap before it starts again.
    EXPECT_GT(*std::max_element(samples.begin(), samples.begin() + seam), 0.003);
  }
}

// The margin is 4 on the scale of `sound::loudness`: against an effect at -15, a track has to stay
// below -19.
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
    // The two lengths are added, as for calls heard one after the other: two of 2000 ms take 120 +
    // 120 = 240 frames and pass.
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
  // The header is read as words split at white space: after `engine::Sound`, the next word up to
  // its brace is the variable's name. It is compared with the `name` field, so the two must be
  // spelt alike. A header that cannot be read leaves the list empty, which fails the comparison
  // below.
  std::vector<std::string> declared;
  std::ifstream header(SOUNDS_HEADER);
  for (std::string word; header >> word;) {
    if (word == "engine::Sound" && header >> word) declared.push_back(word.substr(0, word.find('{')));
  }
  std::vector<std::string_view> listed(core::allSounds.size());
  std::ranges::transform(core::allSounds, listed.begin(), &Sound::name);
  EXPECT_THAT(listed, testing::UnorderedElementsAreArray(declared));
}

// Every sound as it was when the digests were stored: a change to the synthesiser, a recipe or a score names each sound
// that it changes.
TEST(Bank, SoundsAsItsStoredDigestsSay) {
  std::map<std::string, std::string, std::less<>> stored;
  std::ifstream file(SOUND_DIGESTS);
  ASSERT_TRUE(file) << "cannot read " << SOUND_DIGESTS;
  for (std::string line; std::getline(file, line);) {
    std::istringstream words(line);
    std::string name;
    // Blank lines and those that start with # are skipped; the others hold a name and its digest.
    if (words >> name && name[0] != '#') words >> stored[name];
  }

  std::vector<std::string> differing;
  std::set<std::string> digests;
  for (const Sound* sound : core::allSounds) {
    const std::string digest = soundbank::digestOf(*sound);
    digests.insert(digest);
    const auto found = stored.find(sound->name);
    if (found == stored.end()) {
      differing.push_back(std::string(sound->name) + " (not stored)");
      continue;
    }
    if (found->second != digest) differing.emplace_back(sound->name);
    // What is still in `stored` after the loop has no sound in the bank, and is reported below.
    stored.erase(found);
  }
  for (const auto& [name, digest] : stored) differing.push_back(name + " (not in the bank)");
  EXPECT_THAT(differing, testing::IsEmpty())
      << "These sounds differ from their stored digests. If an issue asks for the change, refresh the digests from "
         "the repository with\n  build/tools/gallery digests tests/sound/digests.txt";
  EXPECT_EQ(digests.size(), core::allSounds.size()) << "no two sounds are alike, and no two digests may be";
}

// What each call announces, in the meanings of the words that tell the calls apart. A call that spoke another's
// words, or a round or a side that is not its own, would mislead the players.
TEST(Announcer, EachCallSaysWhatItAnnounces) {
  const std::map<std::string, std::string, std::less<>> meanings{
      {"round", "round"}, {"one", "1"},       {"two", "2"},    {"final", "last"},
      {"fight", "fight"}, {"player", "side"}, {"wins", "win"}, {"untouched", "no damage"},
  };
  // Keyed by address: an announcement has to point to the `core` object itself, not to a copy of
  // the same name.
  const std::map<const Sound*, std::set<std::string>> announces{
      {&core::soundRoundOne, {"round", "1"}},          {&core::soundRoundTwo, {"round", "2"}},
      {&core::soundFinalRound, {"round", "last"}},     {&core::soundFight, {"fight"}},
      {&core::soundPlayer1Wins, {"side", "1", "win"}}, {&core::soundPlayer2Wins, {"side", "2", "win"}},
      {&core::soundFlawlessVictory, {"no damage"}},
  };

  std::set<const Sound*> spoken;
  for (const sound::Announcement& call : sound::announcements()) {
    SCOPED_TRACE(call.sound->name);
    spoken.insert(call.sound);
    std::set<std::string> said;
    std::string word;
    // A word is looked up only when a character that is no letter follows it, so the added space
    // completes the last one.
    for (const char letter : std::string(call.words) + ' ') {
      if (std::isalpha(static_cast<unsigned char>(letter))) {
        word += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
      } else if (!word.empty()) {
        const auto meaning = meanings.find(word);
        EXPECT_NE(meaning, meanings.end()) << "a word of no known meaning: " << word;
        if (meaning != meanings.end()) said.insert(meaning->second);
        word.clear();
      }
    }
    const auto expected = announces.find(call.sound);
    ASSERT_NE(expected, announces.end()) << "a call that announces nothing known";
    EXPECT_EQ(said, expected->second) << call.words;
  }
  std::set<const Sound*> rendered;
  for (const sound::Effect& call : sound::announcerCalls()) rendered.insert(call.sound);
  EXPECT_EQ(spoken, rendered) << "every call that the bank renders has its words";
  // Each spoken call was found in `announces`, so equal sizes mean that none of those listed there
  // is left unspoken.
  EXPECT_EQ(spoken.size(), announces.size());
}

TEST(Bank, RefusesASoundThatDoesNotExist) {
  const Sound stranger{"soundStranger", 100};
  EXPECT_THROW(sound::render(stranger), std::invalid_argument);
  EXPECT_THROW(soundbank::samplesOf(stranger), std::invalid_argument);
}

}  // namespace
