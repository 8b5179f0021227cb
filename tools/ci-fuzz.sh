#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each one for a bounded time on a
# copy of its seed corpus (fuzz/corpus/<target>/), so the repository is never modified. Any crash,
# sanitizer report, broken invariant, leak or timeout fails the script.
#
#   tools/ci-fuzz.sh                  # every target, 20 s each
#   MARVKAO_FUZZ_SECONDS=300 tools/ci-fuzz.sh fuzz_names
set -euo pipefail
source "$(dirname "$0")/setup-common.sh"
cd "$marvkao_root"

seconds="${MARVKAO_FUZZ_SECONDS:-20}"
build_dir="build-fuzz"
started=$SECONDS
# target:corpus folder:largest input
targets=(
    "fuzz_bitmap:bitmap:16384"
    "fuzz_bitmap_mapping:bitmap:24576"
    "fuzz_names:names:4096"
    "fuzz_face_file:face_file:8192"
    "fuzz_settings:settings:4096"
    "fuzz_picture_conversion:picture:65536"
    "fuzz_pack:pack:32768"
    "fuzz_journal:journal:32768"
)
if [ $# -gt 0 ]; then
    wanted=("$@")
    selected=()
    for entry in "${targets[@]}"; do
        for name in "${wanted[@]}"; do
            [ "${entry%%:*}" = "$name" ] && selected+=("$entry")
        done
    done
    if [ ${#selected[@]} -ne "${#wanted[@]}" ]; then
        echo "ci-fuzz.sh: unknown target among: $* (known: fuzz_bitmap fuzz_bitmap_mapping fuzz_names fuzz_face_file fuzz_settings fuzz_picture_conversion fuzz_pack fuzz_journal)" >&2
        exit 2
    fi
    targets=("${selected[@]}")
fi

# The mapped bitmap reader is also seeded with the BMP test suite that lies beside the checkout.
bmpsuite="$marvkao_root/../shared/bmpsuite"
for entry in "${targets[@]}"; do
    if [ "${entry%%:*}" = fuzz_bitmap_mapping ] && [ ! -d "$bmpsuite/64x80" ]; then
        echo "ci-fuzz.sh: the BMP test suite is missing: $bmpsuite/64x80 (see its README)" >&2
        exit 2
    fi
done

install_missing_packages

say "configuring $build_dir (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)"
CC=clang CXX=clang++ cmake -S "$marvkao_root" -B "$marvkao_root/$build_dir" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARVKAO_BUILD_FUZZ=ON -DMARVKAO_BUILD_GUI=OFF \
    -DMARVKAO_BUILD_TESTS=OFF -DMARVKAO_BUILD_BENCH=OFF >/dev/null
say "building the fuzz targets"
cmake --build "$marvkao_root/$build_dir" --parallel "$(nproc)" \
    --target $(for entry in "${targets[@]}"; do printf '%s ' "${entry%%:*}"; done)

# Memory-backed scratch space when there is some: the settings target replaces a real file (with
# a flush) for every input, which a disk would slow down a hundredfold.
scratch_root="${TMPDIR:-/tmp}"
[ -d /dev/shm ] && [ -w /dev/shm ] && scratch_root=/dev/shm
work="$(mktemp -d "$scratch_root/marvkao-fuzz.XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tmp"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

failed=()
for entry in "${targets[@]}"; do
    IFS=: read -r target corpus max_len <<<"$entry"
    corpus_copy="$work/$target-corpus"
    artifacts="$work/$target-findings/"
    mkdir -p "$corpus_copy" "$artifacts"
    cp -R "fuzz/corpus/$corpus/." "$corpus_copy/"
    if [ "$target" = fuzz_bitmap_mapping ]; then
        for seed in "$bmpsuite"/64x80/*/*.bmp "$bmpsuite"/clr8/*/*.bmp; do
            cp "$seed" "$corpus_copy/suite-$(basename "$(dirname "$(dirname "$seed")")")-$(basename "$(dirname "$seed")")-$(basename "$seed")"
        done
    fi
    say "fuzzing $target for ${seconds}s (seeds: fuzz/corpus/$corpus, $(ls "$corpus_copy" | wc -l) files)"
    log="$work/$target.log"
    if TMPDIR="$work/tmp" "$build_dir/bin/$target" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts" \
        "$corpus_copy" >"$log" 2>&1; then
        grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "$log" | sed 's/^/    /' || true
    else
        echo "ci-fuzz.sh: $target FAILED; the end of its log:" >&2
        tail -n 60 "$log" >&2
        for finding in "$artifacts"*; do
            [ -e "$finding" ] || continue
            mkdir -p "$build_dir/findings"
            cp "$finding" "$build_dir/findings/"
            echo "ci-fuzz.sh: input kept as $build_dir/findings/$(basename "$finding")" >&2
        done
        failed+=("$target")
    fi
done

if [ ${#failed[@]} -ne 0 ]; then
    echo "ci-fuzz.sh: FAILED: ${failed[*]}" >&2
    exit 1
fi
say "every fuzz target ran ${seconds}s without a finding ($((SECONDS - started)) s in all)"
