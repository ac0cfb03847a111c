#!/usr/bin/env bash
# Installs what is missing, builds the editor and the player (not the tests),
# and starts the editor. Without a display the editor runs on a virtual X
# server (Xvfb).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" quillon-vurozire quillon-player
build=${QUILLON_BUILD_DIR:-$root/build}
editor="$build/bin/quillon-vurozire"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run-editor: no display; starting the editor on a virtual X server"
    exec xvfb-run -a -s "-screen 0 1920x1080x24" "$editor" "$@"
fi
exec "$editor" "$@"
