# Sourced by ./run-tests: builds the game with clang under the address and undefined-behaviour
# sanitizers, runs the tests there, then runs every fuzzer for a short, bounded time.

OVS_FUZZ_SECONDS=${OVS_FUZZ_SECONDS:-10}

ovs_sanitized_checks() {
    local dir=build-sanitize
    CC=clang CXX=clang++ ovs_build "$dir" -DOVS_SANITIZE=ON -DOVS_FUZZ=ON -DOVS_BENCH=OFF \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo
    local status=0
    ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" -LE gl || status=1
    local fuzzer name corpus
    for fuzzer in "$dir"/fuzz/*_fuzz; do
        [ -x "$fuzzer" ] || continue
        name=$(basename "$fuzzer" _fuzz)
        corpus=$(mktemp -d)
        [ -d "tests/fuzz/corpus/$name" ] && cp -r "tests/fuzz/corpus/$name/." "$corpus/"
        echo "Fuzzing $name for ${OVS_FUZZ_SECONDS}s"
        if ! ASAN_OPTIONS=detect_leaks=0 "$fuzzer" -max_total_time="$OVS_FUZZ_SECONDS" -rss_limit_mb=2048 \
            -max_len=65536 -artifact_prefix="$dir/fuzz/$name-" "$corpus" >"$dir/fuzz/$name.log" 2>&1; then
            echo "Fuzzer $name failed:"; tail -40 "$dir/fuzz/$name.log"; status=1
        fi
        rm -rf "$corpus"
    done
    return $status
}
