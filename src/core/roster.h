/*
 * Holds the constant tables that say which characters exist, how each of their forms looks and
 * which object kind stands for each character under each controller. A Character and a form number
 * lead through lookOf to a Look, and infoOf turns that into its row of prefixes, name and drawing
 * direction. A Character and a Controller lead through kindOf to a FighterKind, and
 * findFighterKind gets there from an object name instead. The lookups rely on the order of the
 * rows: a character's forms stand together from form 0 up, and the fighter kinds stand in one
 * block per controller. Everything is constexpr, so nothing here changes while the game runs.
 */
#pragma once

#include <array>
#include <stdexcept>
#include <string_view>

#include "engine/instance.h"
#include "engine/keyed.h"

namespace core {

/// Who steers a fighter. The computer always stands on side 2.
enum class Controller { side1, side2, computer, last = computer };
// `last` has to alias the final enumerator, or this count comes out wrong. A controller's own
// value matters too, since kindOf multiplies it to find that controller's block of rows.
inline constexpr int controllerCount = static_cast<int>(Controller::last) + 1;

// clang-format off
enum class Character {
  // A new character needs at least one look, and a row in each of the three controller blocks of
  // fighterKinds. The order here need not match the order inside those blocks, because kindOf
  // searches them.
  Tavlo, Pemric, Tescan, Selmic, Gorvath, Ithran, Vexa, Faldor, Arkel, Hestrel, Ulrem, Quorin, Olvane, Plom,
  DravikTKV, TavloTKV, Dravik, Pemricteen,
  last = Pemricteen,
};
// 18 characters, which is also the length of one controller's block in fighterKinds: 3 controllers
// x 18 = 54 rows.
inline constexpr int characterCount = static_cast<int>(Character::last) + 1;

/// A character in one of its forms. A character's forms follow each other.
enum class Look {
  // A new form goes straight after the previous form of its character, here and in the table,
  // because lookOf reaches a form by counting rows from the first one.
  Tavlo, TavloTKR, TavloTKM, Pemric, Tescan, Selmic, Gorvath, Ithran, Vexa, Faldor, Arkel, Hestrel, Ulrem, Quorin,
  Olvane, Plom, DravikTKV, DravikTKV2, TavloTKV, TavloTKVK, Dravik, DravikTKR, Pemricteen, PemricteenTKR,
  last = PemricteenTKR,
};
// clang-format on

struct LookInfo {
  // The row's own key. The table type is given a pointer to this member.
  Look look;
  Character character;
  // Counts from 0 within the character. formMaxOf takes the last row it meets as the highest, so
  // the numbers must rise down the table.
  int form;
  std::string_view spritePrefix;
  // Equal to spritePrefix except in the two Pemricteen rows, which write "PemricTeen" with a
  // capital T here. One prefix therefore can't stand in for the other.
  std::string_view routinePrefix;
  std::string_view name;          ///< As the players read it. A character's forms share its name.
  bool drawnFacingRight = false;  ///< Everybody else is drawn facing left.
};

inline constexpr engine::ByKey<Look, LookInfo, Look::last, &LookInfo::look> looks{{
    {Look::Tavlo, Character::Tavlo, 0, "Tavlo", "Tavlo", "Tavlo", true},
    {Look::TavloTKR, Character::Tavlo, 1, "TavloTKR", "TavloTKR", "Tavlo", true},
    {Look::TavloTKM, Character::Tavlo, 2, "TavloTKM", "TavloTKM", "Tavlo", true},
    {Look::Pemric, Character::Pemric, 0, "Pemric", "Pemric", "Pemric"},
    {Look::Tescan, Character::Tescan, 0, "Tescan", "Tescan", "Tescan"},
    {Look::Selmic, Character::Selmic, 0, "Selmic", "Selmic", "Selmic"},
    {Look::Gorvath, Character::Gorvath, 0, "Gorvath", "Gorvath", "Gorvath"},
    {Look::Ithran, Character::Ithran, 0, "Ithran", "Ithran", "Ithran"},
    {Look::Vexa, Character::Vexa, 0, "Vexa", "Vexa", "Vexa"},
    {Look::Faldor, Character::Faldor, 0, "Faldor", "Faldor", "Faldor"},
    {Look::Arkel, Character::Arkel, 0, "Arkel", "Arkel", "Arkel"},
    {Look::Hestrel, Character::Hestrel, 0, "Hestrel", "Hestrel", "Hestrel"},
    {Look::Ulrem, Character::Ulrem, 0, "Ulrem", "Ulrem", "Ulrem"},
    {Look::Quorin, Character::Quorin, 0, "Quorin", "Quorin", "Quorin"},
    {Look::Olvane, Character::Olvane, 0, "Olvane", "Olvane", "Olvane"},
    {Look::Plom, Character::Plom, 0, "Plom", "Plom", "Plom"},
    {Look::DravikTKV, Character::DravikTKV, 0, "DravikTKV", "DravikTKV", "Admiral Dravik"},
    {Look::DravikTKV2, Character::DravikTKV, 1, "DravikTKV2", "DravikTKV2", "Admiral Dravik"},
    {Look::TavloTKV, Character::TavloTKV, 0, "TavloTKV", "TavloTKV", "Elder Tavlo"},
    {Look::TavloTKVK, Character::TavloTKV, 1, "TavloTKVK", "TavloTKVK", "Elder Tavlo"},
    {Look::Dravik, Character::Dravik, 0, "Dravik", "Dravik", "Dravik"},
    {Look::DravikTKR, Character::Dravik, 1, "DravikTKR", "DravikTKR", "Dravik"},
    {Look::Pemricteen, Character::Pemricteen, 0, "Pemricteen", "PemricTeen", "Young Pemric"},
    {Look::PemricteenTKR, Character::Pemricteen, 1, "PemricteenTKR", "PemricTeenTKR", "Young Pemric"},
}};

// The reference points into the constant table, so it may be kept for as long as the program runs.
constexpr const LookInfo& infoOf(Look look) {
  return looks[look];
}

// `form` must lie between 0 and formMaxOf(character). The result is found by position alone, so a
// higher form would give the next character's look: Pemric has form 0 only, and form 1 would land
// on Tescan.
constexpr Look lookOf(Character character, int form = 0) {
  auto first = looks.begin();
  while (first->character != character) ++first;
  // For Dravik and form 1, the scan stops at the row of Look::Dravik and the row after it gives
  // Look::DravikTKR.
  return first[form].look;
}

// Reads the first form only, which is enough because formsAreAlike has checked that the other
// forms have the same name.
constexpr std::string_view nameOf(Character character) {
  return infoOf(lookOf(character)).name;
}

// The largest number of forms that a character has. Only Tavlo has three; the others have one or
// two, so a loop over one character's forms should end at formMaxOf instead.
inline constexpr int formCount = 3;

// The highest form number, not the number of forms: 2 for Tavlo, 1 for Dravik, 0 for Pemric.
constexpr int formMaxOf(Character character) {
  int highest = 0;
  for (const LookInfo& info : looks) {
    // Overwrites without comparing, so the last matching row wins. That is the highest form as
    // long as the forms are listed in rising order.
    if (info.character == character) highest = info.form;
  }
  return highest;
}

// Takes the direction from form 0, and formsAreAlike guarantees that it holds for the later forms
// as well.
constexpr bool isDrawnFacingRight(Character character) {
  return infoOf(lookOf(character)).drawnFacingRight;
}

/// Rejects, at compile time, a table of looks in which a form is drawn facing another way than its character's first
/// form, or named otherwise.
template <class Looks>
consteval bool formsAreAlike(const Looks& table) {
  // Compares each row with the first row of the same character. A first form meets itself and
  // passes, so it is the later forms that are really tested.
  for (const LookInfo& info : table) {
    const LookInfo* first = &info;
    for (const LookInfo& other : table) {
      if (other.character == info.character) {
        first = &other;
        break;
      }
    }
    if (info.drawnFacingRight != first->drawnFacingRight || info.name != first->name) {
      // A throw that is reached during constant evaluation is a compile error, so this text turns
      // up in the compiler's message and the exception never exists at run time.
      throw std::invalid_argument("the forms of a character are drawn facing different ways, or named otherwise");
    }
  }
  return true;
}
// Naming the table here is what runs the check. nameOf and isDrawnFacingRight depend on it, as
// they look at form 0 alone.
static_assert(formsAreAlike(looks));

// Parent of the side 1 kinds. The rows below store its address, and `inline` makes that one and
// the same object in all translation units.
inline constexpr engine::Kind objPlayer1{"objPlayer1"};
// Parent of the side 2 kinds and of the computer's kinds alike, so the parent doesn't tell who
// steers the fighter; FighterKind::controller does.
inline constexpr engine::Kind objPlayer2{"objPlayer2"};

// One object kind together with the character and the controller it stands for. A pair of
// character and controller occurs once in the table.
struct FighterKind {
  engine::Kind kind;
  Character character;
  Controller controller;
};

/// Indexed by kind number. Each controller has its own order.
inline constexpr std::array<FighterKind, 54> fighterKinds{{
    {{"objTavlo1", &objPlayer1}, Character::Tavlo, Controller::side1},
    {{"objPemric1", &objPlayer1}, Character::Pemric, Controller::side1},
    {{"objTescan1", &objPlayer1}, Character::Tescan, Controller::side1},
    {{"objSelmic1", &objPlayer1}, Character::Selmic, Controller::side1},
    {{"objGorvath1", &objPlayer1}, Character::Gorvath, Controller::side1},
    {{"objIthran1", &objPlayer1}, Character::Ithran, Controller::side1},
    {{"objVexa1", &objPlayer1}, Character::Vexa, Controller::side1},
    {{"objFaldor1", &objPlayer1}, Character::Faldor, Controller::side1},
    {{"objArkel1", &objPlayer1}, Character::Arkel, Controller::side1},
    {{"objHestrel1", &objPlayer1}, Character::Hestrel, Controller::side1},
    {{"objUlrem1", &objPlayer1}, Character::Ulrem, Controller::side1},
    {{"objQuorin1", &objPlayer1}, Character::Quorin, Controller::side1},
    {{"objOlvane1", &objPlayer1}, Character::Olvane, Controller::side1},
    {{"objPlom1", &objPlayer1}, Character::Plom, Controller::side1},
    {{"objDravikTKV1", &objPlayer1}, Character::DravikTKV, Controller::side1},
    {{"objTavloTKV1", &objPlayer1}, Character::TavloTKV, Controller::side1},
    {{"objDravik1", &objPlayer1}, Character::Dravik, Controller::side1},
    {{"objPemricteen1", &objPlayer1}, Character::Pemricteen, Controller::side1},
    {{"objTavlo2", &objPlayer2}, Character::Tavlo, Controller::side2},
    {{"objPemric2", &objPlayer2}, Character::Pemric, Controller::side2},
    {{"objTescan2", &objPlayer2}, Character::Tescan, Controller::side2},
    {{"objSelmic2", &objPlayer2}, Character::Selmic, Controller::side2},
    {{"objGorvath2", &objPlayer2}, Character::Gorvath, Controller::side2},
    {{"objIthran2", &objPlayer2}, Character::Ithran, Controller::side2},
    {{"objVexa2", &objPlayer2}, Character::Vexa, Controller::side2},
    {{"objHestrel2", &objPlayer2}, Character::Hestrel, Controller::side2},
    {{"objUlrem2", &objPlayer2}, Character::Ulrem, Controller::side2},
    {{"objQuorin2", &objPlayer2}, Character::Quorin, Controller::side2},
    {{"objPlom2", &objPlayer2}, Character::Plom, Controller::side2},
    {{"objOlvane2", &objPlayer2}, Character::Olvane, Controller::side2},
    {{"objArkel2", &objPlayer2}, Character::Arkel, Controller::side2},
    {{"objFaldor2", &objPlayer2}, Character::Faldor, Controller::side2},
    {{"objDravikTKV2", &objPlayer2}, Character::DravikTKV, Controller::side2},
    {{"objDravik2", &objPlayer2}, Character::Dravik, Controller::side2},
    {{"objTavloTKV2", &objPlayer2}, Character::TavloTKV, Controller::side2},
    {{"objPemricteen2", &objPlayer2}, Character::Pemricteen, Controller::side2},
    {{"objIA_DravikTKV", &objPlayer2}, Character::DravikTKV, Controller::computer},
    {{"objIA_Dravik", &objPlayer2}, Character::Dravik, Controller::computer},
    {{"objIA_TavloTKV", &objPlayer2}, Character::TavloTKV, Controller::computer},
    {{"objIA_Pemricteen", &objPlayer2}, Character::Pemricteen, Controller::computer},
    {{"objIA_Tavlo", &objPlayer2}, Character::Tavlo, Controller::computer},
    {{"objIA_Pemric", &objPlayer2}, Character::Pemric, Controller::computer},
    {{"objIA_Tescan", &objPlayer2}, Character::Tescan, Controller::computer},
    {{"objIA_Selmic", &objPlayer2}, Character::Selmic, Controller::computer},
    {{"objIA_Gorvath", &objPlayer2}, Character::Gorvath, Controller::computer},
    {{"objIA_Ithran", &objPlayer2}, Character::Ithran, Controller::computer},
    {{"objIA_Vexa", &objPlayer2}, Character::Vexa, Controller::computer},
    {{"objIA_Hestrel", &objPlayer2}, Character::Hestrel, Controller::computer},
    {{"objIA_Arkel", &objPlayer2}, Character::Arkel, Controller::computer},
    {{"objIA_Ulrem", &objPlayer2}, Character::Ulrem, Controller::computer},
    {{"objIA_Quorin", &objPlayer2}, Character::Quorin, Controller::computer},
    {{"objIA_Plom", &objPlayer2}, Character::Plom, Controller::computer},
    {{"objIA_Olvane", &objPlayer2}, Character::Olvane, Controller::computer},
    {{"objIA_Faldor", &objPlayer2}, Character::Faldor, Controller::computer},
}};

constexpr const FighterKind& kindOf(Character character, Controller controller) {
  // Starts at the first row of the controller's block: 0 for side1, 18 for side2, 36 for the
  // computer. The blocks must therefore stay in the order of Controller and keep their full
  // length. Faldor on side2 starts at 18 and is found at 31, the 14th row of that block.
  int number = static_cast<int>(controller) * characterCount;
  while (fighterKinds[number].character != character) ++number;
  // The search has no end test. It stays within the block because each block has a row for each
  // character.
  return fighterKinds[number];
}

/// Null if no fighter kind has this name.
constexpr const FighterKind* findFighterKind(std::string_view name) {
  // Compares whole names, with case. The parents objPlayer1 and objPlayer2 have no row of their
  // own, so their names give null too.
  for (const FighterKind& kind : fighterKinds) {
    if (kind.kind.name == name) return &kind;
  }
  return nullptr;
}

}  // namespace core
