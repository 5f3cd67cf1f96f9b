#!/usr/bin/env bash
# Two builds' drawing compared by the instructions it takes, not by time: this machine's speed
# drifts by a fifth or more within minutes, an instruction count does not. Each build's
# gf_bench runs BM_RenderCounted/LEVEL under callgrind (valgrind): ten frames of the level in
# play, the only ones counted. Prints, per build, millions of instructions a frame on the game
# thread (the engine's work, issuing the drawing, llvmpipe's vertex work) and on GL's drawing
# threads (rasterizing and shading), and B's change against A. Under valgrind llvmpipe runs
# other code than it does natively (the figures are larger than a native frame's), so compare
# builds with it, and time the winner natively (window_ab.sh).
#
#   bench/count_ab.sh BENCH_A BENCH_B [LEVEL]     (gf_bench binaries; LEVEL 20 or 41, default 20)
#
# Needs valgrind (apt-get install valgrind); a few minutes a build.
set -euo pipefail
cd "$(dirname "$0")/.."
A=${1:?BENCH_A}
B=${2:?BENCH_B}
LEVEL=${3:-20}
command -v valgrind >/dev/null || { echo "needs valgrind (apt-get install valgrind)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for x in A B; do
  bin=$A
  [ "$x" = B ] && bin=$B
  mkdir -p "$work/$x"
  valgrind --tool=callgrind --instr-atstart=no \
    --callgrind-out-file="$work/$x/out.%p" "$bin" --benchmark_filter="BM_RenderCounted/$LEVEL/" \
    >"$work/$x/log.txt" 2>&1 || { echo "build $x did not run:" >&2; tail -5 "$work/$x/log.txt" >&2; exit 1; }
done
python3 - "$work" <<'PY'
import glob, re, subprocess, sys
work = sys.argv[1]
def count(text):
    m = re.search(r"([\d,]+)\s+\(100\.0%\)\s+PROGRAM TOTALS", text)
    return int(m.group(1).replace(",", "")) if m else 0
figures = {}
for x in "AB":
    # The dump of the ten frames (a client request's): all threads, and the game thread's own
    # (what runs under the benchmark's function) by inclusive cost.
    dumps = [p for p in glob.glob(f"{work}/{x}/out.*") if "ten frames" in open(p, errors="replace").read()]
    if not dumps:
        sys.exit(f"build {x}: no dump of the ten frames (is BM_RenderCounted in it?)")
    text = subprocess.run(["callgrind_annotate", "--inclusive=yes", "--threshold=100", dumps[0]],
                          capture_output=True, text=True).stdout
    total = count(text)
    game = max((int(m.group(1).replace(",", "")) for m in re.finditer(r"^\s*([\d,]+) .*BM_RenderCounted", text, re.M)),
               default=0)
    figures[x] = (game / 10e6, (total - game) / 10e6)
    print(f"{x}: game thread {figures[x][0]:8.1f} M instructions a frame, GL's drawing threads {figures[x][1]:8.1f} M")
(ga, la), (gb, lb) = figures["A"], figures["B"]
if ga and la:
    print(f"B against A: game thread {100 * (gb / ga - 1):+.1f} %, drawing threads {100 * (lb / la - 1):+.1f} %")
PY
