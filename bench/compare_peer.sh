#!/usr/bin/env bash
# The bottle field side by side with the peer benchmark (Godot 3 headless with its own
# physics, ../shared/peer-bench): both on the same processor, one run of each in turn, REPS
# times per configuration, then the minimum of each figure and how many times faster we are.
# Usage: bench/compare_peer.sh [CORE] [REPS]          (defaults: core 2, 3 repetitions)
# Env:   GF_BENCH (default build/gf_bench), PEER_BENCH (default ../shared/peer-bench beside
#        the checkout, or /work/shared/peer-bench), PEER_ENGINE (default godot).
# The peer needs the Debian package godot3-server (apt-get install godot3-server).
set -euo pipefail
cd "$(dirname "$0")/.."
CORE="${1:-2}"
REPS="${2:-3}"
BENCH="${GF_BENCH:-build/gf_bench}"
PEER="${PEER_BENCH:-}"
if [ -z "$PEER" ]; then
  for d in ../shared/peer-bench ../../shared/peer-bench /work/shared/peer-bench; do
    [ -x "$d/run.sh" ] && PEER="$d" && break
  done
fi
ENGINE="${PEER_ENGINE:-godot}"
[ -x "$BENCH" ] || { echo "compare_peer.sh: $BENCH is missing (build with -DGF_BUILD_BENCH=ON)" >&2; exit 2; }
[ -n "$PEER" ] && [ -x "$PEER/run.sh" ] || { echo "compare_peer.sh: the peer benchmark is not found (set PEER_BENCH)" >&2; exit 2; }
command -v taskset >/dev/null || { echo "compare_peer.sh: taskset (util-linux) is missing" >&2; exit 2; }

RAW="$(mktemp)"
trap 'rm -f "$RAW"' EXIT
# N and whether bodies may sleep.
for cfg in "500 1" "2000 1" "2000 0"; do
  set -- $cfg
  n="$1"; sleep="$2"
  for rep in $(seq "$REPS"); do
    ours="$(taskset -c "$CORE" "$BENCH" --benchmark_filter="BM_BottleField/$n/$sleep/" 2>/dev/null | grep '^RESULT ' || true)"
    peer="$(taskset -c "$CORE" "$PEER/run.sh" "$n" --engine="$ENGINE" --sleep="$sleep" 2>/dev/null || true)"
    echo "ours n=$n sleep=$sleep $ours" >> "$RAW"
    echo "peer n=$n sleep=$sleep $peer" >> "$RAW"
  done
done

python3 - "$RAW" "$CORE" "$REPS" "$ENGINE" <<'PY'
import re, sys, os
raw, core, reps, engine = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4]
best = {}
for line in open(raw):
    side, n, sleep = line.split()[:3]
    vals = dict(re.findall(r'(\w+)=([-0-9.]+)', line))
    key = (n.split('=')[1], sleep.split('=')[1])
    for f in ('us_per_frame', 'mean_us', 'settle_us', 'steady_us'):
        if f in vals:
            name = 'mean' if f in ('us_per_frame', 'mean_us') else f[:-3]
            v = float(vals[f])
            slot = best.setdefault(key, {}).setdefault(side, {})
            slot[name] = min(v, slot.get(name, float('inf')))
print(f"bottle field, microseconds per frame, minimum of {reps} runs each, pinned to cpu {core} "
      f"({os.cpu_count()} cores here); peer: Godot 3 headless, --engine={engine}")
print(f"{'N':>5} {'sleep':>5} {'phase':>7} {'ours':>9} {'peer':>9} {'peer/ours':>10}")
for (n, sleep), sides in sorted(best.items(), key=lambda k: (k[0][1] == '0', int(k[0][0]))):
    for phase in ('mean', 'settle', 'steady'):
        o = sides.get('ours', {}).get(phase)
        p = sides.get('peer', {}).get(phase)
        ratio = f"{p / o:9.2f}x" if o and p else "        -"
        fo = f"{o:9.1f}" if o is not None else "        -"
        fp = f"{p:9.1f}" if p is not None else "        -"
        print(f"{n:>5} {sleep:>5} {phase:>7} {fo} {fp} {ratio}")
PY
