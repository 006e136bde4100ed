#!/usr/bin/env bash
# Fresh machine to running configurator: install, build, start.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
if [ -x build/bin/zorvel-configurator ]; then
    exec build/bin/zorvel-configurator "$@"
fi
exec build/bin/zorvel-cli --help
