#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

/// A row of a table that has one row for each value of an enumeration.
template <class Key, class Row>
struct Keyed {
  Key key;
  Row row;
};

/// Stands in a constant expression only when a row is out of its key's place, which makes that row fail to compile.
inline void rowOutOfItsKeysPlace() {}

/// Whether `value` is one of its enumeration's named values. GCC and Clang write the value at the end of the function's
/// name, a named one as `Key::name` and any other one as `(Key)number`.
template <auto value>
consteval bool namesAnEnumerator() {
  std::string_view written = __PRETTY_FUNCTION__;
  written.remove_suffix(1);  // The closing bracket.
  while (!written.empty() && ((written.back() >= '0' && written.back() <= '9') || written.back() == '-')) {
    written.remove_suffix(1);
  }
  return !written.ends_with(')');
}

/// One row for each value of `Key` up to `last`, written in the enumeration's order. The rows are `Keyed`, or, where
/// `ownKey` names the field that holds it, carry their key themselves. A swapped, missing or extra row does not
/// compile, and where `last` is `Key::last` neither does an enumerator after it that has no row.
template <class Key, class Row, Key last = Key::last, auto ownKey = nullptr>
class ByKey {
  static constexpr bool keyedRows = std::is_same_v<decltype(ownKey), std::nullptr_t>;
  using Written = std::conditional_t<keyedRows, Keyed<Key, Row>, Row>;
  static constexpr std::size_t rowCount = static_cast<std::size_t>(last) + 1;

 public:
  static constexpr std::size_t size() { return rowCount; }

  template <std::size_t count>
  consteval ByKey(const Written (&rows)[count]) : ByKey(checked(rows), std::make_index_sequence<rowCount>{}) {}

  constexpr const Row& operator[](Key key) const { return rows_.at(static_cast<std::size_t>(key)); }

  constexpr auto begin() const { return rows_.begin(); }
  constexpr auto end() const { return rows_.end(); }

 private:
  static constexpr Key keyOf(const Written& written) {
    if constexpr (keyedRows) {
      return written.key;
    } else {
      return written.*ownKey;
    }
  }

  static constexpr const Row& rowOf(const Written& written) {
    if constexpr (keyedRows) {
      return written.row;
    } else {
      return written;
    }
  }

  template <std::size_t count>
  static consteval const Written (&checked(const Written (&rows)[count]))[count] {
    static_assert(count == rowCount, "a table keyed by an enumeration has one row for each of its values");
    static_assert(namesAnEnumerator<last>(), "cannot tell the enumeration's values from other numbers");
    if constexpr (last == Key::last) {
      static_assert(!namesAnEnumerator<static_cast<Key>(rowCount)>(),
                    "the enumeration goes on after its value last, and the table has no row for what follows");
    }
    for (std::size_t index = 0; index < count; ++index) {
      if (static_cast<std::size_t>(keyOf(rows[index])) != index) rowOutOfItsKeysPlace();
    }
    return rows;
  }

  // Built row by row, so that a row need not have a default: a table can be a row of another.
  template <std::size_t count, std::size_t... index>
  consteval ByKey(const Written (&rows)[count], std::index_sequence<index...> /*unused*/)
      : rows_{rowOf(rows[index])...} {}

  std::array<Row, rowCount> rows_;
};

}  // namespace engine
