/*
 * Paints a fighter as a face tile, as a half-length portrait or in the pose of a role. Tile and
 * portrait both go through paintAboutHead, which fits the pose to the build to find the head and
 * places the drawing by it.
 */
#include "art/figures/portraits.h"

#include <algorithm>

#include "art/figures/animation.h"
#include "art/figures/figure.h"

namespace art::figures {
namespace {

constexpr Box faceBounds{-22, -22, 22, 22};
constexpr Box portraitBounds{-95, -95, 95, 95};

/// Paints the figure so that the middle of its head is at `at`.
void paintAboutHead(cairo_t* cr, const Costume& costume, const Pose& pose, Vec2 at, Vec2 scale) {
  const Saved saved(cr);
  const Vec2 head = fit(pose, costume.build).head;
  // `at` is applied before the scale, so it stays in the caller's units, and a negative scale.x
  // mirrors the figure about its own head.
  cairo_translate(cr, at.x, at.y);
  cairo_scale(cr, scale.x, scale.y);
  cairo_translate(cr, -head.x, -head.y);
  paintFigure(cr, costume, pose, 0.2);
}

void paintFaceTile(cairo_t* cr, const Costume& costume) {
  const Saved saved(cr);
  rectangle(cr, faceBounds);
  cairo_clip(cr);
  setLinear(cr, {0, -22}, {0, 22}, {{0, mix(costume.accent, ink, 0.6)}, {1, mix(costume.accent, ink, 0.1)}});
  cairo_paint(cr);
  // Cancels the build's own head size: a head of 1.1 is scaled by about 1.109, which makes 1.22
  // for every fighter.
  const double scale = 1.22 / costume.build.head;
  paintAboutHead(cr, costume, {.nearHand = {-4, 36}, .farHand = {6, 36}, .wrist = 0}, {-1.5, 1}, {scale, scale});
}

/// The figure fades out toward the sides and the bottom, where it would otherwise be cut off.
void paintPortrait(cairo_t* cr, const Costume& costume) {
  const Saved saved(cr);
  Pose pose = costume.stance;
  pose.lift += 16;
  pose.nearHand.x = std::min(pose.nearHand.x, 14.0);
  pose.nod = 5;
  pose.lean += 4;
  pose.farHand.x = std::min(pose.farHand.x, 21.0);
  const double scale = 2.5 - 0.55 * costume.build.breadth;
  // Antlers and crests need more room than the hats of the stout.
  const double headroom = costume.school == School::boxer || costume.school == School::heavy ? 31 : 36;
  // DEST_IN multiplies all that lies on its target by the gradient's alpha, so the group keeps it
  // off the picture beneath. Popping the group also restores the operator for the mask.
  cairo_push_group(cr);
  // At breadth 1 and head 1.1 the scale is 1.95, so a headroom of 36 puts the head's middle at -95
  // + 77.2, about -17.8.
  paintAboutHead(cr, costume, pose, {-4, -95 + scale * costume.build.head * headroom}, {-scale, scale});
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
  setLinear(cr, {-95, 0}, {95, 0}, {{0, ink.withAlpha(0)}, {0.04, ink}, {0.93, ink}, {1, ink.withAlpha(0)}});
  cairo_paint(cr);
  cairo_pop_group_to_source(cr);
  const Pattern fade(cairo_pattern_create_linear(0, 70, 0, 95));
  cairo_pattern_add_color_stop_rgba(fade.get(), 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(fade.get(), 1, 0, 0, 0, 0);
  cairo_mask(cr, fade.get());
}

}  // namespace

Artwork faceArtwork(core::Character character) {
  return {.bounds = faceBounds,
          .paint = [character](cairo_t* cr, int /*picture*/) { paintFaceTile(cr, costumeOf(core::lookOf(character))); },
          .opaque = true};
}

Artwork portraitArtwork(core::Character character) {
  return {portraitBounds,
          [character](cairo_t* cr, int /*picture*/) { paintPortrait(cr, costumeOf(core::lookOf(character))); }};
}

void paintPosed(cairo_t* cr, core::Look look, kinds::Role role) {
  // Only the look and pose of picture 0 are used, without swoosh or light.
  const Shot shot = shotOf({{"", 1}, look, role}, 0);
  paintFigure(cr, costumeOf(shot.look), shot.pose);
}

}  // namespace art::figures
