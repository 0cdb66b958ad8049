#!/usr/bin/env bash
# tools/fuzz-campaign.sh [minutes [Name...]]: runs every fuzzer (or those named) for that long, 5
# minutes by default, and keeps the fewest inputs that cover what they reached in
# tests/fuzz/corpus/<Name>, where each ./run-tests starts from. Commit them afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
source tools/fuzz.sh
minutes=${1:-5}
shift || true
if ! [[ $minutes =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: tools/fuzz-campaign.sh [minutes (1 or more) [Name...]]" >&2
    exit 2
fi
ovs_install_packages
ovs_fuzz_campaign $((minutes * 60)) "$@"
