/*
 * Supplies three made-up sprites, the artwork for them, and a set of named draw lists that use
 * them. The lists share one room and vary the view, so the same commands are seen straight,
 * turned, stretched and beyond the backdrop.
 */
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "art/artwork.h"
#include "art/paint.h"
#include "engine/draw_list.h"

// Lopsided pictures and frames that between them take every way through a renderer.

namespace support {

// testCardArtwork knows these by address, so a copy of one finds no artwork; inline keeps a single
// object across all the sources that include this.
inline constexpr engine::Sprite backdrop{"backdrop"};
inline constexpr engine::Sprite pennant{"pennant", 2};
inline constexpr engine::Sprite veil{"veil"};

inline std::optional<art::Artwork> testCardArtwork(const engine::Sprite& sprite) {
  const auto paintBackdrop = [](cairo_t* cr, int /*picture*/) {
    art::setLinear(cr, {0, 0}, {800, 500}, {{0, art::rgb(0x102060)}, {1, art::rgb(0xf0a040)}});
    cairo_paint(cr);
    for (int i = 0; i < 200; ++i) art::glow(cr, {art::noise(i) * 800, art::noise(i, 1) * 500}, 9, art::white);
  };
  const auto paintPennant = [](cairo_t* cr, int picture) {
    art::glow(cr, {-20, 10}, 35, art::rgb(0x40ffff, 0.8));
    // The outline has no symmetry, so a wrong mirroring or turn changes the frame.
    art::polygon(cr, {{0, -50}, {70, -30}, {8, -5}, {4, 40}});
    // The colour tells the two pictures apart: 0 is red, 1 is green.
    art::fillOutlined(cr, art::rgb(picture == 0 ? 0xff3020 : 0x30e040), 2);
  };
  const auto paintVeil = [](cairo_t* cr, int /*picture*/) {
    art::setLinear(cr, {0, 0}, {640, 0}, {{0, art::rgb(0xffffff, 0.4)}, {1, art::rgb(0xff00ff, 0.2)}});
    cairo_paint(cr);
  };
  if (&sprite == &backdrop) return art::Artwork{.bounds = {-50, -50, 800, 500}, .paint = paintBackdrop, .opaque = true};
  if (&sprite == &pennant) return art::Artwork{.bounds = {-80, -80, 80, 80}, .paint = paintPennant};
  if (&sprite == &veil) return art::Artwork{.bounds = {0, 0, 640, 360}, .paint = paintVeil, .density = 0.1};
  return std::nullopt;
}

struct TestCard {
  std::string_view name;
  engine::DrawList list;
};

inline std::vector<TestCard> testCards() {
  using engine::BoxDraw;
  using engine::SpriteDraw;
  // After the sprite come picture, position, scale, angle and alpha. A negative scale mirrors, and
  // the alphas 3 and -1 lie outside 0 to 1 on purpose.
  const engine::Layer room{
      SpriteDraw{&backdrop},
      SpriteDraw{&pennant, 0, {200, 150}},
      SpriteDraw{&pennant, 1, {300, 150}, {-1, 1}},
      SpriteDraw{&pennant, 0, {330, 170}, {1, 1}, 40, 0.5},
      SpriteDraw{&pennant, 1, {500, 250}, {-2, 1.5}, -90, 3},
      // Across each edge of the view, far outside it, and not to be seen.
      SpriteDraw{&pennant, 0, {30, 30}, {-1, 1}},
      SpriteDraw{&pennant, 0, {660, 400}},
      SpriteDraw{&pennant, 0, {670, 40}, {1, 1}, 200},
      SpriteDraw{&pennant, 0, {-1e12, 1e12}, {1, 1}, 10},
      SpriteDraw{&pennant, 0, {300, 300}, {1, 1}, 0, -1},
  };
  // The boxes overlap from (100, 20) to (260, 30), where the half-transparent second one must let
  // the first show through, so their order matters.
  const engine::Layer overlay{SpriteDraw{&veil}, BoxDraw{{20, 10, 260, 30}, {250, 200, 0}},
                              BoxDraw{{100, 20, 400, 60}, {0, 40, 255}, 0.5},
                              engine::TextDraw{"Round 2", {600, 330}, 30, {255, 220, 90}, engine::Align::right, 0.8}};
  // The cinematic view is 500 by 300, another shape than the 640 by 360 overlay: on a 1280 by 720
  // frame it scales by 2.56 across and 2.4 down. The last view reaches (1040, 660), while the
  // backdrop ends at (800, 500), so part of that frame has no backdrop behind it.
  return {{"at rest", {{40, 30, 680, 390}, 0, room, {640, 360}, overlay}},
          {"shaking", {{43, 28, 683, 388}, 2, room, {640, 360}, overlay}},
          {"cinematic", {{125, 50, 625, 350}, -1, room, {640, 360}, overlay}},
          {"past the backdrop", {{400, 300, 1040, 660}, 0, room, {640, 360}, {}}}};
}

}  // namespace support
