#include "render/compositor.h"

#include <gtest/gtest.h>

#include <variant>

#include "support/picture.h"
#include "support/test_card.h"

namespace {

using engine::SpriteDraw;
using support::Picture;

void turn(cairo_t* cr, double degreesCounterclockwise) {
  cairo_rotate(cr, -degreesCounterclockwise * art::pi / 180);
}

void show(cairo_t* cr, const art::Artwork& artwork, int picture, double alpha) {
  art::rectangle(cr, artwork.bounds);
  cairo_clip(cr);
  cairo_push_group(cr);
  art::paintPicture(cr, artwork, picture);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

void show(cairo_t* cr, const SpriteDraw& draw) {
  cairo_translate(cr, draw.position.x, draw.position.y);
  turn(cr, draw.angle);
  cairo_scale(cr, draw.scale.x, draw.scale.y);
  show(cr, support::testCardArtwork(*draw.sprite).value_or(art::Artwork{}), draw.picture, draw.alpha);
}

void show(cairo_t* cr, const engine::BoxDraw& draw) {
  art::rectangle(cr, draw.box);
  art::fill(cr, {draw.colour.red / 255.0, draw.colour.green / 255.0, draw.colour.blue / 255.0, draw.alpha});
}

void show(cairo_t* cr, const engine::TextDraw& draw) {
  cairo_translate(cr, draw.position.x, draw.position.y);
  show(cr, art::textArtwork(draw), 0, draw.alpha);
}

void show(cairo_t* cr, const engine::Layer& layer) {
  for (const engine::DrawCommand& command : layer) {
    const art::Saved saved(cr);
    std::visit([cr](const auto& draw) { show(cr, draw); }, command);
  }
}

/// The frame as Cairo draws it straight from the artwork, with none of the renderer's sums.
Picture drawnByCairo(const engine::DrawList& list, render::Size size) {
  Picture picture(size);
  const art::Surface surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(picture.pixels.data()), CAIRO_FORMAT_RGB24,
                                          size.width, size.height, size.width * 4));
  const art::Canvas canvas(cairo_create(surface.get()));
  cairo_t* cr = canvas.get();
  cairo_translate(cr, size.width / 2.0, size.height / 2.0);
  turn(cr, list.viewAngle);
  cairo_scale(cr, size.width / list.view.width(), size.height / list.view.height());
  cairo_translate(cr, -list.view.centre().x, -list.view.centre().y);
  show(cr, list.room);
  cairo_identity_matrix(cr);
  cairo_scale(cr, size.width / list.overlaySize.x, size.height / list.overlaySize.y);
  show(cr, list.overlay);
  return picture;
}

Picture composited(const engine::DrawList& list, render::Size size = {1280, 720}) {
  Picture picture(size);
  std::ranges::fill(picture.pixels, 0xffff00ff);
  render::Compositor(support::testCardArtwork).draw(list, picture.frame());
  return picture;
}

TEST(Compositor, DrawsWhatCairoWould) {
  for (const auto& [name, list] : support::testCards()) {
    for (const render::Size size : {render::Size{1280, 720}, {1920, 1080}, {1003, 564}}) {
      // Edges are filtered differently, but a picture that is one pixel out of place changes them by more than this.
      EXPECT_LT(shareDiffering(composited(list, size), drawnByCairo(list, size), 70), 0.0006) << name << size.width;
      EXPECT_LT(shareDiffering(composited(list, size), drawnByCairo(list, size), 8), 0.05) << name << size.width;
    }
  }
}

TEST(Compositor, StaysSharpBetweenPixelsAndAfterAShake) {
  const engine::DrawList onPixels{{40, 30, 680, 390},
                                  0,
                                  {SpriteDraw{&support::backdrop}, SpriteDraw{&support::pennant, 0, {200, 150}}},
                                  {640, 360}};
  const engine::DrawList between{onPixels.view.moved({0.2, -0.1}),
                                 0.04,
                                 {SpriteDraw{&support::backdrop}, SpriteDraw{&support::pennant, 0, {199.8, 150.2}}},
                                 {640, 360}};
  EXPECT_EQ(shareDiffering(composited(between), composited(onPixels), 0), 0);

  for (const render::Size size : {render::Size{1280, 720}, {1920, 1080}}) {
    EXPECT_LT(shareDiffering(composited(onPixels, size), drawnByCairo(onPixels, size), 4), 0.0001) << size.width;
  }
}

TEST(Compositor, SkipsASpriteWithoutArtworkAndSaysSoOnce) {
  constexpr engine::Sprite unknown{"sUnknown", 2};
  const engine::DrawList list{{0, 0, 640, 360}, 0, {SpriteDraw{&unknown, 0}, SpriteDraw{&unknown, 1}}, {640, 360}};
  testing::internal::CaptureStderr();
  const Picture picture = composited(list);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "no artwork for the sprite sUnknown\n");
  EXPECT_EQ(shareDiffering(picture, Picture(), 0), 0);
}

}  // namespace
