#!/usr/bin/env bash
# `make web-test`: the page in Debian's chromium against the native runner (tests/web/web-test.mjs); with a
# third argument, `web-bench`, the benchmark (tests/web/web-bench.mjs) on the same set-up.
# Installs chromium when it is missing (scripts/deps.sh web) and playwright-core from the committed lock file.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
web=$1 native=$2 what=${3:-web-test}
"$root/scripts/deps.sh" web
# The web libraries (already built by `make web`: this only finds them) for the decoder check.
export VP_WEB_PREFIX=$("$root/scripts/web-deps.sh" | tail -1)
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
cd "$root/tests/web"
# The lock file pins the driver; it never downloads a browser.
if [ ! -d node_modules/playwright-core ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --silent
fi
exec node "$what.mjs" "$web" "$native"
