#pragma once

#include "core/fight.h"
#include "engine/instance.h"

namespace core {

inline constexpr engine::Kind objCamara{"objCamara"};

/// The match director runs one round: camera, intro, knock-out, and the way to the next round or out of the match.
/// It is made before the fighters, so it steps before them. What must outlive a round is in the globals.
class Director : public engine::Instance {
 public:
  static constexpr int roundEndTimer = 0;
  /// The frames in which the round intro's banners fade in.
  static constexpr int introFadeFrames = 100;
  /// From a round's start to the first frame in which the fighters act: the fade, then the frame that calls the fight.
  static constexpr int introFrames = introFadeFrames + 1;

  explicit Director(const Context& context);

  /// The director of the running room, or null outside a fight.
  static Director* of(engine::World& world) { return static_cast<Director*>(world.first(objCamara)); }
  static const Director* of(const engine::World& world) { return static_cast<const Director*>(world.first(objCamara)); }

  void onTimer(int slot) override;
  void onInput() override;
  void onStep() override;
  /// The fighters' shadows, which lie under both of them.
  void draw(engine::Layer& layer) const override;
  void drawOverlay(engine::Layer& overlay) const override;

  Fight fight;
  bool player1Won = false;
  bool player2Won = false;
  /// The banners' opacity. The round intro ends when it reaches 1.
  double transparence = 0;

 private:
  void restartAfterAbandonedPause();
  void pointCamera();
  void runIntro(const engine::Sound& roundVoice);
  void holdKnockOut();
  void callFlawless(const Fighter& winner, const engine::Sound& winVoice);
  void startNextRound();
  void endMatch();

  bool RoundAudio = true;   ///< The round voice is still to come.
  bool RoundAudio2 = true;  ///< The flawless voice is.
};

}  // namespace core
