/*
 * Embeds the rendered samples in the program's read-only data and finds a sound's part by adding
 * up the sizes of those before it. Nothing marks the borders, so the stored order and lengths must
 * match `core::allSounds` exactly.
 */
#include "soundbank/bank.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/sounds.h"
#include "sound/format.h"

// The samples of `core::allSounds`, one sound after another.
asm(".pushsection .rodata\n"
    ".balign 16\n"
    "soundBankSamples:\n"
    ".incbin \"" SOUND_BANK_FILE
    "\"\n"
    ".popsection");
extern "C" const std::int16_t soundBankSamples[];

namespace soundbank {

std::span<const std::int16_t> samplesOf(const engine::Sound& sound) {
  const std::int16_t* start = soundBankSamples;
  for (const engine::Sound* stored : core::allSounds) {
    // Counts 16-bit values over all channels, not bytes.
    const std::size_t size = sound::samplesPerChannel(*stored) * sound::channelCount;
    if (stored == &sound) return {start, size};
    start += size;
  }
  throw std::invalid_argument(std::string(sound.name) + " is not in the sound bank");
}

void release(const engine::Sound& sound) {
  const std::span<const std::int16_t> samples = samplesOf(sound);
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  void* start = const_cast<std::int16_t*>(samples.data());
  std::size_t size = samples.size_bytes();
  // Only whole pages inside the sound are given up, as its edge pages may hold its neighbours.
  // With pages of 4096, 10000 bytes starting 1000 into a page lose 3096 at the front, and one page
  // of the remaining 6904 is released.
  if (std::align(page, page, start, size)) madvise(start, size / page * page, MADV_DONTNEED);
}

std::string digestOf(const engine::Sound& sound) {
  // FNV-1a over the samples' bytes, low byte first.
  std::uint64_t hash = 14695981039346656037ULL;
  for (const std::int16_t sample : samplesOf(sound)) {
    const auto bits = static_cast<unsigned>(static_cast<std::uint16_t>(sample));
    for (const unsigned byte : {bits & 0xffU, bits >> 8U}) hash = (hash ^ byte) * 1099511628211ULL;
  }
  std::string text(16, '0');
  // The extra byte is the string's own terminator, which is overwritten with the same zero.
  std::snprintf(text.data(), text.size() + 1, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

}  // namespace soundbank
