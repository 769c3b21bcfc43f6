# Shared by ./play and ./check: installs what is missing.

game_packages=(g++ cmake ninja-build pkgconf libsdl2-dev libcairo2-dev fonts-play flite1-dev)
developer_packages=(libgtest-dev libgmock-dev libbenchmark-dev clang clang-format clang-tidy
  xvfb xdotool libgl1-mesa-dri locales pulseaudio pulseaudio-utils)

# The translations of the g++ that Debian's package g++ brings, for the test that reads the compiler's messages in the
# C locale where the user speaks German: Debian names them after its version (gcc-12-locales for g++-12). Nothing where
# that package is not installed.
gxx_translations() {
  local version
  version=$(dpkg-query -W -f '${Depends}\n' g++ 2>/dev/null | grep -o -m 1 'g++-[0-9]\+') || return 0
  echo "gcc-${version#g++-}-locales"
}

fail() {
  echo "$*" >&2
  exit 1
}

# Where the game finds its font file, or why it cannot, by the game's own search, built from its sources: it needs a
# C++ compiler and the development files of the libraries that draw.
font_libraries=(cairo cairo-ft freetype2 fontconfig pixman-1)
find_the_font() {
  local sources flags folder error status=0
  sources=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  read -ra flags <<<"$(pkg-config --cflags --libs "${font_libraries[@]}")"
  folder=$(mktemp -d)
  # The compiler's first error says what is missing, where its first line mostly names the file that included it. Its
  # words are read in the C locale: in another, its errors may not be called errors. An error is known by its header,
  # as any folder's name may hold the word.
  if env -u LANGUAGE LC_ALL=C c++ -std=c++20 -I "$sources/src" "$sources/src/art/font.cpp" \
    "$sources/tools/font/main.cpp" "${flags[@]}" -o "$folder/font" 2>"$folder/errors"; then
    "$folder/font" || status=$?
  else
    status=$?
    error=$(grep -m 1 -E '(^|: )(fatal )?error: ' "$folder/errors" || head -n 1 "$folder/errors")
    echo "font: the game's search for its font does not build here: $error" >&2
  fi
  rm -rf "$folder"
  return "$status"
}

# Where there is no apt, all we can do is to say what is missing.
name_missing_requirements() {
  local missing=() name font
  for name in c++ cmake ninja pkg-config; do
    command -v "$name" >/dev/null || missing+=("$name")
  done
  for name in sdl2 cairo cairo-ft freetype2 fontconfig pixman-1; do
    pkg-config --exists "$name" 2>/dev/null || missing+=("$name (development files)")
  done
  c++ -E -x c++ - <<<'#include <flite/flite.h>' >/dev/null 2>&1 || missing+=("Flite (development files)")
  # The game draws its letters from this one file of the font, and no other.
  if command -v c++ >/dev/null && pkg-config --exists "${font_libraries[@]}" 2>/dev/null &&
    ! font=$(find_the_font 2>&1 >/dev/null); then
    missing+=("the font Play, as the file Play-Bold.otf (${font#font: })")
  fi
  [ ${#missing[@]} -eq 0 ] || fail "$(printf 'Please install:\n' && printf '  %s\n' "${missing[@]}")"
}

install_packages() {
  if ! command -v apt-get >/dev/null; then
    name_missing_requirements
    return
  fi

  local missing=() package
  for package in "$@"; do
    [ "$(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | head -n 1)" = installed ] ||
      missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  local as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || fail "Please install, as root: apt-get install ${missing[*]}"
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
