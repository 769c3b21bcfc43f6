#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "core/special_bodies.h"
#include "support/fixture.h"
#include "support/play.h"

// The projectile pairs of the specials against the written tables: each kind is made for a caster of each controller
// held in the hold of its pair, and its name, motion, trail, trail limit, tie to the hold and life are compared with
// the fixture.

namespace core {
namespace {

constexpr engine::Sprite ball{"ball", 4, {-20, -20, 20, 20}};

struct Line {
  const support::FixtureRow& row;
  Controller controller;
  int pair, direction;
  StateIndex hold;

  std::string where(const std::string& field) const {
    std::ostringstream text;
    const char* names[] = {"side 1", "side 2", "the computer"};
    text << "line " << row.line << " " << row[3] << " for " << names[static_cast<int>(controller)] << ": " << field;
    return text.str();
  }
};

class SpecialPairRows : public testing::Test, public support::Play {
 protected:
  /// A still fight with the caster held in `hold`, and the projectile made at `at`.
  SpecialBody& cast(const Line& line, engine::Vec2 at, StateIndex hold, bool hasAura = true) {
    begin(Character::Plom, Character::Ulrem,
          line.controller == Controller::side1 ? Controller::side2 : line.controller);
    Fighter& caster = line.controller == Controller::side1 ? p1() : p2();
    if (line.controller == Controller::computer) caster.timers.stop(idleDecisionTimer);
    // Well away from the caster's opponent, who hangs still in its air guard.
    caster.opponent().place({line.controller == Controller::side1 ? 1400.0 : 100.0, 300});
    caster.opponent().state = caster.opponent().states.airBlock;
    caster.state = hold;
    SpecialBody& body = makeProjectile(caster, line.pair, line.direction, at, ball);
    body.hasAura = hasAura;
    // Every creator of a trail gives it its picture.
    if (hasAura && line.pair < 4) body.aura = &ball;
    return body;
  }

  /// The trail pieces of that kind that the last frame made.
  std::vector<const engine::World::Creation*> newPieces(const std::string& kind) {
    std::vector<const engine::World::Creation*> found;
    for (const engine::World::Creation& made : world().creations()) {
      if (made.instance->kind().name == kind) found.push_back(&made);
    }
    return found;
  }
};

TEST_F(SpecialPairRows, EveryProjectileKindIsWhatItsRowSays) {
  const auto rows = support::readFixture(CORE_FIXTURES "/special_pairs.txt");
  ASSERT_EQ(rows.size(), 16u) << "four pairs of two kinds a side";
  for (const support::FixtureRow& row : rows) {
    std::vector<Line> lines;
    const int pair = row.whole(1);
    const int direction = row[2] == "right" ? right : left;
    // Side 2 writes its hold and the computer's apart by a slash.
    const std::vector<std::string> holds = support::split(row[8], '/');
    ASSERT_EQ(holds.size(), row[0] == "side1" ? 1u : 2u) << row.where() << ": holds";
    if (row[0] == "side1") {
      lines.push_back({row, Controller::side1, pair, direction, support::whole(holds[0], row)});
    } else {
      lines.push_back({row, Controller::side2, pair, direction, support::whole(holds[0], row)});
      lines.push_back({row, Controller::computer, pair, direction, support::whole(holds[1], row)});
    }
    for (const Line& line : lines) {
      const bool trails = row[7] != "none";
      // A rider goes with its caster; the burst plays once: the life is a rider's.
      const engine::Vec2 from{750, 300};
      SpecialBody& body = cast(line, from, line.hold, trails);
      EXPECT_EQ(body.kind().name, row[3]) << line.where("kind");
      const engine::Kind& kind = body.kind();

      // Motion, and the trail pieces: one in the first step where the body is, then one every so many frames.
      std::string pieceKind;
      double pieceAngle = 0;
      int interval = 0;
      if (trails) {
        const std::vector<std::string> trail = support::split(row[7], ':');
        ASSERT_EQ(trail.size(), 3u) << line.where("trail");
        pieceKind = trail[0];
        pieceAngle = support::real(trail[1], row);
        interval = support::whole(trail[2], row);
      }
      std::vector<int> pieceFrames;
      run();
      if (trails) {
        EXPECT_NEAR(body.x - from.x, row.real(4), 1e-9) << line.where("speed across");
        EXPECT_NEAR(body.y - from.y, row.real(5), 1e-9) << line.where("speed down");
      }
      for (int frame = 1; frame <= 2 * interval + 1; ++frame) {
        if (frame > 1) run();
        for (const engine::World::Creation* piece : newPieces(pieceKind)) {
          pieceFrames.push_back(frame);
          EXPECT_EQ(piece->instance->angle, pieceAngle) << line.where("trail angle");
          if (frame == 1) {
            EXPECT_EQ(piece->at, from) << line.where("first trail piece");
          }
        }
      }
      if (trails) {
        EXPECT_EQ(pieceFrames, (std::vector<int>{1, 1 + interval, 1 + 2 * interval})) << line.where("trail rhythm");
      }

      // Its life, held all along.
      const int life = row.whole(9);
      EXPECT_EQ(runUntil([&] { return !world().exists(kind); }, 2 * life) + 2 * interval + 1, life)
          << line.where("life");

      // Tied to the hold of its own pair: in any other hold it is gone in its first step.
      const StateIndex other = line.hold == line.hold - pair + 4 ? line.hold - 1 : line.hold + 1;
      cast(line, from, other);
      // That hold is kept by a thrown body of its own pair.
      Fighter& caster = line.controller == Controller::side1 ? p1() : p2();
      makeProjectile(caster, pair == 4 ? 3 : pair + 1, line.direction, {750, 200}, ball).hasAura = false;
      run();
      ASSERT_EQ(caster.state, other) << line.where("the other hold");
      EXPECT_FALSE(world().exists(kind)) << line.where("hold");

      if (!trails) continue;
      // The trail limit: just inside it a piece is made, just beyond it none.
      const std::string& edge = row[6];
      ASSERT_GT(edge.size(), 2u) << line.where("trail limit");
      const double limit = support::real(edge.substr(2), row);
      const bool across = edge[0] == 'x';
      const double inward = edge[1] == '<' ? -1 : 1;
      for (const double beyond : {-1.0, 1.0}) {
        const double at = limit - inward * beyond;
        cast(line, across ? engine::Vec2{at, 300} : engine::Vec2{750, at}, line.hold);
        run();
        EXPECT_EQ(newPieces(pieceKind).size(), beyond < 0 ? 1u : 0u)
            << line.where(std::string("trail limit, at ") + std::to_string(at));
      }
    }
  }
}

}  // namespace
}  // namespace core
