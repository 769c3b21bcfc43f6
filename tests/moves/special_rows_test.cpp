// Every special and own hold of both human sides, played in a still fight and held against the written move tables.

#include <cmath>
#include <map>
#include <set>

#include "core/effects.h"
#include "core/sounds.h"
#include "core/special_bodies.h"
#include "moves/casting.h"
#include "moves/own_hold.h"
#include "moves/special.h"
#include "moves/sprites.h"
#include "support/fixture.h"
#include "support/names.h"

namespace {

using core::Fighter;
using engine::Vec2;
using support::Casting;
using support::FixtureRow;

constexpr double floorY = Casting::floorY;
constexpr double ceilingY = Casting::ceilingY;
constexpr double leftWallX = Casting::leftWallX;
constexpr double rightWallX = Casting::rightWallX;

std::vector<FixtureRow> fixture(const std::string& name) {
  return support::readFixture(std::string(MOVE_FIXTURES) + "/" + name);
}

/// Names the fixture line, the routine and the field of a failure.
std::string where(const std::string& file, const FixtureRow& row, std::string_view field) {
  return file + ":" + std::to_string(row.line) + " " + row[1] + ": " + std::string(field);
}

using support::split;

/// A field may name a few values apart by "|" where the tables leave the choice open.
bool oneOf(const std::string& field, double value, const FixtureRow& row) {
  return std::ranges::any_of(split(field, '|'), [&](const std::string& choice) {
    return std::abs(support::real(choice, row) - value) < 1e-9;
  });
}

std::string soundName(const std::string& token) {
  if (token == "voice") return std::string(core::soundSpecial1Hold.name);
  if (token == "windup-voice") return std::string(core::soundSpecial1.name);
  return token;
}

/// The instances of a kind, in the order of their making.
std::vector<engine::Instance*> all(Casting& play, const engine::Kind& kind) {
  std::vector<engine::Instance*> found;
  play.world().forEach(kind, [&](engine::Instance& each) { found.push_back(&each); });
  return found;
}

/// The caster stands on one side of the room and the opponent on the other, the opponent `direction` of the caster
/// (0: at its x).
Vec2 casterPlace(int direction) {
  return {direction == core::right ? 800. : direction == core::left ? 1088. : 944., 600.};
}
Vec2 foePlace(int direction) {
  return casterPlace(direction) + Vec2{200. * direction, 0};
}

// ---------------------------------------------------------------------------------------------------------------------
// What a special sends out.

const moves::SpecialRow& tableRow(std::string_view name) {
  for (const auto table : {moves::side1Specials(), moves::side2Specials()}) {
    for (const moves::SpecialRow& row : table) {
      if (row.routine.name == name) return row;
    }
  }
  throw std::invalid_argument("no row " + std::string(name));
}

void checkShot(const std::string& file, const FixtureRow& row) {
  ASSERT_EQ(row.size(), 23u) << where(file, row, "the count of fields");
  const auto field = [&](std::string_view name) { return where(file, row, name); };
  const moves::MoveState& state = support::moveStateNamed(row[1], row.where());
  const int special = state.routine.special();
  const int direction = row[2] == "right" ? core::right : row[2] == "left" ? core::left : 0;

  Casting play(state.routine);
  Fighter& caster = play.self();
  const std::string& blink = row[22];
  if (blink.starts_with("mirror")) {
    // Level with the opponent, a blink to its height would meet it: it stands above, within a lift of the ceiling.
    play.arrange(direction == 0 ? Vec2{casterPlace(0).x, floorY} : casterPlace(direction),
                 direction == 0 ? Vec2{foePlace(0).x, ceilingY + 20} : foePlace(direction));
  } else {
    // The opponent high above, out of reach of what is made by the caster, which would end at its touch.
    play.arrange({casterPlace(direction).x, floorY}, {foePlace(direction).x, ceilingY});
  }
  // Turned away from the opponent and with an odd `facing`, so that a turn or a `facing` that the row does not
  // set shows.
  caster.mirror = -caster.mirror;
  const int mirrorBefore = caster.mirror;
  caster.facing = 0;
  play.enter(state.routine.index);
  const int facingAfterEntry = caster.facing;

  // Where the caster stands when its routine runs in the frame of the release: moved by its speed first.
  Vec2 before = caster.position();
  while (caster.state == state.routine.index) {
    before = caster.position() + Vec2{caster.xspeed, caster.yspeed};
    play.run();
  }
  const Vec2 after = caster.position();
  // A body is made where the caster stands when it is made: after a blink past the opponent, before one up to it.
  const Vec2 maker = blink.starts_with("past") ? after : before;

  // The body: of the pair's member that the row names, and no other.
  const core::KindPair& pair = caster.side.projectiles[special - 1];
  const int toward = pair.flyingLeft.name == row[3] ? core::left : core::right;
  EXPECT_EQ(pair.flying(toward).name, row[3]) << field("object");
  const auto made = all(play, pair.flying(toward));
  EXPECT_EQ(all(play, pair.flying(-toward)).size(), 0u) << field("object");
  ASSERT_EQ(made.size(), 1u) << field("object");
  const engine::Instance& body = *made.front();
  const auto& shot = static_cast<const core::SpecialBody&>(body);
  if (special == 4 && !shot.hasAura) {
    // A rider takes its place on the caster in its first step, which comes in the frame it is made in; where it is
    // made shows only in the row.
    const moves::SpecialRow& written = tableRow(row[1]);
    const Vec2 point = (toward == core::left ? written.left : written.right).at;
    EXPECT_TRUE(oneOf(row[4], point.x, row)) << field("x") << " is " << point.x;
    EXPECT_TRUE(oneOf(row[5], point.y, row)) << field("y") << " is " << point.y;
    EXPECT_EQ(body.position(), after + Vec2({-25. * body.mirror, -5})) << field("x") << ": riding";
  } else {
    // The engine has moved it once by its speed at the end of the frame.
    const Vec2 at = body.position() - body.velocity - maker;
    EXPECT_TRUE(oneOf(row[4], at.x, row)) << field("x") << " is " << at.x;
    EXPECT_TRUE(oneOf(row[5], at.y, row)) << field("y") << " is " << at.y;
  }
  EXPECT_EQ(body.sprite->name, row[6]) << field("sprite");
  // Every body of special 4 plays at 12 pictures a second.
  if (special == 4) {
    EXPECT_EQ(body.clock.speed, engine::AnimationClock::perSecond(12)) << field("sprite") << ": its speed";
  }
  EXPECT_EQ(shot.hasAura, support::flag(row[7], row)) << field("hasaura");
  EXPECT_NEAR(body.velocity.x, support::real(row[8], row), 1e-9) << field("vx");
  EXPECT_NEAR(body.velocity.y, support::real(row[9], row), 1e-9) << field("vy");
  EXPECT_NEAR(body.angle, support::real(row[10], row), 1e-9) << field("angle");
  EXPECT_EQ(body.mirror, row[11] == "caster" ? caster.mirror : support::whole(row[11], row)) << field("mirror");
  EXPECT_EQ(shot.aura ? std::string(shot.aura->name) : "-", row[12]) << field("trail");

  const auto origins = all(play, caster.side.beamOrigin);
  if (row[13] == "-") {
    EXPECT_EQ(origins.size(), 0u) << field("ox");
  } else {
    ASSERT_EQ(origins.size(), 1u) << field("ox");
    const engine::Instance& origin = *origins.front();
    const Vec2 from = origin.position() - maker;
    EXPECT_NEAR(from.x, support::real(row[13], row), 1e-9) << field("ox");
    EXPECT_NEAR(from.y, support::real(row[14], row), 1e-9) << field("oy");
    EXPECT_EQ(origin.sprite->name, row[15] == "own" ? moves::sBeamOrigin.name : row[15]) << field("osprite");
    EXPECT_NEAR(origin.angle, support::real(row[16], row), 1e-9) << field("oangle");
  }
  EXPECT_EQ(play.count(core::objFlash2), support::flag(row[17], row) ? 1 : 0) << field("flash");
  // The one depth that the tables name.
  if (row[18] == "-") {
    EXPECT_NE(body.depth, 0) << field("depth");
  } else {
    EXPECT_EQ(body.depth, support::real(row[18], row)) << field("depth");
  }

  EXPECT_EQ(caster.mirror, row[19] == "=" ? mirrorBefore : support::whole(row[19], row)) << field("castermirror");
  // The clock has gone on by a step since; a picture of -1 stands just below 0.
  const double picture = std::floor(caster.clock.position());
  if (row[20] == "=") {
    EXPECT_GE(picture, 1) << field("casterpicture");
  } else {
    EXPECT_EQ(picture, support::real(row[20], row)) << field("casterpicture");
  }
  EXPECT_EQ(facingAfterEntry, row[21] == "=" ? 0 : support::real(row[21], row)) << field("facing");

  const Vec2 foe = play.foe().position();
  if (blink == "-") {
    EXPECT_EQ(after, before) << field("blink");
  } else if (blink.starts_with("past:")) {
    // Beyond the opponent: away from the caster's side, or past the side it takes the opponent to be on.
    const int beyond = direction != 0 ? direction : caster.side.cinematic == core::CameraMode::side1Cinematic ? -1 : 1;
    EXPECT_EQ(after.x, foe.x + support::real(blink.substr(5), row) * beyond) << field("blink");
    EXPECT_EQ(after.y, before.y) << field("blink");
  } else {
    const auto parts = split(blink, ':', 3, row);
    EXPECT_EQ(after.x, foe.x + support::real(parts[1], row) * caster.mirror) << field("blink");
    EXPECT_EQ(after.y, foe.y + support::real(parts[2], row)) << field("blink");
  }
}

TEST(SpecialRows, EveryReleaseSendsOutWhatTheTablesSay) {
  const std::string file = "special_shots.txt";
  const auto rows = fixture(file);
  ASSERT_FALSE(rows.empty());
  for (const FixtureRow& row : rows) checkShot(file, row);
}

// ---------------------------------------------------------------------------------------------------------------------
// The wind-up, the release's sounds and price, and the hold it enters.

struct Windup {
  FixtureRow source;
  int special;
  std::string release;
  bool stops;
  std::string cine;
  std::string marker;
  std::multiset<std::pair<std::string, int>> sounds;  ///< By frame of the wind-up.
  std::string glowSprite;
  std::string glowSound;
  int glowFrame = -1;
  bool glowStacks = false;
  bool glowRemoved = false;
  std::string push;
  int viewFlashFrame = -1;
  std::vector<std::string> releaseSounds;
  std::string voice;
  core::StateIndex hold;

  explicit Windup(const FixtureRow& row)
      : source(row),
        special(support::whole(row[3], row)),
        release(row[4]),
        stops(row[5] == "yes"),
        cine(row[6]),
        marker(row[7]),
        push(row[10]),
        releaseSounds(split(row[12], ',')),
        voice(row[13]),
        hold(support::whole(row[14], row)) {
    if (row[8] != "-") {
      for (const std::string& each : split(row[8], ',')) {
        const auto parts = split(each, '@', 2, row);
        sounds.insert({soundName(parts[0]), 5 * support::whole(parts[1], row)});
      }
    }
    if (row[9] != "-") {
      const auto parts = split(row[9], '/', 4, row);
      const auto sound = split(parts[1], '@', 2, row);
      glowSprite = parts[0];
      glowSound = sound[0];
      glowFrame = 5 * support::whole(sound[1], row);
      glowStacks = parts[2] == "always";
      glowRemoved = parts[3] == "removed";
      sounds.insert({glowSound, glowFrame});
    }
    if (row[11] != "-") viewFlashFrame = 5 * support::whole(row[11], row);
  }

  /// The speed across that a frame of the wind-up leaves, from the one it began with, with the opponent on the right.
  double speedAfter(int frame, double before) const {
    const double speed = stops ? 0 : before;
    if (push == "-") return speed;
    const auto parts = split(push, ':', 3, source);
    const bool inclusive = parts[0].starts_with(">=");
    const double from = support::real(parts[0].substr(inclusive ? 2 : 1), source);
    const double picture = frame / 5.0;
    if (inclusive ? picture < from - 1e-9 : picture < from + 1e-9) return speed;
    return parts[2] == "adds" ? speed + support::real(parts[1], source) : support::real(parts[1], source);
  }
};

void prepare(Casting& play, core::StateIndex state, bool markerFirst, const Windup& windup) {
  play.arrange(casterPlace(core::right), foePlace(core::right));
  if (markerFirst) {
    play.world().create<engine::Instance>(core::objSpecialWall, play.self().position());
    if (!windup.glowSprite.empty()) core::makeChargeAura(play.self(), moves::sTKRCharge, 0);
  }
  // Entered as a charge enters it; its entry frame is the next that runs.
  play.self().state = state;
}

/// The sounds that the last frame started or stopped, but for those of a hit that the special landed.
std::vector<const engine::Sound*> commanded(Casting& play, engine::SoundCommand::Type type) {
  std::vector<const engine::Sound*> sounds;
  for (const engine::SoundCommand& command : play.world().audio.commands()) {
    if (command.type == type && command.sound && !command.sound->name.starts_with("soundHit")) {
      sounds.push_back(command.sound);
    }
  }
  return sounds;
}

std::vector<std::string> namesOf(const std::vector<const engine::Sound*>& sounds) {
  std::vector<std::string> names;
  names.reserve(sounds.size());
  for (const engine::Sound* sound : sounds) names.emplace_back(sound->name);
  return names;
}

void checkWindup(const std::string& file, const FixtureRow& row) {
  ASSERT_EQ(row.size(), 15u) << where(file, row, "the count of fields");
  const auto field = [&](std::string_view name) { return where(file, row, name); };
  const moves::MoveState& state = support::moveStateNamed(row[1], row.where());
  if (row[2] != "-") {
    EXPECT_EQ(state.routine.index, support::real(row[2], row)) << field("index");
  }
  const Windup windup(row);
  EXPECT_EQ(state.routine.special(), windup.special) << field("special");

  // At rest, but for a drift that a special that keeps the speeds goes on with.
  {
    Casting play(state.routine);
    prepare(play, state.routine.index, false, windup);
    Fighter& caster = play.self();
    const core::CameraMode cinematic = caster.side.cinematic;
    constexpr double driftX = 0.5;
    constexpr double driftY = -0.25;
    caster.xspeed = driftX;
    caster.yspeed = driftY;
    std::multiset<std::pair<std::string, int>> sounds;
    std::set<const engine::Sound*> playing;  ///< Of those that the wind-up started, before the release.
    int cineFrame = -1;
    int frames = 0;
    double across = driftX;
    for (; frames < 200; ++frames) {
      play.run();
      across = windup.speedAfter(frames, across);
      EXPECT_NEAR(caster.xspeed, across, 1e-9)
          << field(windup.push == "-" ? "stops" : "push") << " in frame " << frames;
      EXPECT_NEAR(caster.yspeed, windup.stops ? 0 : driftY, 1e-9) << field("stops") << " in frame " << frames;
      EXPECT_EQ(caster.action, core::windUpPose(windup.special))
          << field("special") << ": the pose in frame " << frames;
      if (caster.state != state.routine.index) break;
      if (cineFrame < 0 && play.fight().special == cinematic) {
        cineFrame = frames;
        EXPECT_EQ(play.count(core::objSpecialWall), 1) << field("marker");
      }
      for (const engine::Sound* sound : commanded(play, engine::SoundCommand::Type::play)) {
        sounds.insert({std::string(sound->name), frames});
        if (sound != &core::soundSpecial1) playing.insert(sound);
      }
      std::erase_if(playing, [&](const engine::Sound* sound) { return !play.world().audio.isPlaying(*sound); });
      if (frames == windup.glowFrame) {
        const auto auras = all(play, caster.side.chargeAura);
        EXPECT_EQ(auras.size(), 1u) << field("glow");
        if (!auras.empty()) {
          EXPECT_EQ(auras.front()->sprite->name, windup.glowSprite) << field("glow");
        }
      } else if (frames < windup.glowFrame || windup.glowFrame < 0) {
        EXPECT_EQ(play.count(caster.side.chargeAura), 0) << field("glow") << " at frame " << frames;
      }
      EXPECT_EQ(play.count(core::objFlash), 0) << field("viewflash") << " at frame " << frames;
      EXPECT_EQ(caster.ki, 200) << field("release") << " at frame " << frames;
    }
    // The release is the frame in which the state changed.
    EXPECT_TRUE(oneOf(windup.release, frames / 5.0, row) && frames % 5 == 0)
        << field("release") << ": released in frame " << frames;
    EXPECT_EQ(cineFrame, windup.cine == "every" ? 0 : 5 * support::real(windup.cine, row)) << field("cine");
    EXPECT_EQ(sounds, windup.sounds) << field("windup");
    EXPECT_EQ(caster.state, windup.hold) << field("hold");
    EXPECT_EQ(caster.ki, 100) << "the price of 100";

    auto released = namesOf(commanded(play, engine::SoundCommand::Type::play));
    std::vector<std::string> expected;
    for (const std::string& name : windup.releaseSounds) expected.push_back(name);
    const std::string voice(core::soundSpecial1Hold.name);
    const bool spoke = !released.empty() && released.back() == voice;
    EXPECT_TRUE(windup.voice == "no|yes" || spoke == (windup.voice == "yes")) << field("voice");
    if (spoke) released.pop_back();
    EXPECT_EQ(released, expected) << field("releasesounds");
    // The release stops what the wind-up started, where it still plays.
    const auto stops = commanded(play, engine::SoundCommand::Type::stop);
    EXPECT_EQ(std::set<const engine::Sound*>(stops.begin(), stops.end()), playing) << field("windup") << ": stopped";
    for (const engine::Sound* sound : playing) {
      EXPECT_FALSE(play.world().audio.isPlaying(*sound)) << field("windup") << ": " << sound->name << " stopped";
    }
    EXPECT_EQ(play.count(core::objFlash), windup.viewFlashFrame == frames ? 1 : 0) << field("viewflash");
    for (const engine::Instance* flash : all(play, core::objFlash)) {
      EXPECT_EQ(flash->position(), play.fight().viewCorner()) << field("viewflash") << ": at the view's corner";
    }
    if (windup.glowFrame >= 0) {
      EXPECT_EQ(play.count(caster.side.chargeAura), windup.glowRemoved ? 0 : 1) << field("glow") << ": at release";
    }
  }

  // With a marker, and an aura where the wind-up makes one, there already.
  {
    Casting play(state.routine);
    prepare(play, state.routine.index, true, windup);
    Fighter& caster = play.self();
    const int cineFrame = windup.cine == "every" ? 0 : 5 * support::whole(windup.cine, row);
    for (int frame = 0; frame <= std::max(cineFrame, windup.glowFrame); ++frame) {
      play.run();
      if (frame == cineFrame) {
        EXPECT_EQ(play.count(core::objSpecialWall), windup.marker == "ifnone" ? 1 : 2) << field("marker");
        EXPECT_EQ(play.fight().isLive(), windup.marker == "yield") << field("marker") << ": the camera";
      }
      if (frame == windup.glowFrame) {
        EXPECT_EQ(play.count(caster.side.chargeAura), windup.glowStacks ? 2 : 1) << field("glow") << ": stacks";
      }
    }
  }

  // With sound off only the fighter's own voices start.
  {
    Casting play(state.routine);
    prepare(play, state.routine.index, false, windup);
    play.globals().volume = false;
    std::multiset<std::pair<std::string, int>> voices;
    for (const auto& [name, frame] : windup.sounds) {
      if (name == core::soundSpecial1.name) voices.insert({name, frame});
    }
    std::multiset<std::pair<std::string, int>> heard;
    int frame = 0;
    for (; frame < 200 && play.self().state == state.routine.index; ++frame) {
      play.run();
      for (const engine::Sound* sound : commanded(play, engine::SoundCommand::Type::play)) {
        heard.insert({std::string(sound->name), frame});
      }
    }
    const std::pair<std::string, int> voice{std::string(core::soundSpecial1Hold.name), frame - 1};
    if (windup.voice == "yes" || (windup.voice == "no|yes" && heard.contains(voice))) voices.insert(voice);
    EXPECT_EQ(heard, voices) << field("voice") << ": with sound off";
  }

  // The camera given back in the wind-up: only a special that takes it in every frame takes it again.
  {
    Casting play(state.routine);
    prepare(play, state.routine.index, false, windup);
    const int cineFrame = windup.cine == "every" ? 0 : 5 * support::whole(windup.cine, row);
    play.run(cineFrame + 1);
    play.fight().special = core::CameraMode::fight;
    play.run();
    if (play.self().state == state.routine.index) {
      EXPECT_EQ(play.fight().isLive(), windup.cine != "every") << field("cine");
    }
  }
}

TEST(SpecialRows, EveryWindUpAndReleaseGoesAsTheTablesSay) {
  const std::string file = "special_windups.txt";
  const auto rows = fixture(file);
  ASSERT_FALSE(rows.empty());
  std::set<std::string> named;
  for (const FixtureRow& row : rows) {
    named.insert(row[1]);
    checkWindup(file, row);
  }

  // Every special of the two human sides has its row.
  for (const auto table : {moves::side1Specials(), moves::side2Specials()}) {
    for (const moves::SpecialRow& special : table) {
      EXPECT_TRUE(named.contains(std::string(special.routine.name))) << special.routine.name << " has no row";
    }
  }
}

// ---------------------------------------------------------------------------------------------------------------------
// The holds of their own.

void checkOwnHold(const std::string& file, const FixtureRow& row) {
  ASSERT_EQ(row.size(), 10u) << where(file, row, "the count of fields");
  const auto field = [&](std::string_view name) { return where(file, row, name); };
  const moves::MoveState& hold = support::moveStateNamed(row[1], row.where());
  EXPECT_EQ(hold.routine.index, support::real(row[2], row)) << field("index");
  const moves::MoveState& special = support::moveStateNamed(row[3], row.where());
  const auto pose = static_cast<core::Pose>(support::whole(row[4], row));
  const double push = support::real(row[5], row);
  const double lift = support::real(row[6], row);
  const int end = support::whole(row[7], row);
  const bool stopsAcross = row[8] == "yes";
  const bool carriesSlash = row[9] == "yes";

  for (const int direction : {core::left, core::right}) {
    SCOPED_TRACE(direction == core::left ? "the opponent to the left" : "the opponent to the right");
    // From a wall toward the other, under an opponent at the ceiling, out of the way of every rush.
    Casting play(special.routine);
    Fighter& caster = play.self();
    play.arrange({direction == core::right ? leftWallX : rightWallX, floorY},
                 {direction == core::right ? rightWallX : leftWallX, ceilingY});
    play.enter(special.routine.index);
    ASSERT_GE(play.runUntil([&] { return caster.state != special.routine.index; }, 200), 0);
    ASSERT_EQ(caster.state, hold.routine.index) << field("special");
    // The side on which the opponent stands when the hold starts; a blink may have put the caster beyond it.
    const int toward = play.foe().x > caster.x ? core::right : core::left;
    const core::KindPair& pair = caster.side.projectiles[special.routine.special() - 1];
    const double gap = core::bodyBox.right - core::bodyBox.left;

    int frames = 0;
    for (; caster.state == hold.routine.index && frames < 200; ++frames) {
      const Vec2 speed{caster.xspeed, caster.yspeed};
      const Vec2 from = caster.position();
      if (stopsAcross) caster.xspeed = 3;  // Which the hold must take back.
      play.world().create<engine::Instance>(core::objSpecialWall, caster.position());
      play.run();
      if (caster.state != hold.routine.index) break;
      EXPECT_EQ(caster.action, pose) << field("pose");
      // A rush goes by `facing`, which points away from the opponent for the whole hold.
      if (push != 0) {
        EXPECT_EQ(caster.facing, -toward) << field("push") << ": facing in frame " << frames;
      }
      EXPECT_TRUE(play.fight().isLive()) << field("index") << ": the camera in frame " << frames;
      EXPECT_EQ(play.count(core::objSpecialWall), 0) << field("index") << ": the markers in frame " << frames;

      // The step stops a fighter short of a wall or of the opponent; the push then starts again from 0.
      const bool mayBeStopped = std::abs(play.foe().x - from.x) <= gap + 6 + std::abs(speed.x) ||
                                core::touchesWall(core::bodyBox.moved(from + Vec2{speed.x, speed.y * 2}));
      const double across = (stopsAcross ? 0 : speed.x) + push * toward;
      EXPECT_TRUE(std::abs(caster.xspeed - across) < 1e-9 ||
                  (mayBeStopped && std::abs(caster.xspeed - push * toward) < 1e-9))
          << field("push") << " in frame " << frames << ": " << caster.xspeed << " for " << across;
      const double up = speed.y - lift;
      EXPECT_TRUE(std::abs(caster.yspeed - up) < 1e-9 || (mayBeStopped && std::abs(caster.yspeed + lift) < 1e-9))
          << field("lift") << " in frame " << frames << ": " << caster.yspeed << " for " << up;

      if (carriesSlash) {
        for (const engine::Instance* slash : all(play, pair.flying(toward))) {
          EXPECT_EQ(slash->position(), caster.position()) << field("carriesslash");
          EXPECT_EQ(slash->mirror, caster.mirror) << field("carriesslash");
        }
      }
    }
    EXPECT_EQ(frames, 5 * end) << field("end") << ": the hold's last frame";
    EXPECT_EQ(caster.state, caster.grounded ? caster.states.normal : caster.states.fly) << field("end");
    for (const int side : {core::left, core::right}) {
      EXPECT_EQ(play.count(pair.flying(side)), 0) << field("end") << ": the special's bodies";
    }
  }
}

/// Fails, naming the line or the routine, unless the fixture has one row for each special that enters a hold of its
/// own, none for another, and a row for every such hold.
void expectEveryOwnHoldOnce(const std::string& file, const std::vector<FixtureRow>& rows) {
  std::map<std::pair<std::string, std::string>, std::string> lineOf;
  std::set<std::string> holds;
  std::set<std::string> specials;
  for (const FixtureRow& row : rows) {
    holds.insert(row[1]);
    specials.insert(row[3]);
    const auto [at, added] = lineOf.try_emplace({row[1], row[3]}, row.where());
    if (!added) ADD_FAILURE() << row.where() << ": " << row[1] << " after " << row[3] << " is on " << at->second;
  }
  for (const auto table : {moves::side1OwnHolds(), moves::side2OwnHolds()}) {
    for (const moves::OwnHoldRow& own : table) {
      EXPECT_TRUE(holds.contains(std::string(own.routine.name))) << own.routine.name << " has no row in " << file;
    }
  }
  for (const auto table : {moves::side1Specials(), moves::side2Specials()}) {
    for (const moves::SpecialRow& special : table) {
      EXPECT_EQ(specials.contains(std::string(special.routine.name)), special.hasOwnHold())
          << special.routine.name << (special.hasOwnHold() ? " has no row in " : " has a row in ") << file;
    }
  }
}

TEST(SpecialRows, EveryOwnHoldRunsAsTheTablesSay) {
  const std::string file = "own_holds.txt";
  const auto rows = fixture(file);
  ASSERT_FALSE(rows.empty());
  expectEveryOwnHoldOnce(file, rows);
  for (const FixtureRow& row : rows) checkOwnHold(file, row);
}

/// A rush hold that begins with the opponent at exactly the caster's x: `facing` is -1 on both sides, so the caster
/// speeds up toward greater x by the row's push in every frame, to the hold's end.
void checkRushFromTheOpponentsX(const std::string& file, const FixtureRow& row) {
  const auto field = [&](std::string_view name) { return where(file, row, name); };
  const moves::MoveState& hold = support::moveStateNamed(row[1], row.where());
  const moves::MoveState& special = support::moveStateNamed(row[3], row.where());
  const double push = support::real(row[5], row);
  const int end = support::whole(row[7], row);

  // The opponent stands to the left, far enough off for the rider to miss it, and the caster has room to the right
  // for the whole rush; a blink puts the caster 130 px from the opponent, on the same side.
  Casting play(special.routine);
  Fighter& caster = play.self();
  Fighter& foe = play.foe();
  play.arrange({leftWallX + 200, floorY}, {leftWallX, floorY});
  play.enter(special.routine.index);
  ASSERT_GE(play.runUntil([&] { return caster.state != special.routine.index; }, 200), 0);
  ASSERT_EQ(caster.state, hold.routine.index) << field("special");
  // Between the release and the hold's first frame the opponent comes to the caster's x, high above it.
  foe.place({caster.x, ceilingY});
  foe.halt();
  foe.state = foe.states.fly;
  ASSERT_EQ(foe.x, caster.x);
  caster.facing = 1;

  double speed = 0;
  for (int frame = 1; frame <= 5 * end + 1; ++frame) {
    ASSERT_EQ(caster.state, hold.routine.index) << field("end") << ": frame " << frame;
    const double from = caster.x;
    play.run();
    if (frame == 1) {
      ASSERT_EQ(foe.x, from) << field("special") << ": the opponent has left the caster's x";
    }
    // The step moves the caster by the speed of the frame before.
    const double step = caster.x - from;
    const bool rushes =
        caster.facing == -1 && std::abs(step - speed) < 1e-9 && std::abs(caster.xspeed - (speed + push)) < 1e-9;
    ASSERT_TRUE(rushes) << field("push") << ": in frame " << frame << " facing " << caster.facing << ", a step of "
                        << step << " and a speed of " << caster.xspeed << " for -1, " << speed << " and "
                        << speed + push;
    speed += push;
  }
  EXPECT_NE(caster.state, hold.routine.index) << field("end");
}

TEST(SpecialRows, ARushHoldThatBeginsAtTheOpponentsXSpeedsUpToTheRight) {
  const std::string file = "own_holds.txt";
  int rushes = 0;
  for (const FixtureRow& row : fixture(file)) {
    if (support::real(row[5], row) == 0) continue;
    checkRushFromTheOpponentsX(file, row);
    ++rushes;
  }
  EXPECT_EQ(rushes, 15) << "six rush holds on each side, entered from eight specials of side 1 and seven of side 2";
}

}  // namespace
