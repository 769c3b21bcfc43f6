/*
 * Builds a JSON object by hand, piece by piece, straight into the stream. The helpers write
 * fragments that begin with their own comma, except writePlace, which opens an object that its
 * caller must close. Outside a fight the same keys are written with null for the camera and both
 * fighters, so every line has the same top-level keys.
 */
#include "driver/trace.h"

#include <cmath>
#include <iomanip>
#include <ostream>
#include <utility>

#include "core/director.h"
#include "core/fighter.h"

namespace driver {
namespace {

/// Drops the noise of summed reals, and the sign of zero.
double tidy(double value) {
  // Rounds to six decimals. A value such as -1e-9 rounds to -0.0, and adding 0.0 turns that into
  // plain 0, so equal states give equal text.
  return std::round(value * 1e6) / 1e6 + 0.0;
}

// Leaves the object open for more keys. The place is a parameter because a creation comes with a
// place of its own, while a fighter passes its current position.
void writePlace(std::ostream& out, const engine::Instance& instance, engine::Vec2 at) {
  out << R"({"kind":")" << instance.kind().name << R"(","x":)" << tidy(at.x) << R"(,"y":)" << tidy(at.y);
}

void writeSprite(std::ostream& out, const engine::Instance& instance) {
  out << R"(,"sprite":)";
  if (instance.sprite) {
    out << std::quoted(instance.sprite->name);
  } else {
    out << "null";
  }
}

void writeFighter(std::ostream& out, const core::Fighter& fighter) {
  writePlace(out, fighter, fighter.position());
  out << R"(,"xspeed":)" << tidy(fighter.xspeed) << R"(,"yspeed":)" << tidy(fighter.yspeed);
  out << R"(,"hp":)" << tidy(fighter.hp) << R"(,"ki":)" << tidy(fighter.ki) << R"(,"form":)" << fighter.form;
  out << R"(,"state":)" << fighter.state << R"(,"action":)" << static_cast<int>(fighter.action);
  out << R"(,"combo":)" << fighter.combo;
  writeSprite(out, fighter);
  out << R"(,"picture":)" << tidy(fighter.clock.position()) << R"(,"mirror":)" << fighter.mirror << '}';
}

/// View 0 as it is drawn, shake included, or null while the whole room is seen.
void writeView(std::ostream& out, const engine::Room& room) {
  out << R"(,"view":)";
  const engine::View& view = room.views[0];
  if (!room.viewsEnabled || !view.visible) {
    out << "null";
    return;
  }
  const engine::Vec2 corner = view.position + view.shake;
  out << R"({"x":)" << tidy(corner.x) << R"(,"y":)" << tidy(corner.y) << R"(,"w":)" << tidy(view.size.x) << R"(,"h":)"
      << tidy(view.size.y) << '}';
}

}  // namespace

void writeTrace(std::ostream& out, long long frame, const engine::World& world) {
  // Thirteen significant digits hold seven before the point and the six that tidy keeps, as in
  // 1234567.123456. The stream's default of six would cut 1234.5678 to 1234.57. The setting stays
  // on the stream afterwards.
  out << std::setprecision(13);
  out << R"({"frame":)" << frame << R"(,"room":)" << std::quoted(world.definition(world.room().id).name);
  if (const core::Director* director = core::Director::of(world)) {
    out << R"(,"camera":)" << static_cast<int>(director->fight.special);
    writeView(out, world.room());
    out << R"(,"p1":)";
    writeFighter(out, *director->fight.player1);
    out << R"(,"p2":)";
    writeFighter(out, *director->fight.player2);
  } else {
    out << R"(,"camera":null)";
    writeView(out, world.room());
    out << R"(,"p1":null,"p2":null)";
  }

  const char* separator = "";
  out << R"(,"made":[)";
  for (const auto& [instance, at] : world.creations()) {
    // exchange returns the old separator and leaves a comma behind, so the first entry gets
    // nothing in front and each later one a comma.
    out << std::exchange(separator, ",");
    writePlace(out, *instance, at);
    writeSprite(out, *instance);
    out << '}';
  }

  separator = "";
  out << R"(],"sounds":[)";
  for (const engine::SoundCommand& command : world.audio.commands()) {
    // Skipped before the separator is used, so commands of other types leave no stray comma.
    if (command.type != engine::SoundCommand::Type::play) continue;
    out << std::exchange(separator, ",") << R"({"name":)" << std::quoted(command.sound->name) << R"(,"playback":)"
        << (command.playback == engine::Playback::looped ? R"("looped")" : R"("once")") << R"(,"priority":)"
        << command.priority << '}';
  }
  out << "]}\n";
}

}  // namespace driver
