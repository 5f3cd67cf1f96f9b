#!/usr/bin/env bash
# Where the software renderer's time goes in a real window, by the game's own programs: the
# demo bot plays LEVEL at 1280 x 720 under Xvfb, pinned to CORES, while perf samples every
# thread. llvmpipe makes one shader function per program and set of states; a small library
# loaded into the game (bench/tools/jitnames.c) notes where each one lies, the game's
# program_log says which program first drew before it, and the samples are summed per
# program. Prints milliseconds of processor time per frame: llvmpipe's drawing threads by
# program and by library (its rasterizer is "swrast_dri.so"), and the game thread.
#
#   bench/gl_profile.sh [LEVEL] [CORES]     (default 20 and 0,1; GF_BIN as for window_fps.sh)
#
# Needs perf (linux-perf), xvfb-run and a C compiler. perf adds a little to every figure.
set -euo pipefail
cd "$(dirname "$0")/.."
LEVEL=${1:-20}
CORES=${2:-0,1}
BIN=${GF_BIN:-build/glimmerfold}
[ -x "$BIN" ] || { echo "no $BIN: build the game first" >&2; exit 2; }
for tool in perf xvfb-run cc python3; do
  command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -shared -fPIC -O1 -o "$work/jitnames.so" bench/tools/jitnames.c -ldl
log="$work/programs.txt"
: >"$log"
xvfb-run -a -s '-screen 0 1920x1080x24' taskset -c "$CORES" perf record -q -e cpu-clock -F 4000 -o "$work/perf.data" \
  env LD_PRELOAD="$work/jitnames.so" JITNAMES_LOG="$log" "$BIN" --bot --level "$LEVEL" --pace 0.3 --seed 7 \
  --data-dir "$work/data" --set remote_host=http://127.0.0.1:1 --set frame_log="$work/frames.txt" \
  --set program_log="$log" >"$work/out.txt" 2>&1 || true
[ -s "$work/frames.txt" ] || { echo "the window did not open" >&2; tail -3 "$work/out.txt" >&2; exit 1; }
perf script -i "$work/perf.data" -F comm,ip,dso 2>/dev/null >"$work/samples.txt"
python3 - "$work" <<'PY'
import bisect, collections, re, sys
work = sys.argv[1]
functions, names, program = [], {}, None
for line in open(f"{work}/programs.txt"):
    m = re.match(r"program (.*)", line)
    if m:
        program = m.group(1).strip()
        continue
    m = re.match(r"JIT (0x[0-9a-f]+) (\S+)", line)
    if m:
        module = m.group(2).split(":")[0]
        if module.startswith("fs") and module not in names:
            names[module] = program or "?"
        functions.append((int(m.group(1), 16), module))
functions.sort()
starts = [a for a, _ in functions]
frames = sum(1 for _ in open(f"{work}/frames.txt"))
per, game = collections.Counter(), 0
for line in open(f"{work}/samples.txt"):
    f = line.split()
    if len(f) < 3:
        continue
    if "llvmpipe" not in f[0]:
        game += 1
        continue
    if "perf-" in f[2] or "JIT" in f[2]:
        i = bisect.bisect_right(starts, int(f[1], 16)) - 1
        module = functions[i][1] if i >= 0 else "?"
        per[names.get(module, module) if module.startswith("fs") else module] += 1
    else:
        per[f[2].strip("()").split("/")[-1]] += 1
ms = lambda n: n / 4.0 / frames
print(f"level frames {frames}: drawing threads {ms(sum(per.values())):.2f} ms a frame, game thread {ms(game):.2f}")
for name, n in per.most_common(16):
    print(f"  {ms(n):6.2f}  {name}")
PY
