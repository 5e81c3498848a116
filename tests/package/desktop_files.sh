#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The menu entry and the login entry pass desktop-file-validate, the metainfo appstreamcli validate,
# with no error or warning. Usage: desktop_files.sh PACKAGING-DIR
set -uo pipefail
dir="$1"
failed=0
check() { # tool output and status; hints and pedantic notes are fine
  local out status
  out=$("$@" 2>&1)
  status=$?
  if [ "$status" -ne 0 ] || grep -qE '(error|warning):|^[EW]: ' <<<"$out"; then
    echo "FAIL: $*"
    echo "$out"
    failed=1
  fi
}
for entry in "$dir"/*.desktop; do
  check desktop-file-validate "$entry"
done
check appstreamcli validate --no-net "$dir"/*.metainfo.xml
exit "$failed"
