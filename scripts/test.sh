#!/usr/bin/env bash
# Builds everything (tests and benchmarks included) and runs every test through CTest.
# TV_SANITIZE=ON builds into build-asan with AddressSanitizer and UBSan.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
san=${TV_SANITIZE:-OFF}
dir="$root/build-test"
# Plain builds carry no debug info: a full build with it takes several gigabytes of disk.
flags=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG")
[ "$san" = "ON" ] && dir="$root/build-asan" && flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
cmake -S "$root" -B "$dir" -G Ninja "${flags[@]}" -DTV_SANITIZE="$san" >/dev/null
cmake --build "$dir"
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
