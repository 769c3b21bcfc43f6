#pragma once

#include <stdexcept>
#include <string_view>

#include "core/roster.h"

// The rows from which a pose row's sprite takes its name and its length, and the checks that they compile through.

namespace kinds {

/// How many pictures the sprites of a role have.
enum class Length {
  fitted,   ///< Two past the last that a move waits for.
  preset,   ///< No move waits for any of them.
  atLeast,  ///< A hold's: its own move may wait for later ones, and then it is fitted, but never shorter.
};

struct RoleInfo {
  std::string_view word;
  Length length = Length::fitted;
  int pictures = 1;
};

/// Rejects, at compile time, a fitted role with a length, or a preset one without.
template <class Roles>
consteval bool lengthsAgree(const Roles& roles) {
  for (const RoleInfo& info : roles) {
    if ((info.length == Length::fitted) != (info.pictures == 1)) {
      throw std::invalid_argument("a fitted role with a length, or a preset one without");
    }
  }
  return true;
}

/// The sprites whose names break the rule of prefix and role word.
struct NameException {
  core::Look look;
  std::string_view from;  ///< The first of these in the name is replaced; empty for every name.
  std::string_view to;
  bool transformNamedAfterNextForm = false;
};

/// Rejects, at compile time, a name exception for a form with no next form, or one that renames nothing.
template <class Exceptions>
consteval bool namesHold(const Exceptions& exceptions) {
  for (const NameException& exception : exceptions) {
    const core::LookInfo& look = core::infoOf(exception.look);
    if ((exception.transformNamedAfterNextForm && look.form == core::formMaxOf(look.character)) ||
        exception.from.empty() != exception.transformNamedAfterNextForm) {
      throw std::invalid_argument("a name exception for a form with no next form, or one that renames nothing");
    }
  }
  return true;
}

}  // namespace kinds
