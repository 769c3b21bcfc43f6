/*
 * Works out, while compiling, what a fighter shows in each pose: the sprite's role, its speed and
 * the way it turns, by controller and look. The common rows are copied to every look and
 * controller, and then the listed changes are applied to the sets of controllers, looks and poses
 * they name. At run time there is only a lookup in the finished tables. A change that alters
 * nothing stops the build, so rows made redundant by an edit to earlier ones must go.
 */
#include "kinds/pose_table.h"

#include <array>

#include "kinds/pose_changes.h"

namespace kinds {
namespace {

using core::Character;
using core::Controller;
using core::Look;
using core::LookInfo;
using core::Pose;
using engine::AnimationClock;

// Rows state their rates in pictures a second, and AnimationClock converts them to its own speed
// value. A change whose speed comes out at zero or less does not compile.
constexpr int perSecond(int pictures) {
  return AnimationClock::perSecond(pictures);
}

constexpr Controllers side1{Controller::side1};
constexpr Controllers side2{Controller::side2};
constexpr Controllers computer{Controller::computer};
// Spelt out by hand: a controller added to the enum gets the rows meant for everyone only once it
// is named here.
constexpr Controllers everyController = side1 | side2 | computer;

// Runs the test on each entry of core::looks and joins the matches into one set. The sets below
// are therefore derived from the looks' own data, and a new look lands in the right ones by
// itself. The test has to be usable at compile time.
template <class Test>
consteval Looks looksWhere(Test test) {
  Looks found;
  for (const LookInfo& info : core::looks) {
    if (test(info)) found = found | Looks{info.look};
  }
  return found;
}

constexpr Looks everyLook = looksWhere([](const LookInfo&) { return true; });
// formMaxOf gives the number of the last form, counted from 0, so 0 means a single form and 1
// means two.
constexpr Looks oneForm = looksWhere([](const LookInfo& info) { return core::formMaxOf(info.character) == 0; });
constexpr Looks twoForms = looksWhere([](const LookInfo& info) { return core::formMaxOf(info.character) == 1; });
// Two forms or more, so every look in twoForms is in here as well.
constexpr Looks multiForm = everyLook - oneForm;
// A fighter with a single form counts too, as its form 0 is also its last.
constexpr Looks lastForms =
    looksWhere([](const LookInfo& info) { return info.form == core::formMaxOf(info.character); });
// Crossed with twoForms, this leaves just form 1, the second look of a two-form fighter.
constexpr Looks laterForms = looksWhere([](const LookInfo& info) { return info.form > 0; });

// Takes in every look of the character. A row meant for one form names its Look instead, as the
// side 2 rows for Tavlo do.
consteval Looks formsOf(Character character) {
  return looksWhere([character](const LookInfo& info) { return info.character == character; });
}

/// The rows that nearly every table has.
constexpr auto commonRows = std::to_array<CommonRow>({
    {Pose::entrance, Role::Entrance, perSecond(12), Turn::toOpponentElseRight},
    {Pose::idle, Role::Idle, perSecond(12), Turn::toOpponentElseRight},
    {Pose::hover, Role::Fly, perSecond(12), Turn::toOpponentElseRight},
    {Pose::movingLeft, Role::Left, perSecond(12), Turn::toOpponentElseLeft},
    {Pose::movingRight, Role::Right, perSecond(12), Turn::toOpponentElseLeft},
    {Pose::rising, Role::Up, perSecond(5), Turn::toOpponentElseRight},
    {Pose::falling, Role::Down, perSecond(5), Turn::toOpponentElseRight},
    {Pose::kiBlast, Role::Ki},
    {Pose::special1, Role::Special1},
    {Pose::special2, Role::Special2},
    {Pose::special3, Role::Special3},
    {Pose::special4, Role::Special4},
    {Pose::hold1, Role::Special1Hold},
    {Pose::hold2, Role::Special2Hold},
    {Pose::hold3, Role::Special3Hold},
    {Pose::hold4, Role::Special4Hold},
    {Pose::groundHit1, Role::Combo1Attack1},
    {Pose::groundHit2, Role::Combo1Attack2},
    {Pose::groundHit3, Role::Combo1Attack3},
    {Pose::groundHit4, Role::Combo1Attack4},
    {Pose::groundHit5, Role::Combo1Attack5},
    {Pose::downAttack, Role::Combo2Attack4},
    {Pose::airHit1, Role::Combo2Attack1},
    {Pose::airHit2, Role::Combo2Attack2},
    {Pose::airHit3, Role::Combo2Attack3},
    {Pose::flyingHit1, Role::Combo3Attack1},
    {Pose::flyingHit2, Role::Combo3Attack2},
    {Pose::flyingHit3, Role::Combo3Attack3},
    {Pose::airGuard, Role::AirBlock},
    {Pose::airGuardHit, Role::AirBlockDamage},
    {Pose::guard, Role::Block},
    {Pose::guardHit, Role::BlockDamage},
    {Pose::airCharge, Role::Charge, perSecond(14)},
    {Pose::charge, Role::Charge, perSecond(14)},
    {Pose::flinch, Role::Damage1, slowSpeed},
    {Pose::hurt35, Role::Damage4, slowSpeed},
    {Pose::hurt36, Role::Damage3, slowSpeed},
    {Pose::hurt37, Role::Damage3, slowSpeed},
    {Pose::dead, Role::Dead},
    {Pose::transform, Role::Transform},
    {Pose::win, Role::Win},
});

// The hits that some fighters play at 10 pictures a second instead of the common 12. The first two
// ground hits, the down attack and the first flying hit are left out, so they stay at 12 even for
// fighters slowed by this set.
constexpr Poses hitsAtTen{Pose::groundHit3, Pose::groundHit4, Pose::groundHit5, Pose::airHit1,
                          Pose::airHit2,    Pose::airHit3,    Pose::flyingHit2, Pose::flyingHit3};
// Lacks airHit1, which the rows add where they need it, because on side 2 most one-form fighters
// slow that hit alone. In the changes below, a `shows` clears the row before the other fields are
// set, so whatever must survive is restated. Take the second form of a two-form fighter in
// Pose::transform: it starts with Role::Transform, the lastForms row turns it into whatItDid, and
// for side 2 and the computer a later row makes it nothing and sets the speed to 12 again. Side 1
// keeps whatItDid.
constexpr Poses laterAirHits{Pose::airHit2, Pose::airHit3, Pose::flyingHit2, Pose::flyingHit3};

// clang-format off
/// Applied in order, so a later row wins.
constexpr auto poseChanges = std::to_array<PoseChange>({
    // Every controller.
    {everyController, everyLook, {Pose::entrance}, {.firstFormsPicture = true}},
    {everyController, lastForms, {Pose::transform}, {.shows = PoseRow::Shows::whatItDid}},
    {everyController, multiForm, {Pose::dead}, {.speed = slowSpeed}},
    {everyController, formsOf(Character::TavloTKV), {Pose::win}, {.firstFormsPicture = true}},
    {everyController, formsOf(Character::Tavlo), {Pose::dead}, {.firstFormsPicture = true}},
    {everyController, formsOf(Character::Tavlo), {Pose::win}, {.speed = perSecond(10)}},
    {everyController, formsOf(Character::DravikTKV), hitsAtTen, {.speed = perSecond(10)}},

    // Side 1.
    {side1, everyLook, {Pose::entrance, Pose::idle, Pose::hover, Pose::rising, Pose::falling, Pose::kiBlast},
     {.turn = Turn::toOpponentElseLeft}},
    {side1, everyLook, {Pose::charge}, {.turn = Turn::toOpponentElseRight}},
    {side1, everyLook - twoForms, {Pose::hurt35}, {.role = Role::Damage2}},
    {side1, everyLook - twoForms, {Pose::hurt36}, {.role = Role::Damage4}},
    {side1, everyLook - twoForms, {Pose::hurt37}, {.role = Role::Damage5}},
    {side1, twoForms, {Pose::hurt37}, {.role = Role::Damage2}},
    {side1, multiForm, {Pose::kiBlast}, {.speed = perSecond(14)}},
    {side1, formsOf(Character::Tavlo), {Pose::entrance}, {.turn = Turn::keep}},  // Facing as he was made.
    {side1, {Look::DravikTKV2}, {Pose::groundHit5}, {.nameSuffix = "_1"}},
    {side1, {Look::Dravik, Look::Pemricteen}, {Pose::groundHit3}, {.speed = perSecond(10)}},

    // Tavlo's first air and flying hits show each other's sprites: in every form on side 1, else in the first.
    {side1, formsOf(Character::Tavlo), {Pose::airHit1}, {.role = Role::Combo3Attack2}},
    {side1, formsOf(Character::Tavlo), {Pose::airHit2}, {.role = Role::Combo3Attack1}},
    {side1, formsOf(Character::Tavlo), {Pose::flyingHit1}, {.role = Role::Combo2Attack1}},
    {side1, formsOf(Character::Tavlo), {Pose::flyingHit2}, {.role = Role::Combo2Attack2}},
    {side2 | computer, {Look::Tavlo}, {Pose::airHit1}, {.role = Role::Combo3Attack2}},
    {side2 | computer, {Look::Tavlo}, {Pose::airHit2}, {.role = Role::Combo3Attack1}},
    {side2 | computer, {Look::Tavlo}, {Pose::flyingHit1}, {.role = Role::Combo2Attack1}},
    {side2 | computer, {Look::Tavlo}, {Pose::flyingHit2}, {.role = Role::Combo2Attack2}},

    // Side 2 and the computer.
    {side2 | computer, {Look::TavloTKR, Look::TavloTKM}, {Pose::entrance}, {.shows = PoseRow::Shows::whatItDid}},
    {side2 | computer, {Look::TavloTKR}, {Pose::airHit1, Pose::airHit2}, {.speed = perSecond(10)}},
    {side2 | computer, {Look::TavloTKM}, {Pose::hurt35}, {.role = Role::Damage2}},
    {side2 | computer, {Look::TavloTKM}, {Pose::hurt36}, {.role = Role::Damage4}},
    {side2 | computer, {Look::TavloTKM}, {Pose::hurt37}, {.role = Role::Damage5}},
    // A two-form fighter shows no sprite in the one frame in which its form has grown but its pose is still 42.
    {side2 | computer, twoForms & laterForms, {Pose::transform},
     {.shows = PoseRow::Shows::nothing, .speed = perSecond(12)}},

    // Side 2.
    {side2, formsOf(Character::Dravik) | formsOf(Character::Pemricteen) | Looks{Look::TavloTKV}, hitsAtTen,
     {.speed = perSecond(10)}},
    {side2, {Look::Pemric}, laterAirHits | Poses{Pose::airHit1}, {.speed = perSecond(10)}},
    {side2, oneForm - Looks{Look::Tescan, Look::Pemric}, {Pose::airHit1}, {.speed = perSecond(10)}},

    // The computer.
    {computer, oneForm - Looks{Look::Tescan}, laterAirHits | Poses{Pose::airHit1}, {.speed = perSecond(10)}},
    {computer, {Look::Tavlo}, {Pose::entrance}, {.turn = Turn::left}},
    {computer, {Look::DravikTKV}, {Pose::entrance}, {.turn = Turn::keep}},
    {computer, multiForm - formsOf(Character::Tavlo) - Looks{Look::DravikTKV}, {Pose::entrance},
     {.shows = PoseRow::Shows::whatItDid}},
});
// clang-format on

constexpr PoseTables tables = buildPoseTables(commonRows, poseChanges);

}  // namespace

// The three enum values index the tables directly and unchecked, in the order in which
// buildPoseTables filled them, so each must lie within its table. A pose with neither a common row
// nor a change, other than teleport, yields a default PoseRow. The reference is to a constant that
// lasts as long as the program, so callers may keep it.
const PoseRow& poseRow(Controller controller, Look look, Pose pose) {
  return tables[static_cast<int>(controller)][static_cast<int>(look)][static_cast<int>(pose)];
}

}  // namespace kinds
