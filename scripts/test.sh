#!/usr/bin/env bash
# Fresh machine to test results: install, build, run the whole suite.
# Under CI (CI=true) the tree is built with AddressSanitizer and UndefinedBehaviorSanitizer, so
# every test, the desktop program's included, runs under them; CI also builds the core and the
# package for Release, runs the fuzz targets briefly and the benchmarks once as a smoke test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
if [ "${CI:-}" = "true" ]; then
    # CI's soak run follows one seed, so that its verdict repeats; runs by hand draw a new one.
    export ZORVEL_SOAK_SEED="${ZORVEL_SOAK_SEED:-1}"
    scripts/build.sh -DCMAKE_BUILD_TYPE=Debug -DZORVEL_SANITIZE=ON
else
    scripts/build.sh
fi
export QT_QPA_PLATFORM=offscreen

if [ "${CI:-}" = "true" ]; then
    scripts/ci-extra-checks.sh
fi
ctest --test-dir build --output-on-failure -j"$(nproc)"
