#pragma once

#include "core/fighter.h"

// What marks hits and power-ups. None of it hurts anybody.

namespace core {

inline constexpr engine::Kind objHit{"objHit"};
inline constexpr engine::Kind objGroundHit{"objGroundHit"};
inline constexpr engine::Kind objKiExplosion{"objKiExplosion"};
inline constexpr engine::Kind objExplosion{"objExplosion"};
inline constexpr engine::Kind objFlash{"objFlash"};
inline constexpr engine::Kind objFlash2{"objFlash2"};

/// Shows a sprite in front of the fighters until its animation ends.
engine::Instance& makeEffect(Fight& fight, const engine::Kind& kind, engine::Vec2 at, const engine::Sprite& sprite,
                             int picturesPerSecond = 24);

/// The dust of a spiked fighter meeting the floor.
void makeDust(const Fighter& fallen);

// Both flashes cover the view, wherever they are made.

/// The short flash of a charge or a transformation.
void makeFlash(Fight& fight, engine::Vec2 at);
/// Pulses for as long as a special body of either side is in play.
void makeSpecialFlash(Fight& fight, engine::Vec2 at = {});

/// The glow that stays while its owner charges, transforms or holds the camera.
engine::Instance& makeChargeAura(const Fighter& owner, const engine::Sprite& sprite, int depth);
bool hasChargeAura(const Fighter& owner);
void removeChargeAura(const Fighter& owner);

}  // namespace core
