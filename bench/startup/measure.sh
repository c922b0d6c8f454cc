#!/usr/bin/env bash
# Start-up of the game against a bare SDL2 program (video and audio, a 1280 × 720 window,
# the Chinese font, one line of text, one present), side by side under the same Xvfb
# display: the time to the first presented frame, the whole run's wall time and its peak
# memory, as medians of RUNS alternating runs of each.
#
#   bench/startup/measure.sh [BUILD_DIR] [RUNS]      (default: build/release, 15)
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build/release}"
runs="${2:-15}"
game="$build/app/ladderfall"
[ -x "$game" ] || { echo "measure.sh: build the game first ($game is missing)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2046
g++ -O2 -std=c++20 "$root/bench/startup/bare_sdl.cpp" -o "$work/bare_sdl" $(pkg-config --cflags --libs sdl2 SDL2_ttf)
font="$(fc-match -f '%{file}' 'sans-serif:lang=zh-cn')"

cat > "$work/run.sh" <<SCRIPT
#!/usr/bin/env bash
# One run of a program: first-frame milliseconds, wall seconds, peak kilobytes.
one() {
  /usr/bin/time -f '%e %M' -o "$work/time" "\$@" 2> "$work/err" > /dev/null
  first=\$(grep -o 'presented [0-9.]* ms' "$work/err" | awk '{print \$2}')
  echo "\$first \$(cat "$work/time")"
}
for i in \$(seq $runs); do
  one "$work/bare_sdl" "$font" >> "$work/bare"
  LADDERFALL_STARTUP_TIMING=1 one "$game" --seconds 0 --data-dir "$work/data" --config "$work/none.json" >> "$work/game"
done
SCRIPT
chmod +x "$work/run.sh"
xvfb-run -a -s "-screen 0 1280x720x24" "$work/run.sh"

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
report() {
  local file="$1" name="$2"
  printf '%-10s first frame %7.1f ms   wall %5.3f s   peak memory %7.1f MiB\n' "$name" \
    "$(cut -d' ' -f1 "$file" | median)" "$(cut -d' ' -f2 "$file" | median)" \
    "$(cut -d' ' -f3 "$file" | median | awk '{print $1 / 1024}')"
}
echo "medians of $runs runs each, under Xvfb 1280x720x24"
report "$work/bare" "bare SDL2"
report "$work/game" "ladderfall"
paste <(cut -d' ' -f1 "$work/bare" | median) <(cut -d' ' -f1 "$work/game" | median) \
      <(cut -d' ' -f3 "$work/bare" | median) <(cut -d' ' -f3 "$work/game" | median) |
  awk '{printf "ratios:    first frame %.2f x   peak memory %.2f x   (targets: at most 1.5 x)\n", $2 / $1, $4 / $3}'
