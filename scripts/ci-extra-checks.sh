#!/usr/bin/env bash
# The checks CI adds to the README's test run (whose build CI makes with the sanitizers): a
# Release build of the core and the CLI with their tests, the Debian package checked by lintian,
# fuzzing, benchmark smoke.
set -euo pipefail
cd "$(dirname "$0")/.."

echo "== core and CLI built for Release (-O3), with their tests"
cmake -S . -B build-release-core -DCMAKE_BUILD_TYPE=Release -DZORVEL_WERROR=ON \
    -DZORVEL_BUILD_GUI=OFF -DZORVEL_BUILD_BENCH=OFF >/dev/null
cmake --build build-release-core -j"$(nproc)"
ctest --test-dir build-release-core --output-on-failure -j"$(nproc)" | tail -n 3

echo "== the Debian package, built for Release as the README says, checked by lintian"
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DZORVEL_WERROR=ON -DZORVEL_BUILD_TESTS=OFF -DZORVEL_BUILD_BENCH=OFF >/dev/null
cmake --build build-package -j"$(nproc)"
rm -f build-package/*.deb
(cd build-package && cpack -G DEB >/dev/null)
lintian --fail-on error,warning build-package/zorvel-configurator_*.deb
echo "lintian: no error, no warning"

if [ -x scripts/run-fuzz.sh ]; then
    echo "== fuzz targets"
    scripts/run-fuzz.sh "${FUZZ_SECONDS:-60}"
fi

echo "== benchmark smoke run"
for bench in build/bin/bench_*; do
    [ -x "$bench" ] || continue
    "$bench" --benchmark_min_time=0.01 >/dev/null
    echo "$(basename "$bench"): ok"
done
