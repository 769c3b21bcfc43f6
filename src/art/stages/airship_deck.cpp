/*
 * Paints the airship deck stage from back to front, since later paint covers earlier. Sky, hazed
 * clouds and mountains come first, then four airships, the deck, the hull below it, the balloon
 * overhead and the masts at the walls. The convoy's depth comes from haze, which mixes tones
 * towards `air`: the smallest ship has 0.55 and the largest 0.12. Helpers such as gondola,
 * envelope and mast work in local coordinates about an origin that has been moved into place for
 * them, with y growing downwards.
 */
#include "art/stages/painters.h"

namespace art::stages {
namespace {

// The deck of an airship, in convoy high above the clouds.

constexpr Colour air = rgb(0xc4e4e6);
constexpr Colour shadow = rgb(0x4a3444, 0.26);
constexpr Colour cordage = rgb(0x7c6660);
constexpr Tones cloud{rgb(0xfffcf0), rgb(0xe6eeee), rgb(0xb2d2e0)};
constexpr Tones canvas{rgb(0xfff4d8), rgb(0xe8d4b4), rgb(0xb4a4a0)};
constexpr Tones stripe{rgb(0xe89a80), rgb(0xc87468), rgb(0x965c68)};
constexpr Tones planks{rgb(0xe6c494), rgb(0xc69e74), rgb(0x94705c)};
constexpr Tones timber{rgb(0xc4966c), rgb(0x96694f), rgb(0x684a48)};
constexpr Tones brass{rgb(0xfae6a4), rgb(0xd2aa66), rgb(0x9a7a58)};

/// A gas bag of this half-length and girth about the origin, in gores of two colours.
void envelope(cairo_t* cr, Vec2 radii, double haze) {
  bool striped = false;
  // The gores are nested ellipses of equal length, widest first; each later one covers the middle
  // and leaves a strip of the last in view.
  for (const double girth : {1.0, 0.86, 0.62, 0.3}) {
    const Tones cloth = hazed(striped ? stripe : canvas, air, haze);
    ellipse(cr, {}, radii.x, radii.y * girth);
    // The gradient spans the whole bag for each gore, so the bands of light line up across them.
    // Two stops at 0.25 make a hard edge: with a girth of 42 it lies at -42 + 0.25 * 84 = -21.
    setLinear(cr, {0, -radii.y}, {0, radii.y},
              {{0.25, cloth.light}, {0.25, cloth.body}, {0.62, cloth.body}, {1, cloth.shade}});
    cairo_fill(cr);
    striped = !striped;
  }
}

void propeller(cairo_t* cr, Vec2 hub, double radius, const Tones& tones) {
  ellipse(cr, hub, radius * 0.24, radius);
  fill(cr, white.withAlpha(0.3));
  for (const double side : {-1.0, 1.0}) lens(cr, hub, hub + Vec2{0.1, 1} * (radius * side), radius * 0.22);
  circle(cr, hub, radius * 0.12);
  fill(cr, tones.shade);
}

void gondola(cairo_t* cr, double haze) {
  const Tones wood = hazed(timber, air, haze);
  // The ropes' upper ends at y = 30 are hidden by the envelope, which airship paints afterwards.
  // At x = 77 its edge still reaches down to about 31.
  for (const double x : steps(-50, 51, 20)) polyline(cr, {{x * 1.3 - 12, 30}, {x, 62}, {x * 1.3 + 12, 30}});
  line(cr, {56, 62}, {92, 52});
  line(cr, {-56, 68}, {-74, 68});
  stroke(cr, wood.shade, 0.8);
  block(cr, {-56, 51, -24, 64}, wood);
  blob(cr, {{-60, 60}, {-60, 60}, {0, 64}, {68, 58}, {68, 58}, {42, 80}, {-10, 84}, {-52, 78}});
  fillDown(cr, 62, wood.light, 82, wood.shade);
  curve(cr, {{-59, 63}, {0, 67}, {64, 62}});
  stroke(cr, mix(stripe.body, air, haze), 2.4);
  for (const double x : steps(-40, 44, 13)) circle(cr, {x, 73}, 1.9);
  for (const double x : {-49.0, -39.0}) rectangle(cr, {x, 54, x + 6, 59});
  fill(cr, mix(brass.light, air, haze));
  propeller(cr, {-74, 68}, 15, wood);
}

void airship(cairo_t* cr, const Spot& spot) {
  const AtSpot placed(cr, spot);
  gondola(cr, spot.haze);
  for (const double side : {-1.0, 1.0}) {
    polygon(cr, {{-70, side * 26}, {-108, side * 46}, {-128, side * 44}, {-116, side * 6}});
    fill(cr, mix(toneAt(stripe, -side * 0.6), air, spot.haze));
  }
  envelope(cr, {116, 42}, spot.haze);
  for (const double x : {-72.0, -26.0, 26.0, 72.0}) {
    // Approximates the edge of the envelope, so the bands end at its outline: at x = 72 this gives
    // 33.2 against 32.9 for the ellipse. It depends on the radii of 116 and 42 above.
    const double girth = 43 - x * x * 0.0019;
    curve(cr, {{x, -girth}, {x * 1.1, 0}, {x, girth}});
  }
  line(cr, {0, -42}, {0, -58});
  stroke(cr, mix(cordage, air, spot.haze + 0.2), 0.9);
  lens(cr, {0, -56}, {-26, -53}, 5);
  lens(cr, {108, 0}, {132, 0}, 4);
  fill(cr, mix(brass.shade, air, spot.haze));
}

void barrel(cairo_t* cr, const Spot& spot) {
  const AtSpot placed(cr, spot);
  turned(cr, {}, {{11, 0}, {14, 9}, {14.5, 16}, {14, 23}, {11, 32}}, hazed(timber, planks.light, spot.haze));
  for (const double up : {6.0, 23.5}) turned(cr, {0, -up}, {{14.2, 0}, {14.2, 3}}, hazed(canvas, ink, 0.5));
  ellipse(cr, {0, -32}, 11, 2);
  fill(cr, planks.light);
}

void crate(cairo_t* cr, Vec2 foot, double size) {
  const Box box = Box{-size / 2, -size, size / 2, 0}.moved(foot);
  block(cr, box, planks);
  // The inset is a fixed 5, so size must stay above 10 for the panel to keep its corners in order;
  // 26 leaves a panel of 16.
  rectangle(cr, {box.left + 5, box.top + 5, box.right - 5, box.bottom - 5});
  fill(cr, planks.shade);
  line(cr, {box.left + 5, box.top + 5}, {box.right - 5, box.bottom - 5});
  line(cr, {box.left + 5, box.bottom - 5}, {box.right - 5, box.top + 5});
  stroke(cr, planks.body, 3.5);
}

void helm(cairo_t* cr, Vec2 hub) {
  // The post's height is worked out from the hub, so its top meets the hub at whatever height that
  // is placed.
  turned(cr, {hub.x, floorBack + 7}, {{12, 0}, {7, 6}, {5, floorBack + 7 - hub.y}}, timber);
  for (const double degrees : steps(10, 370, 45)) line(cr, hub, hub + engine::rotated({25, 0}, degrees));
  stroke(cr, timber.body, 2.4);
  circle(cr, hub, 17);
  stroke(cr, timber.body, 4.5);
  circle(cr, hub, 17);
  circle(cr, hub, 3);
  stroke(cr, brass.body, 1.6);
}

void deck(cairo_t* cr) {
  constexpr double width = 21;
  rectangle(cr, floorTop);
  fill(cr, planks.shade);
  Scatter scatter(3);
  for (const double x : steps(scene.left - 170, scene.right + 150, width)) {
    const double joint = scatter.between(745, 800);
    // Vec2 serves here as a pair of depths, for one board behind the joint and one in front. Gaps
    // of 0.7 at the joint and 1 along the side let the dark fill painted first show as seams.
    for (const auto& [from, to] : {Vec2{floorBack, joint}, Vec2{joint + 0.7, floorFront}}) {
      polygon(cr, {onFloor(x + 1, from), onFloor(x + width, from), onFloor(x + width, to), onFloor(x + 1, to)});
      fill(cr, toneAt(planks, scatter.within(0.35)));
    }
  }
  floorStar(cr, 130, 8, timber.shade.withAlpha(0.28));
  floorRing(cr, 150);
  stroke(cr, canvas.light.withAlpha(0.6), 1.6);
  lightFloor(cr, 1060, canvas.light.withAlpha(0.12), shadow);
  balustrade(cr, 30, 15, hazed(timber, planks.light, 0.3));
  helm(cr, {middle, 700});
  barrel(cr, {{1112, 743}, 0.85, 0.2});
  crate(cr, {780, 743}, 26);
  barrel(cr, {{806, 744}, 0.7, 0.2});
}

void hull(cairo_t* cr) {
  masonry(cr, floorFace, {170, 12}, timber);
  block(cr, {scene.left - 4, floorFront, scene.right + 4, floorFront + 9}, stripe);
  for (const double x : steps(middle - 600, scene.right, 120)) {
    circle(cr, {x, 843}, 8);
    fillOutlined(cr, cloud.shade, 3, brass.body);
  }
}

void mast(cairo_t* cr, int /*seed*/) {
  wallShadow(cr, 40, shadow);
  constexpr Vec2 top{-30, -400};
  for (const double x : steps(-210, -80, 32)) line(cr, top, {x, -34});
  // Rungs between the outermost shrouds. The -82 is the last x of the loop above, -210 + 4 * 32,
  // and has to follow it. Halfway down, a rung runs from (-120, -217) to (-56, -217).
  for (const double down : steps(0.15, 1, 0.055)) line(cr, mix(top, {-210, -34}, down), mix(top, {-82, -34}, down));
  stroke(cr, cordage, 1.3);
  turned(cr, {-19, 4}, {{25, 0}, {24, 12}, {19, 18}, {17, 520}}, timber);
  for (const double up : {22.0, 150.0, 270.0, 360.0}) turned(cr, {-19, -up}, {{20, 0}, {20, 7}}, brass);
  for (const double up : steps(70, 100, 5)) turned(cr, {-19, -up}, {{19, 0}, {21, 2.5}, {19, 5}}, canvas);
  turned(cr, {-19, -392}, {{18, 0}, {44, 14}, {44, 20}}, timber);
  polyline(cr, {{-4, -212}, {14, -232}, {-4, -232}});
  stroke(cr, brass.shade, 2.2);
  lantern(cr, {14, -232}, brass, brass.light);
  crate(cr, {-120, 6}, 46);
  crate(cr, {-128, -40}, 34);
  barrel(cr, {{-70, 10}, 1.4});
  barrel(cr, {{-176, 8}, 1.3});
}

void ownBalloon(cairo_t* cr) {
  // Ropes go first so that the beam covers their lower ends at 372. The envelope reaches down to
  // 130 + 205 = 335 at its middle and covers the upper ends near there.
  for (const double x : steps(middle - 525, middle + 526, 210)) polyline(cr, {{x - 50, 290}, {x, 372}, {x + 50, 290}});
  stroke(cr, cordage, 1.2);
  block(cr, {380, 368, 1508, 376}, timber);
  {
    const Placed placed(cr, {middle, 130});
    envelope(cr, {900, 205}, 0);
  }
  for (const double x : {590.0, middle}) {
    bunting(cr, {{x, 376}, {x + 354, 376}, 42}, cordage, {stripe.body, canvas.light, rgb(0x68a4b4), brass.body});
  }
}

}  // namespace

void paintAirshipDeck(cairo_t* cr) {
  sky(cr, 670, {{0, rgb(0x3c88b4)}, {0.5, rgb(0x6cbcd0)}, {0.82, rgb(0xb4e2dc)}, {1, rgb(0xfaf0d0)}});
  sun(cr, {1190, 512}, 20, cloud.light);
  wisps(cr, {300, 380, 1500, 590}, 14, white.withAlpha(0.35), 5);
  cumulus(cr, {960, 540, 1400, 672}, hazed(cloud, air, 0.3), 8);
  cumulus(cr, {330, 500, 780, 672}, hazed(cloud, air, 0.3), 9);
  // This bank and the two after it come nearer as their size grows, 18, 28, 42, and their haze
  // falls, 0.45, 0.2, none.
  cloudBank(cr, 676, 18, hazed(cloud, air, 0.45), 7);
  mountains(cr, {706, {rgb(0xb4cee0), rgb(0x9cbcd8), rgb(0x88accc)}, cloud.shade, 4, cloud},
            {{{1010, 626}, 90}, {{940, 646}, 70}});
  cloudBank(cr, 706, 28, hazed(cloud, air, 0.2), 8);
  airship(cr, {{1190, 610}, 0.24, 0.55});
  airship(cr, {{1096, 556}, 0.42, 0.4});
  airship(cr, {{420, 470}, 0.5, 0.35});
  airship(cr, {{880, 562}, 1.05, 0.12});
  cloudBank(cr, 748, 42, cloud, 9);
  birds(cr, {980, 560, 1120, 610}, 6, white);
  mist(cr, 670, 736, cloud.body.withAlpha(0.8));
  deck(cr);
  hull(cr);
  ownBalloon(cr);
  atBothWalls(cr, mast);
}

}  // namespace art::stages
