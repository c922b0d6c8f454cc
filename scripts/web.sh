#!/usr/bin/env bash
# Builds the browser version of the game into build/web/ (index.html with its .js, .wasm and
# the packed assets and Chinese font). The libraries are built from Debian's source packages
# with the Emscripten toolchain, static and without their tests or examples, once: they are kept
# in build/web-deps and a second run only rebuilds the game.
#
#   scripts/web.sh              # then serve build/web/ and open index.html
#
# LADDERFALL_JOBS caps the parallel jobs (default: every core).
set -euo pipefail
source "$(dirname "$0")/setup.sh"

# The tools the web build needs besides the desktop ones; the browser is for the page's test.
WEB_PACKAGES=(emscripten chromium dpkg-dev fonts-wqy-microhei)
ladderfall_ensure_packages "${WEB_PACKAGES[@]}"

root="$LADDERFALL_ROOT"
deps="$root/build/web-deps"
prefix="$deps/prefix"
out="$root/build/web"
jobs="${LADDERFALL_JOBS:-$(nproc)}"
# Emscripten's own tools find their JavaScript modules here whichever node is on the path.
export NODE_PATH=/usr/share/nodejs
# Debian's Emscripten has a frozen cache of system libraries; nothing is added to it.
export EM_FROZEN_CACHE=1

# Source packages need a deb-src line for the suite the machine uses.
ensure_source_lines() {
  if apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:'; then return 0; fi
  local list=/etc/apt/sources.list.d/ladderfall-src.sources
  local line="Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"
  if [ "$(id -u)" -ne 0 ]; then
    echo "the web build needs Debian's source packages; add a deb-src source, e.g. as root:" >&2
    echo "  printf '%s\n' '$line' > $list && apt-get update" >&2
    return 1
  fi
  printf '%s\n' "$line" > "$list"
  apt-get update -qq >&2
}

# Fetches and unpacks a source package into $deps/<package>; echoes the unpacked folder.
unpack() {
  local package="$1"
  mkdir -p "$deps/src"
  local dsc
  dsc="$(ls "$deps/src/${package}"_*.dsc 2>/dev/null | head -n1 || true)"
  if [ -z "$dsc" ]; then
    ensure_source_lines
    # The main suite's version: its files are on every mirror.
    (cd "$deps/src" && apt-get source -qq --download-only "$package/bookworm" >&2)
    dsc="$(ls "$deps/src/${package}"_*.dsc | head -n1)"
  fi
  local dir="$deps/$package"
  if [ ! -f "$dir/.unpacked" ]; then
    rm -rf "$dir"
    dpkg-source --no-check -x "$dsc" "$dir" >/dev/null
    touch "$dir/.unpacked"
  fi
  echo "$dir"
}

cmake_dep() {
  local name="$1" source="$2"
  shift 2
  emcmake cmake -S "$source" -B "$deps/build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF "$@" >"$deps/build-$name.log" 2>&1 ||
    { tail -n 40 "$deps/build-$name.log"; return 1; }
  cmake --build "$deps/build-$name" -j "$jobs" >>"$deps/build-$name.log" 2>&1 &&
    cmake --install "$deps/build-$name" >>"$deps/build-$name.log" 2>&1 ||
    { tail -n 40 "$deps/build-$name.log"; return 1; }
}

# Runs a dependency's build once per source version.
dep() {
  local package="$1" builder="$2"
  local dsc version
  dsc="$(ls "$deps/src/${package}"_*.dsc 2>/dev/null | head -n1 || true)"
  version="$(basename "${dsc:-none}" .dsc)"
  if [ -n "$dsc" ] && [ -f "$prefix/.built-$version" ]; then return 0; fi
  local dir start=$SECONDS
  dir="$(unpack "$package")"
  version="$(basename "$(ls "$deps/src/${package}"_*.dsc | head -n1)" .dsc)"
  echo "== $version" >&2
  "$builder" "$dir"
  mkdir -p "$prefix"
  touch "$prefix/.built-$version"
  echo "   $((SECONDS - start)) s" >&2
}

build_sdl2() {
  cmake_dep sdl2 "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON
}
build_freetype() {
  cmake_dep freetype "$1" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}
build_sdl2_ttf() {
  cmake_dep sdl2_ttf "$1" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
}
build_sdl2_mixer() {
  # The game's sounds are synthesized: the mixer needs no codec.
  cmake_dep sdl2_mixer "$1" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
}
build_box2d() {
  cmake_dep box2d "$1" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}
build_fmt() {
  cmake_dep fmt "$1" -DFMT_TEST=OFF -DFMT_DOC=OFF -DCMAKE_CXX_FLAGS=-fexceptions
}
build_nlohmann() {
  cmake_dep nlohmann "$1" -DJSON_BuildTests=OFF -DJSON_Install=ON
}
build_openssl() {
  # Only libcrypto, and in it what the save codec needs (AES and Base64 through EVP); the rest
  # of the algorithms, the engines, sockets and threads are left out to keep the build short.
  local dir="$1" log="$deps/build-openssl.log"
  (
    cd "$dir"
    # Plain make with Emscripten's compiler: emconfigure would make OpenSSL prefix it twice.
    env -u CROSS_COMPILE CC=emcc AR=emar RANLIB=emranlib ./Configure linux-generic32 --prefix="$prefix" --libdir=lib -O2 \
      no-asm no-threads no-shared no-dso no-engine no-sock no-ui-console no-tests no-afalgeng \
      no-async no-secure-memory no-autoload-config no-legacy no-deprecated no-comp no-ct no-ocsp no-cms \
      no-ts no-srp no-srtp no-psk no-idea no-mdc2 no-rc2 no-rc4 no-rc5 no-md4 no-whirlpool no-camellia \
      no-aria no-seed no-sm2 no-sm3 no-sm4 no-siphash no-chacha no-poly1305 no-blake2 no-bf no-cast \
      no-des no-dsa no-dh no-ec no-scrypt no-ocb no-gost no-cmac no-rmd160 \
      no-multiblock no-siv no-ecdh no-ecdsa no-ec2m no-sctp no-fips &&
      make -j "$jobs" build_generated &&
      make -j "$jobs" libcrypto.a
  ) >"$log" 2>&1 || { tail -n 40 "$log"; return 1; }
  mkdir -p "$prefix/lib" "$prefix/include"
  cp "$dir/libcrypto.a" "$prefix/lib/"
  cp -r "$dir/include/openssl" "$prefix/include/"
}

echo "== the libraries (from Debian's sources, once; build/web-deps)" >&2
deps_start=$SECONDS
# One after the other: every build here is bound by the processor (SDL's configure runs an
# Emscripten link per check), so running them side by side on two cores gains nothing.
dep libsdl2 build_sdl2
dep freetype build_freetype
dep libsdl2-ttf build_sdl2_ttf
dep libsdl2-mixer build_sdl2_mixer
dep box2d build_box2d
dep fmtlib build_fmt
dep nlohmann-json3 build_nlohmann
dep openssl build_openssl
echo "   the libraries took $((SECONDS - deps_start)) s with $jobs jobs" >&2

echo "== the game (build/web-game), then the page (build/web)" >&2
game_start=$SECONDS
game="$root/build/web-game"
emcmake cmake -S "$root" -B "$game" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLADDERFALL_WERROR=ON \
  -DBUILD_TESTING=OFF -DLADDERFALL_BENCH=OFF -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
  -DOPENSSL_ROOT_DIR="$prefix" -DOPENSSL_USE_STATIC_LIBS=ON >"$deps/game-configure.log" 2>&1 ||
  { tail -n 40 "$deps/game-configure.log"; exit 1; }
cmake --build "$game" -j "$jobs" --target ladderfall >"$deps/game-build.log" 2>&1 ||
  { grep -E -A12 'error|FAILED' "$deps/game-build.log" | head -n 150; exit 1; }
rm -rf "$out"
mkdir -p "$out"
cp "$game"/app/index.html "$game"/app/index.js "$game"/app/index.wasm "$game"/app/index.data "$out/"
echo "   the game took $((SECONDS - game_start)) s; the page is in $out:" >&2
ls -l "$out" >&2
