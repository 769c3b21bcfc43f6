#include <flite/flite.h>

#include <array>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>

#include "core/sounds.h"
#include "sound/effects.h"
#include "sound/filters.h"
#include "sound/layers.h"

// Flite's voices come without headers.
extern "C" cst_voice* register_cmu_us_rms(const char* folder);
extern "C" void unregister_cmu_us_rms(cst_voice* voice);

namespace sound {
namespace {

/// Playing the speech slower lowers its resonances as well as its pitch: the speaker grows.
constexpr double playingSpeed = 0.92;

/// Reads `source` at `step` of its samples to each new one, with windowed-sinc interpolation.
Signal resampled(std::span<const short> source, double step) {
  constexpr int reach = 12;
  const auto size = static_cast<int>(source.size());
  return generate(static_cast<std::size_t>(size / step), [&](std::size_t i) {
    const double position = static_cast<double>(i) * step;
    const auto nearest = static_cast<int>(position);
    double sum = 0;
    for (int at = std::max(0, nearest - reach + 1); at <= std::min(size - 1, nearest + reach); ++at) {
      const double angle = std::numbers::pi * (position - at);
      sum += source[at] * (angle == 0 ? 1 : std::sin(angle) / angle) * (1 + std::cos(angle / reach)) / 2;
    }
    return sum / INT16_MAX;
  });
}

Signal withoutLeadingSilence(Signal speech) {
  const auto onset = std::ranges::find_if(speech.samples, [](float sample) { return std::abs(sample) > 0.008; });
  speech.samples.erase(speech.samples.begin(), onset);
  return speech;
}

Signal spoken(const char* words, float drawl) {
  flite_init();
  const std::unique_ptr<cst_voice, decltype(&unregister_cmu_us_rms)> voice(register_cmu_us_rms(nullptr),
                                                                           unregister_cmu_us_rms);
  flite_feat_set_float(voice->features, "duration_stretch", drawl);
  const std::unique_ptr<cst_wave, decltype(&delete_wave)> wave(flite_text_to_wave(words, voice.get()), delete_wave);
  if (!wave) throw std::runtime_error(std::string("Flite could not say: ") + words);
  const std::span<const short> samples(wave->samples, static_cast<std::size_t>(wave->num_samples));
  return withoutLeadingSilence(resampled(samples, playingSpeed * wave->sample_rate / sampleRate));
}

/// Lifts the weak syllables towards the strong ones, as a shout does.
Signal levelled(const Signal& band, double decibels) {
  const Signal signal = atLoudness(band, 0);
  const Signal power = lowPass(signal * signal, 18, 0.5);
  const Signal lift = generate(power.size(), [&](std::size_t i) { return std::pow(power.samples[i] + 0.01, -0.25); });
  return atLoudness(signal * lift, decibels);
}

/// Flite's voice is nearly all chest. To carry over the music it needs its vowels and consonants brought up, band by
/// band; then the far stands throw it back.
Signal announced(const char* words, float drawl) {
  const Signal speech = spoken(words, drawl);
  const Signal chest = levelled(bandPass(speech, 140, 0.8), -19);
  const Signal vowels = levelled(bandPass(highPass(speech, 450), 950, 0.9), -16);
  const Signal consonants = levelled(bandPass(highPass(speech, 1700), 2600, 0.9), -19);
  // Neighbouring bands meet in opposite phase, and would cancel there if the middle one were not turned over.
  const Signal voice = driven(chest + vowels * -1 + consonants, 1.4);
  return voice + after(0.16, bandPass(voice, 1100, 0.7) * 0.16);
}

/// Each call with its words. A call's sound comes from its line, so that no call can speak another's words.
constexpr std::array<Announcement, 7> script{{
    {&core::soundRoundOne, "Round one!", 1.2F},
    {&core::soundRoundTwo, "Round two!", 1.25F},
    {&core::soundFinalRound, "Final round!", 1.1F},
    {&core::soundFight, "Fight!", 1.3F},
    {&core::soundPlayer1Wins, "Player one wins!", 1.35F},
    {&core::soundPlayer2Wins, "Player two wins!", 1.35F},
    {&core::soundFlawlessVictory, "Untouched!", 1.35F},
}};

template <std::size_t line>
Signal said() {
  return announced(script[line].words, script[line].drawl);
}

Signal fightCall() {
  return said<3>() + boom(0.9, 600) * 0.25;
}

template <std::size_t line>
constexpr Effect call(Signal (*recipe)() = said<line>) {
  return {.sound = script[line].sound, .recipe = recipe, .loudness = -12, .reverb = 0.33};
}

constexpr std::array calls{call<0>(), call<1>(), call<2>(), call<3>(fightCall), call<4>(), call<5>(), call<6>()};

}  // namespace

std::span<const Effect> announcerCalls() {
  return calls;
}

std::span<const Announcement> announcements() {
  return script;
}

}  // namespace sound
