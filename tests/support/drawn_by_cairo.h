/*
 * Paints a draw list with plain Cairo calls into a Picture. drawnByCairo maps the view onto the
 * frame and hands the room, then the overlay, to drawn::show, whose overloads place each kind of
 * command and paint it. Sprites and text both end in the overload that takes an artwork.
 */
#pragma once

#include <variant>

#include "art/artwork.h"
#include "art/image.h"
#include "art/paint.h"
#include "render/subject.h"
#include "support/picture.h"

// A frame as Cairo paints it straight from the artwork, with none of the renderer's sums: what a renderer's frame is
// compared with.

namespace support {

namespace drawn {

// Cairo turns from x towards y, which is clockwise on a screen where y runs down, hence the minus:
// 90 becomes -pi/2.
inline void turn(cairo_t* cr, double degreesCounterclockwise) {
  cairo_rotate(cr, -degreesCounterclockwise * art::pi / 180);
}

// The picture is painted into a group first, so that alpha fades it once as a whole. Faded shape
// by shape, overlapping parts would show through each other.
inline void show(cairo_t* cr, const art::Artwork& artwork, int picture, double alpha) {
  art::rectangle(cr, artwork.bounds);
  // Without the clip, a picture that paints with a bare cairo_paint would cover the whole frame.
  cairo_clip(cr);
  cairo_push_group(cr);
  art::paintPicture(cr, artwork, picture);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

inline void show(cairo_t* cr, const engine::SpriteDraw& draw, const render::ArtworkFinder& find) {
  // The last call acts first on a point: scale, turn, then move. With scale 2, angle 90 and
  // position (100, 50), the point (10, 0) goes to (20, 0), to (0, -20) and to (100, 30).
  cairo_translate(cr, draw.position.x, draw.position.y);
  turn(cr, draw.angle);
  cairo_scale(cr, draw.scale.x, draw.scale.y);
  show(cr, art::asDrawn(find(*draw.sprite).value_or(art::Artwork{}), draw), draw.picture, draw.alpha);
}

inline void show(cairo_t* cr, const engine::BoxDraw& draw, const render::ArtworkFinder& /*find*/) {
  art::rectangle(cr, draw.box);
  art::fill(cr, {draw.colour.red / 255.0, draw.colour.green / 255.0, draw.colour.blue / 255.0, draw.alpha});
}

inline void show(cairo_t* cr, const engine::TextDraw& draw, const render::ArtworkFinder& /*find*/) {
  cairo_translate(cr, draw.position.x, draw.position.y);
  show(cr, art::textArtwork(draw), 0, draw.alpha);
}

inline void show(cairo_t* cr, const engine::Layer& layer, const render::ArtworkFinder& find) {
  for (const engine::DrawCommand& command : layer) {
    // The overloads leave their matrix and clip behind, so each command needs its own saved state;
    // list order is painting order, later over earlier.
    const art::Saved saved(cr);
    std::visit([&](const auto& draw) { show(cr, draw, find); }, command);
  }
}

}  // namespace drawn

inline Picture drawnByCairo(const engine::DrawList& list, render::Size size, const render::ArtworkFinder& find) {
  Picture picture(size);
  // Cairo writes straight into picture.pixels, so the vector must not be resized while the surface
  // is in use. A row takes four bytes a pixel.
  const art::Surface surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(picture.pixels.data()), CAIRO_FORMAT_RGB24,
                                          size.width, size.height, size.width * 4));
  const art::Canvas canvas(cairo_create(surface.get()));
  cairo_t* cr = canvas.get();
  // Moving the origin to the frame's middle first makes the view turn about its own centre. A 640
  // by 360 view centred on (360, 210) in a 1280 by 720 frame scales by 2, so (370, 210) lands on
  // (660, 360).
  cairo_translate(cr, size.width / 2.0, size.height / 2.0);
  drawn::turn(cr, list.viewAngle);
  cairo_scale(cr, size.width / list.view.width(), size.height / list.view.height());
  cairo_translate(cr, -list.view.centre().x, -list.view.centre().y);
  drawn::show(cr, list.room, find);
  // Drops the view's transform, so the overlay neither turns nor zooms with the room.
  cairo_identity_matrix(cr);
  cairo_scale(cr, size.width / list.overlaySize.x, size.height / list.overlaySize.y);
  drawn::show(cr, list.overlay, find);
  return picture;
}

}  // namespace support
