#!/usr/bin/env python3
"""The installed trainer in a real terminal: the frame, the title and the
date prompt; a good date is taken, a wrong one brings the prompt back."""


from kestrave_install import Installed, leave_with_ctrl_c, run_terminal_test


def check(inst: Installed) -> None:
    with inst.trainer() as t:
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
        leave_with_ctrl_c(t)


if __name__ == "__main__":
    run_terminal_test("startup in tmux", check)
