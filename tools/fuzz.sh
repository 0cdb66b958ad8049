# Sourced by ./run-tests: builds the game with clang under the address and undefined-behaviour
# sanitizers, runs the tests there with leak detection, then runs every fuzzer for a short, bounded
# time.

OVS_FUZZ_SECONDS=${OVS_FUZZ_SECONDS:-10}

# The largest input each fuzzer is given, in bytes: past the size limit of the reader it feeds (the
# settings and planet readers stop at 1 MB), or a few dozen records of a save. Inputs of any length
# up to it are tried from the start, instead of growing slowly from small ones.
declare -A OVS_FUZZ_MAX_LEN=([Ini]=1200000 [Planet]=1200000 [AmelioCatalogue]=250000 [AmelioSave]=250000)
OVS_FUZZ_DEFAULT_MAX_LEN=65536

# ovs_largest_seed <corpus folder> <bytes>: adds a seed of exactly that size, made of the corpus's
# first seed repeated, so that inputs past the readers' size limits are tried from the start.
ovs_largest_seed() {
    local corpus=$1 size=$2
    local seeds=("$corpus"/*)
    [ -f "${seeds[0]}" ] && [ -s "${seeds[0]}" ] || return 0
    local seed=${seeds[0]}
    cp "$seed" "$corpus/.largest"
    while [ "$(stat -c %s "$corpus/.largest")" -lt "$size" ]; do
        cat "$corpus/.largest" "$corpus/.largest" >"$corpus/.double" && mv "$corpus/.double" "$corpus/.largest"
    done
    truncate -s "$size" "$corpus/.largest"
    mv "$corpus/.largest" "$corpus/largest"
}

ovs_sanitized_checks() {
    local dir=build-sanitize
    CC=clang CXX=clang++ ovs_build "$dir" -DOVS_SANITIZE=ON -DOVS_FUZZ=ON -DOVS_BENCH=OFF \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo
    local status=0
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" -LE gl || status=1
    local fuzzer name corpus max_len
    for fuzzer in "$dir"/fuzz/*_fuzz; do
        [ -x "$fuzzer" ] || continue
        name=$(basename "$fuzzer" _fuzz)
        max_len=${OVS_FUZZ_MAX_LEN[$name]:-$OVS_FUZZ_DEFAULT_MAX_LEN}
        corpus=$(mktemp -d)
        [ -d "tests/fuzz/corpus/$name" ] && cp -r "tests/fuzz/corpus/$name/." "$corpus/"
        ovs_largest_seed "$corpus" "$max_len"
        echo "Fuzzing $name for ${OVS_FUZZ_SECONDS}s"
        if ! ASAN_OPTIONS=detect_leaks=1 "$fuzzer" -max_total_time="$OVS_FUZZ_SECONDS" -rss_limit_mb=2048 \
            -max_len="$max_len" -len_control=0 \
            -artifact_prefix="$dir/fuzz/$name-" "$corpus" >"$dir/fuzz/$name.log" 2>&1; then
            echo "Fuzzer $name failed:"; tail -40 "$dir/fuzz/$name.log"; status=1
        fi
        rm -rf "$corpus"
    done
    return $status
}
