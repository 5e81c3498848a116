#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb from this build, as DEB-PATH. Usage: build_package.sh CPACK CONFIG DEB-PATH
set -euo pipefail
out="$(dirname "$3")/cpack"
rm -rf "$out" "$3"
"$1" -G DEB --config "$2" -B "$out"
debs=("$out"/*.deb)
[ "${#debs[@]}" -eq 1 ] || { echo "FAIL: cpack made ${#debs[@]} packages"; exit 1; }
mv "${debs[0]}" "$3"
