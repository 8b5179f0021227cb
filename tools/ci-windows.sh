#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the core (face files, names list, picture test, record write, backup, settings), its
# tests and make-demo-game for 64-bit Windows with mingw-w64 in build-windows/, and runs the tests
# under Wine. Any failing test fails the script. The Windows tests skip, with the reason, what
# Windows has no counterpart for (named pipes, file size limits, permission bits).
set -euo pipefail
source "$(dirname "$0")/setup-common.sh"
cd "$marvkao_root"

build_dir="$marvkao_root/build-windows"
started=$SECONDS

# Debian's mingw-w64 and Wine (the 64-bit loader is enough: the programs are 64-bit).
windows_packages=(mingw-w64 wine64)
missing=()
for pkg in "${windows_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
    say "installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
fi

toolchain="$marvkao_root/cmake/mingw-w64-x86_64.cmake"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

# GoogleTest for Windows, from the sources Debian ships in /usr/src/googletest.
gtest_install="$build_dir/googletest-install"
if [ ! -f "$gtest_install/lib/cmake/GTest/GTestConfig.cmake" ]; then
    say "building GoogleTest for Windows"
    cmake -S /usr/src/googletest -B "$build_dir/googletest" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF \
        -DCMAKE_INSTALL_PREFIX="$gtest_install" "${launcher[@]}" >/dev/null
    cmake --build "$build_dir/googletest" --parallel "$(nproc)" >/dev/null
    cmake --install "$build_dir/googletest" >/dev/null
fi

say "configuring $build_dir/core (Windows, core only)"
cmake -S "$marvkao_root" -B "$build_dir/core" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARVKAO_BUILD_GUI=OFF -DMARVKAO_BUILD_TESTS=ON \
    -DMARVKAO_BUILD_BENCH=OFF -DMARVKAO_BUILD_FUZZ=OFF \
    -DGTest_DIR="$gtest_install/lib/cmake/GTest" "${launcher[@]}"
say "building $build_dir/core"
cmake --build "$build_dir/core" --parallel "$(nproc)"

# A Wine prefix of our own, and one wineserver kept for the whole run (each program would
# otherwise start and stop one: some 90 s instead of a few). No Mono or Gecko prompts.
export PATH="/usr/lib/wine:$PATH"
export WINEPREFIX="$build_dir/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
stop_wineserver() { wineserver -k >/dev/null 2>&1 || true; }
trap stop_wineserver EXIT
# Wine's background programs keep the streams they were started with: give them files, never
# the pipe this script may write to.
wineserver -p </dev/null >/dev/null 2>&1
say "preparing the Wine prefix"
wine64 wineboot --init </dev/null >"$build_dir/wineboot.log" 2>&1

say "running the tests under Wine"
tests_ok=true
ctest --test-dir "$build_dir/core" --output-on-failure --timeout 300 -j "$(nproc)" \
    </dev/null >"$build_dir/ctest.log" 2>&1 || tests_ok=false
cat "$build_dir/ctest.log"
say "skipped on Windows, each with its reason:"
grep -h -B1 '^\[  SKIPPED \] .* ([0-9]* ms)$' "$build_dir/core/Testing/Temporary/LastTest.log" \
    2>/dev/null | grep -v '^--$' || true
stop_wineserver
trap - EXIT

if [ "$tests_ok" != true ]; then
    say "Windows tests FAILED under Wine ($((SECONDS - started)) s)"
    exit 1
fi
say "the core's tests passed for Windows under Wine ($((SECONDS - started)) s)"
