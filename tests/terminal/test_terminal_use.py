#!/usr/bin/env python3
"""What a new user meets in a real terminal: the cursor of a prompt-line
field shows under tmux; a terminal that cannot show the screen is refused
before the screen opens; keys typed while the window is too small are not
taken; a file on drive A that is not a program leaves the trainer in its
menu with the error screen."""

import os
import stat
import time

from kestrave_install import CLEAR_SETTINGS, GAP_S, Installed, leave_with_ctrl_c, run_terminal_test
from tmux_harness import TmuxSession, wait_until

DATE_PROMPT = "PLEASE ENTER TODAY'S DATE?(MM/DD/YY)"
MENU = "<Enter> ENTER PULL-DOWN MENU SELECTION"


def field_cursor_shows_under_tmux(inst: Installed) -> None:
    with TmuxSession([inst.kvtrain], env=inst.env(), unset=CLEAR_SETTINGS, size=(80, 25),
                     term="tmux-256color") as t:
        def keys(*names):
            t.send_keys(*names, gap_s=GAP_S)

        def cursor():
            return t.pane("#{cursor_flag} #{cursor_x} #{cursor_y}")

        t.wait_for(DATE_PROMPT)
        # The date field starts at row 2, column 41 (tmux counts from 0).
        wait_until(lambda: cursor() == "1 40 1", "the cursor shown in the date field", t)
        t.type_text("7/4/85")
        keys("Enter")
        t.wait_for(MENU)
        wait_until(lambda: cursor().startswith("0 "), "the cursor hidden in the menu", t)
        # EXIT > Load Another Program: the name field at row 2, column 50,
        # after the menus hid the cursor.
        keys("Right", "Right", "Right", "Right", "Enter", "Enter")
        t.wait_for("DO YOU REALLY WANT TO LOAD ANOTHER PROGRAM?(Y/N)")
        keys("Y")
        t.wait_for("INSERT THE PROGRAM DISK INTO DISK DRIVE A AND THEN PRESS THE ENTER KEY.")
        keys("Enter")
        t.wait_for("ENTER THE PROGRAM NAME YOU WANT TO LOAD?")
        wait_until(lambda: cursor() == "1 49 1", "the cursor shown in the name field", t)
        t.type_text("AB")
        wait_until(lambda: cursor() == "1 51 1", "the cursor shown after the typed name", t)
        keys("Escape")
        t.wait_for(MENU)
        leave_with_ctrl_c(t)


def dumb_terminal_refused(inst: Installed) -> None:
    with TmuxSession([inst.kvtrain], env=inst.env(TERM="dumb"), unset=CLEAR_SETTINGS, size=(80, 25)) as t:
        status = t.wait_exit()
        assert status == 2, (status, t.capture())
        screen = t.capture()
        assert 'kvtrain: the terminal "dumb" cannot show the screen' in screen, screen
        assert DATE_PROMPT not in screen, screen
        t.assert_restored()


def keys_wait_while_the_window_is_small(inst: Installed) -> None:
    with TmuxSession([inst.kvtrain], env=inst.env(), unset=CLEAR_SETTINGS, size=(70, 20)) as t:
        t.wait_for("Please make this window larger:")
        t.type_text("7/4/85")
        t.send_keys("Enter")
        time.sleep(0.5)
        t.resize(80, 25)
        t.wait_for(DATE_PROMPT)
        time.sleep(0.5)
        screen = t.capture()
        assert MENU not in screen and "7/4/85" not in t.row(2), screen
        t.type_text("7/4/85")
        t.send_keys("Enter")
        t.wait_for(MENU)
        leave_with_ctrl_c(t)


def a_foreign_program_is_refused_and_the_menu_kept(inst: Installed) -> None:
    drive_a = os.path.join(inst.root, "drive-a")
    os.makedirs(drive_a)
    # A program disk whose KVREPT.EXE is a script of its own: never run.
    marker = os.path.join(inst.root, "foreign-ran")
    foreign = os.path.join(drive_a, "KVREPT.EXE")
    with open(foreign, "w") as f:
        f.write("#!/bin/sh\ntouch %s\n" % marker)
    os.chmod(foreign, stat.S_IRWXU)
    with inst.trainer(KESTRAVE_DRIVE_A=drive_a) as t:
        def keys(*names):
            t.send_keys(*names, gap_s=GAP_S)

        t.wait_for(DATE_PROMPT)
        t.type_text("7/4/85")
        keys("Enter")
        t.wait_for(MENU)
        # EXIT > Load Another Program.
        keys("Right", "Right", "Right", "Right", "Enter", "Enter")
        t.wait_for("DO YOU REALLY WANT TO LOAD ANOTHER PROGRAM?(Y/N)")
        keys("Y")
        t.wait_for("INSERT THE PROGRAM DISK INTO DISK DRIVE A AND THEN PRESS THE ENTER KEY.")
        keys("Enter")
        t.wait_for("ENTER THE PROGRAM NAME YOU WANT TO LOAD?")
        t.type_text("kvrept")
        keys("Enter")
        t.wait_for("THE FILE IS NOT PRESENT IN THE SPECIFIED DISK DRIVE.")
        assert t.row(13)[28:39] == "( 53 , 3012", t.capture()
        assert not os.path.exists(marker)
        keys("Enter")
        t.wait_for(MENU)
        leave_with_ctrl_c(t)


def check(inst: Installed) -> None:
    field_cursor_shows_under_tmux(inst)
    dumb_terminal_refused(inst)
    keys_wait_while_the_window_is_small(inst)
    a_foreign_program_is_refused_and_the_menu_kept(inst)


if __name__ == "__main__":
    run_terminal_test("a new user's terminal in tmux", check)
