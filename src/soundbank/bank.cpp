#include "soundbank/bank.h"

#include <sys/mman.h>
#include <unistd.h>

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
  if (std::align(page, page, start, size)) madvise(start, size / page * page, MADV_DONTNEED);
}

}  // namespace soundbank
