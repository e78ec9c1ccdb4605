#!/usr/bin/env bash
# Checks the layout of every source with clang-format, and the game, its engine, host and tools with clang-tidy.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-$(nproc)}

find Classes engine services host tools tests bench -name '*.h' -o -name '*.cpp' |
  xargs -P "$jobs" -n 40 clang-format --dry-run --Werror

# clang-tidy cannot read the compiler's precompiled headers, so it gets compile commands without them.
cmake -S . -B build/lint -G Ninja -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
find Classes engine services host tools -name '*.cpp' |
  xargs -P "$jobs" -n 2 clang-tidy -p build/lint --quiet 2> >(grep -v ' generated\.$' >&2)
echo "Lint is clean."
