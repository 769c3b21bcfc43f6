/*
 * Casts the computer's specials as table rows describe them and compares the wind-up, the release
 * and the hold that follows with the rows' fields. Row reads a fixture row by column name, Cast
 * plays one special up to its release and keeps a Frame for each run, and the two check functions
 * compare that record with the row. The wind-up is checked first, since it looks at sounds and
 * auras as the release left them, while the release check may run further frames. The own holds
 * are played in a plain Casting fight, on from the release.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include "core/special_bodies.h"
#include "moves/casting.h"
#include "moves/sprites.h"
#include "support/fixture.h"
#include "support/names.h"

// The computer's specials and own holds, played row by row against the written special tables.

namespace {

using core::Controller;
using engine::Vec2;
using support::Casting;

constexpr double tolerance = 1e-9;
constexpr int framesPerPicture = 5;  // 12 pictures a second at 60 frames.

/// A fixture row whose fields are read by column name, with a failure message that names the line and the field.
class Row {
 public:
  // Ties names to fields by position, so the column list must follow the order of the file.
  Row(const support::FixtureRow& row, const std::vector<std::string>& columns, std::string file)
      : row_(row), file_(std::move(file)) {
    for (std::size_t i = 0; i < columns.size(); ++i) index_[columns[i]] = i;
  }

  const std::string& operator[](const std::string& column) const { return row_[index_.at(column)]; }
  // A * leaves the field open, and the checks that need it are skipped; a - says that there is
  // none.
  bool isFree(const std::string& column) const { return (*this)[column] == "*"; }
  bool isNone(const std::string& column) const { return (*this)[column] == "-"; }
  double number(const std::string& column) const { return support::real((*this)[column], row_); }
  int whole(const std::string& column) const { return support::whole((*this)[column], row_); }
  Vec2 point(const std::string& x, const std::string& y) const { return {number(x), number(y)}; }

  /// The value of an `extras` entry such as `glow=...`, or of a flag, or nothing.
  std::optional<std::string> extra(const std::string& key) const {
    // A bare flag gives an empty string, which still counts as present in a condition; only a
    // missing key gives nullopt. For the key glow, an entry glow=a:b gives a:b.
    for (const std::string& item : support::split((*this)["extras"], ',')) {
      if (item == key) return "";
      if (item.starts_with(key + "=")) return item.substr(key.size() + 1);
    }
    return std::nullopt;
  }

  /// The parts of a field or an entry such as `glow=...`, apart by colons, which must be `count`.
  std::vector<std::string> parts(const std::string& text, std::size_t count) const {
    return support::split(text, ':', count, row_);
  }

  const support::FixtureRow& source() const { return row_; }

  std::string where(const std::string& routine, const std::string& field) const {
    return file_ + ":" + std::to_string(row_.line) + " " + routine + ", " + field;
  }

 private:
  // A reference, so the fixture row has to outlive this reader; the tests keep their rows for the
  // whole loop.
  const support::FixtureRow& row_;
  std::string file_;
  std::map<std::string, std::size_t> index_;
};

using support::split;

// The pieces join into one string, so each but the last needs its space at the end: without it
// speed and trail would become one column and every later name would be one place off.
const std::vector<std::string> specialColumns = split(
    "script index forms side pose kind windup windupAt R release projectile dx dy from vx vy sprite angle speed "
    "trail originDx originDy originSprite originAngle flash mirror shotMirror hasAura hold extras",
    ' ');
const std::vector<std::string> holdColumns = split("script index pose toward up keeps E removes facing", ' ');

std::vector<support::FixtureRow> readRows(const std::string& file) {
  return support::readFixture(std::string(MOVE_FIXTURES) + "/" + file);
}

/// What one frame made and what it did with sounds.
struct Frame {
  struct Made {
    std::string kind;
    Vec2 at;
    // Owned by the world. It shows the instance as it is when read, while at keeps the place where
    // it was made.
    const engine::Instance* instance;
  };
  std::vector<Made> made;
  std::vector<engine::SoundCommand> sounds;
  double xspeed = 0, yspeed = 0;
  core::CameraMode camera{};
  core::Pose action{};
  Vec2 at;
  Vec2 viewBefore;
  bool hitsFoe = false;  ///< The opponent lost health in this frame, and its hurt sounds.

  std::vector<const Made*> of(std::string_view kind) const {
    std::vector<const Made*> found;
    for (const Made& one : made) {
      if (one.kind == kind) found.push_back(&one);
    }
    return found;
  }
  bool did(engine::SoundCommand::Type type, std::string_view sound) const {
    return std::ranges::any_of(sounds, [&](const auto& c) { return c.type == type && c.sound->name == sound; });
  }
};

// Called right after a run, with the view corner and the foe's health from before it, since
// neither can be read back afterwards.
Frame record(Casting& play, Vec2 viewBefore, double foeHp) {
  const core::Fighter& self = play.self();
  Frame frame{.xspeed = self.xspeed,
              .yspeed = self.yspeed,
              .camera = play.fight().special,
              .action = self.action,
              .at = self.position(),
              .viewBefore = viewBefore,
              .hitsFoe = self.opponent().hp < foeHp};
  for (const engine::World::Creation& creation : play.world().creations()) {
    frame.made.push_back({std::string(creation.instance->kind().name), creation.at, creation.instance});
  }
  frame.sounds.assign(play.world().audio.commands().begin(), play.world().audio.commands().end());
  return frame;
}

/// The caster and its target, both hovering, far enough apart for a blink on either side to stay in the room.
constexpr double centreX = (core::freeSpace.left + core::freeSpace.right) / 2 - core::bodyBox.centre().x;
constexpr double hoverY = 560;

/// Casts the special of the row at an opponent on its `direction`, with the caster's mirror `mirror` beforehand, and
/// records every frame up to the release.
struct Cast {
  Casting play;
  std::vector<Frame> frames;  ///< From the entry frame.
  // The caster's mirror on entry, for the rows where it is kept or given to the projectile.
  int mirror;
  Vec2 standing;  ///< Where the caster stood when the release began.
  double kiBefore = 0;

  /// With `foeAtWall`, the opponent hovers so close to the wall behind it that nothing fits between them.
  Cast(const moves::Routine& routine, int form, int direction, int initialMirror, Vec2 entrySpeed,
       bool withAura = false, bool foeAtWall = false)
      : play(Controller::computer, core::lookOf(routine.character, form)), mirror(initialMirror) {
    // With direction 1 the foe hovers at centreX + 144 and the caster at centreX - 150; at the
    // wall these become + 236 and - 58, and the distance stays 294.
    const double foeX = centreX + (foeAtWall ? 236 : 144) * direction;
    play.arrange({foeX - 294 * direction, hoverY}, {foeX, hoverY});
    core::Fighter& self = play.self();
    // Set after arrange, which halts both fighters and lets them turn to each other. facing is 1
    // whichever side the foe is on, so a routine that must face its opponent has to change it for
    // one on the left.
    self.mirror = initialMirror;
    self.facing = 1;
    self.xspeed = entrySpeed.x;
    self.yspeed = entrySpeed.y;
    if (withAura) core::makeChargeAura(self, moves::sTKRCharge, -1);
    // The state is set without a run, so frame 0 of the record is the routine's entry frame.
    self.state = routine.index;
    // Ends a cast that never releases; the 200 frames on record then give it away.
    constexpr int limit = 200;
    for (int frame = 0; frame < limit && self.state == routine.index; ++frame) {
      // Where this frame's speed will carry the caster. It and kiBefore are overwritten on each
      // pass, so after the loop they belong to the release frame.
      standing = self.position() + Vec2{self.xspeed, self.yspeed};
      kiBefore = self.ki;
      const Vec2 view = play.fight().viewCorner();
      const double foeHp = play.foe().hp;
      play.run();
      frames.push_back(record(play, view, foeHp));
    }
  }

  // Counted from the entry frame 0: a release on picture 6 leaves 31 frames on record and gives
  // 30. With no frames it is -1, and release must not be called.
  int releaseFrame() const { return static_cast<int>(frames.size()) - 1; }
  const Frame& release() const { return frames.back(); }
};

/// The projectile kind of that name, of any of the side's four pairs.
const engine::Kind* projectileKind(const core::Side& side, std::string_view name) {
  for (const core::KindPair& pair : side.projectiles) {
    for (const engine::Kind* kind : {&pair.flyingLeft, &pair.flyingRight}) {
      if (kind->name == name) return kind;
    }
  }
  return nullptr;
}

void expectNear(Vec2 actual, Vec2 expected, const std::string& where) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << where;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << where;
}

/// The expected across speed after each wind-up frame, by the row's drift.
double expectedXspeed(const Row& row, int frame, double before, double entry, int facing) {
  // Without keepsSpeeds the wind-up stops the caster anew in each frame; with it the speed carries
  // over, starting from the entry speed.
  double speed = row.extra("keepsSpeeds") ? (frame == 0 ? entry : before) : 0;
  if (const auto drift = row.extra("drift")) {
    const auto parts = row.parts(*drift, 4);  // set|add : speed : past|from : picture
    // add pushes in every frame from its picture on, set fixes the speed after it. With
    // keepsSpeeds, facing 1, an entry speed of 0.5 and add:0.1:from:2, frames 0 to 9 have 0.5,
    // frame 10 has 0.6 and frame 11 has 0.7. The word past or from is not read, because set or add
    // decides it.
    const double push = support::real(parts[1], row.source()) * facing;
    const double picture = support::real(parts[3], row.source());
    if (parts[0] == "add" && frame >= picture * framesPerPicture) speed += push;
    if (parts[0] == "set" && frame > picture * framesPerPicture) speed = push;
  }
  return speed;
}

// Asks for the voices there are now, not for commands of a recorded frame, so for a Cast the
// answer is that of its last run.
bool isPlaying(Casting& play, std::string_view sound) {
  return std::ranges::any_of(play.world().audio.voices(),
                             [&](const auto& voice) { return voice.sound->name == sound; });
}
bool isPlaying(Cast& cast, std::string_view sound) {
  return isPlaying(cast.play, sound);
}

// Needs a cast that still stands at its release: the checks that a sound has stopped or an aura
// has gone look at the world itself and not at the record.
void checkWindUp(const Row& row, Cast& cast, int direction, Vec2 entrySpeed) {
  const std::string& name = row["script"];
  const auto where = [&](const std::string& field) { return row.where(name, field); };

  if (!row.isFree("R")) {
    EXPECT_EQ(cast.releaseFrame(), row.whole("R") * framesPerPicture) << where("R");
  }
  // Leaves out the release frame, which may show another pose. Adding on the left side keeps an
  // empty record from wrapping below zero.
  for (std::size_t frame = 0; frame + 1 < cast.frames.size(); ++frame) {
    EXPECT_EQ(static_cast<int>(cast.frames[frame].action), row.whole("pose")) << where("pose") << ", frame " << frame;
  }
  const auto markers = cast.frames[0].of(core::objSpecialWall.name);
  ASSERT_EQ(markers.size(), 1) << where("cinematic") << ": its marker";
  expectNear(markers[0]->at, cast.frames[0].at, where("cinematic") + ": its marker");
  if (!row.isFree("windup") && !row.isNone("windup")) {
    const int at = row.whole("windupAt") * framesPerPicture;
    ASSERT_LT(at, cast.frames.size()) << where("windupAt");
    EXPECT_TRUE(cast.frames[at].did(engine::SoundCommand::Type::play, row["windup"])) << where("windup");
    EXPECT_FALSE(isPlaying(cast, row["windup"])) << where("windup") << ": not stopped at the release";
  }
  if (const auto glow = row.extra("glow")) {
    const auto parts = row.parts(*glow, 5);  // picture : sprite : sound : stacks|once : ends|stays
    const std::size_t at = support::whole(parts[0], row.source()) * framesPerPicture;
    ASSERT_LT(at, cast.frames.size()) << where("glow");
    const auto auras = cast.frames[at].of(cast.play.self().side.chargeAura.name);
    ASSERT_EQ(auras.size(), 1) << where("glow");
    EXPECT_EQ(auras[0]->instance->sprite->name, parts[1]) << where("glow sprite");
    EXPECT_TRUE(cast.frames[at].did(engine::SoundCommand::Type::play, parts[2])) << where("glow sound");
    EXPECT_FALSE(isPlaying(cast, parts[2])) << where("glow sound") << ": not stopped at the release";
    // At the release the aura has gone for ends, and exactly one still stands for stays.
    EXPECT_EQ(cast.play.count(cast.play.self().side.chargeAura), parts[4] == "ends" ? 0 : 1) << where("glow end");
  }
  if (const auto flash = row.extra("viewflash")) {
    const std::size_t at = support::whole(*flash, row.source()) * framesPerPicture;
    ASSERT_LT(at, cast.frames.size()) << where("viewflash");
    const auto flashes = cast.frames[at].of(core::objFlash.name);
    ASSERT_EQ(flashes.size(), 1) << where("viewflash");
    // Compared with the corner from before the run, because the view may have moved by the time
    // the run is over.
    expectNear(flashes[0]->at, cast.frames[at].viewBefore, where("viewflash"));
  }

  // No sound starts but those of the row, each on its own picture.
  if (!row.isFree("windup")) {
    const auto glow = row.extra("glow");
    for (int frame = 0; frame < cast.releaseFrame(); ++frame) {
      for (const engine::SoundCommand& command : cast.frames[frame].sounds) {
        if (command.type != engine::SoundCommand::Type::play) continue;
        const std::string sound(command.sound->name);
        const bool windUp = sound == row["windup"] && frame == row.whole("windupAt") * framesPerPicture;
        const bool glows = glow && sound == row.parts(*glow, 5)[2] &&
                           frame == support::whole(row.parts(*glow, 5)[0], row.source()) * framesPerPicture;
        EXPECT_TRUE(windUp || glows) << where("windup") << ": " << sound << " starts at frame " << frame;
      }
    }
    const auto released = split(row["release"], ',');
    for (const engine::SoundCommand& command : cast.release().sounds) {
      if (command.type != engine::SoundCommand::Type::play) continue;
      // A release that hits at once also starts the opponent's hurt sounds, which the row does not
      // list.
      if (cast.release().hitsFoe && command.sound->name.starts_with("soundHit")) continue;
      EXPECT_TRUE(std::ranges::find(released, command.sound->name) != released.end())
          << where("release") << ": " << command.sound->name << " starts too";
    }
  }

  // Speeds through the wind-up, and the drift's direction.
  if (!row.isFree("kind")) {
    // The cast began with facing 1, so that is the drift's direction unless the routine turns to
    // the opponent first.
    const int facing = row.extra("facesOpponent") ? direction : 1;
    if (row.extra("facesOpponent")) {
      EXPECT_EQ(cast.play.self().facing, direction) << where("facesOpponent");
    }
    double before = 0;
    for (std::size_t frame = 0; frame < cast.frames.size(); ++frame) {
      const double expected = expectedXspeed(row, static_cast<int>(frame), before, entrySpeed.x, facing);
      EXPECT_NEAR(cast.frames[frame].xspeed, expected, tolerance) << where("drift") << ", frame " << frame;
      EXPECT_NEAR(cast.frames[frame].yspeed, row.extra("keepsSpeeds") ? entrySpeed.y : 0, tolerance)
          << where("yspeed") << ", frame " << frame;
      // Carries the expected speed and not the played one, so one wrong frame can't bend what
      // later frames are held to.
      before = expected;
    }
  }
}

// Compares the last recorded frame and the caster's present state with the row. Call it on a cast
// with at least one frame and before running the fight further.
void checkRelease(const Row& row, Cast& cast) {
  const std::string& name = row["script"];
  const auto where = [&](const std::string& field) { return row.where(name, field); };
  core::Fighter& self = cast.play.self();
  const core::Fighter& foe = cast.play.foe();
  const Frame& frame = cast.release();

  EXPECT_EQ(self.state, row.whole("hold")) << where("hold");
  EXPECT_EQ(cast.kiBefore - self.ki, core::specialCost) << where("cost");
  const auto shots = frame.of(row["projectile"]);
  ASSERT_EQ(shots.size(), 1) << where("projectile");
  const Frame::Made& shot = *shots[0];
  const core::Side& side = cast.play.self().side;
  const auto bodies = std::ranges::count_if(
      frame.made, [&](const Frame::Made& made) { return projectileKind(side, made.kind) != nullptr; });
  // A row with an open kind is held only to its hold state, its cost and one projectile of the
  // written kind.
  if (row.isFree("kind")) {
    EXPECT_GE(bodies, 1) << where("projectile");
    return;
  }

  // The caster: its sounds, its blink and its turn.
  const auto& sounds = frame.sounds;
  auto next = sounds.begin();
  for (const std::string& sound : split(row["release"], ',')) {
    // Each search starts at the last match, so the sounds must start in the written order; others
    // between them don't matter here.
    next = std::ranges::find_if(next, sounds.end(), [&](const engine::SoundCommand& command) {
      return command.type == engine::SoundCommand::Type::play && command.sound->name == sound;
    });
    ASSERT_NE(next, sounds.end()) << where("release") << ": " << sound;
    EXPECT_EQ(next->playback, engine::Playback::once) << where("release") << ": " << sound;
  }
  Vec2 from = cast.standing;
  if (const auto blink = row.extra("blink")) {
    const auto parts = row.parts(*blink, 3);
    if (parts[0] == "beyond") {  // beyond : gap : the reach at which a wall keeps it on its own side
      // The direction from the caster to the foe, taken from where the caster stood before the
      // blink.
      const int before = cast.play.foe().x < cast.standing.x ? core::left : core::right;
      const double gap = support::real(parts[1], row.source());
      const double probe = support::real(parts[2], row.source()) * before;
      // A body put at the reach beyond the foe decides the side. With the foe on the right at 700
      // and a gap of 60, the caster lands at 760, or at 640 when that body touches a wall.
      const bool walled = core::touchesWall(core::bodyBox.moved({foe.x + probe, cast.standing.y}));
      expectNear(self.position(), {foe.x + (walled ? -gap : gap) * before, cast.standing.y}, where("blink"));
    } else {  // upto : gap : lift, by the caster's mirror
      const double gap = support::real(parts[1], row.source());
      expectNear(self.position(), {foe.x + gap * self.mirror, foe.y - support::real(parts[2], row.source())},
                 where("blink"));
    }
  }
  // Rows with landing measure the projectile and its origin from where the blink ended, the others
  // from where the caster stood before it.
  if (row["from"] == "landing") from = self.position();
  const int turned = row["mirror"] == "keep" ? cast.mirror : row.whole("mirror");
  EXPECT_EQ(self.mirror, turned) << where("mirror");

  // The projectile.
  const auto* projectile = dynamic_cast<const core::SpecialBody*>(shot.instance);
  ASSERT_NE(projectile, nullptr) << where("projectile");
  expectNear(shot.at, from + row.point("dx", "dy"), where("dx, dy"));
  expectNear(projectile->velocity, row.point("vx", "vy"), where("vx, vy"));
  EXPECT_EQ(projectile->sprite->name, row["sprite"]) << where("sprite");
  EXPECT_NEAR(projectile->angle, row.number("angle"), tolerance) << where("angle");
  if (!row.isNone("speed")) {
    EXPECT_EQ(projectile->clock.speed, engine::AnimationClock::perSecond(row.whole("speed"))) << where("speed");
  }
  EXPECT_EQ(projectile->hasAura, row.whole("hasAura") == 1) << where("hasAura");
  EXPECT_EQ(projectile->aura ? std::string(projectile->aura->name) : "-",
            row.isNone("trail") ? "-" : "sTrail" + row["trail"])
      << where("trail");
  // fighter means the mirror on entry, even where the release has turned the caster.
  const int shotMirror = row["shotMirror"] == "fighter" ? cast.mirror : row.whole("shotMirror");
  EXPECT_EQ(projectile->mirror, shotMirror) << where("shotMirror");
  if (const auto depth = row.extra("depth")) {
    EXPECT_EQ(projectile->depth, support::whole(*depth, row.source())) << where("depth");
  }

  // What is made beside it.
  const auto origins = frame.of(self.side.beamOrigin.name);
  if (row.isNone("originDx")) {
    EXPECT_TRUE(origins.empty()) << where("origin");
  } else {
    ASSERT_EQ(origins.size(), 1) << where("origin");
    expectNear(origins[0]->at, from + row.point("originDx", "originDy"), where("originDx, originDy"));
    const std::string& sprite = row["originSprite"];
    EXPECT_EQ(origins[0]->instance->sprite->name, sprite == "own" ? moves::sBeamOrigin.name : sprite)
        << where("originSprite");
    EXPECT_NEAR(origins[0]->instance->angle, row.number("originAngle"), tolerance) << where("originAngle");
  }
  const auto flashes = frame.of(core::objFlash2.name);
  ASSERT_EQ(flashes.size(), row["flash"] == "yes" ? 1 : 0) << where("flash");
  if (!flashes.empty()) expectNear(flashes[0]->at, {0, 0}, where("flash"));
  // Together with the one shot found above, this says that the written projectile is the only one.
  EXPECT_EQ(bodies, 1) << where("projectile") << ": one projectile, no more";

  if (const auto rides = row.extra("rides")) {
    const auto parts = row.parts(*rides, 2);  // behind, by its own mirror : above
    // Runs up to two more frames and stops early if the projectile has left play. A positive first
    // part puts it behind by its own mirror: with 20 and mirror -1 it is 20 to the right of the
    // caster.
    for (int later = 1; later <= 2 && shot.instance->inPlay(); ++later) {
      cast.play.run();
      const Vec2 expected{self.x - support::real(parts[0], row.source()) * shot.instance->mirror,
                          self.y - support::real(parts[1], row.source())};
      expectNear(shot.instance->position(), expected, where("rides") + ", frame " + std::to_string(later));
    }
  }
}

TEST(ComputerSpecials, EveryRowOfTheWrittenTablesAtAnOpponentOnEitherSide) {
  const auto rows = readRows("computer_specials.txt");
  ASSERT_EQ(rows.size(), 184);
  for (const support::FixtureRow& fixtureRow : rows) {
    const Row row(fixtureRow, specialColumns, "computer_specials.txt");
    const std::string& name = row["script"];
    const moves::MoveState* state = moves::findMoveState(row.whole("index"));
    ASSERT_NE(state, nullptr) << row.where(name, "index");
    ASSERT_EQ(state->routine.name, name) << row.where(name, "index");
    const int direction = row["side"] == "left" ? core::left : core::right;
    // A speed on entry shows whether the wind-up keeps it.
    const Vec2 entrySpeed{0.5, -0.25};
    for (const std::string& form : split(row["forms"], ',')) {
      // Both mirrors, so that a mirror that is kept can be told from one that is set to a fixed
      // value.
      for (const int mirror : {1, -1}) {
        SCOPED_TRACE(testing::Message() << "form " << form << ", mirror " << mirror << " on entry");
        // A blink beyond the opponent shoots from its far side.
        const auto blink = row.extra("blink");
        // The side in the row is the one at the release, so such a cast starts with the opponent
        // on the other side.
        const int from = blink && blink->starts_with("beyond") ? -direction : direction;
        Cast cast(state->routine, support::whole(form, fixtureRow), from, mirror, entrySpeed);
        ASSERT_GE(cast.frames.size(), 2) << row.where(name, "R");
        EXPECT_LT(cast.frames.size(), 200) << row.where(name, "R") << ": no release";
        EXPECT_EQ(cast.frames[0].camera, core::CameraMode::side2Cinematic) << row.where(name, "cinematic");
        checkWindUp(row, cast, from, entrySpeed);
        checkRelease(row, cast);
        // An ASSERT in a helper leaves only that helper, so the test has to stop itself.
        if (testing::Test::HasFatalFailure()) return;
      }
    }
  }
}

TEST(ComputerSpecials, ABlinkBeyondTheOpponentStaysOnItsOwnSideOfAWall) {
  int blinks = 0;
  for (const support::FixtureRow& fixtureRow : readRows("computer_specials.txt")) {
    const Row row(fixtureRow, specialColumns, "computer_specials.txt");
    const auto blink = row.extra("blink");
    if (!blink || !blink->starts_with("beyond")) continue;
    ++blinks;
    const moves::Routine& routine = support::moveState(row.whole("index"), fixtureRow.where()).routine;
    const int direction = row["side"] == "left" ? core::left : core::right;
    // The direction is not reversed here, unlike in the test of all rows: the wall keeps the
    // caster on its own side, so the shot goes the way it started.
    Cast cast(routine, support::whole(split(row["forms"], ',')[0], fixtureRow), direction, 1, {}, false, true);
    ASSERT_FALSE(cast.frames.empty()) << row.where(row["script"], "R");
    checkRelease(row, cast);
    EXPECT_EQ(cast.play.foe().x < cast.play.self().x, direction == core::left) << row.where(row["script"], "blink");
  }
  EXPECT_GT(blinks, 0);
}

TEST(ComputerSpecials, AMarkerThatIsThereAlreadyIsTheOnlyOneAndTheCinematicOpensAllTheSame) {
  for (const support::FixtureRow& fixtureRow : readRows("computer_specials.txt")) {
    const Row row(fixtureRow, specialColumns, "computer_specials.txt");
    if (row["side"] != "right") continue;
    const moves::Routine& routine = support::moveState(row.whole("index"), fixtureRow.where()).routine;
    Casting play(Controller::computer,
                 core::lookOf(routine.character, support::whole(split(row["forms"], ',')[0], fixtureRow)));
    // Made before the routine is entered, which then must neither add a second marker nor skip the
    // cinematic.
    play.world().create<engine::Instance>(core::objSpecialWall);
    play.enter(routine.index);
    EXPECT_EQ(play.count(core::objSpecialWall), 1) << row.where(row["script"], "cinematic");
    EXPECT_EQ(play.fight().special, core::CameraMode::side2Cinematic) << row.where(row["script"], "cinematic");
  }
}

TEST(ComputerSpecials, AWindUpAuraStacksOnOneThatIsThereOrNot) {
  for (const support::FixtureRow& fixtureRow : readRows("computer_specials.txt")) {
    const Row row(fixtureRow, specialColumns, "computer_specials.txt");
    const auto glow = row.extra("glow");
    if (!glow || row["side"] != "right") continue;
    const auto parts = row.parts(*glow, 5);
    const moves::Routine& routine = support::moveState(row.whole("index"), fixtureRow.where()).routine;
    // The first flag puts one charge aura there beforehand. A row with stacks must still make its
    // own in the glow frame; one with once must make none.
    Cast cast(routine, support::whole(split(row["forms"], ',')[0], fixtureRow), core::right, -1, {}, true);
    const std::size_t at = support::whole(parts[0], fixtureRow) * framesPerPicture;
    ASSERT_LT(at, cast.frames.size());
    EXPECT_EQ(cast.frames[at].of(cast.play.self().side.chargeAura.name).size(), parts[3] == "stacks" ? 1 : 0)
        << row.where(row["script"], "glow stacks");
  }
}

TEST(ComputerSpecials, EveryOwnHoldCarriesAndEndsAsWritten) {
  const auto specials = readRows("computer_specials.txt");
  const auto holds = readRows("computer_own_holds.txt");
  ASSERT_EQ(holds.size(), 9);
  for (const support::FixtureRow& fixtureRow : holds) {
    const Row hold(fixtureRow, holdColumns, "computer_own_holds.txt");
    const std::string& name = hold["script"];
    const auto where = [&](const std::string& field) { return hold.where(name, field); };
    const moves::MoveState* state = moves::findMoveState(hold.whole("index"));
    ASSERT_NE(state, nullptr) << where("index");
    ASSERT_EQ(state->routine.name, name) << where("index");

    int entered = 0;
    for (const support::FixtureRow& specialRow : specials) {
      const Row special(specialRow, specialColumns, "computer_specials.txt");
      // Plays the hold after every special that leads to it, with the first form of each row.
      if (special.whole("hold") != hold.whole("index")) continue;
      ++entered;
      const int direction = special["side"] == "left" ? core::left : core::right;
      SCOPED_TRACE(testing::Message() << special["script"] << " at an opponent on the " << special["side"]);
      const moves::Routine& routine = support::moveState(special.whole("index"), specialRow.where()).routine;
      Casting play(Controller::computer,
                   core::lookOf(routine.character, support::whole(split(special["forms"], ',')[0], specialRow)));
      // On the floor by one wall, the opponent hovering beyond the middle, then kept out of the way.
      constexpr double wallX = core::freeSpace.left - core::bodyBox.left + 16;
      // wallX is 16 px off the left wall, where the caster stands with direction 1; with direction
      // -1 the product mirrors that place about centreX to the right.
      play.arrange({centreX + (wallX - centreX) * direction, Casting::floorY}, {centreX + 200 * direction, hoverY});
      core::Fighter& self = play.self();
      play.enter(routine.index);
      ASSERT_GE(play.runOutState(), 0);
      ASSERT_EQ(self.state, hold.whole("index")) << where("index");
      // A nudge across shows whether the hold holds the across speed or leaves it be.
      self.xspeed += 0.5 * direction;
      // Taken after the nudge, which therefore counts as part of the speed that a hold may keep or
      // change.
      const Vec2 atRelease{self.xspeed, self.yspeed};
      const int towardFoe = play.foe().x < self.x ? core::left : core::right;

      int frames = 0;
      int keptFrames = 0;
      // Drops a leading word up to the colon. Without a colon find gives npos, npos + 1 is 0 and
      // the whole field is split.
      const auto kept = split(hold["keeps"].substr(hold["keeps"].find(':') + 1), ',');
      while (self.state == hold.whole("index") && frames < 200) {
        play.run();
        ++frames;
        if (frames == 1) {
          EXPECT_EQ(self.facing, hold["facing"] == "away" ? -towardFoe : towardFoe) << where("facing");
          const core::Fighter& foe = play.foe();
          // Takes whichever of the two heights is farther: a caster at 700 is 140 from the hover
          // height and 4 from the floor, so the foe goes up to 560.
          const double far = std::abs(self.y - hoverY) > std::abs(self.y - Casting::floorY) ? hoverY : Casting::floorY;
          play.foe().place({foe.x, far});
        }
        // The run that leaves the hold is counted, but what it shows is no longer held to the
        // hold's row.
        if (self.state != hold.whole("index")) break;
        EXPECT_EQ(static_cast<int>(self.action), hold.whole("pose")) << where("pose");
        EXPECT_TRUE(play.fight().isLive()) << where("cinematic") << ": not ended";
        EXPECT_EQ(play.count(core::objSpecialWall), 0) << where("cinematic") << ": its marker stays";
        if (hold.isNone("keeps")) continue;
        for (const std::string& kind : kept) {
          const engine::Kind* each = projectileKind(self.side, kind);
          ASSERT_NE(each, nullptr) << where("keeps") << ": " << kind;
          play.world().forEach(*each, [&](const engine::Instance& slash) {
            // Counts what was compared, since forEach over no projectile would check nothing and
            // still pass.
            ++keptFrames;
            expectNear(slash.position(), self.position(), where("keeps"));
            EXPECT_EQ(slash.mirror, self.mirror) << where("keeps");
          });
        }
      }
      // A hold of 4 pictures is seen to end in run 4 * 5 + 1 = 21, because the run that changes
      // the state is counted too.
      const int hasEnded = hold.whole("E") * framesPerPicture + 1;
      EXPECT_EQ(frames, hasEnded) << where("E");
      EXPECT_EQ(self.state, self.grounded ? self.states.normal : self.states.fly) << where("E");
      const std::string& toward = hold["toward"];
      // xspeed0 means a full stop and - the untouched speed. A number is added in each run toward
      // the foe: 0.1 over 21 runs adds 2.1 on that side.
      const double across = toward == "xspeed0" ? 0
                            : toward == "-"     ? atRelease.x
                                                : atRelease.x + support::real(toward, fixtureRow) * frames * towardFoe;
      EXPECT_NEAR(self.xspeed, across, tolerance) << where("toward");
      const double up = hold.isNone("up") ? atRelease.y : atRelease.y - hold.number("up") * frames;
      EXPECT_NEAR(self.yspeed, up, tolerance) << where("up");
      if (!hold.isNone("keeps")) {
        EXPECT_GT(keptFrames, 0) << where("keeps") << ": nothing to keep";
      }
      if (!hold.isNone("removes")) {
        for (const std::string& kind : split(hold["removes"], ',')) {
          const engine::Kind* each = projectileKind(self.side, kind);
          ASSERT_NE(each, nullptr) << where("removes") << ": " << kind;
          EXPECT_EQ(play.count(*each), 0) << where("removes") << ": " << kind;
        }
      }
    }
    EXPECT_TRUE(entered > 0 && entered % 2 == 0) << where("index") << ": no special enters it";
  }
}

}  // namespace
