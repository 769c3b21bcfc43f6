#include "art/font.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <pixman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace art {
namespace {

std::runtime_error fontError(const std::string& what) {
  return std::runtime_error(what + "; it comes with the package " + std::string(fontPackage));
}

std::string hex(std::uint32_t value) {
  std::ostringstream out;
  out << std::hex << std::setw(8) << std::setfill('0') << value;
  return out.str();
}

/// The folders of fonts where no configuration says otherwise: the user's own and those of the system's data.
std::vector<std::filesystem::path> usualFontFolders() {
  std::vector<std::filesystem::path> folders;
  const auto setting = [](const char* name) -> std::string {
    const char* value = std::getenv(name);
    return value ? value : "";
  };
  const std::string home = setting("HOME");
  if (const std::string dataHome = setting("XDG_DATA_HOME"); !dataHome.empty()) {
    folders.emplace_back(std::filesystem::path(dataHome) / "fonts");
  } else if (!home.empty()) {
    folders.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
  }
  if (!home.empty()) folders.emplace_back(std::filesystem::path(home) / ".fonts");
  std::string dataFolders = setting("XDG_DATA_DIRS");
  if (dataFolders.empty()) dataFolders = "/usr/local/share:/usr/share";
  std::istringstream list(dataFolders);
  for (std::string folder; std::getline(list, folder, ':');) {
    if (!folder.empty()) folders.emplace_back(std::filesystem::path(folder) / "fonts");
  }
  return folders;
}

/// The folders that fontconfig lists, in its order, those below them among them.
std::vector<std::filesystem::path> fontconfigFolders() {
  std::vector<std::filesystem::path> folders;
  const std::unique_ptr<FcStrList, decltype(&FcStrListDone)> listed(FcConfigGetFontDirs(FcConfigGetCurrent()),
                                                                    FcStrListDone);
  while (const FcChar8* folder = listed ? FcStrListNext(listed.get()) : nullptr) {
    folders.emplace_back(reinterpret_cast<const char*>(folder));
  }
  return folders;
}

/// The folders, in their order, without those below one before them.
std::string named(const std::vector<std::filesystem::path>& folders) {
  std::vector<std::filesystem::path> tops;
  for (const std::filesystem::path& folder : folders) {
    const auto holds = [&](const std::filesystem::path& top) {
      return std::mismatch(top.begin(), top.end(), folder.begin(), folder.end()).first == top.end();
    };
    if (std::ranges::none_of(tops, holds)) tops.push_back(folder);
  }
  std::string text;
  for (const std::filesystem::path& folder : tops) text.append(text.empty() ? "" : ", ").append(folder.string());
  return text.empty() ? "no folder" : text;
}

/// A regular file that can be read: another entry of the name, such as a folder, a link to nothing or a file that
/// only others may read, is no font file.
bool opens(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error) && std::ifstream(path, std::ios::binary).is_open();
}

std::runtime_error notOpened(const std::filesystem::path& path) {
  return fontError("the font file " + path.string() + " could not be opened");
}

/// The font's file in the folders that fontconfig lists, in its order, whichever file of the family it prefers; where
/// the configuration lists none that holds it, in the usual folders of fonts and those below them. An entry of the
/// name that cannot be opened is passed over for another, and named where there is none.
std::filesystem::path findFontFile() {
  const std::vector<std::filesystem::path> listed = fontconfigFolders();
  std::optional<std::filesystem::path> unopened;
  const auto found = [&](const std::filesystem::path& path) {
    if (opens(path)) return true;
    if (!unopened) unopened = path;
    return false;
  };
  std::error_code error;
  for (const std::filesystem::path& folder : listed) {
    std::filesystem::path path = folder / fontFileName;
    if (std::filesystem::exists(std::filesystem::symlink_status(path, error)) && found(path)) return path;
  }
  const std::vector<std::filesystem::path> usual = usualFontFolders();
  for (const std::filesystem::path& folder : usual) {
    for (std::filesystem::recursive_directory_iterator
             file(folder, std::filesystem::directory_options::skip_permission_denied, error),
         end;
         !error && file != end; file.increment(error)) {
      if (file->path().filename() == fontFileName && found(file->path())) return file->path();
    }
    error.clear();
  }
  if (unopened) throw notOpened(*unopened);
  std::vector<std::filesystem::path> everywhere = listed;
  everywhere.insert(everywhere.end(), usual.begin(), usual.end());
  throw fontError("cannot find the font " + std::string(fontFileName) + " (" + std::string(fontFamily) + ' ' +
                  std::string(fontStyle) + ") in any of " + named(everywhere) + " or the folders below them");
}

/// The file's name, size and a digest of its bytes (FNV-1a, folded to 32 bits): another file of that name may draw
/// other letters.
std::string describe(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) throw notOpened(path);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  if (in.bad()) throw fontError("the font file " + path.string() + " could not be read");
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
  return std::string(fontFileName) + ' ' + std::to_string(bytes.size()) + " bytes " +
         hex(static_cast<std::uint32_t>(hash ^ (hash >> 32)));
}

std::string freetypeVersion() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return "that cannot start";
  FT_Int major = 0;
  FT_Int minor = 0;
  FT_Int patch = 0;
  FT_Library_Version(library, &major, &minor, &patch);
  FT_Done_FreeType(library);
  return std::to_string(major) + '.' + std::to_string(minor) + '.' + std::to_string(patch);
}

/// Kept for the program's life: the faces that Cairo caches hold the FreeType face, and Cairo locks it while it
/// reads glyphs, so that the threads that paint can share it. FreeType keeps the path that it opened.
class LoadedFont {
 public:
  LoadedFont() : file_{findFontFile()} {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot start");
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> ownLibrary(library, FT_Done_FreeType);

    FT_Face face = nullptr;
    if (const FT_Error error = FT_New_Face(library, file_.c_str(), 0, &face); error != 0) {
      if (error == FT_Err_Cannot_Open_Resource || error == FT_Err_Cannot_Open_Stream) throw notOpened(file_);
      throw fontError("the font file " + file_.string() + " is not a font that FreeType reads (error " +
                      std::to_string(error) + ")");
    }
    std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)> ownFace(face, FT_Done_Face);
    const std::string family = face->family_name ? face->family_name : "";
    const std::string style = face->style_name ? face->style_name : "";
    if (family != fontFamily || style != fontStyle) {
      throw fontError("the font file " + file_.string() + " holds " + family + ' ' + style + ", not " +
                      std::string(fontFamily) + ' ' + std::string(fontStyle));
    }
    // The load flags ask for nothing of their own: only the options that useFont pins steer the hinting, and none of
    // the font configuration's.
    face_ = cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_DEFAULT);
    if (cairo_font_face_status(face_) != CAIRO_STATUS_SUCCESS) {
      throw fontError("Cairo cannot draw with the font file " + file_.string());
    }
    static_cast<void>(ownFace.release());
    static_cast<void>(ownLibrary.release());
  }
  LoadedFont(const LoadedFont&) = delete;
  LoadedFont& operator=(const LoadedFont&) = delete;
  ~LoadedFont() = default;

  const std::filesystem::path& file() const { return file_; }
  cairo_font_face_t* face() const { return face_; }

 private:
  std::filesystem::path file_;
  cairo_font_face_t* face_ = nullptr;
};

const LoadedFont& loaded() {
  static const LoadedFont font;
  return font;
}

/// Those that today's pictures are drawn with. The hinting moves the letters' outlines, and the hinted metrics their
/// advances.
cairo_font_options_t* pinnedOptions() {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_DEFAULT);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  return options;
}

}  // namespace

const std::filesystem::path& fontFile() {
  return loaded().file();
}

cairo_font_face_t* fontFace() {
  return loaded().face();
}

void useFont(cairo_t* cr, double size) {
  static const std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> options(
      pinnedOptions(), cairo_font_options_destroy);
  cairo_set_font_face(cr, fontFace());
  cairo_set_font_options(cr, options.get());
  cairo_set_font_size(cr, size);
}

std::vector<std::pair<std::string, std::string>> drawnWith() {
  std::string font;
  try {
    font = describe(fontFile());
  } catch (const std::runtime_error& missing) {
    font = std::string("missing (") + missing.what() + ")";
  }
  return {{"font", font},
          {"cairo", cairo_version_string()},
          {"pixman", pixman_version_string()},
          {"freetype", freetypeVersion()}};
}

}  // namespace art
