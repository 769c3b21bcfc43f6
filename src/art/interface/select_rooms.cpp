/*
 * Fills the catalogue with the backdrops of the select rooms and with the sprites that lie on
 * them. addSelectRooms runs through the layout's tables and pairs each sprite with a painter,
 * which receives the cairo context and, for the small sprites, a picture number that stands for a
 * side, a stage or a track. A backdrop is painted from back to front: sky and title, halos, rules
 * or VS, the sheet behind the faces, and last the frame of the stage preview. The painters keep no
 * state between calls, so what they show depends on the room and the picture number alone.
 */
#include <array>

#include "art/figures/portraits.h"
#include "art/interface/catalogue.h"
#include "art/interface/pictograms.h"
#include "art/interface/sky.h"
#include "art/interface/style.h"
#include "frontend/select/layout.h"

namespace art::interface {
namespace {

namespace layout = frontend::layout;
using layout::SelectRoom;

// Half extents, so the plate is 110 wide and 19 high. The bounds of sStageName, around(60, 12),
// leave room for its lean of 1.9 and its rim; enlarge both together.
constexpr Box chooserBox = around(55, 9.5);

// paintStageChooser casts its picture number to core::Stage to look a name up here, so the
// pictures of frontend::Stage must follow the order of that enum.
constexpr engine::ByKey<core::Stage, std::string_view> stageNames{{
    {core::Stage::cloudTerrace, "Cloud Terrace"},
    {core::Stage::windmillMeadow, "Windmill Meadow"},
    {core::Stage::lighthouseRock, "Lighthouse Rock"},
    {core::Stage::basaltForge, "Basalt Forge"},
    {core::Stage::observatory, "Observatory"},
    {core::Stage::glacierBridge, "Glacier Bridge"},
    {core::Stage::autumnShrine, "Autumn Shrine"},
    {core::Stage::airshipDeck, "Airship Deck"},
    {core::Stage::stormSummit, "Storm Summit"},
}};

// Indexed directly by the picture number, so the order is that of the tracks and frontend::Music
// may have at most four pictures.
constexpr std::array<std::string_view, 4> trackNames{"Open Sky", "Paper Lanterns", "Deck Dance", "Storm Summit"};

bool isTournament(const SelectRoom& room) {
  return room.modeCode == core::room::Fight_Tournament;
}

// Any mode that is neither local versus nor the tournament gets the last title.
std::string_view titleOf(const SelectRoom& room) {
  if (room.modeCode == core::room::Fight_LocalVS) return "LOCAL VS";
  return isTournament(room) ? "TOURNAMENT" : "SIMPLE MATCH";
}

/// The disc that a portrait stands before.
void paintHalo(cairo_t* cr, Vec2 centre, const Tones& tones) {
  const Placed placed(cr, centre + Vec2{0, 6});
  circle(cr, {}, 84);
  fillOutlined(cr, brass.body, 1.5);
  circle(cr, {}, 81.5);
  fillOutlined(cr, mix(tones.shade, ink, 0.35), 1);
  // Each smaller disc lies on the larger ones and is mixed lighter: the share of the light tone is
  // 0 at 72, about 0.19 at 58 and 0.42 at 42. The translucent layers add up, so the middle glows
  // most.
  for (const double radius : {72.0, 58.0, 42.0}) {
    circle(cr, {}, radius);
    fill(cr, mix(tones.body, tones.light, 1 - radius / 72).withAlpha(0.35));
  }
}

void paintGridPanel(cairo_t* cr, const SelectRoom& room) {
  const layout::FaceGrid& grid = room.grid;
  // Takes the indices of the top left and the bottom right face. The margin of 29 from a face's
  // middle clears the select frame, whose stroke of 8 around a half extent of 23 reaches 27.
  const auto behind = [&](int first, int last) {
    panel(cr, {grid[first].x - 29, grid[first].y - 29, grid[last].x + 29, grid[last].y + 29}, 1);
  };
  constexpr int last = core::characterCount - 1;
  // Without a pointer the faces stand on a strip that runs across the room to its lower edge, with
  // a brass line on top, in place of a panel.
  if (!room.forPointer) {
    rectangle(cr, {0, 246, 640, 360});
    fill(cr, night.shade);
    rectangle(cr, {0, 245, 640, 246});
    fill(cr, brass.body);
  } else if (grid.middleGap > 0) {
    // A gap in the middle splits the grid into a left and a right panel. With 6 columns and 12
    // faces they span faces 0 to 8 and 3 to 11. This needs an even number of columns and a full
    // last row.
    behind(0, last - grid.columns / 2);
    behind(grid.columns / 2, last);
  } else {
    behind(0, last);
  }
}

/// Tells the mode's rules, across the room from the stage preview.
void paintRules(cairo_t* cr, const SelectRoom& room) {
  // Mirrors the preview's place about the middle of the room: in a room 640 wide, a preview at x
  // 100 puts the rules at x 540.
  const Placed placed(cr, {layout::selectRoom.x - room.preview.x, room.preview.y});
  panel(cr, around(65.5, 37.5), 1);
  const bool tournament = isTournament(room);
  label(cr, tournament ? "18 BOUTS" : "BEST OF 3", {-6, -16}, 13, brass.body, Align::left);
  caption(cr, tournament ? "One round each." : "You against", {-7, 4}, 8.5, cream, Align::left);
  caption(cr, tournament ? "A loss ends it." : "the computer.", {-7, 16}, 8.5, cream, Align::left);
  if (tournament) {
    const Placed cup(cr, {-36, 19}, 0.36);
    trophy(cr);
  } else {
    const Placed badge(cr, {-37, 0}, 0.66);
    emblem(cr);
  }
}

void paintSelectRoom(cairo_t* cr, const SelectRoom& room) {
  {
    // Sky, tab and footer are laid out for the larger menu room, so they are drawn scaled down, by
    // 0.5 if the rooms are 1280 and 640 wide. The block ends the scale before the rest is painted
    // in the select room's own units.
    const Placed screen(cr, {}, layout::selectRoom.x / layout::menuRoom.x);
    paintSky(cr, Hour::dusk);
    titleTab(cr, titleOf(room));
    if (room.forPointer) footer(cr);
  }
  paintHalo(cr, isTournament(room) ? Vec2{layout::selectRoom.x / 2, room.portrait.y - 4} : room.portrait, red);
  // The rules take the place of the second halo and the VS, so a room shows one or the other.
  if (room.forPointer || isTournament(room)) {
    paintRules(cr, room);
  } else {
    paintHalo(cr, layout::side2Portrait, blue);
    headline(cr, "VS", {319, 72}, 58);
  }
  paintGridPanel(cr, room);
  rectangle(cr, around(65.5, 37.5).moved(room.preview), 1);
  fillOutlined(cr, brass.body, 1.2);
}

Artwork framedFace(core::Character character) {
  Artwork face = figures::faceArtwork(character);
  // The capture copies the figure's own painter before the assignment replaces it. Calling
  // face.paint inside the lambda instead would not reach the original tile.
  face.paint = [tile = face.paint](cairo_t* cr, int picture) {
    tile(cr, picture);
    rectangle(cr, around(21, 21));
    stroke(cr, cream.withAlpha(0.55), 1);
    rectangle(cr, frontend::faceShape);
    stroke(cr, ink, 1);
  };
  return face;
}

void paintHighlight(cairo_t* cr, int side) {
  const Colour colour = side == 0 ? rgb(0xff0000) : rgb(0x0000ff);
  constexpr Box box = around(25, 25);  // no taller than the face and its frame
  rectangle(cr, box);
  setLinear(cr, {box.left, box.top}, {box.right, box.bottom},
            {{0, rgb(0)}, {0.35, colour}, {0.65, colour}, {1, rgb(0)}});
  // A plain cairo_fill, since fill would replace the gradient with a flat colour.
  cairo_fill(cr);
}

void strokeFrame(cairo_t* cr, const Tones& tones) {
  // From the widest stroke to the narrowest, each covering the middle of the last. What stays
  // visible is 2.5 of white, 2 of the side's colour on either side of it and 0.75 of ink at both
  // edges.
  for (const auto& [colour, width] : {std::pair{ink, 8.0}, std::pair{tones.body, 6.5}, std::pair{white, 2.5}}) {
    rectangle(cr, around(23, 23), 3);
    stroke(cr, colour, width);
  }
}

/// Side 1's, side 2's, the computer's, and one that both sides share: side 1's colour above the diagonal from the
/// bottom left corner to the top right one, the other side's below it.
void paintFrame(cairo_t* cr, int picture) {
  // Picture 0 takes side 1's tones, 1 and 2 share side 2's, and 3 falls through to the divided
  // frame.
  if (picture < 3) {
    strokeFrame(cr, sideTones[picture == 0 ? 0 : 1]);
    return;
  }
  for (const int side : {0, 1}) {
    // cairo_clip can only narrow the clip, so without the save and restore the second triangle
    // would be cut by the first and nothing of side 2 would show.
    cairo_save(cr);
    // The third corner picks the half: (-40, -40) lies above the diagonal and (40, 40) below it.
    // 40 is well beyond the frame's outer edge at 27, so the triangles cut nothing else off.
    const double corner = side == 0 ? -40 : 40;
    polygon(cr, {{-40, 40}, {corner, corner}, {40, -40}});
    cairo_clip(cr);
    strokeFrame(cr, sideTones[side]);
    cairo_restore(cr);
  }
}

/// Each side has its tag in a corner of its own, so that both show on one face.
void paintTag(cairo_t* cr, int picture) {
  constexpr std::array<std::string_view, 3> tags{"1P", "2P", "CPU"};
  // The computer stands in for side 2, so it takes that side's corner and colours and differs in
  // its text.
  const int side = picture == 0 ? 0 : 1;
  const Placed tag(cr, side == 0 ? Vec2{-12, -24} : Vec2{12, 24});
  plate(cr, around(14, 6.5), sideTones[side], white, 0.9);
  label(cr, tags[picture], {}, 10.5, white);
}

void paintNamePlate(cairo_t* cr, int side) {
  plate(cr, around(70, 11), sideTones[side], brass.body, 1.2);
}

/// A tick on the outer end of the name plate.
void paintPickedStamp(cairo_t* cr, int side) {
  // The stamp reaches 66 + 12 + 1.5 = 79.5 from the middle, just inside the sprite's half width of
  // 80.
  const Placed placed(cr, {side == 0 ? -66.0 : 66.0, 0});
  circle(cr, {}, 12);
  fillOutlined(cr, brass.body, 1.5);
  polyline(cr, {{-6, 0}, {-2, 5}, {6, -5}});
  stroke(cr, ink, 3.2);
}

/// A plate with a name and a row of pips, of which the chosen one is lit.
void paintChooser(cairo_t* cr, std::string_view name, int chosen, int count) {
  plate(cr, chooserBox, night, brass.shade, 0.9);
  caption(cr, name, {0, -2}, 10, white);
  for (int i = 0; i < count; ++i) {
    // Centres the row whatever the count: four pips stand at -12, -4, 4 and 12. They are 6 wide
    // and 8 apart, which leaves gaps of 2.
    rectangle(cr, around(3, 0.9).moved({(i - (count - 1) / 2.0) * 8, 5.7}));
    fill(cr, i == chosen ? brass.body : mist.withAlpha(0.35));
  }
}

void paintStageChooser(cairo_t* cr, int stage) {
  paintChooser(cr, stageNames[static_cast<core::Stage>(stage)], stage, frontend::Stage.pictures);
}

void paintMusicChooser(cairo_t* cr, int track) {
  paintChooser(cr, trackNames[track], track, frontend::Music.pictures);
  const Placed placed(cr, {-45.5, 0}, 0.45);
  pictogram::note(cr, brass.body);
}

/// A chooser as a sprite that is drawn scaled down, with its origin at `origin` while its middle is at `middle`.
Artwork scaledLabel(void (*paint)(cairo_t*, int), Vec2 middle, Vec2 origin) {
  constexpr double enlarged = 1 / layout::labelScale;
  // Undoes the scale that the sprite is drawn with. At a label scale of 0.5 the offset and the
  // chooser are painted at double size, and drawing halves both, so the chooser ends up at its
  // plain size with its middle at `middle`.
  const auto paintEnlarged = [=](cairo_t* cr, int picture) {
    const Placed placed(cr, (middle - origin) * enlarged, enlarged);
    paint(cr, picture);
  };
  // The last value shrinks by the factor that the painting grows by, so their product stays 2.
  return {around(130, 20), paintEnlarged, 2 * layout::labelScale};
}

}  // namespace

void addSelectRooms(Catalogue& catalogue) {
  using namespace frontend;
  for (const SelectRoom& room : layout::selectRooms) {
    // The lambda refers to the table's own element, so layout::selectRooms must outlive the
    // artwork. Iterating by value would leave it with a dangling reference.
    catalogue.emplace(room.backdrop, backdrop(layout::selectRoom, [&room](cairo_t* cr) { paintSelectRoom(cr, room); }));
  }
  // The addresses of the faces and portraits are the keys, so this too must iterate by reference;
  // a copy would yield the address of a loop variable.
  for (const Likeness& likeness : likenesses) {
    catalogue.emplace(&likeness.face, framedFace(likeness.character));
    catalogue.emplace(&likeness.portrait, figures::portraitArtwork(likeness.character));
  }
  catalogue.insert({
      {&sSelectHighlight, {around(25, 30), paintHighlight}},
      {&sSelectFrame, {around(30, 30), paintFrame}},
      {&sSelectTag, {around(30, 34), paintTag}},
      {&sNamePlate, {around(76, 14), paintNamePlate}},
      {&sPickedStamp, {around(80, 14), paintPickedStamp}},
      {&sStageName, {around(60, 12), paintStageChooser}},
      {&Stage, scaledLabel(paintStageChooser, layout::pointerStageChooser, layout::stageLabel)},
      {&Music, scaledLabel(paintMusicChooser, layout::musicChooser, layout::musicLabel)},
  });
}

}  // namespace art::interface
