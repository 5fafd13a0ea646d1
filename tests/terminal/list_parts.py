#!/usr/bin/env python3
"""Prints, for the configure, the parts of each terminal test file named on
the command line, as CMake: set(terminal_parts_NAME "PART;PART;...") for
test_NAME.py (an empty list for a file of one part). One process for all
the files; a file that cannot tell its parts fails the configure."""

import contextlib
import io
import os
import re
import runpy
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

for path in sys.argv[1:]:
    name = os.path.basename(path)[len("test_"):-len(".py")]
    out = io.StringIO()
    sys.argv = [path, "--parts"]
    with contextlib.redirect_stdout(out):
        runpy.run_path(path, run_name="__main__")
    parts = out.getvalue().split()
    bad = [p for p in parts if not re.fullmatch(r"[a-z0-9_]+", p)] + [p for p in set(parts) if parts.count(p) > 1]
    if bad:
        sys.exit(f"{path}: part names must be distinct, of a-z, 0-9 and _: {bad}")
    print(f'set(terminal_parts_{name} "{";".join(parts)}")')
