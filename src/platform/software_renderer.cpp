/*
 * Composes each frame on the processor, straight into a locked streaming texture, then copies that
 * texture to the SDL target. The compositor holds the pictures, while the texture lasts from frame
 * to frame and is replaced when the viewport changes size.
 */
#include <utility>

#include "platform/renderer.h"
#include "render/compositor.h"

namespace platform {
namespace {

class SoftwareRenderer : public Renderer {
 public:
  SoftwareRenderer(SDL_Renderer* target, render::ArtworkFinder findArtwork)
      : target_(target), compositor_(std::move(findArtwork)) {}

  void draw(const engine::DrawList& list, render::Size viewport) override {
    if (std::exchange(size_, viewport) != viewport) {
      frame_.reset(
          SDL_CreateTexture(target_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, size_.width, size_.height));
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (!frame_ || SDL_LockTexture(frame_.get(), nullptr, &pixels, &pitch) != 0) throw SdlError("cannot draw a frame");
    // SDL gives the pitch in bytes and the compositor counts in pixels: 5120 bytes a row are 1280
    // pixels. Locked memory need not hold the last frame, so every pixel has to be written.
    compositor_.draw(list, {static_cast<render::Pixel*>(pixels), size_, pitch / int{sizeof(render::Pixel)}});
    SDL_UnlockTexture(frame_.get());
    SDL_RenderCopy(target_, frame_.get(), nullptr, nullptr);
  }

  void flush() override { compositor_.flush(); }

 private:
  SDL_Renderer* target_;
  render::Compositor compositor_;
  Owned<SDL_Texture> frame_;
  render::Size size_;
};

}  // namespace

std::unique_ptr<Renderer> makeSoftwareRenderer(SDL_Renderer* target, render::ArtworkFinder findArtwork) {
  return std::make_unique<SoftwareRenderer>(target, std::move(findArtwork));
}

}  // namespace platform
