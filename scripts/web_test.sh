#!/usr/bin/env bash
# Plays the browser build (build/web, made by scripts/web.sh) in headless Chromium: serves it on
# the loopback address and runs tests/web/page_test.mjs, which drives the page with synthetic
# touches and mouse moves. The browser driver (puppeteer-core, from the npm registry) is kept
# in build/web-test; it drives Debian's chromium, so nothing else is downloaded.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
# A node that carries its own npm (as some machines have) needs no Debian npm.
needed=(chromium nodejs)
command -v npm >/dev/null || needed+=(npm)
ladderfall_ensure_packages "${needed[@]}"
root="$LADDERFALL_ROOT"
[ -f "$root/build/web/index.html" ] || { echo "there is no web build: run scripts/web.sh first" >&2; exit 1; }
modules="$root/build/web-test"
driver=24.43.1
if [ "$(cat "$modules/.driver" 2>/dev/null || true)" != "$driver" ]; then
  mkdir -p "$modules"
  # Only the driver: it never fetches a browser of its own.
  (cd "$modules" && PUPPETEER_SKIP_DOWNLOAD=1 npm install --no-audit --no-fund --silent --no-save "puppeteer-core@$driver" >&2)
  echo "$driver" > "$modules/.driver"
fi
cd "$root"
# The desktop build, when there is one, gives the figure the page's own speed is set against.
native="$root/build/release/app/ladderfall"
LADDERFALL_NODE_MODULES="$modules/node_modules" LADDERFALL_NATIVE="$native" node tests/web/page_test.mjs build/web
