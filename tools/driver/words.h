#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/input.h"

namespace driver {

// clang-format off
/// In the order of `engine::Key`.
inline constexpr auto keyNames = std::to_array<std::string_view>({
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Up", "Down", "Left", "Right", "Enter", "Esc", "Space", "Backspace", "F1", "F5"});

/// In the order of `engine::PadButton`.
inline constexpr auto padButtonNames = std::to_array<std::string_view>({
    "bottom", "left", "top", "right", "lshoulder", "rshoulder", "ltrigger", "rtrigger",
    "rstick", "start", "dup", "ddown", "dleft", "dright"});
// clang-format on
static_assert(keyNames.size() == engine::keyCount && padButtonNames.size() == engine::padButtonCount,
              "a key or pad button without its name");

/// Reads a command's words from left to right. `what` names the expected word in the BadLine that a bad one throws.
class Words {
 public:
  /// A `#` at the start of a word begins a comment.
  explicit Words(std::string_view line) : rest_(line) {}

  bool atEnd();
  void expectEnd();
  /// Takes the next word if it is this one.
  bool accept(std::string_view word);

  std::string_view word(std::string_view what);
  double number(std::string_view what, double low = -1e6, double high = 1e6);
  long long integer(std::string_view what, long long low, long long high);
  /// The next word's place in the list.
  int oneOf(std::string_view what, std::span<const std::string_view> choices);

 private:
  std::string_view peek();

  std::string_view rest_;
};

}  // namespace driver
