#!/usr/bin/env bash
# Two builds in the window, level by level in turn: the demo bot plays each level with build
# A, then with build B (1280 x 720 under Xvfb, the game pinned to CORES), and the frame logs
# are pooled per build. This machine's speed drifts by a fifth or more over tens of minutes,
# so two builds are only compared this way, never from runs made at different times.
#
#   bench/window_ab.sh BIN_A BIN_B [LEVELS] [CORES]    (LEVELS as for window_fps.sh, default
#                                                       1-50; CORES default 0,1)
# Prints, for each build: frames, median and 95th percentile of the whole frame, the share
# over 16.7 ms, the processor side's median and 95th percentile, and how many levels have a
# 95th percentile of 16.7 ms or less; then each level's 95th percentile side by side.
set -euo pipefail
cd "$(dirname "$0")/.."
A=${1:?BIN_A}
B=${2:?BIN_B}
LEVELS=${3:-1-50}
CORES=${4:-0,1}
for bin in "$A" "$B"; do [ -x "$bin" ] || { echo "no $bin" >&2; exit 2; }; done
command -v xvfb-run >/dev/null || { echo "needs xvfb-run (apt-get install xvfb)" >&2; exit 2; }
source bench/levels.sh
parse_levels "$LEVELS"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
: >"$work/A.txt"
: >"$work/B.txt"
for l in "${levels[@]}"; do
  for x in A B; do
    bin=$A
    [ "$x" = B ] && bin=$B
    rm -rf "$work/data" "$work/log.txt"
    xvfb-run -a -s '-screen 0 1920x1080x24' taskset -c "$CORES" "$bin" --bot --level "$l" --pace 0.3 --seed 7 \
      --data-dir "$work/data" --set remote_host=http://127.0.0.1:1 --set frame_log="$work/log.txt" >/dev/null 2>&1 || true
    # The first frame counts from the window's opening.
    [ -s "$work/log.txt" ] && tail -n +2 "$work/log.txt" | awk -v l="$l" '{print l, $1, $2}' >>"$work/$x.txt"
  done
done
python3 - "$work" <<'PY'
import collections, sys
work = sys.argv[1]
def pct(v, q):
    v = sorted(v)
    return v[min(len(v) - 1, int(q * len(v)))] if v else float("nan")
levels = {}
for x in "AB":
    per, wall, cpu = collections.defaultdict(list), [], []
    for line in open(f"{work}/{x}.txt"):
        l, w, c = line.split()
        per[l].append(float(w))
        wall.append(float(w))
        cpu.append(float(c))
    levels[x] = per
    over = 100 * sum(w > 16.7 for w in wall) / max(1, len(wall))
    met = sum(pct(v, 0.95) <= 16.7 for v in per.values())
    print(f"{x}: {len(wall)} frames, median {pct(wall, .5):.2f} ms, p95 {pct(wall, .95):.2f} ms, {over:.1f} % over 16.7 ms, "
          f"cpu median {pct(cpu, .5):.2f} p95 {pct(cpu, .95):.2f} ms; {met} of {len(per)} levels with p95 <= 16.7 ms")
print(f"{'level':>5} {'A p95':>7} {'B p95':>7}")
for l in levels["A"]:
    print(f"{l:>5} {pct(levels['A'][l], .95):7.2f} {pct(levels['B'].get(l, []), .95):7.2f}")
PY
