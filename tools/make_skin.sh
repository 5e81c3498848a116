#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the skin art generator and redraws the Toaster and Nightfall skins, the built-in pictures and cursors
# and the program icon. An optional argument names a folder for PNG copies of the pictures (e.g. /tmp/skin).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$root" -B "$root/build-tools" -G Ninja -DCW_BUILD_TOOLS=ON -DCW_BUILD_TESTS=OFF -DCW_WERROR=ON >/dev/null
cmake --build "$root/build-tools" --target skin_art -j2
QT_QPA_PLATFORM=offscreen "$root/build-tools/tools/skin_art/skin_art" "$root" "$@"
echo "make_skin: wrote data/Skins/{Toaster,Nightfall} and resources/{skin,cursors,icons}"
