#pragma once

#include <map>
#include <string>

#include "core/director.h"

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

/// Measures the fighters' pictures against view 0 in the fight and the round intro, as the renderer paints them. A
/// picture is painted once, the first time that any run shows it, to find what it covers. Throws Violation where a
/// figure leaves the view by more than 24 px, where a thrown or lying body or a victory pose is not whole, and where
/// the top of a figure (its head) is cut off, but for a beam caster's raised hands.
class FramingMeter {
 public:
  void measure(const core::Director& director);
  const Overreach& overreach() const { return overreach_; }

  /// What a fighter's draw shows, without where.
  struct Shown {
    const engine::Sprite* sprite;
    int picture;
    bool airborne;
    engine::Clearance clearance;
    // NOLINTNEXTLINE(modernize-use-nullptr): it takes the 0 in the generated comparisons for a pointer.
    friend auto operator<=>(const Shown&, const Shown&) = default;
  };

 private:
  const engine::Box& paintedOf(const engine::SpriteDraw& draw);
  engine::Box coverOf(const engine::SpriteDraw& draw);

  std::map<Shown, engine::Box> covers_;  ///< This run's, in front of those that all runs share.
  Overreach overreach_;
};

}  // namespace soak
