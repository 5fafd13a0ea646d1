#!/usr/bin/env python3
"""The installed trainer in a real terminal: the frame, the title and the
date prompt; a good date is taken, a wrong one brings the prompt back with
its reason; the date's first key is kept on one drive and on two."""

import os

from kestrave_install import GAP_S, Installed, leave_with_ctrl_c, run_terminal_test

DATE_PROMPT = "PLEASE ENTER TODAY'S DATE?(MM/DD/YY)"
DATA_DISK_A = "INSERT YOUR K/S DATA DISK INTO DISK DRIVE A AND PRESS THE ENTER KEY"


def check(inst: Installed) -> None:
    with inst.trainer() as t:
        t.wait_for("PLEASE ENTER TODAY'S DATE?(MM/DD/YY)")
        assert t.row(8)[22:38] == "* THE KESTRAVE *", t.capture()
        assert t.row(1)[0] == "▐" and t.row(1)[1:79] == "▀" * 78 and t.row(1)[79] == "▌", t.row(1)
        assert t.row(3)[1:79] == "─" * 78, t.row(3)
        assert t.row(2)[2:38] == "PLEASE ENTER TODAY'S DATE?(MM/DD/YY)", t.row(2)

        t.type_text("13/45/85")
        t.send_keys("Enter")
        # Refused: the prompt comes back with an empty field, the reason on
        # row 24 until the next key.
        t.wait_gone("13/45/85")
        assert "PLEASE ENTER TODAY'S DATE" in t.row(2) and "FUNCTIONS" not in t.row(2), t.row(2)
        t.wait_for("THE MONTH IS FROM 1 TO 12")
        assert t.row(24)[2:27] == "THE MONTH IS FROM 1 TO 12", t.row(24)

        t.type_text("7/4/85")
        t.send_keys("Enter")
        t.wait_for("FUNCTIONS")
        assert "<Enter> ENTER PULL-DOWN MENU SELECTION" in t.row(25), t.row(25)
        leave_with_ctrl_c(t)


def with_data_disk(inst: Installed) -> None:
    """A data disk from an earlier day: no student handed over."""
    os.makedirs(inst.drive_b, exist_ok=True)
    with open(os.path.join(inst.drive_b, "KVRXD"), "wb") as f:
        f.write(b'"DATA"\r\n"-+0000+-"\r\n\x1a')


def date_taken_whole(t, date: str) -> None:
    t.wait_for(f"{DATE_PROMPT}  {date}")
    t.send_keys("Enter")
    t.wait_for("<Enter> ENTER PULL-DOWN MENU SELECTION")
    assert "FUNCTIONS" in t.row(2), t.capture()


def first_key_two_drives(inst: Installed) -> None:
    """The date typed the moment the prompt shows, in one go."""
    with_data_disk(inst)
    with inst.trainer() as t:
        t.wait_for(DATE_PROMPT)
        t.type_text("12/23/26")
        date_taken_whole(t, "12/23/26")
        leave_with_ctrl_c(t)


def first_key_one_drive(inst: Installed) -> None:
    """Enter at the data-disk prompt, then the date the moment its prompt
    shows; and, in a second run, the date typed straight away at the
    data-disk prompt, whose first key goes on from it."""
    with_data_disk(inst)
    with inst.trainer(KESTRAVE_DRIVES="1") as t:
        t.wait_for(DATA_DISK_A)
        t.send_keys("Enter")
        t.wait_for(DATE_PROMPT)
        t.type_text("12/23/26")
        date_taken_whole(t, "12/23/26")
        leave_with_ctrl_c(t)
    with inst.trainer(KESTRAVE_DRIVES="1") as t:
        t.wait_for(DATA_DISK_A)
        t.send_keys(*"1/5/27", gap_s=GAP_S)
        date_taken_whole(t, "1/5/27")
        leave_with_ctrl_c(t)
    # Typed fast, at the prompt or after Enter: each key its own write, the
    # later ones coming while the trainer reads the data disk.
    for first in ("", "Enter"):
        with inst.trainer(KESTRAVE_DRIVES="1") as t:
            t.wait_for(DATA_DISK_A)
            if first:
                t.send_keys(first)
            for key in "12/23/26":
                t.type_text(key)
            date_taken_whole(t, "12/23/26")
            leave_with_ctrl_c(t)


if __name__ == "__main__":
    run_terminal_test("startup in tmux", {"date_prompt": check, "first_key_two_drives": first_key_two_drives,
                                          "first_key_one_drive": first_key_one_drive})
