#pragma once

#include <array>
#include <cstddef>

namespace engine {

/// A row of a table that has one row for each value of an enumeration.
template <class Key, class Row>
struct Keyed {
  Key key;
  Row row;
};

/// Stands in a constant expression only when a row is out of its key's place, which makes that row fail to compile.
inline void rowOutOfItsKeysPlace() {}

/// One row for each value of `Key`, written with its key and in the enumeration's order, up to `Key::last`: a swapped,
/// missing or extra row does not compile.
template <class Key, class Row>
class ByKey {
 public:
  static constexpr std::size_t size = static_cast<std::size_t>(Key::last) + 1;

  template <std::size_t count>
  consteval ByKey(const Keyed<Key, Row> (&rows)[count]) {  // NOLINT(google-explicit-constructor)
    static_assert(count == size, "a table keyed by an enumeration has one row for each of its values");
    for (std::size_t index = 0; index < count; ++index) {
      if (static_cast<std::size_t>(rows[index].key) != index) rowOutOfItsKeysPlace();
      rows_[index] = rows[index].row;
    }
  }

  constexpr const Row& operator[](Key key) const { return rows_.at(static_cast<std::size_t>(key)); }

 private:
  std::array<Row, size> rows_{};
};

}  // namespace engine
