#!/usr/bin/env python3
"""What a terminal user expects of the trainer: a terminal of 80 x 24 shows
rows 2 to 25 of the screen and works; keys sent in one write are all taken
(three Down keys move three entries, a pasted name and date arrive whole);
Ctrl-Z stops the trainer and fg brings its screen back whole, as after a
SIGTSTP or a SIGSTOP sent from elsewhere; Ctrl-L draws a garbled screen
again; the data folder and the student's files are the
user's alone (0700 and 0600)."""

import os
import signal
import stat
import subprocess
import time

from kestrave_install import CLEAR_SETTINGS, GAP_S, Installed, leave_with_ctrl_c, run_terminal_test
from tmux_harness import TmuxSession, wait_until

DATE_PROMPT = "PLEASE ENTER TODAY'S DATE?(MM/DD/YY)"
MENU = "<Enter> ENTER PULL-DOWN MENU SELECTION"
DOWN = b"\x1b[B"


def paste(t: TmuxSession, text: str) -> None:
    """Pastes text as a terminal does: all of it in one write."""
    t.tmux("set-buffer", "-b", "kvtest", text)
    t.tmux("paste-buffer", "-d", "-b", "kvtest", "-t", "main")


def twenty_four_rows(inst: Installed) -> None:
    with TmuxSession([inst.kvtrain], env=inst.env(), unset=CLEAR_SETTINGS, size=(80, 24)) as t:
        def keys(*names):
            t.send_keys(*names, gap_s=GAP_S)

        # Rows 2 to 25 of the screen: the prompt line first, the key-help
        # line last; the frame's top edge is left out.
        t.wait_for(DATE_PROMPT)
        assert t.row(1).startswith("▐ " + DATE_PROMPT), t.capture()
        assert t.row(2) == "▐" + "─" * 78 + "▌", t.capture()
        assert t.row(7)[22:38] == "* THE KESTRAVE *", t.capture()
        assert t.row(24) == "▐" + "█" * 78 + "▌", t.capture()
        t.type_text("7/4/85")
        keys("Enter")
        t.wait_for(MENU)
        assert t.row(1).startswith("▐    FUNCTIONS    SKILLS    DRILLS    READING    EXIT"), t.capture()
        assert t.row(24).startswith("▐ " + MENU), t.capture()
        keys("Enter")
        t.wait_for("Open Data File")
        assert t.row(3).startswith("▐     Open Data File"), t.capture()
        assert t.row(6).startswith("▐     Initialize Data Disk"), t.capture()
        assert "Please make" not in t.capture(), t.capture()
        leave_with_ctrl_c(t)


def keys_together(inst: Installed) -> None:
    with inst.trainer() as t:
        def keys(*names):
            t.send_keys(*names, gap_s=GAP_S)

        t.wait_for(DATE_PROMPT)
        paste(t, "7/4/85\n")
        t.wait_for(MENU)
        keys("Enter")
        t.wait_for("Open Data File")
        # Three Down keys in one write: the fourth entry, Initialize Data
        # Disk (one entry down would be General Information, which asks for
        # an open file).
        t.send_bytes(DOWN * 3)
        time.sleep(GAP_S)
        keys("Enter")
        t.wait_for("INSERT YOUR K/S DATA DISK INTO DISK DRIVE B AND PRESS THE ENTER KEY")
        keys("Enter")
        t.wait_for("<Esc> MENU  <F1> MODIFY  <F2> INITIALIZE")
        keys("F1")
        t.wait_for("ENTER YOUR NAME?")
        # The name and the date pasted at once: each field takes its part.
        paste(t, "KIM LEE\n12/24/26\n")
        t.wait_for("DATE    : 12/24/26")
        assert t.row(8)[19:37] == "NAME    : KIM LEE ", t.capture()
        keys("F2")
        t.wait_for("INITIALIZATION IS NOW COMPLETE. PRESS THE ENTER KEY TO CONTINUE.")
        keys("Enter")
        t.wait_for(MENU)

        # The data folder and what the trainer keeps in it are the user's alone.
        data = inst.drive_b
        for folder in (data, os.path.dirname(data)):
            mode = stat.S_IMODE(os.stat(folder).st_mode)
            assert mode == 0o700, f"{folder}: {mode:o}"
        files = sorted(os.listdir(data))
        assert "KIM" in files and "KVRXD" in files, files
        for name in files:
            mode = stat.S_IMODE(os.stat(os.path.join(data, name)).st_mode)
            assert mode == 0o600, f"{name}: {mode:o}"
        leave_with_ctrl_c(t)


def suspend_and_redraw(inst: Installed) -> None:
    shell = ["bash", "--norc", "--noprofile", "-i"]
    with TmuxSession(shell, env=inst.env(PS1="READY$ "), unset=CLEAR_SETTINGS, size=(80, 25)) as t:
        t.wait_for("READY$")
        t.type_text(inst.kvtrain)
        t.send_keys("Enter")
        t.wait_for(DATE_PROMPT)
        t.type_text("7/4")
        t.wait_for(DATE_PROMPT + "  7/4")
        time.sleep(GAP_S)
        before = t.capture()

        # Ctrl-Z: the shell has the terminal back, the full screen is left.
        t.send_keys("C-z")
        t.wait_for("Stopped")
        assert t.pane("#{alternate_on}") == "0", t.capture()
        assert DATE_PROMPT not in t.capture(), t.capture()
        # fg: the screen comes back whole, the field as it was.
        t.type_text("fg")
        t.send_keys("Enter")
        wait_until(lambda: t.capture() == before, "the whole screen back after fg", t)

        # A stop sent from elsewhere: SIGTSTP is taken as Ctrl-Z; SIGSTOP,
        # which no program can catch, leaves the shell writing over the
        # screen, and fg draws it whole again.
        trainer = subprocess.run(["pgrep", "-f", "-x", inst.kvtrain], capture_output=True, text=True).stdout.split()
        assert len(trainer) == 1, trainer
        def left_for_the_shell() -> bool:
            shown = t.capture()
            return (t.pane("#{alternate_on}") == "0" and "Stopped" in shown
                    and shown.rstrip().split("\n")[-1].startswith("READY$"))

        for stop, stopped in ((signal.SIGTSTP, left_for_the_shell), (signal.SIGSTOP, lambda: "Stopped" in t.capture())):
            os.kill(int(trainer[0]), stop)
            wait_until(stopped, f"the stop by {stop.name}", t)
            t.type_text("fg")
            t.send_keys("Enter")
            wait_until(lambda: t.capture() == before, f"the whole screen back after {stop.name} and fg", t)

        # Ctrl-L draws the whole screen again over what garbled it.
        with open(t.pane("#{pane_tty}"), "w") as tty:
            tty.write("\x1b[5;5HGARBLED GARBLED\x1b[20;60HGARBLED")
        t.wait_for("GARBLED")
        t.send_keys("C-l")
        wait_until(lambda: t.capture() == before, "the whole screen again after Ctrl-L", t)

        # The field goes on where it was.
        t.type_text("/85")
        t.send_keys("Enter")
        t.wait_for(MENU)
        t.send_keys("C-c")
        t.wait_for("READY$")
        wait_until(lambda: t.pane("#{alternate_on}") == "0", "the full screen left", t)


def check(inst: Installed) -> None:
    twenty_four_rows(inst)
    keys_together(inst)
    suspend_and_redraw(inst)


if __name__ == "__main__":
    run_terminal_test("what a terminal user expects, in tmux", check)
