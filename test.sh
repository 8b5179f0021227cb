#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds in build/ and runs every test.
set -euo pipefail
source "$(dirname "$0")/tools/setup-common.sh"
cd "$marvkao_root"

install_missing_packages
configure_and_build build
say "running the tests"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --timeout 300 -j "$(nproc)"
