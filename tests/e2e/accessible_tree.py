# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the accessible tree of the program as the desktop's accessibility bus gives it, one
# object a line ("role: name | description"), indented by depth. Exits 1 when the program is absent.
import sys

import pyatspi


def walk(node, depth, lines):
    lines.append("  " * depth + f"{node.getRoleName()}: {node.name} | {node.description}")
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, lines)


for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.name == sys.argv[1]:
        lines = []
        walk(app, 0, lines)
        print("\n".join(lines))
        sys.exit(0)
sys.exit(1)
