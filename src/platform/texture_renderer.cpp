/*
 * Draws a frame as textured triangles, two for each stamp that the scene arranges, later stamps
 * over earlier ones. The scene is given upload() to turn painted images into textures. Colours are
 * already multiplied by their alpha, and both the blend mode and the vertex colours depend on
 * that.
 */
#include <array>
#include <cmath>
#include <functional>
#include <utility>

#include "platform/renderer.h"
#include "render/scene.h"

namespace platform {
namespace {

using Texture = Owned<SDL_Texture>;

// Adds the source as it stands and fades the target by the source's alpha. SDL's ordinary blending
// would multiply by alpha again and darken soft edges: white at half cover, stored as 128, would
// add only 64.
SDL_BlendMode premultipliedOver() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

Texture upload(SDL_Renderer* target, const art::Image& image) {
  Texture texture(
      SDL_CreateTexture(target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height));
  if (!texture) throw SdlError("cannot make a texture");
  SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), image.width * int{sizeof image.pixels[0]});
  SDL_SetTextureBlendMode(texture.get(), premultipliedOver());
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

class TextureRenderer : public Renderer {
 public:
  TextureRenderer(SDL_Renderer* target, render::ArtworkFinder findArtwork)
      : target_(target), scene_(std::bind_front(upload, target), std::move(findArtwork)) {}

  void draw(const engine::DrawList& list, render::Size viewport) override {
    for (const render::Stamp<Texture>& stamp : scene_.arrange(list, viewport)) draw(stamp);
  }

  void flush() override { scene_.flush(); }

 private:
  void draw(const render::Stamp<Texture>& stamp) {
    // Goes into all four channels, because premultiplied colour must fade along with its alpha:
    // 0.5 gives 128 in each.
    const auto level = static_cast<Uint8>(std::lround(stamp.alpha * SDL_ALPHA_OPAQUE));
    // The fractions serve twice, as texture coordinates and, times the size, as a point of the
    // picture: at 200 by 100, corner(1, 0) is (200, 0) before toScreen moves it.
    const auto corner = [&](float across, float down) {
      const engine::Vec2 at = stamp.toScreen({double{across} * stamp.size.width, double{down} * stamp.size.height});
      return SDL_Vertex{
          {static_cast<float>(at.x), static_cast<float>(at.y)}, {level, level, level, level}, {across, down}};
    };
    const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    constexpr std::array triangles{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(target_, stamp.picture->get(), corners.data(), corners.size(), triangles.data(),
                       triangles.size());
  }

  SDL_Renderer* target_;
  render::Scene<Texture> scene_;
};

}  // namespace

std::unique_ptr<Renderer> makeTextureRenderer(SDL_Renderer* target, render::ArtworkFinder findArtwork) {
  return std::make_unique<TextureRenderer>(target, std::move(findArtwork));
}

}  // namespace platform
