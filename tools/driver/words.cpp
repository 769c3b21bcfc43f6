/*
 * Cuts words off the front of a line as they are asked for; rest_ is the part not yet read.
 * Everything goes through peek, which drops leading blanks but leaves the word in place. The words
 * are views into the caller's text, which must outlive them.
 */
#include "driver/words.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "driver/driver.h"

namespace driver {
namespace {

constexpr std::string_view blanks = " \t\r";

template <class Number>
Number parse(std::string_view text, std::string_view what, Number low, Number high) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole word, and both limits are included. A NaN fails the
  // comparisons, so it is refused as well.
  if (error == std::errc{} && end == text.data() + text.size() && value >= low && value <= high) return value;
  std::ostringstream reason;
  reason << "expected " << what << " from " << low << " to " << high << ", not '" << text << "'";
  throw BadLine(reason.str());
}

}  // namespace

std::string_view Words::peek() {
  // When only blanks are left the search returns npos, which min turns into the full length, as
  // remove_prefix may not go past the end.
  rest_.remove_prefix(std::min(rest_.find_first_not_of(blanks), rest_.size()));
  return rest_.starts_with('#') ? std::string_view{} : rest_.substr(0, rest_.find_first_of(blanks));
}

bool Words::atEnd() {
  return peek().empty();
}

void Words::expectEnd() {
  if (!atEnd()) throw BadLine("unexpected '" + std::string(peek()) + "'");
}

bool Words::accept(std::string_view word) {
  if (peek() != word) return false;
  // peek has already dropped the blanks, so the word stands at the very front.
  rest_.remove_prefix(word.size());
  return true;
}

std::string_view Words::word(std::string_view what) {
  const std::string_view next = peek();
  if (next.empty()) throw BadLine("expected " + std::string(what));
  rest_.remove_prefix(next.size());
  return next;
}

double Words::number(std::string_view what, double low, double high) {
  return parse(word(what), what, low, high);
}

long long Words::integer(std::string_view what, long long low, long long high) {
  return parse(word(what), what, low, high);
}

int Words::oneOf(std::string_view what, std::span<const std::string_view> choices) {
  const std::string_view next = word(what);
  const auto found = std::ranges::find(choices, next);
  if (found == choices.end()) throw BadLine("expected " + std::string(what) + ", not '" + std::string(next) + "'");
  return static_cast<int>(found - choices.begin());
}

}  // namespace driver
