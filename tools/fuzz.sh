# Sourced by ./run-tests and tools/fuzz-campaign.sh: builds the game with clang under the address and
# undefined-behaviour sanitizers, runs the tests there with leak detection, then runs every fuzzer
# for a short, bounded time from the inputs kept in tests/fuzz/corpus/<Name>. The campaign runs
# them for longer and keeps what they reached there, so that each ./run-tests starts from it.

OVS_FUZZ_SECONDS=${OVS_FUZZ_SECONDS:-10}
OVS_SANITIZE_DIR=build-sanitize

# The largest input each fuzzer is given, in bytes: a few dozen records of a save, and well past
# what a settings file, a planet record or a script ever holds. The readers' size limits (a megabyte)
# are ordinary tests: inputs that large on every run would leave a fuzzer a few runs a second.
# Inputs of any length up to it are tried from the start, instead of growing slowly from small ones.
declare -A OVS_FUZZ_MAX_LEN=([Ini]=16384 [Planet]=16384 [ScriptPlay]=16384 [AmelioCatalogue]=250000
    [AmelioSave]=250000)
OVS_FUZZ_DEFAULT_MAX_LEN=65536

# ovs_largest_seed <corpus folder> <bytes>: adds a seed of exactly that size, made of the corpus's
# first seed repeated, so that inputs as large as allowed are tried from the start.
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

# ovs_sanitized_build [cmake --build arguments...]: everything by default.
ovs_sanitized_build() {
    CC=clang CXX=clang++ cmake -S . -B "$OVS_SANITIZE_DIR" -G Ninja -DOVS_SANITIZE=ON -DOVS_FUZZ=ON \
        -DOVS_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$OVS_SANITIZE_DIR" "$@"
}

# ovs_fuzz <fuzzer> <seconds> <work folder>: runs the fuzzer from the kept inputs, copied into the
# work folder, where it also leaves what it finds. A fault stops it and shows the end of its log.
ovs_fuzz() {
    local fuzzer=$1 seconds=$2 work=$3
    local name max_len log
    name=$(basename "$fuzzer" _fuzz)
    max_len=${OVS_FUZZ_MAX_LEN[$name]:-$OVS_FUZZ_DEFAULT_MAX_LEN}
    log="$OVS_SANITIZE_DIR/fuzz/$name.log"
    [ -d "tests/fuzz/corpus/$name" ] && cp -r "tests/fuzz/corpus/$name/." "$work/"
    ovs_largest_seed "$work" "$max_len"
    if ! ASAN_OPTIONS=detect_leaks=1 "$fuzzer" -max_total_time="$seconds" -rss_limit_mb=2048 \
        -max_len="$max_len" -len_control=0 -artifact_prefix="$OVS_SANITIZE_DIR/fuzz/$name-" "$work" \
        >"$log" 2>&1; then
        echo "Fuzzer $name failed:"; tail -40 "$log"; return 1
    fi
    echo "$name: $(grep -o 'exec/s: [0-9]*' "$log" | tail -1 | cut -d' ' -f2) runs a second"
}

# The sanitizers' reports name functions and lines through the symbolizer of the compiler's own
# version, which clang finds beside itself whatever the release calls it.
ovs_symbolizer() {
    local symbolizer
    symbolizer=$(clang -print-prog-name=llvm-symbolizer 2>/dev/null || true)
    if [ -z "${ASAN_SYMBOLIZER_PATH:-}" ] && [ -x "$symbolizer" ]; then
        export ASAN_SYMBOLIZER_PATH=$symbolizer
    fi
}

ovs_sanitized_checks() {
    ovs_sanitized_build
    ovs_symbolizer
    local status=0
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir "$OVS_SANITIZE_DIR" --output-on-failure -j "$(nproc)" -LE gl || status=1
    local fuzzer work
    for fuzzer in "$OVS_SANITIZE_DIR"/fuzz/*_fuzz; do
        [ -x "$fuzzer" ] || continue
        work=$(mktemp -d)
        echo "Fuzzing $(basename "$fuzzer" _fuzz) for ${OVS_FUZZ_SECONDS}s"
        ovs_fuzz "$fuzzer" "$OVS_FUZZ_SECONDS" "$work" || status=1
        rm -rf "$work"
    done
    return $status
}

# ovs_fuzz_keep <fuzzer> <folder>: replaces the fuzzer's kept inputs with the fewest of the folder's
# that reach every branch they reach (libFuzzer's merge, counting branches reached, not how often).
ovs_fuzz_keep() {
    local fuzzer=$1 found=$2
    local name kept
    name=$(basename "$fuzzer" _fuzz)
    kept=$(mktemp -d)
    rm -f "$found/largest" # made again at every run
    "$fuzzer" -merge=1 -use_counters=0 -max_len="${OVS_FUZZ_MAX_LEN[$name]:-$OVS_FUZZ_DEFAULT_MAX_LEN}" \
        "$kept" "$found" >"$OVS_SANITIZE_DIR/fuzz/$name-merge.log" 2>&1
    rm -rf "tests/fuzz/corpus/$name"
    mkdir -p "tests/fuzz/corpus/$name"
    cp "$kept"/* "tests/fuzz/corpus/$name/"
    rm -rf "$kept"
    echo "$name: $(ls "tests/fuzz/corpus/$name" | wc -l) inputs kept"
}

# ovs_fuzz_campaign <seconds, 1 or more> [names...]: runs each fuzzer (or those named) for that long,
# then keeps what it reached.
ovs_fuzz_campaign() {
    local seconds=$1
    shift
    local source targets=()
    for source in tests/fuzz/*_fuzz.cpp; do
        targets+=("$(basename "$source" .cpp)")
    done
    ovs_sanitized_build --target "${targets[@]}"
    ovs_symbolizer
    local status=0 fuzzer name work
    for fuzzer in "$OVS_SANITIZE_DIR"/fuzz/*_fuzz; do
        name=$(basename "$fuzzer" _fuzz)
        [ $# -eq 0 ] || [[ " $* " == *" $name "* ]] || continue
        work=$(mktemp -d)
        echo "Fuzzing $name for ${seconds}s"
        if ovs_fuzz "$fuzzer" "$seconds" "$work"; then
            ovs_fuzz_keep "$fuzzer" "$work"
        else
            status=1
        fi
        rm -rf "$work"
    done
    return $status
}
