#!/usr/bin/env bash
# Shared by ./play and ./test: installs the Debian packages that are missing, then
# configures and builds a CMake preset. Sourced, not run.

LADDERFALL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Everything the build, the tests and the game need, all from Debian's packages.
LADDERFALL_PACKAGES=(
  g++ cmake ninja-build pkg-config
  libbox2d-dev nlohmann-json3-dev libfmt-dev libssl-dev libcurl4-openssl-dev libpng-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev fonts-wqy-microhei
  xvfb xauth libgl1-mesa-dri libegl-mesa0 time
)

ladderfall_missing_packages() {
  local p
  for p in "${LADDERFALL_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}

# Installs what is missing when root; otherwise prints the one line to run and fails.
ladderfall_ensure_packages() {
  local missing
  mapfile -t missing < <(ladderfall_missing_packages "$@")
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "ladderfall needs these Debian packages: ${missing[*]}" >&2
    echo "Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    return 1
  fi
  echo "Installing ${missing[*]} ..." >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq >&2 || return 1
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 || return 1
}

# Configures a preset once (CMake re-runs itself when the build files change), then builds it.
ladderfall_build() {
  local preset="$1"
  shift
  if [ ! -f "$LADDERFALL_ROOT/build/$preset/build.ninja" ]; then
    (cd "$LADDERFALL_ROOT" && cmake --preset "$preset" >/dev/null) || return 1
  fi
  (cd "$LADDERFALL_ROOT" && cmake --build --preset "$preset" -j "$(nproc)" "$@")
}
