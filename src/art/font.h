#pragma once

#include <cairo.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The one font file that every letter of the game is drawn from.

namespace art {

/// The font, looked for by the name of its file in the folders that fontconfig lists, whichever file of the family the
/// font configuration prefers, and then in the usual folders of fonts: another file, such as its TrueType version,
/// draws other letters.
inline constexpr std::string_view fontFileName = "Play-Bold.otf";
inline constexpr std::string_view fontFamily = "Play";
inline constexpr std::string_view fontStyle = "Bold";
/// Where to get it.
inline constexpr std::string_view fontPackage = "fonts-play";

/// The font file, found and loaded the first time that it is asked for, on any thread. An entry of its name that
/// cannot be opened, such as a folder, a link to nothing or a file that only others may read, is passed over for the
/// next. Throws std::runtime_error, in one line that names the font and the package that holds it, when no folder holds
/// it (naming where it was looked for), only such an entry (naming the first) or a file that is not the font. A program
/// that draws asks for it at its start, so that it never throws on a thread that paints.
const std::filesystem::path& fontFile();

/// The face that letters are drawn with, from that file. It lives as long as the program.
cairo_font_face_t* fontFace();

/// Sets the face and size of the letters on `cr`, and the options that draw them, which no font configuration changes.
void useFont(cairo_t* cr, double size);

/// What the pictures are drawn with beside this code, each by its name: the font file (its name, size and digest)
/// and the run-time versions of Cairo, pixman and FreeType. Pictures drawn elsewhere are the same to the pixel only
/// where all of these are. Where the font cannot be loaded, its entry says why.
std::vector<std::pair<std::string, std::string>> drawnWith();

}  // namespace art
