#!/usr/bin/env bash
# Fails when a C++ file under src/, tests/, bench/ or fuzz/ differs from what .clang-format makes of it.
set -euo pipefail
cd "$(dirname "$0")/.."
files=$(git ls-files 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.h' 'bench/*.cpp' 'fuzz/*.h' 'fuzz/*.cpp')
if ! clang-format --dry-run --Werror $files 2> /tmp/gf-format.log; then
  grep -E '^[^ ].*: (error|warning):' /tmp/gf-format.log | cut -d: -f1 | sort -u | sed 's/^/format: differs from .clang-format: /'
  echo "format check: run clang-format -i on the files above"
  exit 1
fi
echo "format check: every file follows .clang-format"
