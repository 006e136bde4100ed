#!/usr/bin/env bash
# Fresh machine to test results: install, build, run the whole suite.
# Under CI (CI=true) the core tests also run under ASan/UBSan, the fuzz targets run briefly and the
# benchmarks run once as a smoke test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
export QT_QPA_PLATFORM=offscreen

if [ "${CI:-}" = "true" ]; then
    scripts/ci-extra-checks.sh
fi
ctest --test-dir build --output-on-failure -j"$(nproc)"
