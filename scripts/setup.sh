# Shared by ./play and ./check: installs what is missing.

game_packages=(g++ cmake ninja-build pkgconf libsdl2-dev libcairo2-dev fonts-play flite1-dev)
developer_packages=(libgtest-dev libgmock-dev libbenchmark-dev clang clang-format clang-tidy
  xvfb xdotool libgl1-mesa-dri)

fail() {
  echo "$*" >&2
  exit 1
}

# Where there is no apt, all we can do is to say what is missing.
name_missing_requirements() {
  local missing=() name
  for name in c++ cmake ninja pkg-config; do
    command -v "$name" >/dev/null || missing+=("$name")
  done
  for name in sdl2 cairo cairo-ft freetype2 fontconfig pixman-1; do
    pkg-config --exists "$name" 2>/dev/null || missing+=("$name (development files)")
  done
  c++ -E -x c++ - <<<'#include <flite/flite.h>' >/dev/null 2>&1 || missing+=("Flite (development files)")
  # The game draws its letters from this one file of the font, and no other.
  fc-list : file 2>/dev/null | grep -q '/Play-Bold\.otf:' || missing+=("the font Play, as the file Play-Bold.otf")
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
