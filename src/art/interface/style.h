#pragma once

#include <array>
#include <string_view>

#include "art/paint.h"

// The look that all menus share: leaning plates of night blue with brass edges, and letters outlined in ink.

namespace art::interface {

using engine::Align;

inline constexpr Tones night{rgb(0x453c78), rgb(0x2d2654), rgb(0x1f1a3c)};
inline constexpr Tones brass{rgb(0xfff0b0), rgb(0xffcb4d), rgb(0xe8902a)};
inline constexpr Tones red{rgb(0xff9a86), rgb(0xe8403c), rgb(0xa32138)};
inline constexpr Tones blue{rgb(0x9fd4ff), rgb(0x3583ec), rgb(0x234bb0)};
inline constexpr std::array<Tones, 2> sideTones{red, blue};
inline constexpr Colour cream = rgb(0xfff6e0);
inline constexpr Colour mist = rgb(0xb9b2e0);

/// Adds a box that leans to the right to the path.
void leaningBox(cairo_t* cr, const Box& box);
/// A leaning plate with a lit upper half, inside a rim of this width and an outline.
void plate(cairo_t* cr, const Box& box, const Tones& tones, Colour rim, double rimWidth);
/// A translucent dark sheet with a brass edge, to set text on.
void panel(cairo_t* cr, const Box& box, double edge);

/// Upright letters.
void caption(cairo_t* cr, std::string_view text, Vec2 at, double size, Colour colour, Align align = Align::centre);
/// Leaning letters with an outline.
void label(cairo_t* cr, std::string_view text, Vec2 at, double size, Colour colour, Align align = Align::centre);
/// Leaning brass letters that stand on their shadow.
void headline(cairo_t* cr, std::string_view text, Vec2 at, double size, Align align = Align::centre);

/// Three feathers that spread to the right from the origin, about 100 units far.
void wing(cairo_t* cr, const Tones& tones);
/// The game's badge, a fist before the sun, 64 units across.
void emblem(cairo_t* cr);
/// The tournament's cup, 100 units high, standing on the origin.
void trophy(cairo_t* cr);

// These are in the units of a 1280 x 720 room.

/// The name of a screen, on a tab in its top left corner.
void titleTab(cairo_t* cr, std::string_view title, double width = 340);
/// The strip along the bottom that the hints stand on.
void footer(cairo_t* cr);

}  // namespace art::interface
