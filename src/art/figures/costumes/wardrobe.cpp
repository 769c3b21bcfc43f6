#include "art/figures/costumes/wardrobe.h"

#include "engine/keyed.h"

namespace art::figures {

const Costume& costumeOf(core::Look look) {
  static constexpr engine::ByKey<core::Character, Costume (*)(int)> tailors{{
      {core::Character::Tavlo, tavlo},
      {core::Character::Pemric, pemric},
      {core::Character::Tescan, tescan},
      {core::Character::Selmic, selmic},
      {core::Character::Gorvath, gorvath},
      {core::Character::Ithran, ithran},
      {core::Character::Vexa, vexa},
      {core::Character::Faldor, faldor},
      {core::Character::Arkel, arkel},
      {core::Character::Hestrel, hestrel},
      {core::Character::Ulrem, ulrem},
      {core::Character::Quorin, quorin},
      {core::Character::Olvane, olvane},
      {core::Character::Plom, plom},
      {core::Character::DravikTKV, dravikTKV},
      {core::Character::TavloTKV, tavloTKV},
      {core::Character::Dravik, dravik},
      {core::Character::Pemricteen, pemricteen},
  }};
  static const auto costumes = [] {
    std::array<Costume, core::looks.size()> all;
    for (const core::LookInfo& info : core::looks) {
      Costume& costume = all[static_cast<int>(info.look)];
      costume = tailors[info.character](info.form);
      costume.form = info.form;
    }
    return all;
  }();
  return costumes[static_cast<int>(look)];
}

void paintTrunk(const Figure& figure, Physique physique, Colour colour) {
  const Pen& pen = figure.trunk;
  switch (physique) {
    case Physique::athletic:
      pen.shape({{-5, -37},
                 {-13, -33},
                 {-14, -24},
                 {-9.5, -10},
                 {-11, 1},
                 {1, 5},
                 {11, 1},
                 {10, -10},
                 {15, -24},
                 {13, -32},
                 {6, -37}},
                colour);
      break;
    case Physique::slender:
      pen.shape({{-4, -36},
                 {-12, -32},
                 {-11.5, -23},
                 {-7, -12},
                 {-12, 1},
                 {1, 6},
                 {11.5, 1},
                 {7.5, -12},
                 {13.5, -23},
                 {11.5, -31},
                 {5, -36}},
                colour);
      break;
    case Physique::stout:
      pen.shape({{-5, -38},
                 {-13, -33},
                 {-14, -20},
                 {-14, -7},
                 {-10, 3},
                 {2, 6},
                 {13, 1},
                 {17, -12},
                 {15, -25},
                 {12, -33},
                 {6, -38}},
                colour);
      break;
  }
}

void paintBelt(const Figure& figure, Colour colour, Colour buckle, double halfWidth) {
  figure.trunk.strap({{-halfWidth, -7.5}, {2, -5.5}, {halfWidth + 0.5, -7}}, colour, 2.3);
  figure.trunk.trim({{1.5, -8.6, sharp}, {7, -8.8, sharp}, {7, -2.9, sharp}, {1.5, -2.6, sharp}}, buckle);
  figure.trunk.spot({4.2, -5.7}, 1.1, 1.4, colour);
}

void paintCoatTails(const Figure& figure, Colour lining, double length) {
  figure.loose(figure.trunk, {0, -8}, 0.8)
      .stretched(1, length / 40)
      .shape({{-9, 0, sharp},
              {-18, 18},
              {-28, 37, sharp},
              {-13, 41},
              {-5, 36, sharp},
              {3, 41},
              {13, 38, sharp},
              {10, 0, sharp}},
             lining);
}

void paintCoatSkirts(const Figure& figure, Colour colour, Colour hem, double length) {
  const Pen far = figure.loose(figure.trunk, {8, -8}, 0.2).stretched(1, length / 40);
  far.shape({{-2, 0, sharp}, {4, 0, sharp}, {11, 14}, {15, 30, sharp}, {8, 32, sharp}, {3, 15}}, colour);
  const Pen near = figure.loose(figure.trunk, {-4, -8}, 0.7, 0.15).stretched(1, length / 40);
  near.shape({{-7, 0, sharp}, {-14, 16}, {-24, 36, sharp}, {-14, 40}, {-3, 39, sharp}, {3, 19}, {6, 0, sharp}}, colour);
  near.line({{-22, 34}, {-13, 37.4}, {-4.4, 37, sharp}, {1.3, 19}, {4.4, 2}}, hem, 2.2);
  near.line({{-4, 7}, {-8, 19}, {-13, 31}}, shadowOf(shadowOf(colour)), 1.1);
}

void paintGoggles(const Pen& pen, Colour glass) {
  pen.strap({{-12, 2.5}, {-6, 0.4}, {2, 0}}, leather, 1.7);
  for (const auto& [x, width] : {std::pair(10.0, 0.75), std::pair(2.4, 1.0)}) {
    const Pen lens = pen.at({x, 0}).stretched(width, 1);
    lens.stud({}, 4.4, gold);
    lens.stud({0.3, 0}, 2.7, glass);
    lens.line({{-0.8, 0.8}, {1.6, -1.6}}, white, 1.3);
  }
}

void paintLantern(const Pen& pen, Colour metal) {
  pen.halo({}, 12, lamplight);
  pen.trim({{-4, -5, sharp}, {4, -5, sharp}, {5.2, 0}, {4, 5, sharp}, {-4, 5, sharp}, {-5.2, 0}}, rgb(0xffd95a));
  pen.spot({}, 2.8, 3.8, white);
  for (const double x : {-2.0, 2.0}) pen.line({{x, -5}, {x * 1.3, 0}, {x, 5}}, shadowOf(metal), 0.8);
  pen.trim({{-5.5, -4.6, sharp}, {0, -9, sharp}, {5.5, -4.6, sharp}}, metal);
  pen.strap({{-5, 5.6}, {5, 5.6}}, metal, 1.1);
}

void paintFeather(const Pen& pen, Colour colour) {
  pen.shape({{0, 0, sharp}, {6, -3.4}, {14, -3}, {20, 0, sharp}, {13, 3.4}, {6, 3}}, colour);
}

void paintShard(const Pen& pen, Colour colour) {
  pen.trim({{0, 0, sharp}, {6, -4, sharp}, {20, 0, sharp}, {6, 4, sharp}}, colour);
  pen.patch({{0, 0, sharp}, {20, 0, sharp}, {6, 4, sharp}}, mix(colour, rgb(0x3f6fd0), 0.5));
  pen.patch({{7, 0, sharp}, {6, -4, sharp}, {20, 0, sharp}}, mix(colour, white, 0.75));
}

void paintFlame(const Pen& pen) {
  pen.trim(
      {{-4, 0}, {-7, -6}, {-8, -14, sharp}, {-3.5, -10, sharp}, {-3, -15}, {-4, -22, sharp}, {3, -14}, {5, -6}, {3, 0}},
      rgb(0xff6a24));
  pen.patch({{-2, 0}, {-3, -5}, {-0.5, -13, sharp}, {2.6, -5}, {1.5, 0}}, rgb(0xffe066));
}

void paintEpaulette(const Pen& upperArm, Colour colour) {
  upperArm.trim({{-1, -8, sharp}, {6, -8.5, sharp}, {7, 0}, {6, 8.5, sharp}, {-1, 8, sharp}}, shadowOf(colour));
  for (const double y : {-6.0, -2.0, 2.0, 6.0}) upperArm.line({{0, y}, {6.6, y * 1.08}}, colour, 2.4);
  upperArm.ball({-2.5, 0}, 4, 8.8, colour);
}

}  // namespace art::figures
