#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds every test (window tests included) in build-asan/ with AddressSanitizer, leak checking
# and UndefinedBehaviorSanitizer, and runs them. Any sanitizer report fails the test that caused
# it, and so the script.
set -euo pipefail
source "$(dirname "$0")/setup-common.sh"
cd "$marvkao_root"

build_dir="build-asan"
started=$SECONDS

install_missing_packages

say "configuring $build_dir (AddressSanitizer with leak checking, UndefinedBehaviorSanitizer)"
# -O1, the level the sanitizers are made for, and line tables only (-g1): enough for the file and
# line of every frame of a report, and quicker to build than -O2 -g.
cmake -S "$marvkao_root" -B "$marvkao_root/$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DMARVKAO_SANITIZE=ON -DMARVKAO_BUILD_TESTS=ON \
    -DMARVKAO_BUILD_GUI=ON -DMARVKAO_BUILD_BENCH=OFF -DMARVKAO_BUILD_FUZZ=OFF >/dev/null
say "building $build_dir"
cmake --build "$marvkao_root/$build_dir" --parallel "$(nproc)"

# No leak suppressions: Qt's offscreen platform and fontconfig report none here, so every leak
# report is one to look at.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen

say "running the tests under the sanitizers"
ctest --test-dir "$build_dir" --output-on-failure --timeout 300 -j "$(nproc)"
say "every test passed under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer ($((SECONDS - started)) s)"
