#!/usr/bin/env bash
# Prints the performance table from the benchmarks' JSON results: one row a figure of bench/table.txt, its
# goal, and whether it is met.
#   scripts/bench-table.sh RESULTS_DIR [TABLE]
set -uo pipefail
results=${1:?usage: bench-table.sh RESULTS_DIR [TABLE]}
table=${2:-$(dirname "$0")/../bench/table.txt}
# Google Benchmark writes one key a line: "name" opens a run, numbers and the time unit follow.
for f in "$results"/*.json; do
  [ -e "$f" ] || continue
  prog=$(basename "$f" .json)
  awk -v prog="$prog" '
    /"name": / { line = $0; sub(/^[^:]*: "/, "", line); sub(/",?$/, "", line); name = line; next }
    /"run_type": "aggregate"/ { name = "" }
    /"time_unit": / { line = $0; sub(/^[^:]*: "/, "", line); sub(/",?$/, "", line); if (name != "") print prog "\t" name "\ttime_unit\t" line; next }
    /"error_occurred": true/ { if (name != "") print prog "\t" name "\terror\t1" }
    /^ *"[a-z_]+": -?[0-9.]+(e[-+]?[0-9]+)?,?$/ {
      if (name == "") next
      key = $1; gsub(/[":]/, "", key); val = $2; sub(/,$/, "", val); print prog "\t" name "\t" key "\t" val }
  ' "$f"
done | awk -F'\t' -v table="$table" '
  { v[$1 SUBSEP $2 SUBSEP $3] = $4; names[$1] = names[$1] "\t" $2 }
  END {
    printf "%-42s %12s  %-16s %s\n", "figure", "measured", "goal", ""
    missed = 0
    while ((getline row < table) > 0) {
      if (row ~ /^#/ || row ~ /^[ \t]*$/) continue
      n = split(row, c, /[ \t]*\|[ \t]*/)
      fig = c[1]; prog = c[2]; re = c[3]; key = c[4]; goal = c[5] + 0; unit = c[6]; extra = c[7]
      best = ""; bestName = ""
      m = split(substr(names[prog], 2), list, "\t")
      for (i = 1; i <= m; i++) {
        nm = list[i]
        if (nm !~ re || seen[prog, nm, fig]++) continue
        if ((prog SUBSEP nm SUBSEP "error") in v) continue
        if (!((prog SUBSEP nm SUBSEP key) in v)) continue
        x = v[prog, nm, key] + 0
        if (key ~ /_time$/) {
          tu = v[prog, nm, "time_unit"]
          x *= (tu == "ns" ? 0.001 : tu == "ms" ? 1000 : tu == "s" ? 1000000 : 1)
          if (unit == "ms") x /= 1000
        }
        if (best == "" || x > best) { best = x; bestName = nm }
      }
      if (best == "") { printf "%-42s %12s  <= %-13s %s\n", fig, "-", goal " " unit, "not measured (" prog ")"; continue }
      ok = best <= goal ? "ok" : "MISSED"
      if (ok != "ok") missed++
      detail = ""
      k = split(extra, ex, " ")
      for (j = 1; j <= k; j++) if ((prog SUBSEP bestName SUBSEP ex[j]) in v) detail = detail sprintf(" %s %.4g", ex[j], v[prog, bestName, ex[j]])
      if (re !~ /\$$/ && m > 1 && key ~ /_time$/) detail = detail " (" bestName ")"
      printf "%-42s %12.4g  <= %-13s %-6s%s\n", fig, best, goal " " unit, ok, detail
    }
    printf "%d goal(s) missed\n", missed
  }'
