#pragma once

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>

namespace support {

/// The first line in which two texts differ, its number and each text's version of it; nothing when they are the same
/// to the byte.
inline std::optional<std::string> firstDifferentLine(const std::string& expected, const std::string& actual) {
  if (expected == actual) return std::nullopt;
  const auto [left, right] = std::ranges::mismatch(expected, actual);
  const auto at = static_cast<std::size_t>(left - expected.begin());
  const std::size_t newline = at == 0 ? std::string::npos : expected.rfind('\n', at - 1);
  const std::size_t from = newline == std::string::npos ? 0 : newline + 1;
  const auto lineAt = [from](const std::string& text) { return text.substr(from, text.find('\n', from) - from); };
  std::ostringstream out;
  out << "line " << std::count(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(from), '\n') + 1
      << " is '" << lineAt(actual) << "', not '" << lineAt(expected) << "'";
  if (right == actual.end() || left == expected.end()) out << " (one text ends there)";
  return out.str();
}

}  // namespace support
