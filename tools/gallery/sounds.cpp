/*
 * Exports the bank's sounds, either as 16-bit WAV files sorted into music and effects or as a text
 * file with a digest for each sound. Both walk core::allSounds, whose order is thus the order of
 * the digest lines.
 */
#include <fstream>

#include "core/sounds.h"
#include "gallery.h"
#include "sound/format.h"
#include "soundbank/bank.h"

namespace gallery {
namespace {

void writeWav(const std::filesystem::path& path, std::span<const std::int16_t> samples) {
  std::ofstream file;
  // Set before opening, so that a failure to open throws as well as a failed write.
  file.exceptions(std::ios::failbit | std::ios::badbit);
  file.open(path, std::ios::binary);
  // Writes the lowest byte first, as WAV demands, whatever the machine's byte order: 0x1234 in 2
  // bytes becomes 34 12.
  const auto put = [&](std::size_t number, int bytes) {
    for (int byte = 0; byte < bytes; ++byte) file.put(static_cast<char>(number >> (8 * byte)));
  };
  constexpr int plainSamples = 1;
  constexpr int bytesPerMoment = 2 * sound::channelCount;
  file << "RIFF";
  // The size of all that follows this field: 4 bytes for "WAVE", 24 for the format chunk and 8 for
  // the head of the data chunk, then the samples.
  put(36 + samples.size_bytes(), 4);
  file << "WAVEfmt ";
  put(16, 4);
  put(plainSamples, 2);
  put(sound::channelCount, 2);
  put(sound::sampleRate, 4);
  put(sound::sampleRate * bytesPerMoment, 4);
  put(bytesPerMoment, 2);
  put(16, 2);
  file << "data";
  put(samples.size_bytes(), 4);
  for (const std::int16_t sample : samples) put(static_cast<std::uint16_t>(sample), 2);
  // Closed by hand because the destructor would swallow an error in the last write.
  file.close();
}

}  // namespace

void writeSounds(const std::filesystem::path& folder) {
  for (const engine::Sound* sound : core::allSounds) {
    const std::filesystem::path kind = folder / (sound->music ? "music" : "effects");
    std::filesystem::create_directories(kind);
    writeWav((kind / sound->name).concat(".wav"), soundbank::samplesOf(*sound));
  }
}

void writeSoundDigests(const std::filesystem::path& file) {
  std::ofstream out;
  out.exceptions(std::ios::failbit | std::ios::badbit);
  out.open(file);
  out << "# The digest of every sound of the bank, which tests/sound/bank_test.cpp compares.\n";
  for (const engine::Sound* sound : core::allSounds) out << sound->name << ' ' << soundbank::digestOf(*sound) << '\n';
}

}  // namespace gallery
