#pragma once

#include "art/figures/costume.h"

// The costumes, and the pieces that several of them share.

namespace art::figures {

Costume arkel(int form);
Costume dravik(int form);
Costume dravikTKV(int form);
Costume faldor(int form);
Costume gorvath(int form);
Costume hestrel(int form);
Costume ithran(int form);
Costume olvane(int form);
Costume pemric(int form);
Costume pemricteen(int form);
Costume plom(int form);
Costume quorin(int form);
Costume selmic(int form);
Costume tavlo(int form);
Costume tavloTKV(int form);
Costume tescan(int form);
Costume ulrem(int form);
Costume vexa(int form);

inline constexpr Colour gold = rgb(0xf2bd45);
inline constexpr Colour leather = rgb(0x7d4a2d);
inline constexpr Colour lamplight = rgb(0xfff2a6);

enum class Physique { athletic, slender, stout };
void paintTrunk(const Figure& figure, Physique physique, Colour colour);
void paintBelt(const Figure& figure, Colour colour, Colour buckle, double halfWidth = 11);
/// The back of a long coat, which goes behind the legs.
void paintCoatTails(const Figure& figure, Colour lining, double length);
/// The two front panels of a long coat, which go over them.
void paintCoatSkirts(const Figure& figure, Colour colour, Colour hem, double length);

struct Face {
  Colour skin{};
  Colour iris{};
  Colour brows = ink;
  double browWeight = 1.7;
};
/// Neck, skull, ear, nose, eyes and mouth.
void paintFace(const Figure& figure, const Face& face);
void paintEyes(const Figure& figure, const Face& face);
void paintMouth(const Pen& pen, Mood mood);
/// The eyes of a mask or a creature: lit slits that narrow, widen and go out.
void paintSlitEyes(const Pen& pen, Mood mood, Colour colour);
/// A single round eye about the pen's origin, 10 across, whose lid shows the mood.
void paintRoundEye(const Pen& pen, Mood mood, Colour colour, Colour lid);
void paintGoggles(const Pen& pen, Colour glass);
/// About the pen's origin, 14 high.
void paintLantern(const Pen& pen, Colour metal);
/// A leaf or feather from the pen's origin along x, 20 long.
void paintFeather(const Pen& pen, Colour colour);
/// A faceted shard from the pen's origin along x, 20 long.
void paintShard(const Pen& pen, Colour colour);
/// A tongue of fire that stands on the pen's origin, 20 high.
void paintFlame(const Pen& pen);
void paintEpaulette(const Pen& upperArm, Colour colour);

}  // namespace art::figures
