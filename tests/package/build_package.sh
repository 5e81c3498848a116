# Builds the .deb from this build into a fresh folder. Usage: build_package.sh CPACK CONFIG OUT-DIR
set -euo pipefail
rm -rf "$3"
"$1" -G DEB --config "$2" -B "$3"
ls "$3"/*.deb
