/*
 * Gathers the makers of all sheets and draws them on a small pool of threads. The threads share
 * one counter and each takes the next index from it, so the sheets may finish in any order and
 * `use` must cope with being called from several threads at once.
 */
#include "sheets.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <ostream>
#include <thread>

namespace gallery {

std::vector<SheetMaker> allSheets() {
  std::vector<SheetMaker> sheets;
  addFighters(sheets);
  addStages(sheets);
  addEffects(sheets);
  addInterface(sheets);
  return sheets;
}

void drawEach(const std::vector<SheetMaker>& sheets, const std::function<void(std::size_t, Sheet&)>& use) {
  std::atomic<std::size_t> next = 0;
  std::exception_ptr failure;
  std::mutex failing;
  const auto work = [&] {
    for (std::size_t at = next++; at < sheets.size(); at = next++) {
      try {
        Sheet sheet = sheets[at].draw();
        use(at, sheet);
      } catch (...) {
        const std::scoped_lock lock(failing);
        if (!failure) failure = std::current_exception();
        // Puts the counter at the end, so that threads finish the sheet in hand but take no other.
        next = sheets.size();
      }
    }
  };
  // A large sheet holds a hundred megabytes, so no more of them at once than there are threads.
  std::vector<std::jthread> threads(std::clamp(std::thread::hardware_concurrency(), 1U, 16U) - 1);
  // The caller works too, so 8 hardware threads start 7 here, and an unknown count, reported as 0,
  // starts none.
  for (std::jthread& thread : threads) thread = std::jthread(work);
  work();
  // Destroying a jthread joins it, so `failure` can be read below without the lock.
  threads.clear();
  if (failure) std::rethrow_exception(failure);
}

void writeShots(std::ostream& out, const driver::ShotDigests& digests) {
  const int size = driver::ShotDigests::tileSize;
  out << "# The gallery's sheets: the digest of each tile of " << size << " x " << size
      << " px, row by row. Written by\n"
      << "# gallery shots; the golden gallery test compares them with the sheets drawn anew.\n";
  digests.write(out);
}

}  // namespace gallery
