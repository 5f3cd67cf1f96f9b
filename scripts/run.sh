#!/usr/bin/env bash
# Sets up, builds and starts the game. With no display it runs the headless demo instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DGF_BUILD_BENCH=OFF > /dev/null
cmake --build build -j"$(nproc)" --target glimmerfold
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: running the headless demo (the bot plays a level)."
  exec ./build/glimmerfold --demo "$@"
fi
exec ./build/glimmerfold "$@"
