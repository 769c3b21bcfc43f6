/*
 * Paints the rush and cut effects that go with a fighter. The rushes first move and turn the
 * canvas with `aim`, then build a bow wave, a slipstream and a body in a frame where flight is to
 * the right. The lamp is painted about the origin without that step, and the sabre strokes share
 * `cut`, which takes an arc and its age. `aim` restores nothing, so whatever a painter adds after
 * it lies in the turned frame.
 */
#include "art/effects/catalogue.h"
#include "art/effects/shapes.h"
#include "moves/sprites.h"

// What goes along with a fighter in a rush or a sabre cut. The figure has to show through, so these are open shapes.

namespace art::effects {
namespace {

/// Turns the canvas so that what is painted flying right from the origin flies from `at` toward `turn`.
void aim(cairo_t* cr, Vec2 at, double turn) {
  // The move has to come before the turn, or `at` would itself be turned. With `at` {-46, -34} and
  // a turn of 0.6, which points left and up, the point {10, 0} lands near {-54, -40}. A half turn
  // also swaps up and down.
  cairo_translate(cr, at.x, at.y);
  cairo_rotate(cr, 2 * pi * turn);
}

/// Air that streams back from the origin, within `spread` to either side.
void slipstream(cairo_t* cr, double spread, double length, const Palette& palette, double time) {
  for (int i = 0; i < 6; ++i) {
    // The steps of 0.41 put the six streaks at different ages, so they do not all jump back to the
    // front in the same picture.
    const double age = cycle(time + i * 0.41);
    // Streaks alternate sides and lie from half of `spread` out to all of it, which leaves the
    // middle open for the figure.
    const double y = spread * (i % 2 * 2 - 1) * mix(0.5, 1, i / 5.0);
    const Vec2 front{-std::abs(y) * 0.5 - length * 0.4 * age, y};
    // A streak is thin when it starts and thinner when it ends, about 1.4 and 0.5 wide, which
    // hides the jump. Its tail gets no further than half of `spread` plus 0.85 of `length`: 24 +
    // 110.5 for the lance.
    shard(cr, front - Vec2{length * 0.45, 0}, front, 3 * swell(mix(0.15, 0.95, age)));
  }
  fillLit(cr, palette);
}

/// The air that piles up ahead of the origin.
void bowWave(cairo_t* cr, Vec2 radii, double width, const Palette& palette, double time) {
  fillHot(cr, palette, [&](double share) {
    // Hotter bands are shorter as well as thinner: 0.24 of a turn to either side for the rim,
    // about 0.2 for the white. The rim stays close to half an ellipse, so the wave is open behind.
    const double reach = 0.17 + 0.07 * share + 0.012 * wave(time);
    // The centre lies one radius back, which puts the foremost point of the arc on the origin.
    crescent(cr, {.radii = radii, .from = -reach, .to = reach, .centre = {-radii.x, 0}}, width * share);
  });
}

// The three punches differ only in radius, from 16 to 24, and in palette. The wave and the wind
// are painted before the second move, so they stay at the aimed point while the ball sits 0.9 of
// its radius behind it.
void lanternPunch(cairo_t* cr, double radius, const Palette& palette, Moment now) {
  aim(cr, {-46, -34}, 0.6);
  bowWave(cr, {62, 44}, radius * 0.55, palette, now.time);
  slipstream(cr, 42, 90, palette, now.time);
  cairo_translate(cr, -radius * 0.9, 0);
  glow(cr, {}, radius * 2.1, palette.body);
  comet(cr, radius * 0.75, radius * 2.6, palette, now.time);
  glint(cr, {}, radius * (1.7 + 0.25 * wave(now.time)), now.time / 4);
  fill(cr, white);
}

void paintKeeperPunch(cairo_t* cr, Moment now) {
  lanternPunch(cr, 21, amber, now);
}

void paintYoungPunch(cairo_t* cr, Moment now) {
  lanternPunch(cr, 16, {fire.deep, mix(fire.body, amber.body, 0.5), amber.bright}, now);
}

void paintArmouredPunch(cairo_t* cr, Moment now) {
  lanternPunch(cr, 24, {amber.body, rgb(0xffe55c), rgb(0xfffbd6)}, now);
}

void paintLance(cairo_t* cr, Moment now) {
  constexpr Palette plume{scarlet.deep, scarlet.body, steel.bright};
  aim(cr, {-62, 0}, 0.5);
  slipstream(cr, 48, 130, steel, now.time);
  // The spike and all six feathers go into one path per band. Each tone therefore covers the whole
  // plume before the next, and no feather's rim cuts across its neighbour's core.
  fillHot(cr, plume, [&](double share) {
    shard(cr, {-60, 0}, {mix(-8, 10, share), 0}, 15 * share);
    for (const double side : {-1.0, 1.0}) {
      for (int i = 0; i < 3; ++i) {
        const Vec2 quill{-4 - i * 17.0, side * i * 6};
        // The core keeps 0.76 of a feather's length but only 0.4 of its width, so light runs far
        // out along the quill. The beat is a third of a cycle later from one feather to the next.
        const Vec2 tip = quill + Vec2{-62, side * (42 - i * 6 + 3 * wave(now.time + i / 3.0))} * mix(share, 1, 0.6);
        shard(cr, tip, quill, (11 - i * 2) * share);
      }
    }
  });
}

void paintClaw(cairo_t* cr, Moment now) {
  constexpr Palette rust{rgb(0x4a1c1c), rgb(0xe8612c), rgb(0xffcf9e)};
  aim(cr, {-56, 4}, 0.5);
  slipstream(cr, 46, 120, rust, now.time);
  for (int i = -1; i <= 1; ++i) {
    // The middle claw leads the outer two by 9, and each thrusts a third of a cycle apart from the
    // next.
    const double thrust = 4 * wave(now.time + i / 3.0) - std::abs(i) * 9;
    const Arc cut{.radii = {74, 30}, .from = -0.27, .to = 0.02, .centre = {thrust - 72, 14 + i * 24.0}};
    // Filled claw by claw, so that each keeps its own dark rim.
    fillHot(cr, rust, [&](double share) { crescent(cr, cut, 13 * share, 0.7); });
  }
}

void paintSunFist(cairo_t* cr, Moment now) {
  // A turn of 0 leaves the frame upright. The fist is far out to the right, so its wind streams
  // back across the figure.
  aim(cr, {110, 0}, 0);
  bowWave(cr, {96, 52}, 11, fire, now.time);
  slipstream(cr, 52, 140, fire, now.time);
  cairo_translate(cr, -30, -4);
  glow(cr, {}, 46, fire.body);
  comet(cr, 24, 70, fire, now.time);
  for (int finger = 0; finger < 4; ++finger) {
    // Fingers are 7 high and 7.5 apart, and the second is the longest at 20. Each is filled by
    // itself, or their outlines would not lie between them.
    rectangle(cr, {0, finger * 7.5 - 15, 20.0 - std::abs(finger - 1) * 1.5, finger * 7.5 - 8}, 3.5);
    fillOutlined(cr, white, 1, fire.body);
  }
  // Goes on last because it laps over the near ends of the fingers, from 0 to 3.
  rectangle(cr, {-6, -16, 3, 4}, 4);
  fillOutlined(cr, white, 1, fire.body);
}

void paintCoil(cairo_t* cr, Moment now) {
  aim(cr, {-80, 10}, 0.5);
  for (int i = 0; i < 3; ++i) {
    // At time 1 each loop has reached the place where the next one started, so the coil runs on
    // without a break.
    const double back = (i + now.time) / 3;
    // The root opens the loops quickly at first: a quarter of the way back, the radius is already
    // halfway, at 32.
    const double radius = mix(20, 44, std::sqrt(back));
    const Arc loop{
        .radii = {radius * 0.36, radius}, .from = -0.36, .to = 0.34, .centre = {-36 - 84 * back, 0}, .tilt = 0.08};
    // The width falls to nothing at the far end, so the last loop is gone before it would have to
    // jump to the front.
    fillHot(cr, storm, [&](double share) { crescent(cr, loop, 7 * share * swell(mix(0.25, 1, back)), 0.65); });
  }
  bowWave(cr, {52, 30}, 11, storm, now.time);
  glow(cr, {-18, 0}, 26, storm.body);
  glint(cr, {-18, 0}, 21 + 3 * wave(now.time), now.time / 4);
  fillLit(cr, storm);
}

void paintLamp(cairo_t* cr, Moment now) {
  constexpr Palette lamp{rgb(0x1596b0), rgb(0x6fe8f2), rgb(0xe4fff6)};
  constexpr int rays = 12;
  for (int i = 0; i < rays; ++i) {
    // One cycle moves the rays on by two places. Long and short ones alternate, so a step of one
    // would swap them when the loop starts again.
    const double turn = (i + 2 * now.time) / rays;
    const double reach = i % 2 == 0 ? 92 : 70;
    polygon(cr, {{}, polar(turn - 0.018, reach), polar(turn + 0.018, reach)});
  }
  // A single gradient fills all the rays. It fades to nothing at 92, where the long ones end.
  setRadial(cr, {}, 92, {{0.1, white}, {0.55, lamp.bright.withAlpha(0.6)}, {1, lamp.body.withAlpha(0)}});
  cairo_fill(cr);
  shockwave(cr, {86, 86}, 7, lamp.body.withAlpha(0.8), now.time);
  glow(cr, {}, 40, lamp.body);
  fillHot(cr, lamp, [&](double share) { circle(cr, {}, 19 * mix(share, 1, 0.5)); });
  glint(cr, {}, 58 + 6 * wave(2 * now.time + 0.1));
  fill(cr, white);
}

/// A sabre's arc: whole at once, then drawn in toward its leading end while petals scatter.
void cut(cairo_t* cr, Arc arc, double width, double time) {
  constexpr Palette blade{ink, blossom.body, blossom.bright};
  const Arc whole = arc;
  // The tail follows slowly, then faster, while the head soon covers the last stretch. The blade
  // spans 0 to 0.85 of the arc at time 0, about 0.15 to 0.98 at 0.5, and shrinks toward 0.6 to 1.
  arc.from = mix(whole.from, whole.to, 0.6 * time * time);
  arc.to = mix(whole.from, whole.to, mix(0.85, 1, easeOut(time)));
  Arc wake = arc;
  // Pulls the faint wake in by 0.7 of the blade's width, measured along x. It is painted first, so
  // the blade covers the overlap.
  wake.radii = arc.radii * (1 - 0.7 * width / arc.radii.x);
  crescent(cr, wake, width * 1.3 * (1 - time), 0.6);
  fill(cr, blossom.body.withAlpha(0.35));
  fillHot(cr, blade, [&](double share) { crescent(cr, arc, width * mix(share, 1, 0.25) * (1 - time), 0.65); });
  for (int i = 0; i < 6; ++i) {
    // Petals are placed on the whole arc and not on the shortened one, so they stay where the
    // blade has passed. They drift outward from 6 to 20.
    const Vec2 at = whole.at(mix(0.2, 0.9, i / 5.0)) + polar(noise(i, 1), 6 + 14 * time);
    ellipse(cr, at, 4.5 * swell(mix(0.1, 1, time)), 2, 6 * noise(i, 2) + 3 * time);
  }
  fillLit(cr, blossom);
}

void paintLevelCut(cairo_t* cr, Moment now) {
  // `from` is larger than `to`, so the stroke runs anticlockwise: from upper right round the left
  // side to below.
  cut(cr, {.radii = {104, 42}, .from = 0.83, .to = 0.2, .centre = {-18, 2}, .tilt = -0.02}, 28, now.time);
}

void paintRisingCut(cairo_t* cr, Moment now) {
  // This one runs clockwise, from the bottom round the left side to just past the top.
  cut(cr, {.radii = {78, 86}, .from = 0.26, .to = 0.8, .centre = {-10, -26}}, 26, now.time);
}

void paintFlurry(cairo_t* cr, Moment now) {
  constexpr std::array tilts{0.07, -0.09, 0.01, 0.12, -0.05, 0.05, -0.12, -0.01};
  // A stroke begins with each picture and is shown for three, at times 0, 0.36 and 0.72. The
  // oldest is painted first, so the newest lies on top. The first two pictures have fewer, as
  // strokes before number 0 are skipped.
  for (int age = 2; age >= 0; --age) {
    const int stroke = now.picture - age;
    if (stroke < 0) continue;
    // The sign flips from stroke to stroke: even ones run from 0.2 to 0.77, odd ones back from 0.8
    // to 0.23.
    const double way = stroke % 2 * 2 - 1;
    cut(cr,
        {.radii = {76, 28},
         .from = 0.5 + way * 0.3,
         .to = 0.5 - way * 0.27,
         .centre = {-14, 5},
         .tilt = tilts[stroke % tilts.size()]},
        17, age * 0.36);
  }
}

constexpr Box punchBounds{-92, -86, 62, 64};

constexpr std::array effects{
    Effect{&moves::PemricSpecial4Hold, punchBounds, paintKeeperPunch},
    Effect{&moves::PemricteenSpecial4Hold, punchBounds, paintYoungPunch},
    Effect{&moves::PemricteenTKRSpecial4Hold, punchBounds, paintArmouredPunch},
    Effect{&moves::HestrelSpecial4Hold, {-76, -54, 76, 54}, paintLance},
    Effect{&moves::QuorinSpecial4Hold, {-68, -50, 72, 56}, paintClaw},
    Effect{&moves::TavloTKMSpecial4Hold, {-38, -58, 130, 58}, paintSunFist},
    Effect{&moves::sIroncoil, {-90, -44, 66, 64}, paintCoil},
    Effect{&moves::sLumora, around(94), paintLamp},
    Effect{&moves::TescanSpecial1Hold, {-144, -66, 40, 70}, paintLevelCut},
    Effect{&moves::TescanSpecial3Hold, {-112, -132, 24, 72}, paintRisingCut},
    Effect{&moves::TescanSpecial4Hold, {-110, -70, 36, 80}, paintFlurry},
};

}  // namespace

std::span<const Effect> riders() {
  return effects;
}

}  // namespace art::effects
