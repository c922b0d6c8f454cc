#!/usr/bin/env bash
# Builds the save reader's fuzz target with clang and libFuzzer (address and undefined-
# behaviour sanitizers on) and runs it for a bounded time. Exits non-zero on any crash,
# out-of-bounds access, leak or undefined behaviour.
#
#   scripts/fuzz.sh [SECONDS]    run time in seconds: the argument, else $FUZZ_SECONDS, else 30
#
# Needs Debian's clang and libclang-rt-14-dev (libFuzzer and the sanitizer runtimes) and
# libssl-dev. The seeds in tests/fuzz/corpus are only read; what the fuzzer finds goes to
# the build directory ($FUZZ_BUILD_DIR, else build/fuzz).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-${FUZZ_SECONDS:-30}}
build=${FUZZ_BUILD_DIR:-$root/build/fuzz}
cxx=${FUZZ_CXX:-clang++}

# libFuzzer reads a time of 0 as "forever".
if ! [[ $seconds =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "fuzz.sh: the run time must be a whole number of seconds, at least 1 (got '$seconds')" >&2
  exit 2
fi
if ! command -v "$cxx" >/dev/null; then
  echo "fuzz.sh: $cxx not found; install Debian's clang and libclang-rt-14-dev" >&2
  exit 2
fi

mkdir -p "$build/corpus"
"$cxx" -std=c++20 -g -O1 -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" \
  "$root/tests/fuzz/save_reader_fuzzer.cpp" \
  "$root/game/persistence/save_codec.cpp" \
  "$root/game/persistence/save_records.cpp" \
  "$root/game/persistence/save_catalogue.cpp" \
  "$root/game/persistence/value_text.cpp" \
  -lcrypto -o "$build/save_reader_fuzzer"

echo "fuzz.sh: running the save reader fuzzer for ${seconds}s"
cd "$build"  # a crash leaves its input here
"$build/save_reader_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
  -print_final_stats=1 "$build/corpus" "$root/tests/fuzz/corpus"
