/*
 * Draws a word through the code under test on a small in-memory surface, then asks cairo and
 * FreeType which face and options were really used. The context is first given conflicting
 * settings, so the checks pass only if drawing the text replaces them.
 */
#include "art/font.h"

#include <cairo-ft.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include FT_FONT_FORMATS_H

#include <filesystem>
#include <string>

#include "art/paint.h"

namespace art {
namespace {

/// The stored pictures hold only where the letters come from the file that the code names, drawn as they were drawn.
/// The context asks beforehand for what a font configuration might: another face of the family and other hinting.
TEST(Letters, AreDrawnFromTheNamedFontFileWithTheirOwnOptions) {
  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 60));
  const Canvas canvas(cairo_create(surface.get()));
  cairo_t* cr = canvas.get();
  cairo_select_font_face(cr, "Play", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_font_options_t* asked = cairo_font_options_create();
  cairo_font_options_set_antialias(asked, CAIRO_ANTIALIAS_SUBPIXEL);
  cairo_font_options_set_hint_style(asked, CAIRO_HINT_STYLE_FULL);
  cairo_font_options_set_hint_metrics(asked, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, asked);
  // Setting the options copied them into the context, so this object can go at once.
  cairo_font_options_destroy(asked);

  textPath(cr, "Skyfist", {100, 30}, 24);
  // A face chosen by name, as above, would report the toy type instead.
  ASSERT_EQ(cairo_font_face_get_type(cairo_get_font_face(cr)), CAIRO_FONT_TYPE_FT)
      << "the letters are drawn in a face that the font configuration picks";
  // The scaled font is borrowed from the context: it is not destroyed here and is used only while
  // the context lives.
  cairo_scaled_font_t* scaled = cairo_get_scaled_font(cr);
  ASSERT_EQ(cairo_scaled_font_status(scaled), CAIRO_STATUS_SUCCESS);

  const FT_Face face = cairo_ft_scaled_font_lock_face(scaled);
  ASSERT_NE(face, nullptr);
  // A face without a recorded path gives an empty one, which then fails the name check.
  const std::filesystem::path loadedFrom =
      face->stream->pathname.pointer ? static_cast<const char*>(face->stream->pathname.pointer) : "";
  const std::string format = FT_Get_Font_Format(face);
  // Copied into strings while the face is locked, since the face must not be used after the unlock
  // below.
  const std::string name = std::string(face->family_name) + ' ' + face->style_name;
  cairo_ft_scaled_font_unlock_face(scaled);
  EXPECT_EQ(loadedFrom.filename(), fontFileName);
  EXPECT_EQ(loadedFrom, fontFile());
  EXPECT_THAT(drawnWith().front().second,
              testing::StartsWith(std::string(fontFileName) + ' ' +
                                  std::to_string(std::filesystem::file_size(loadedFrom)) + " bytes "))
      << "the stored pictures name the size of the file that the letters come from";
  EXPECT_EQ(name, "Play Bold");
  EXPECT_EQ(format, "CFF") << "the outlines of the OpenType file, not the TrueType one's";

  cairo_font_options_t* used = cairo_font_options_create();
  // Cairo fills an object that the caller creates and must destroy.
  cairo_scaled_font_get_font_options(scaled, used);
  EXPECT_EQ(cairo_font_options_get_antialias(used), CAIRO_ANTIALIAS_GRAY);
  EXPECT_EQ(cairo_font_options_get_hint_style(used), CAIRO_HINT_STYLE_SLIGHT);
  EXPECT_EQ(cairo_font_options_get_hint_metrics(used), CAIRO_HINT_METRICS_ON);
  cairo_font_options_destroy(used);
}

}  // namespace
}  // namespace art
