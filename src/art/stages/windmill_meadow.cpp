/*
 * Paints a sunlit farmland backdrop with cairo, from the sky down to the trees at the two walls.
 * paintWindmillMeadow sets the order of the layers, and farmland and meadow do the same within
 * their own parts, so a later call hides what it overlaps. Small painters such as windmill,
 * cottage and trees draw about a local origin at their foot, and a Spot gives them place, scale
 * and haze. Seeds are fixed or taken from positions, so the picture repeats exactly, but moving a
 * thing can change its shape.
 */
#include "art/stages/painters.h"

namespace art::stages {
namespace {

// Farmland between two old trees, on a summer's noon.

constexpr Colour air = rgb(0xcfe8e4);
constexpr Colour shadow = rgb(0x2f5f5c, 0.26);
constexpr Tones cloud{rgb(0xffffff), rgb(0xe4f0f6), rgb(0xbcd9ea)};
constexpr Tones grass{rgb(0xcbe08c), rgb(0x9cc474), rgb(0x72a66c)};
constexpr Tones crown{rgb(0xa6cb74), rgb(0x6da468), rgb(0x477d63)};
constexpr Tones wheat{rgb(0xf6e8a8), rgb(0xe5cf88), rgb(0xc4b478)};
constexpr Tones plaster{rgb(0xfffaea), rgb(0xeadfcb), rgb(0xb4b4bc)};
constexpr Tones tiles{rgb(0xe6a07e), rgb(0xc47a68), rgb(0x935f66)};
constexpr Tones wood{rgb(0xbb9c76), rgb(0x8f725e), rgb(0x64555a)};
constexpr Tones earth{rgb(0xe9d6a4), rgb(0xd6bd8c), rgb(0xb59c78)};

// Lies along the x axis with the hub at the origin, so that the caller only has to turn the
// context.
void sail(cairo_t* cr, Colour canvas, Colour timber) {
  polygon(cr, {{18, 1}, {88, 1}, {88, 21}, {18, 15}});
  fill(cr, canvas.withAlpha(0.92));
  // The ribs end on the slanting lower edge of the canvas: 13.5 + 0.085x gives about 15 at x 18
  // and 21 at x 88, the two corners.
  for (const double x : steps(18, 89, 10)) line(cr, {x, -3}, {x, 13.5 + x * 0.085});
  line(cr, {18, 15}, {88, 21});
  line(cr, {18, 8}, {88, 11});
  stroke(cr, timber, 0.8);
  // The spar has its own, thicker stroke, and comes last to cover the upper ends of the ribs.
  line(cr, {}, {92, 0});
  stroke(cr, timber, 2.6);
}

void windmill(cairo_t* cr, const Spot& spot) {
  const AtSpot placed(cr, spot);
  const Tones timber = hazed(wood, air, spot.haze);
  const Tones walls = hazed(plaster, air, spot.haze);
  turned(cr, {}, {{33, -4}, {26, 44}, {19, 108}}, walls);
  turned(cr, {}, {{35, -4}, {33, 10}}, hazed(walls, timber.body, 0.4));
  turned(cr, {0, -106}, {{25, 0}, {22, 11}, {14, 22}, {3, 29}, {0, 38}}, hazed(tiles, air, spot.haze));
  // The door and both windows gather in one path, which the single fill below paints.
  archway(cr, {4, 2}, 7, 23);
  for (const Vec2 sill : {Vec2{-8, -58}, Vec2{6, -80}}) archway(cr, sill, 3.5, 11);
  fill(cr, timber.shade);
  turned(cr, {0, -34}, {{28, 0}, {39, 6}, {39, 9}}, timber);
  // Eleven posts, from -38 to 38. The end of 39 leaves room for rounding in the steps of 7.6, so
  // that the last post is not lost.
  for (const double x : steps(-38, 39, 7.6)) line(cr, {x, -42}, {x, -51});
  line(cr, {-38, -51}, {38, -51});
  stroke(cr, timber.body, 1.1);

  // From here on the origin is the hub, so whatever belongs to the tower must be drawn before
  // this.
  cairo_translate(cr, -3, -113);
  // The x position is taken as an angle in radians, which sets the sails of each mill differently.
  // As they stand a quarter turn apart, only the remainder counts: x 872 leaves about 0.21, or 12
  // degrees. Moving a mill by a single pixel turns its sails visibly.
  cairo_rotate(cr, spot.at.x);
  for (int i = 0; i < 4; ++i) {
    // The turns add up, so the four passes go once round the hub.
    cairo_rotate(cr, pi / 2);
    sail(cr, walls.light, timber.body);
  }
  circle(cr, {}, 4.5);
  fill(cr, timber.shade);
}

void cottage(cairo_t* cr, const Spot& spot) {
  const AtSpot placed(cr, spot);
  const Tones walls = hazed(plaster, air, spot.haze);
  const Tones roof = hazed(tiles, air, spot.haze);
  rectangle(cr, {-30, -18, 4, 2});
  // The chimney reaches down to -30, below the ridge at -36, so the roof painted later hides its
  // foot.
  rectangle(cr, {-20, -42, -14, -30});
  fill(cr, walls.shade);
  polygon(cr, {{4, 2}, {4, -18}, {16, -34}, {28, -18}, {28, 2}});
  fill(cr, walls.light);
  // One outline makes both the long slope and a thin band over the gable. The band covers the
  // sloping edges of the gable wall, so the walls must be painted first.
  polygon(cr, {{-34, -16}, {-22, -36}, {16, -36}, {32, -16}, {29, -16}, {16, -32}, {4, -16}});
  fill(cr, roof.body);
  archway(cr, {16, 2}, 3.5, 13);
  for (const double x : {-22.0, -9.0}) rectangle(cr, {x, -11, x + 5, -5});
  fill(cr, roof.shade);
}

void trees(cairo_t* cr, std::initializer_list<Spot> spots) {
  for (const Spot& spot : spots) {
    const AtSpot placed(cr, spot);
    tree(cr, hazed(crown, air, spot.haze), mix(wood.shade, air, spot.haze), static_cast<int>(spot.at.x));
  }
}

void skyIslands(cairo_t* cr) {
  for (const Spot& spot : {Spot{{770, 520}, 0.42, 0.45}, Spot{{980, 372}, 0.6, 0.35}, Spot{{905, 556}, 0.16, 0.62}}) {
    // The mill and the tree below are placed inside this scale, so a mill of 0.6 on an island of
    // 0.42 comes out at about 0.25. Haze does not build up in that way and is handed on as it is.
    const AtSpot placed(cr, spot);
    island(cr, hazed(wood, cloud.shade, spot.haze + 0.1), hazed(grass, air, spot.haze), static_cast<int>(spot.at.y));
    // Adding the scale shifts the mill by less than a pixel, but gives each island's sails an
    // angle of their own: 22.42, 22.6 and 22.16 radians.
    windmill(cr, {{22 + spot.scale, 0}, 0.6, spot.haze});
    trees(cr, {{{-50, 0}, 0.55, spot.haze}});
  }
}

void wheatField(cairo_t* cr) {
  const std::initializer_list<Vec2> skyline{{280, 690}, {500, 668}, {720, 676}, {900, 700}, {1040, 730}};
  hill(cr, skyline, floorBack, hazed(wheat, air, 0.15));
  // Ends the clip when the function returns. Without it, everything painted later would be cut to
  // the field.
  const Saved saved(cr);
  // The same outline again, now as a clip, because the furrows start below the skyline and run up
  // past it.
  hillPath(cr, skyline, floorBack);
  cairo_clip(cr);
  for (const double x : steps(300, 1100, 26)) lens(cr, {x - 130, 750}, {x + 20, 660}, 4);
  fill(cr, wheat.shade.withAlpha(0.4));
}

void farmland(cairo_t* cr) {
  // Three ranges of hills, from far to near, with haze falling from 0.55 to 0.35 to 0.15. Whatever
  // stands on a hill is painted after it and before the next one, which may hide its foot.
  hill(cr, {{280, 650}, {480, 628}, {700, 654}, {880, 640}, {1150, 660}, {1380, 626}, {1540, 644}}, floorBack,
       hazed(grass, air, 0.55));
  windmill(cr, {{872, 643}, 0.26, 0.55});
  windmill(cr, {{430, 633}, 0.4, 0.5});
  hill(cr, {{280, 670}, {600, 650}, {800, 668}, {980, 664}, {1250, 676}, {1540, 656}}, floorBack,
       hazed(grass, air, 0.35));
  trees(cr, {{{660, 658}, 0.26, 0.45}, {{688, 662}, 0.2, 0.45}, {{800, 672}, 0.22, 0.45}, {{936, 668}, 0.2, 0.45}});
  cottage(cr, {{730, 668}, 0.5, 0.35});
  cottage(cr, {{768, 672}, 0.4, 0.35});
  wheatField(cr);
  hill(cr, {{800, 736}, {930, 694}, {1080, 668}, {1260, 684}, {1540, 700}}, floorBack + 4, hazed(grass, air, 0.15));
  // The lane runs from the foot of the near mill down to the gap in the fence. The mill is painted
  // last and covers its upper end.
  blob(cr, {{1086, 673}, {1086, 673}, {1040, 694}, {1070, 712}, {1010, 740}, {950, 740}, {1040, 712}, {1024, 692}});
  fill(cr, mix(earth.body, air, 0.2));
  trees(cr, {{{1196, 680}, 0.6, 0.25}, {{1420, 700}, 0.9, 0.2}});
  cottage(cr, {{1146, 678}, 0.9, 0.15});
  windmill(cr, {{1083, 671}, 0.98, 0.1});
}

void fence(cairo_t* cr) {
  const Tones timber = hazed(wood, earth.light, 0.4);
  Scatter scatter(3);
  for (const double x : steps(scene.left, scene.right, 46)) {
    // Tests the left end of a 46 px span, so one or two whole spans are left out, never a part of
    // one. Change it together with the lane in farmland.
    if (x > 930 && x < 1010) continue;  // The lane to the mill.
    for (const double y : {718.0, 727.0}) {
      // Two statements fix the order of the draws; as arguments of one call, their order would be
      // unspecified.
      const double rightSag = scatter.within(1.5);
      const double leftSag = scatter.within(1.5);
      line(cr, {x, y + leftSag}, {x + 46, y + rightSag});
    }
    stroke(cr, timber.body, 2.4);
    // A span draws both its posts, so the gap has one on either side. Neighbours share a post, and
    // its second drawing covers the rail that has just been laid across it.
    for (const double post : {x, x + 46}) prism(cr, {post - 2.5, 712, post + 2.5, floorBack + 3}, 2, timber);
  }
  for (const double x : {420.0, 668.0, 1170.0, 1440.0}) {
    canopy(cr, {x, 724, x + 60, 728}, 15, hazed(crown, grass.body, 0.4), scatter.seed());
  }
}

void meadow(cairo_t* cr) {
  rectangle(cr, floorTop);
  fillDown(cr, floorBack, toneAt(grass, 0.3), floorFront, grass.shade);
  const std::vector<Vec2> trodden =
      jagged({{590, 772}, {680, 755}, {1210, 754}, {1300, 772}, {1200, 787}, {690, 788}}, 18, 2.6, 1);
  blob(cr, trodden);
  fillOutlined(cr, earth.body, 1.4, mix(earth.shade, grass.shade, 0.5));
  wisps(cr, {760, 760, 1130, 780}, 5, earth.light.withAlpha(0.6), 3);
  specks(cr, {680, 758, 1210, 784}, 70, 1.3, earth.shade);
  // The fence goes in before the tufts, which then grow in front of its posts.
  fence(cr);
  grassTufts(cr, {scene.left, 738, scene.right, 753}, 150, 6, grass.shade);
  grassTufts(cr, {scene.left, 788, scene.right, floorFront}, 170, 10, grass.light);
  grassTufts(cr, {scene.left, 794, scene.right, floorFront}, 130, 13, crown.body);
  specks(cr, {scene.left, 737, scene.right, 750}, 140, 1.4, white);
  specks(cr, {scene.left, 788, scene.right, 810}, 110, 2.2, wheat.light);
  specks(cr, {scene.left, 788, scene.right, 810}, 60, 2.4, rgb(0xee8a78));
  masonry(cr, floorFace, {34, 16}, hazed(wood, earth.shade, 0.3));
  // Going 60 past the right edge, in steps of 90, puts the last clump at most 30 px short of that
  // edge.
  for (const double x : steps(scene.left, scene.right + 60, 90))
    cover(cr, {x, floorFront + 2}, 60, crown, static_cast<int>(x));
}

void oldTree(cairo_t* cr, int seed) {
  ellipse(cr, {-60, 6}, 150, 17);
  fill(cr, shadow);
  // Two boughs that spring from inside the trunk, which is painted next and hides where they join.
  for (const Vec2 tip : {Vec2{150, -470}, Vec2{-220, -440}}) lens(cr, {-44, -330}, tip, 26);
  fill(cr, wood.body);
  turned(cr, {-44, 6}, {{72, 0}, {54, 10}, {46, 30}, {43, 80}, {44, 180}, {41, 290}, {45, 380}, {60, 450}}, wood);
  Scatter scatter(seed);
  for (int i = 0; i < 70; ++i) {
    const Vec2 at = scatter.inside({-82, -400, -8, -50});
    lens(cr, at, at + scatter.inside({-3, 24, 3, 56}), 2.4);
    // Bark to the right of -26 has a fixed tone and takes no draw. Moving that limit therefore
    // changes the later bark and the vines as well.
    fill(cr, toneAt(wood, at.x > -26 ? 0.2 : scatter.between(-1, 0.5)));
  }
  // The seed also sets the height of the hollow: seed 10 puts it at y -126, seed 50 at -150.
  ellipse(cr, {-40, -120.0 - seed * 0.6}, 9, 15);
  fillOutlined(cr, mix(wood.shade, ink, 0.4), 3, wood.light);
  for (const double x : {-70.0, -12.0}) {
    const int vineSeed = scatter.seed();
    const double length = scatter.between(130, 210);
    vine(cr, {x, -400}, length, crown, vineSeed);
  }
  // The leaves come after the boughs and vines, to cover the bough tips and the vines' upper ends
  // at y -400.
  canopy(cr, {-310, -540, 30, -400}, 48, crown, seed);
  canopy(cr, {50, -540, 170, -470}, 38, crown, seed + 1);
  canopy(cr, {-300, -20, -70, -8}, 28, crown, seed + 2);
  boulder(cr, {-34, 12}, 15, hazed(plaster, wood.body, 0.35), seed);
  grassTufts(cr, {-120, 6, 24, 14}, 26, 12, crown.body);
}

}  // namespace

void paintWindmillMeadow(cairo_t* cr) {
  sky(cr, 650, {{0, rgb(0x5c9ad6)}, {0.55, rgb(0x8ec6e8)}, {1, rgb(0xdcf0ea)}});
  wisps(cr, {300, 290, 1500, 500}, 9, white.withAlpha(0.3), 4);
  cumulus(cr, {900, 470, 1420, 640}, cloud, 7);
  cumulus(cr, {380, 520, 800, 636}, cloud, 2);
  cumulus(cr, {690, 376, 880, 422}, cloud, 3);
  cumulus(cr, {1060, 380, 1220, 416}, cloud, 4);
  // The foot at 668 lies below the skyline of the first hill, whose points go no lower than 660,
  // so farmland covers it.
  mountains(cr, {668, {rgb(0xb4d2e0), rgb(0xa2c4dc), rgb(0x93b8d6)}, air, 3, cloud},
            {{{700, 584}, 150}, {{930, 590}, 130}, {{810, 566}, 170}, {{1300, 590}, 190}, {{360, 580}, 160}});
  skyIslands(cr);
  birds(cr, {850, 470, 980, 520}, 5, white);
  farmland(cr);
  meadow(cr);
  atBothWalls(cr, oldTree);
}

}  // namespace art::stages
