/*
 * The credits rise in an endless loop, drawn as a black and a yellow copy of the same text
 * slightly apart. Both copies start at the same height and move and wrap by the same rule, so they
 * stay in step without knowing of each other. Side 1's escape or back input, or the back button,
 * leads to the main menu.
 */
#include <array>
#include <string>

#include "frontend/hints.h"
#include "frontend/rooms.h"

namespace frontend {
namespace {

constexpr engine::Kind objCreditsRoom{"objCreditsRoom"};
constexpr engine::Kind objCreditsRoom2{"objCreditsRoom2"};
constexpr engine::Kind objCreditsExit{"objCreditsExit"};

constexpr std::array<std::string_view, 25> credits{
    "Skyfist is a work of fiction.",
    "Its guardians, its islands and its tournament",
    "were made for this game, and any likeness",
    "to other characters or to people is chance.",
    "The Play typeface and the Flite speech voice",
    "belong to their makers and keep their licences.",
    "All other rights reserved.",
    "",
    "",
    "Designed developed and produced by:",
    "",
    "The Skyfist contributors",
    "",
    "Sprites by:",
    "",
    "The Skyfist contributors, painted with Cairo",
    "",
    "Music by:",
    "",
    "The Skyfist contributors",
    "",
    "Sound by:",
    "",
    "The Skyfist contributors, with speech by Flite",
    "",
};

constexpr double lineHeight = 36;
// With 25 lines of 36 this is 900. It follows the array, so the wrap in onStep still fits when
// lines are added.
constexpr double textHeight = lineHeight * credits.size();

/// One copy of the text, rising in an endless loop. Its position is the middle of the text's top edge.
class Scroller : public Widget {
 public:
  Scroller(const core::Context& inContext, const engine::Kind& kind, double centre, engine::Colour colour)
      : Widget(inContext, kind, {centre, layout::menuRoom.y}), colour_(colour) {
    velocity = {0, -1};
  }

  void onStep() override {
    // Above -900 the whole text has passed the top of the room. At 750 its top edge is below the
    // bottom at 720, so the first line rises into view instead of popping up.
    if (y < -textHeight) y = 750;
  }

  void draw(engine::Layer& layer) const override {
    double middle = y + lineHeight / 2;
    for (const std::string_view line : credits) {
      // An empty entry draws nothing, but middle still moves on, which leaves a gap one line high.
      if (!line.empty()) layer.emplace_back(engine::TextDraw{std::string(line), {x, middle}, 26, colour_});
      middle += lineHeight;
    }
  }

 private:
  engine::Colour colour_;
};

class CreditsExit : public Widget {
 public:
  explicit CreditsExit(const core::Context& inContext) : Widget(inContext, objCreditsExit) {}

  void onStep() override {
    if (side1().pressed(input_escape) || side1().pressed(input_back)) world.goTo(core::room::MainMenu);
  }
};

}  // namespace

void enterCredits(const core::Context& context) {
  engine::World& world = context.world;
  world.create<Scroller>(context, objCreditsRoom2, 643, engine::Colour{0, 0, 0});
  world.create<Scroller>(context, objCreditsRoom, 640, engine::Colour{255, 255, 0});
  world.create<CreditsExit>(context);
  world.create<BackButton>(context, [&world] { world.goTo(core::room::MainMenu); });
  placeHints(context, {&escapeHint});
}

}  // namespace frontend
