/*
 * Paints skies, clouds, light and small drifting things straight onto the cairo context. Random
 * choices come from a Scatter created inside the call, so the same arguments give the same picture
 * and nothing carries over. Both the heaped cloud and the cloud bank are built from the same
 * shaded billow, painted back to front and closed off with a flat shape in the shade colour.
 */
#include "art/stages/scenery/air.h"

#include <array>

namespace art::stages {
namespace {

/// One dome of cloud, with a lit crown, that sinks into shade at its foot.
void billow(cairo_t* cr, Vec2 foot, Vec2 radii, const Tones& tones, int seed) {
  const double lobe = 5 + std::min(radii.x, radii.y) * 0.34;
  lobed(cr, foot, radii, 0.5, lobe, seed);
  fillDown(cr, foot.y - radii.y * 0.55, tones.light, foot.y, tones.shade);
  // A smaller copy in the body colour, moved left, leaves the light tone showing along the crown
  // and the right side. Both gradients end in the same shade at the foot, so the two shapes merge
  // there.
  lobed(cr, foot - Vec2{radii.x * 0.12, 0}, {radii.x * 0.86, radii.y * 0.8}, 0.5, lobe * 0.9, seed + 1);
  fillDown(cr, foot.y - radii.y * 0.8, tones.body, foot.y, tones.shade);
}

}  // namespace

void sky(cairo_t* cr, double horizon, std::initializer_list<Stop> stops) {
  setLinear(cr, {0, scene.top}, {0, horizon}, stops);
  // This paints the full clip area, so it has to come first. Below the horizon cairo carries on
  // the last stop's colour.
  cairo_paint(cr);
}

void mist(cairo_t* cr, double clear, double thick, Colour colour) {
  rectangle(cr, {scene.left, std::min(clear, thick), scene.right, std::max(clear, thick)});
  fillDown(cr, clear, colour.withAlpha(0), thick, colour);
}

void halo(cairo_t* cr, Vec2 centre, double radius, Colour colour) {
  // The discs overlap, so alpha builds up inward: 0.05 at the rim becomes about 0.19 where all
  // four lie on top of each other.
  for (const double share : {1.0, 0.72, 0.52, 0.38}) {
    circle(cr, centre, radius * share);
    fill(cr, colour);
  }
}

void sun(cairo_t* cr, Vec2 centre, double radius, Colour colour) {
  halo(cr, centre, radius * 3.6, colour.withAlpha(0.13));
  circle(cr, centre, radius);
  fill(cr, colour);
}

void lightShafts(cairo_t* cr, Vec2 source, double fromDegrees, double toDegrees, Colour colour) {
  constexpr int count = 7;
  constexpr Vec2 reach{900, 0};
  Scatter scatter(count);
  const double gap = (toDegrees - fromDegrees) / count;
  for (int i = 0; i < count; ++i) {
    // A shaft starts in the first 30 percent of its slot and spans at most 60, so it ends by 90
    // and cannot touch the next. With slots of 10 degrees, the third starts at 20 to 23 and ends
    // by 29.
    const double start = fromDegrees + gap * (i + scatter.between(0, 0.3));
    const double end = start + gap * scatter.between(0.2, 0.6);
    polygon(cr, {source, source + engine::rotated(reach, start), source + engine::rotated(reach, end)});
  }
  fill(cr, colour);
}

void cumulus(cairo_t* cr, const Box& box, const Tones& tones, int seed) {
  struct Heap {
    double across;
    Vec2 radii;
  };
  constexpr std::array<Heap, 6> heaps{{
      {0.5, {0.2, 0.95}},
      {0.33, {0.17, 0.64}},
      {0.67, {0.17, 0.54}},
      {0.16, {0.15, 0.28}},
      {0.85, {0.14, 0.24}},
      {0.47, {0.21, 0.33}},
  }};
  Scatter scatter(seed);
  // The order matters: the tall heaps come first and the low, wide one last, in front. The box is
  // a guide and not a clip, as the tallest heap can reach 0.95 * 1.1 = 1.045 of its height.
  for (const auto& [across, radii] : heaps) {
    const Vec2 foot{mix(box.left, box.right, across + scatter.within(0.04)), box.bottom};
    const Vec2 size{radii.x * box.width(), radii.y * box.height() * scatter.between(0.85, 1.1)};
    billow(cr, foot, size, tones, scatter.seed());
  }
  const Vec2 overhang{box.width() * 0.12, 0};
  lens(cr, Vec2{box.right, box.bottom - 0.5} + overhang, Vec2{box.left, box.bottom - 0.5} - overhang, box.width() / 45);
  fill(cr, tones.shade);
}

void cloudBank(cairo_t* cr, double y, double height, const Tones& tones, int seed) {
  Scatter scatter(seed);
  for (const double size : {1.0, 0.55}) {
    for (const double x : steps(scene.left - height, scene.right + height, height * 3.1)) {
      const double rise = height * size * scatter.between(0.6, 1.25);
      // The shift is 3 heights for the large row and 1.65 for the small one, which staggers them
      // so that small billows fall near the gaps.
      const Vec2 foot{x + scatter.within(height) + height * 3 * size, y};
      const int billowSeed = scatter.seed();
      const double width = height * scatter.between(1.4, 2.3);
      billow(cr, foot, {width, rise}, tones, billowSeed);
    }
  }
  rectangle(cr, {scene.left, y - 0.5, scene.right, y + 90});
  fill(cr, tones.shade);
}

void wisps(cairo_t* cr, const Box& area, int count, Colour colour, int seed) {
  Scatter scatter(seed);
  for (int i = 0; i < count; ++i) {
    // Each wisp gets its own slice of the width, which avoids clumps. Only centres are kept inside
    // the area; the tips may pass its edges.
    const Vec2 at{mix(area.left, area.right, (i + scatter.between(0, 1)) / count),
                  scatter.between(area.top, area.bottom)};
    const double half = scatter.between(50, 130);
    const Vec2 beside = at + Vec2{scatter.within(half * 0.7), half * 0.05};
    lens(cr, at - Vec2{half, 0}, at + Vec2{half, 0}, half * 0.07);
    lens(cr, beside - Vec2{half * 0.7, 0}, beside + Vec2{half * 0.7, 0}, half * 0.045);
    fill(cr, colour);
  }
}

void specks(cairo_t* cr, const Box& area, int count, double radius, Colour colour) {
  // The count is the seed, so two calls with equal counts repeat the same arrangement, scaled to
  // their areas.
  Scatter scatter(count);
  for (int i = 0; i < count; ++i) {
    const Vec2 at = scatter.inside(area);
    circle(cr, at, radius * scatter.between(0.4, 1));
    fill(cr, colour.withAlpha(colour.alpha * scatter.between(0.35, 1)));
  }
}

void birds(cairo_t* cr, const Box& area, int count, Colour colour) {
  Scatter scatter(count);
  for (int i = 0; i < count; ++i) {
    const Vec2 at = scatter.inside(area);
    const double span = scatter.between(3.5, 7);
    lens(cr, at - Vec2{span, span * scatter.between(0, 0.7)}, at, span * 0.3);
    lens(cr, at, at + Vec2{span, -span * scatter.between(0, 0.7)}, span * 0.3);
    fill(cr, colour);
  }
}

}  // namespace art::stages
