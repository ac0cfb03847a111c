#!/bin/sh
# Completes an exported presentation folder: lays the player in and writes
# the launcher.
#
#   projector.sh <player template folder> <export folder> <name>
#
# The export folder already holds Resources/data (the project package) and,
# when set, Resources/splashscreen.png. The template holds the player's
# bundle ("Quillon Player.app/Contents/MacOS/quillon-player"); the player
# finds the package at ../../../Resources/data from its own folder. The
# launcher <export folder>/<name> starts it.
set -eu

if [ "$#" -ne 3 ]; then
    echo "usage: projector.sh <player template> <export folder> <name>" >&2
    exit 64
fi
template=$1
target=$2
name=$3
player_app="Quillon Player.app"
player="$player_app/Contents/MacOS/quillon-player"

case $name in
    '' | . | .. | */*)
        echo "projector.sh: not a usable name: $name" >&2
        exit 65
        ;;
esac
if [ ! -x "$template/$player" ]; then
    echo "projector.sh: the player template is missing: $template/$player" >&2
    exit 66
fi
if [ ! -f "$target/Resources/data" ]; then
    echo "projector.sh: no project package in $target/Resources" >&2
    exit 67
fi
if [ -e "$target/$player_app" ] || [ -e "$target/$name" ]; then
    echo "projector.sh: $target already holds $player_app or $name" >&2
    exit 73
fi

cp -R -- "$template/$player_app" "$target/"

launcher="$target/$name"
cat > "$launcher" <<'LAUNCHER'
#!/bin/sh
# Starts the presentation of this folder in Quillon Player, also through a
# symbolic link to this launcher (or a chain of them) from elsewhere.
set -eu
self=$0
while [ -L "$self" ]; do
    link=$(readlink -- "$self")
    case $link in
        /*) self=$link ;;
        *) self=$(dirname -- "$self")/$link ;;
    esac
done
here=$(CDPATH='' cd -- "$(dirname -- "$self")" && pwd -P)
exec "$here/Quillon Player.app/Contents/MacOS/quillon-player" "$@"
LAUNCHER
chmod 755 -- "$launcher"
