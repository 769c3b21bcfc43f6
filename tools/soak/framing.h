#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "core/director.h"
#include "kinds/sprites.h"

namespace soak {

/// In the fight and the round intro, the camera keeps both fighters whole in view. Throws Violation.
void checkFraming(const core::Director& director);

/// How far the fighters' drawn pictures reach out of view 0, frame by frame.
struct Overreach {
  /// A figure that leaves the view by more than this counts against the frame.
  static constexpr double allowance = 8;
  /// At most one frame in this many may count.
  static constexpr long long share = 200;

  long long frames = 0;
  long long framesOver = 0;
  double worst = 0;
  std::string worstPicture;  ///< Kind, sprite and picture of the worst.

  void add(const Overreach& other);
  bool withinShare() const { return framesOver * share <= frames; }
  /// `# figures outside view 0: N of M frames over 8 px, worst W px (kind, sprite, picture)`
  std::string line() const;
};

/// How far keeping a figure inside view 0 moves its picture off its body, counted for each fighter in each frame.
struct Displacement {
  /// The distances past which moves are counted apart, from the least.
  static constexpr std::array<double, 2> marks{8, 24};

  struct Shares {
    long long frames = 0;
    long long moved = 0;
    std::array<long long, marks.size()> over{};  ///< By the mark.

    /// A picture moved this far off its body.
    void count(double distance);
    void add(const Shares& other);
    /// `P% of N WHAT, P% over 8 px, P% over 24 px`
    std::string line(std::string_view what) const;
  };

  /// The furthest move one way, and the picture that made it.
  struct Worst {
    double by = 0;
    std::string picture;

    void take(double move, const std::string& shown);
  };

  Shares all;
  Shares hurt;  ///< While a figure reels, is thrown or lies.
  Worst sideways;
  Worst down;
  Worst up;

  /// A fighter's picture in one frame, moved by `by` in the room.
  void count(engine::Vec2 by, bool hurting, const std::string& picture);
  void add(const Displacement& other);
  /// `# pictures moved off their bodies: ...; worst W px sideways (kind, sprite, picture), ... down ..., ... up ...`
  std::string line() const;
};

/// Measures the fighters' pictures against view 0 in the fight and the round intro, as the renderer paints them. A
/// picture is painted once, the first time that any run shows it, to find what it covers. Throws Violation where a
/// figure leaves the view by more than 24 px, where a thrown or lying body or a victory pose is not whole, and where
/// the top of a figure (its head) is cut off, but for a beam caster's raised hands.
class FramingMeter {
 public:
  void measure(const core::Director& director);

  /// A fighter's picture in one frame, as the renderer paints it.
  struct Picture {
    std::string name;  ///< Kind, sprite and picture.
    kinds::Role role{};
    bool castsBeam = false;
    engine::Box cover;   ///< What it covers in the room, to the pixel.
    engine::Vec2 moved;  ///< How far keeping it inside the view has moved it in the room.
  };

  /// Measures one frame's pictures, in turn, against `seen`, what view 0 shows. Throws Violation, and leaves the frame
  /// uncounted.
  void measure(std::span<const Picture> pictures, const engine::Box& seen);

  const Overreach& overreach() const { return overreach_; }
  const Displacement& displacement() const { return displacement_; }

  /// What a fighter's draw shows, without where.
  struct Shown {
    const engine::Sprite* sprite;
    int picture;
    bool airborne;
    engine::Clearance clearance;
    // NOLINTNEXTLINE(modernize-use-nullptr): it takes the 0 in the generated comparisons for a pointer.
    friend auto operator<=>(const Shown&, const Shown&) = default;
  };

  /// What a picture covers about its sprite's origin, as the renderer paints it, and how far keeping it inside the
  /// view has moved it from the plain picture, in the units of its artwork.
  struct Painted {
    engine::Box cover;
    engine::Vec2 moved;
  };

 private:
  const Painted& paintedOf(const engine::SpriteDraw& draw);
  const Painted& shownOf(const engine::SpriteDraw& draw);

  std::map<Shown, Painted> covers_;  ///< This run's, in front of those that all runs share.
  Overreach overreach_;
  Displacement displacement_;
};

}  // namespace soak
