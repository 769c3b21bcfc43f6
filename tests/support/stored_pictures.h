#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "art/font.h"
#include "driver/digests.h"

namespace support {

/// Why pictures drawn here cannot be held against stored digests that were drawn with `stored`, or nothing where they
/// can. Its first line is the reason, the same for every test that it stops; where the pictures can be drawn, the next
/// says what to run from the repository to look at them.
inline std::optional<std::string> whyNotComparable(const driver::ShotDigests::DrawnWith& stored,
                                                   std::string_view lookAt) {
  try {
    art::fontFile();
  } catch (const std::runtime_error& missing) {
    return std::string("No picture can be drawn here without the font: ") + missing.what();
  }
  if (const auto otherwise = driver::drawnOtherwise(stored, art::drawnWith())) {
    return "The stored digests were drawn otherwise than pictures are here: " + *otherwise +
           "\nTo look at the pictures, run from the repository: " + std::string(lookAt);
  }
  return std::nullopt;
}

}  // namespace support
