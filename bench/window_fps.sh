#!/usr/bin/env bash
# Frame times in a real window: the demo bot plays each level at 1280 x 720 under a virtual
# X server (Xvfb; Mesa's llvmpipe draws), the game pinned to CORES, and the frame log is
# read back. Per level: frames, median and 95th percentile of the whole frame, frames over
# 16.7 ms, and the processor side (the game thread's work and its issuing of the drawing,
# before the swap) median and 95th percentile; then one summary line over every level.
#
#   bench/window_fps.sh [CORES] [LEVELS] [RUNS]
#     CORES   taskset list for the game (default 4,5); Xvfb itself runs anywhere
#     LEVELS  e.g. 20, 1-50, 1,5,20 (default 1-50)
#     RUNS    runs of each level, their frames pooled (default 1)
#   GF_BIN=path (default build/glimmerfold), GF_PACE=S (the bot's pause before a shot,
#   default 0.3 s of game time: more frames than the quickest play), GF_SEED=N (default 7)
#   GF_KEEP=DIR keeps the frame logs there (level-N-run-R.txt).
#
# The first frame of each run is left out: it counts from the window's opening (the scene's
# start-up, measured by the "First frame on screen" log line instead).
set -euo pipefail
cd "$(dirname "$0")/.."
CORES=${1:-4,5}
LEVELS=${2:-1-50}
RUNS=${3:-1}
BIN=${GF_BIN:-build/glimmerfold}
PACE=${GF_PACE:-0.3}
SEED=${GF_SEED:-7}
[ -x "$BIN" ] || { echo "no $BIN: build the game first" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "needs xvfb-run (apt-get install xvfb)" >&2; exit 2; }

source bench/levels.sh
parse_levels "$LEVELS"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
keep=${GF_KEEP:-}
[ -n "$keep" ] && mkdir -p "$keep"

for l in "${levels[@]}"; do
  : >"$work/level-$l.txt"
  for ((r = 1; r <= RUNS; ++r)); do
    log="$work/run.txt"
    rm -rf "$work/data" && mkdir -p "$work/data"
    xvfb-run -a -s '-screen 0 1920x1080x24' taskset -c "$CORES" "$BIN" --bot --level "$l" --pace "$PACE" \
      --seed "$SEED" --data-dir "$work/data" --set remote_host=http://127.0.0.1:1 --set frame_log="$log" \
      >"$work/out.txt" 2>&1 || true
    [ -s "$log" ] || { echo "level $l: no frame log (the window did not open?)" >&2; tail -3 "$work/out.txt" >&2; continue; }
    tail -n +2 "$log" >>"$work/level-$l.txt"
    [ -n "$keep" ] && cp "$log" "$keep/level-$l-run-$r.txt"
  done
done

python3 - "$work" "${levels[@]}" <<'EOF'
import sys, statistics
work, levels = sys.argv[1], sys.argv[2:]
def pct(v, q):
    v = sorted(v)
    return v[min(len(v) - 1, int(q * len(v)))] if v else float('nan')
print(f"{'level':>5} {'frames':>6} {'median':>7} {'p95':>7} {'>16.7':>6} {'cpu med':>8} {'cpu p95':>8}")
allw, allc, worst, met = [], [], (0, None), 0
for l in levels:
    wall, cpu = [], []
    for line in open(f"{work}/level-{l}.txt"):
        f = line.split()
        if not f: continue
        wall.append(float(f[0]))
        if len(f) > 1: cpu.append(float(f[1]))
    if not wall:
        print(f"{l:>5} no frames"); continue
    p95, cp95 = pct(wall, 0.95), pct(cpu, 0.95)
    over = sum(x > 16.7 for x in wall)
    met += p95 <= 16.7 and cp95 <= 2.0
    if p95 > worst[0]: worst = (p95, l)
    allw += wall; allc += cpu
    print(f"{l:>5} {len(wall):>6} {statistics.median(wall):>7.2f} {p95:>7.2f} {over:>6} "
          f"{statistics.median(cpu) if cpu else float('nan'):>8.2f} {cp95:>8.2f}")
if allw:
    print(f"all {len(levels)} levels: {len(allw)} frames, median {statistics.median(allw):.2f} ms, "
          f"p95 {pct(allw, 0.95):.2f} ms, {sum(x > 16.7 for x in allw)} over 16.7 ms "
          f"({100 * sum(x > 16.7 for x in allw) / len(allw):.1f} %), cpu median {statistics.median(allc):.2f} "
          f"p95 {pct(allc, 0.95):.2f} ms; worst level p95 {worst[0]:.2f} ms (level {worst[1]}); "
          f"{met} of {len(levels)} levels with p95 <= 16.7 ms and cpu p95 <= 2 ms")
EOF
