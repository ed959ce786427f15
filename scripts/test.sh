#!/usr/bin/env bash
# Builds everything (tests and benchmarks included) and runs every test through CTest.
# TV_SANITIZE=ON builds into build-asan with AddressSanitizer and UBSan.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
san=${TV_SANITIZE:-OFF}
dir="$root/build-test"
[ "$san" = "ON" ] && dir="$root/build-asan"
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTV_SANITIZE="$san" >/dev/null
cmake --build "$dir"
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
