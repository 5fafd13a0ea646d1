#!/usr/bin/env python3
"""The installed trainer in a terminal too small for its 80 x 25 screen: it
asks for a larger window, and shows its screen once the window is large
enough."""

from kestrave_install import CLEAR_SETTINGS, Installed, leave_with_ctrl_c, run_terminal_test
from tmux_harness import TmuxSession


def check(inst: Installed) -> None:
    with TmuxSession([inst.kvtrain], env=inst.env(), unset=CLEAR_SETTINGS, size=(60, 20)) as t:
        t.wait_for("Please make this window larger:")
        blank = " " * 60
        expected = [blank] * 9 + [
            " " * 14 + "Please make this window larger:" + " " * 15,
            " " * 14 + "at least 80 columns and 24 rows." + " " * 14,
            " " * 20 + "(It is 60 x 20 now.)" + " " * 20,
        ] + [blank] * 8
        shown = [t.row(r).ljust(60) for r in range(1, 21)]
        assert shown == expected, t.capture()

        t.resize(80, 25)
        t.wait_for("PLEASE ENTER TODAY'S DATE?(MM/DD/YY)")
        assert t.row(8)[22:38] == "* THE KESTRAVE *", t.capture()
        assert "Please make" not in t.capture(), t.capture()
        leave_with_ctrl_c(t)


if __name__ == "__main__":
    run_terminal_test("window size in tmux", check)
