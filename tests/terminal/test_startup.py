#!/usr/bin/env python3
"""The installed trainer in a real terminal: the frame, the title and the
date prompt; a good date is taken, a wrong one brings the prompt back."""

import sys

from kestrave_install import Installed
from tmux_harness import TmuxSession

CLEAR_SETTINGS = ("KESTRAVE_DRIVE_A", "KESTRAVE_DRIVE_B", "KESTRAVE_DRIVES", "KESTRAVE_DISPLAY",
                  "KESTRAVE_MACHINE", "KESTRAVE_PRINTER", "KESTRAVE_SUPPORT_PHONE")


def main(build_dir: str) -> int:
    inst = Installed(build_dir)
    try:
        with TmuxSession([inst.kvtrain], env=inst.env(), unset=CLEAR_SETTINGS, size=(80, 25)) as t:
            t.wait_for("PLEASE ENTER TODAY'S DATE?(MM/DD/YY)")
            assert t.row(8)[22:38] == "* THE KESTRAVE *", t.capture()
            assert t.row(1)[0] == "▐" and t.row(1)[1:79] == "▀" * 78 and t.row(1)[79] == "▌", t.row(1)
            assert t.row(3)[1:79] == "─" * 78, t.row(3)
            assert t.row(2)[2:38] == "PLEASE ENTER TODAY'S DATE?(MM/DD/YY)", t.row(2)

            t.type_text("13/45/85")
            t.send_keys("Enter")
            # Refused: the prompt comes back with an empty field.
            t.wait_gone("13/45/85")
            assert "PLEASE ENTER TODAY'S DATE" in t.row(2) and "FUNCTIONS" not in t.row(2), t.row(2)

            t.type_text("7/4/85")
            t.send_keys("Enter")
            t.wait_for("FUNCTIONS")
            assert "<Enter> ENTER PULL-DOWN MENU SELECTION" in t.row(25), t.row(25)
            t.send_keys("C-c")
            t.wait_exit()
            t.assert_restored()
    finally:
        inst.cleanup()
    print("startup in tmux: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
