#!/usr/bin/env bash
# The program as a distribution ships it: installed into a staging folder, run from another folder with
# nothing of the build tree in reach, its desktop entry and metainfo passed by the desktop's validators.
# Usage: installed.sh BUILD_DIR WORK_DIR. Exit 77 (skipped) only when a validator is not installed.
set -euo pipefail
build=$(cd "$1" && pwd)
work=$2
fail() { echo "installed: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work/elsewhere"
DESTDIR="$work/staging" cmake --install "$build" --prefix /usr >/dev/null
usr="$work/staging/usr"
prog="$usr/bin/velvet-parlor"
id=com.quillmoth.velvetparlor
[ -x "$prog" ] || fail "no program at $prog"

# The resources beside the installed program, whatever the working folder.
cd "$work/elsewhere"
"$prog" --headless --data-dir data --trace trace.jsonl || fail "the installed program failed"
grep -q '"ev":"scene"' trace.jsonl || fail "no scene ran"
if grep -q '"ev":"missing_asset"' trace.jsonl; then fail "pictures missing: $(grep missing_asset trace.jsonl | head -3)"; fi

# Without them: a clear message and its own status, not a blank game.
mv "$usr/share/velvet-parlor" "$usr/share/velvet-parlor.away"
set +e
"$prog" --headless --data-dir data 2>err.txt
code=$?
set -e
mv "$usr/share/velvet-parlor.away" "$usr/share/velvet-parlor"
[ "$code" -eq 4 ] || fail "without resources the status is $code, not 4"
grep -q "no resources folder" err.txt || fail "without resources it said: $(cat err.txt)"

for size in 16 24 32 48 64 128 256 512; do
  [ -s "$usr/share/icons/hicolor/${size}x${size}/apps/$id.png" ] || fail "no ${size}x${size} icon"
done
page="$usr/share/man/man6/velvet-parlor.6"
[ -s "$page" ] || fail "no man page"
for option in $("$prog" --help | grep -o '^  --[a-z-]*'); do
  grep -q -- "${option//-/\\\\-}" "$page" || fail "the man page lacks $option"
done
if command -v groff >/dev/null; then
  warnings=$(groff -man -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || fail "the man page: $warnings"
fi
[ -s "$usr/share/doc/velvet-parlor/LICENSE" ] || fail "no LICENSE"

missing=()
command -v desktop-file-validate >/dev/null || missing+=(desktop-file-utils)
command -v appstreamcli >/dev/null || missing+=(appstream)
if [ ${#missing[@]} -gt 0 ]; then
  echo "installed: validators missing (${missing[*]}): skipped" >&2
  exit 77
fi
desktop-file-validate "$usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --explain "$usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
echo "installed: ok"
