#!/usr/bin/env bash
# Builds the fuzz targets in build-fuzz/ (clang, libFuzzer, ASan, UBSan) and
# runs each for QUILLON_FUZZ_SECONDS seconds (30 unless told), starting from
# the seeds the project's own writers make and the hostile inputs kept in
# tests/data/<target>/. A crash, a sanitizer report or a broken invariant
# fails the run; the input that showed it is left in build-fuzz/artifacts/.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${QUILLON_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${QUILLON_FUZZ_SECONDS:-30}
launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root/tests/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"

export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$root/tests/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
mkdir -p "$build/artifacts"
for target in model package drag tables index actions styles mail; do
    corpus="$build/corpus/$target"
    QUILLON_FUZZ_SEEDS="$corpus" "$build/bin/fuzz_$target"
    log="$build/fuzz_$target.log"
    echo "fuzz: $target for $seconds s"
    hostile=()
    if [ -d "$root/tests/data/$target" ]; then
        hostile=("$root/tests/data/$target")
    fi
    if ! "$build/bin/fuzz_$target" -max_total_time="$seconds" -artifact_prefix="$build/artifacts/$target-" \
        "$corpus" "${hostile[@]}" >"$log" 2>&1; then
        tail -n 60 "$log" >&2
        echo "fuzz: $target failed; the input is in $build/artifacts/" >&2
        exit 1
    fi
    grep -E "^Done" "$log" || true
done
