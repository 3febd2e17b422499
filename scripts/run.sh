#!/usr/bin/env bash
# Installs what is needed, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
if [ -x build/app/swarodi ]; then
  exec build/app/swarodi "$@"
fi
exec build/app/cli/swarodi-cli compile examples/sarali-varisai.txt
