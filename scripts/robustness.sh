#!/usr/bin/env bash
# Long random play under AddressSanitizer and UndefinedBehaviorSanitizer, then every fuzz target for a
# bounded time. Run after `make test` (it uses the sanitized build in build-asan/).
#
#   MONKEY_EVENTS  events in all (default 100000), split over MONKEY_JOBS runs of their own seeds
#   MONKEY_JOBS    parallel monkey runs (default: the cores, at most 6)
#   FUZZ_SECONDS   time of each fuzz target (default 60); 0 skips the fuzzers
#   FUZZ_RSS_MB    memory bound of each fuzz target (default 500; see the Makefile's fuzz target)
#   ASAN, FUZZ_BUILD  build folders (default build-asan, build-fuzz)
#   ROBUSTNESS_SECONDS  wall-clock bound of the whole run (default none): the fuzz build goes first, a fifth
#                  of what is left goes to the fuzzers (at most FUZZ_SECONDS) and the rest to random play,
#                  which stops early once its time is up; never below the floors:
#   MONKEY_MIN_EVENTS  events in all that random play always plays (default 20000: every scene, many times)
#   FUZZ_MIN_SECONDS   time each fuzz target always gets (default 20)
set -uo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS

ASAN=${ASAN:-build-asan}
FUZZ_BUILD=${FUZZ_BUILD:-build-fuzz}
MONKEY_EVENTS=${MONKEY_EVENTS:-100000}
cores=$(nproc 2>/dev/null || echo 2)
MONKEY_JOBS=${MONKEY_JOBS:-$((cores < 6 ? cores : 6))}
FUZZ_SECONDS=${FUZZ_SECONDS:-60}
FUZZ_RSS_MB=${FUZZ_RSS_MB:-500}
ROBUSTNESS_SECONDS=${ROBUSTNESS_SECONDS:-}
MONKEY_MIN_EVENTS=${MONKEY_MIN_EVENTS:-20000}
FUZZ_MIN_SECONDS=${FUZZ_MIN_SECONDS:-20}
SCENES="SplashActivity Main_Theam Level_screen Spa_View Make_up HairSalon HelloWorldScene"
failed=0
out=$ASAN/robustness
rm -rf "$out"
mkdir -p "$out"

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

game=$ASAN/velvet-parlor
if [ ! -x "$game" ]; then
  echo "robustness: $game is missing: run make test first" >&2
  exit 1
fi

# --- the fuzz build, first: its time is known before the rest is shared out ----------------------------
if [ "$FUZZ_SECONDS" != 0 ]; then
  t=$SECONDS
  cmake -S . -B "$FUZZ_BUILD" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVP_FUZZ=ON \
    -DBUILD_TESTING=OFF -DVP_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 1
  targets=()
  for src in tests/fuzz/fuzz_*.cpp; do targets+=("$(basename "$src" .cpp)"); done
  cmake --build "$FUZZ_BUILD" -j"$cores" --target "${targets[@]}" >"$out/fuzz-build.log" 2>&1 || {
    tail -30 "$out/fuzz-build.log"
    exit 1
  }
  echo "== fuzz build: $((SECONDS - t)) s"
fi

# --- the time left, shared out --------------------------------------------------------------------------
per=$(((MONKEY_EVENTS + MONKEY_JOBS - 1) / MONKEY_JOBS))
bound=()
if [ -n "$ROBUSTNESS_SECONDS" ]; then
  left=$((ROBUSTNESS_SECONDS - (SECONDS - started)))
  if [ "$FUZZ_SECONDS" != 0 ]; then
    share=$((left / 5))
    FUZZ_SECONDS=$((share < FUZZ_MIN_SECONDS ? FUZZ_MIN_SECONDS : share > FUZZ_SECONDS ? FUZZ_SECONDS : share))
    left=$((left - FUZZ_SECONDS))
  fi
  # The sanitizers' checks at exit and the summary need a little of it.
  monkey_seconds=$((left - 30 > 1 ? left - 30 : 1))
  min_per=$(((MONKEY_MIN_EVENTS + MONKEY_JOBS - 1) / MONKEY_JOBS))
  bound=(--monkey-seconds "$monkey_seconds" --monkey-min "$min_per")
  echo "== time bound: $ROBUSTNESS_SECONDS s in all; random play up to $monkey_seconds s (at least $min_per events a run), fuzzing $FUZZ_SECONDS s"
fi

# --- random play ---------------------------------------------------------------------------------------
t=$SECONDS
echo "== monkey: $MONKEY_JOBS runs of $per events under ASan+UBSan"
pids=()
for seed in $(seq 1 "$MONKEY_JOBS"); do
  # A small surface: every drawing path runs, at a quarter of the pixels.
  "$game" --headless --monkey "$per" "${bound[@]}" --seed "$seed" --surface 384x512 --data-dir "$out/data-$seed" \
    >"$out/monkey-$seed.out" 2>"$out/monkey-$seed.err" &
  pids+=($!)
done
for i in "${!pids[@]}"; do
  seed=$((i + 1))
  wait "${pids[$i]}"
  rc=$?
  summary=$(grep '^monkey: ' "$out/monkey-$seed.out" | tail -1)
  if [ $rc -ne 0 ] || [ -z "$summary" ]; then
    echo "FAILED: monkey seed $seed (exit $rc); replay: $game --headless --monkey $per --seed $seed --surface 384x512"
    if [ -z "$summary" ] && [ $rc -eq 0 ]; then
      echo "  no summary line: is --monkey hooked to desktop::runMonkey in host/desktop/main.cpp?"
    fi
    grep -E 'ERROR|runtime error|SUMMARY|monkey: no frame|#[0-9]+ ' "$out/monkey-$seed.err" | head -40 | sed 's/^/  /'
    failed=1
  else
    echo "seed $seed: $summary"
  fi
done
# One row a run and their sum: events, frames, where the events went, the peaks.
for seed in $(seq 1 "$MONKEY_JOBS"); do grep -h '^monkey: ' "$out/monkey-$seed.out" 2>/dev/null | sed "s/^/$seed /"; done | awk -v scenes="$SCENES" '
  function num(re,   m) { return match($0, re) ? substr($0, RSTART, RLENGTH) : "" }
  function after(key,   s) { s = num(key " [0-9]+"); sub(/.* /, "", s); return s + 0 }
  BEGIN { n = split(scenes, names, " ");
          printf "%-8s %9s %10s %9s %6s | %7s %8s %7s %7s %9s\n", "run", "events", "frames", "drawn", "inside", "nodes", "textures", "effects", "systems", "particles" }
  {
    seed = $1; sub(/^[0-9]+ /, "")
    ev = num("^monkey: [0-9]+"); sub(/.* /, "", ev)
    fr = num("[0-9]+ frames"); sub(/ .*/, "", fr)
    dr = num("[(][0-9]+ drawn"); gsub(/[^0-9]/, "", dr)
    ins = num("in activities [0-9]+"); sub(/.* /, "", ins)
    visits = substr($0, index($0, "scenes visited:")); visits = substr(visits, 1, index(visits, ";"))
    for (i = 1; i <= n; i++) if (match(visits, " " names[i] " [0-9]+")) { v = substr(visits, RSTART, RLENGTH); sub(/.* /, "", v); seen[names[i]] += v }
    pk[1] = after("nodes"); pk[2] = after("textures"); pk[3] = after("effects"); pk[4] = after("particle systems"); pk[5] = after("particles")
    printf "%-8s %9d %10d %9d %5.0f%% | %7d %8d %7d %7d %9d\n", "seed " seed, ev, fr, dr, ev ? 100 * ins / ev : 0, pk[1], pk[2], pk[3], pk[4], pk[5]
    tev += ev; tfr += fr; tdr += dr; tin += ins
    for (k = 1; k <= 5; k++) if (pk[k] > mx[k]) mx[k] = pk[k]
  }
  END {
    if (NR == 0) exit
    printf "%-8s %9d %10d %9d %5.0f%% | %7d %8d %7d %7d %9d  (peaks: the highest run)\n", "all", tev, tfr, tdr, tev ? 100 * tin / tev : 0, mx[1], mx[2], mx[3], mx[4], mx[5]
    printf "scenes visited:"; for (i = 1; i <= n; i++) printf " %s %d", names[i], seen[names[i]]; printf "\n"
  }'
for scene in $SCENES; do
  if ! grep -qh "^monkey: .*scenes visited:.* $scene [0-9]" "$out"/monkey-*.out; then
    echo "FAILED: no monkey run reached $scene"
    failed=1
  fi
done

echo "== monkey: $((SECONDS - t)) s"

# --- fuzzing -------------------------------------------------------------------------------------------
if [ "$FUZZ_SECONDS" != 0 ]; then
  t=$SECONDS
  echo "== fuzz: every target for $FUZZ_SECONDS s"
  pids=()
  for name in "${targets[@]}"; do
    corpus=$FUZZ_BUILD/corpus/${name#fuzz_}
    mkdir -p "$corpus" "$out/artifacts-$name"
    cp -n tests/fuzz/corpus/"${name#fuzz_}"/* "$corpus"/ 2>/dev/null || true
    # shellcheck disable=SC2046  # a target's own flags (tests/fuzz/NAME.options), one word each
    ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=64 "$FUZZ_BUILD/tests/fuzz/$name" \
      $(cat tests/fuzz/"${name#fuzz_}".options 2>/dev/null) -max_total_time="$FUZZ_SECONDS" \
      -rss_limit_mb="$FUZZ_RSS_MB" -print_final_stats=1 -artifact_prefix="$out/artifacts-$name/" "$corpus" >"$out/$name.log" 2>&1 &
    pids+=($!)
  done
  for i in "${!pids[@]}"; do
    name=${targets[$i]}
    wait "${pids[$i]}"
    rc=$?
    runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$out/$name.log" | grep -o '[0-9]*$')
    if [ $rc -ne 0 ]; then
      echo "FAILED: $name (exit $rc); input kept in $out/artifacts-$name/"
      grep -E 'ERROR|runtime error|SUMMARY|Test unit written' "$out/$name.log" | head -20 | sed 's/^/  /'
      failed=1
    else
      echo "$name: ${runs:-0} executions"
    fi
  done
  echo "== fuzz: $((SECONDS - t)) s"
fi

if [ $failed -ne 0 ]; then
  echo "robustness: FAILED (logs in $out/)"
  exit 1
fi
echo "robustness: all runs clean"
