# Sourced by the tests that start the real programs. Their one argument is the build folder.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=dummy
# The graphics driver keeps memory of its own to the end; the tests that do not draw look for leaks.
export ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Runs a command until it succeeds, for at most two minutes.
await() {
    local end=$((SECONDS + 120))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < end)) || fail "waited in vain for: $*"
        sleep 0.2
    done
}
