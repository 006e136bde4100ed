#!/usr/bin/env bash
# Configures and builds every target into build/ (executables in build/bin). Arguments go to the
# configure step after the defaults (CI builds this tree with the sanitizers).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVEL_WERROR=ON "$@" >/dev/null
cmake --build build -j"$(nproc)"
