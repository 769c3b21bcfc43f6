/*
 * Paints rock, snow and water by laying a few flat tones over one another, from the broadest shape
 * to the smallest. Outlines and facets come from `Scatter` series, so equal arguments give the
 * same picture again, and adding or moving a draw changes what follows it in that series.
 * Mountains are built from three slopes that share a summit; crags are clipped outlines filled
 * with slabs. `island` combines crags, boulders and a cover of turf.
 */
#include "art/stages/scenery/land.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace art::stages {
namespace {

// A slope's index counts tenths of the height. `snowDepth` and the fixed steps in `mountain` index
// into it, so they depend on this number.
constexpr int slopeSteps = 10;
using Slope = std::array<Vec2, slopeSteps + 1>;

/// An edge that runs down from the summit, steeply at first.
Slope slopeOf(Vec2 summit, Vec2 foot, double roughness, Scatter& scatter) {
  Slope slope{summit};
  for (int i = 1; i < slopeSteps; ++i) {
    // Straying by 0.3 of a step keeps the points in order: the third lies between 0.27 and 0.33,
    // the fourth no higher than 0.37.
    const double down = (i + scatter.within(0.3)) / slopeSteps;
    // Bends go left and right in turn. They grow from nothing at the summit to full size a third
    // of the way down, which keeps the peak sharp.
    const double sway = roughness * scatter.between(0.2, 1) * (i % 2 == 0 ? 1 : -1) * std::min(1.0, down * 3);
    // The power holds x back at first: halfway down, the edge has gone about 0.44 of the way
    // outward.
    slope[i] = {mix(summit.x, foot.x, std::pow(down, 1.2)) + sway, mix(summit.y, foot.y, down)};
  }
  slope.back() = foot;
  return slope;
}

/// The face between two slopes down to one of their steps, with a ragged hem.
void facePath(cairo_t* cr, const Slope& one, const Slope& other, int depth, double hem) {
  // Runs down one slope, across the hem and up the other. Both slopes must start at the same
  // summit, because closing the path supplies that last stretch.
  polyline(cr, std::span(one).first(depth + 1));
  for (int i = 1; i < 6; ++i) {
    const Vec2 at = mix(one[depth], other[depth], i / 6.0);
    // Points fall below and rise above the straight hem in turn. A hem of 0 leaves it level if
    // both slopes end at one height.
    cairo_line_to(cr, at.x, at.y + hem * (i % 2 == 0 ? 0.6 : -1) * (0.3 + noise(i, static_cast<int>(at.x))));
  }
  for (int i = depth; i > 0; --i) cairo_line_to(cr, other[i].x, other[i].y);
  cairo_close_path(cr);
}

void mountain(cairo_t* cr, const Range& range, const Peak& peak) {
  const Vec2 summit = peak.summit;
  const double half = peak.halfWidth;
  // Seeded by the summit's x, so moving a peak sideways also reshapes it. The three slopes draw
  // from one series and their order matters.
  Scatter scatter(static_cast<int>(summit.x));
  const Slope left = slopeOf(summit, {summit.x - half, range.foot}, half * 0.04, scatter);
  const Slope right = slopeOf(summit, {summit.x + half, range.foot}, half * 0.04, scatter);
  const Slope spine = slopeOf(summit, {summit.x + scatter.within(half * 0.3), range.foot}, half * 0.09, scatter);
  // The colour stays pure for the top 30 percent, then melts into the air. With a summit at 300
  // and a foot at 700, fading starts at 420.
  const auto fade = [&](Colour colour) { fillDown(cr, mix(summit.y, range.foot, 0.3), colour, range.foot, range.air); };
  // Shade covers the whole mountain first; light then covers the part right of the spine.
  facePath(cr, left, right, slopeSteps, 0);
  fade(range.rock.shade);
  facePath(cr, spine, right, slopeSteps, 0);
  fade(range.rock.light);
  // Ribs of body tone break up both faces. The last one starts at step 6 and reaches to step 10,
  // the end of a slope.
  for (const int i : {2, 4, 6}) {
    polygon(cr, {right[i], mix(spine[i + 1], right[i + 1], 0.7), mix(spine[i + 4], right[i + 4], 0.45),
                 mix(spine[i + 2], right[i + 2], 0.8)});
    polygon(cr, {left[i], mix(spine[i + 1], left[i + 1], 0.6), mix(spine[i + 4], left[i + 4], 0.5),
                 mix(spine[i + 2], left[i + 2], 0.68)});
  }
  fade(range.rock.body);
  if (range.snowDepth == 0) return;

  const double hem = (range.foot - summit.y) * 0.1;
  // Snow reuses the rock's slopes, so their edges match. A depth of 3 covers about the top three
  // tenths, with a hem scaled to one tenth of the height.
  facePath(cr, left, spine, range.snowDepth, hem);
  fill(cr, range.snow.shade);
  facePath(cr, spine, right, range.snowDepth, hem);
  fill(cr, range.snow.light);
}

// Needs at least one point.
Box boundsOf(std::span<const Vec2> points) {
  const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
  const auto [top, bottom] = std::ranges::minmax(points, {}, &Vec2::y);
  return {left.x, top.y, right.x, bottom.y};
}

struct Facet {
  std::array<Vec2, 5> corners;  ///< Clockwise, from the top left.
  // Below 0 is toward shade, above 0 toward light. It may pass 1 either way, as `paintFacets` only
  // sorts it into bands.
  double lit;
};

/// Upright slabs that cover the box, darker toward its left.
std::vector<Facet> facetsOf(const Box& box, double width, int seed) {
  Scatter scatter(seed);
  std::vector<Facet> facets;
  // Columns start one width to the left and up to two widths above the box, so that strayed
  // corners don't bare its edges.
  for (const double x : steps(box.left - width, box.right, width)) {
    double y = box.top - scatter.between(0, width * 2);
    while (y < box.bottom) {
      const double height = width * scatter.between(1.2, 3.8);
      const Vec2 corner{x + scatter.within(width * 0.3), y};
      const Vec2 edge{width * scatter.between(0.9, 1.4), width * scatter.between(-0.5, 0.1)};
      // The tip hangs 1.25 heights down while the next slab starts after one, so slabs in a column
      // overlap.
      const Vec2 tip = corner + Vec2{width * scatter.between(0.1, 0.8), height * 1.25};
      facets.push_back({{corner, corner + edge, corner + edge + Vec2{-width * 0.1, height * 0.8}, tip,
                         corner + Vec2{-width * 0.12, height * 0.7}},
                        (x - box.left) / box.width() - 0.5 + scatter.within(0.7)});
      y += height;
    }
  }
  return facets;
}

/// Facets of one tone are filled together, since every fill under a clip is dear.
void paintFacets(cairo_t* cr, const std::vector<Facet>& facets, const Tones& tones) {
  constexpr double band = 0.5;
  // The bands reach 0.25 either side of these values. Facets outside them are not painted here and
  // keep the body tone that `crag` laid beneath. The tones used are -0.9, -0.45 and 0.3.
  for (const double lit : {-1.0, -0.5, 0.5}) {
    for (const Facet& facet : facets) {
      if (std::abs(facet.lit - lit) < band / 2) polygon(cr, facet.corners);
    }
    fill(cr, toneAt(tones, lit * (lit < 0 ? 0.9 : 0.6)));
  }
  for (const auto& [corners, lit] : facets) {
    // A thin wedge along the top edge, widening to the right, catches the light on the brighter
    // slabs.
    if (lit > 0.25) polygon(cr, {corners[0], corners[1], mix(corners[1], corners[2], 0.14)});
  }
  fill(cr, toneAt(tones, 0.8));
}

}  // namespace

// Later peaks cover earlier ones.
void mountains(cairo_t* cr, const Range& range, std::initializer_list<Peak> peaks) {
  for (const Peak& peak : peaks) mountain(cr, range, peak);
}

void hillPath(cairo_t* cr, std::initializer_list<Vec2> skyline, double foot) {
  curve(cr, skyline);
  // Drops from the last point to the foot and returns below the first, so the skyline must not be
  // empty.
  cairo_line_to(cr, std::rbegin(skyline)->x, foot);
  cairo_line_to(cr, skyline.begin()->x, foot);
  cairo_close_path(cr);
}

void hill(cairo_t* cr, std::initializer_list<Vec2> skyline, double foot, const Tones& tones) {
  hillPath(cr, skyline, foot);
  fill(cr, tones.light);
  // The second coat is shifted left and down, which leaves the light one showing along the crest
  // and right edge. It also reaches 2.5 units below `foot`.
  const Placed lowered(cr, {-3, 2.5});
  hillPath(cr, skyline, foot);
  fillDown(cr, boundsOf(skyline).top, tones.body, foot, tones.shade);
}

void crag(cairo_t* cr, std::initializer_list<Vec2> outline, double facet, const Tones& tones, int seed) {
  // The edge that closes the outline, from its last point to its first, is not broken and stays
  // straight.
  const std::vector<Vec2> edge = jagged(outline, facet * 0.9, facet * 0.16, seed);
  const Saved saved(cr);
  polygon(cr, edge);
  setColour(cr, tones.light);
  cairo_fill_preserve(cr);
  // This clip stays put when the drawing is shifted next, and the second clip narrows it further.
  // The facets thus stay off the rim and inside the outline. A facet of 20 shifts by 2.6 left and
  // 1.2 down.
  cairo_clip(cr);
  cairo_translate(cr, -facet * 0.13, facet * 0.06);  // Leaves a rim of light.
  polygon(cr, edge);
  setColour(cr, tones.body);
  cairo_fill_preserve(cr);
  cairo_clip(cr);
  paintFacets(cr, facetsOf(boundsOf(edge), facet, seed), tones);
}

void boulder(cairo_t* cr, Vec2 foot, double size, const Tones& tones, int seed) {
  Scatter scatter(seed);
  // Coordinates are in units of `size`. Each call makes one `inside` draw, and naming the points
  // one by one below fixes the order of draws.
  const auto near = [&](double x, double y) {
    return foot + (Vec2{x, y} + scatter.inside({-0.15, -0.12, 0.15, 0.12})) * size;
  };
  const Vec2 left = foot - Vec2{size, 0};
  const Vec2 right = foot + Vec2{size, 0};
  const Vec2 leftShoulder = near(-0.75, -0.65);
  const Vec2 crown = near(-0.2, -1.05);
  const Vec2 brow = near(0.5, -0.9);
  const Vec2 rightShoulder = near(0.85, -0.45);
  // The faces meet at this point: shade to its left, body below and light above.
  const Vec2 knot = near(0, -0.6);
  const Vec2 toe = near(-0.25, 0.14);
  polygon(cr, {left, leftShoulder, crown, brow, rightShoulder, right, toe});
  fill(cr, tones.shade);
  polygon(cr, {knot, brow, rightShoulder, right, toe});
  fill(cr, tones.body);
  polygon(cr, {leftShoulder, crown, brow, rightShoulder, knot});
  fill(cr, tones.light);
}

void prism(cairo_t* cr, const Box& box, double point, const Tones& tones) {
  // The upright edges stand at 30 and 76 percent of the width. Each coat runs on to the right edge
  // and the next one covers part of it, so no gaps open between the faces.
  const double near = mix(box.left, box.right, 0.3);
  const double far = mix(box.left, box.right, 0.76);
  const double dip = box.width() * 0.14;
  const Vec2 tip{mix(box.left, box.right, 0.56), box.top - point};
  polygon(cr, {{box.left, box.bottom}, {box.left, box.top}, tip, {box.right, box.top}, {box.right, box.bottom}});
  fill(cr, tones.shade);
  polygon(cr, {{near, box.bottom}, {near, box.top + dip}, tip, {box.right, box.top}, {box.right, box.bottom}});
  fill(cr, tones.body);
  polygon(cr, {{far, box.bottom}, {far, box.top + dip}, {box.right, box.top}, {box.right, box.bottom}});
  fill(cr, toneAt(tones, 0.55));
  polygon(cr, {{near, box.top + dip}, tip, {box.right, box.top}, {far, box.top + dip}});
  fill(cr, tones.light);
}

void cover(cairo_t* cr, Vec2 centre, double halfWidth, const Tones& tones, int seed) {
  Scatter scatter(seed);
  const double thickness = 2 + halfWidth * 0.05;
  // Eleven lobes, 0.28 of the half width wide but 0.17 apart, merge into one uneven fringe that
  // shows below the body.
  for (const double across : steps(-0.85, 0.9, 0.17)) {
    ellipse(cr, centre + Vec2{across * halfWidth, thickness * 0.4}, halfWidth * 0.14,
            thickness * scatter.between(0.7, 1.6));
  }
  fill(cr, tones.shade);
  ellipse(cr, centre, halfWidth * 1.03, thickness);
  fill(cr, tones.body);
  ellipse(cr, centre + Vec2{halfWidth * 0.12, -thickness * 0.35}, halfWidth * 0.85, thickness * 0.6);
  fill(cr, tones.light);
}

void island(cairo_t* cr, const Tones& rock, const Tones& turf, int seed) {
  Scatter scatter(seed);
  // These three points shape the crags and also place the loose chips under them.
  const Vec2 keel = scatter.inside({-20, 100, 20, 125});
  const Vec2 left = scatter.inside({-70, 60, -55, 82});
  const Vec2 right = scatter.inside({50, 58, 66, 84});
  crag(cr, {{-70, 0}, {70, 0}, {42, 56}, keel, {-40, 62}}, 15, hazed(rock, rock.shade, 0.45), seed);
  crag(cr, {{-100, 0}, {100, 0}, {86, 28}, right, {34, 38}, {4, 66}, {-32, 40}, left, {-88, 26}}, 15, rock, seed + 1);
  for (const Vec2 chip : {left + Vec2{-10, 18}, right + Vec2{6, 22}, keel + Vec2{22, 4}}) {
    // The negative height turns a boulder upside down and stretches it by half.
    const Placed upturned(cr, chip, Vec2{1, -1.5});
    // Seed and size are drawn in separate statements to keep their order fixed.
    const int chipSeed = scatter.seed();
    const double size = scatter.between(3, 7);
    boulder(cr, {}, size, rock, chipSeed);
  }
  // Strands hang from the top edge; the cover painted last hides their roots.
  for (const double x : steps(-84, 90, 21)) {
    lens(cr, {x, 0}, {x + scatter.within(3), scatter.between(12, 42)}, 2.4);
  }
  fill(cr, turf.shade);
  cover(cr, {}, 100, turf, seed);
}

void cascade(cairo_t* cr, const Box& box, const Tones& tones, double opacityBelow) {
  const double spread = box.width() * 0.25;
  polygon(
      cr,
      {{box.left, box.top}, {box.right, box.top}, {box.right + spread, box.bottom}, {box.left - spread, box.bottom}});
  // The upper half stays solid, and fading begins at mid-height.
  fillDown(cr, box.centre().y, tones.body, box.bottom, tones.shade.withAlpha(opacityBelow));
  Scatter scatter(static_cast<int>(box.left));
  for (int i = 0; i < 9; ++i) {
    // Streaks start in the top 60 percent and are 38 percent long, so they end before the bottom.
    const Vec2 at = scatter.inside({box.left, box.top, box.right - 1, mix(box.top, box.bottom, 0.6)});
    lens(cr, at, at + Vec2{0, box.height() * 0.38}, box.width() * 0.16);
  }
  ellipse(cr, {box.centre().x, box.top}, box.width() * 0.6, 1.5);
  fillDown(cr, box.centre().y, tones.light, box.bottom, tones.light.withAlpha(opacityBelow));
}

}  // namespace art::stages
