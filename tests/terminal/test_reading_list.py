#!/usr/bin/env python3
"""F1 at the reading-number question in a real terminal, with the bundled
disks: KIM LEE, who has read reading 1, sees the on-screen readings with
their first words, words, quizzes and the day reading 1 was read, reading 2
marked as the next; any key brings the question back with nothing typed.
Off Computer's list gives the printed manual's titles of 11 to 20."""

from kestrave_install import GAP_S, Installed, leave_with_ctrl_c, run_terminal_test
from new_student import open_student, put_data_disk

KIM = (b'"KIM LEE","07/04/85","07/04/85","00/00/00","07/04/85","00/00/00","00/00/00","00/00/00",'
       b"2,4000,4000,0,4000,0,0,0,100,100,0,100,0,0,0,0,0,4000,1,1,1,1\r\n\x1a")
READ_ONCE = {"KIM": KIM, "KIM.DAT": b"07/02/85C   1400040004000 1 100"}
POINTERS = ("\u25ba", ">")  # the PC's pointer, or its ASCII form without a UTF-8 locale


def listed(number: int, title: str, words: str, quizzes: str, last_read: str) -> str:
    """A row of the list as the work area shows it, columns 3 to 79."""
    return f"{number:>3}  {title:<42} {words:>6}  {quizzes:<10}  {last_read}"


def work_row(t, row: int) -> str:
    return t.row(row)[2:79].rstrip()


def check(inst: Installed) -> None:
    put_data_disk(inst.drive_b, READ_ONCE)
    with inst.trainer() as t:
        def keys(*names):
            t.send_keys(*names, gap_s=GAP_S)

        open_student(t, keys, "KIM LEE")
        # READING > On Computer: three menus to the right of FUNCTIONS.
        keys("Right", "Right", "Right", "Enter", "Enter")
        t.wait_for("<Esc> MENU  <F1> LIST OF READINGS")
        t.type_text("1")
        keys("F1")
        t.wait_for("* THE READINGS 1 TO 10 *")
        t.wait_for("PRESS ANY KEY TO GO BACK TO THE QUESTION")
        screen = t.capture()
        assert work_row(t, 6) == "NO.  TITLE OR FIRST WORDS                        WORDS  QUIZZES     LAST READ", screen
        assert work_row(t, 8) == listed(1, "WHEN NINA TOOK THE JOB AT THE CORNER", "416", "1 AND 2", "07/02/85"), screen
        assert t.row(9)[1] in POINTERS, screen
        assert t.row(9)[2:].startswith("  2  "), screen
        assert t.row(9)[2:79].rstrip().endswith("1 AND 2     -"), screen
        assert t.row(19)[1] in POINTERS and "THE FIRST READING YOU HAVE NOT READ YET" in t.row(19), screen
        keys("Space")
        t.wait_gone("* THE READINGS 1 TO 10 *")
        t.wait_for("ENTER THE NUMBER OF THE READING YOU HAVE SELECTED?(1-10)")
        question = t.row(2)
        assert question[59:63].strip() == "", t.capture()  # the field empty: the 1 is still to be typed
        keys("Escape")
        t.wait_for("<Enter> ENTER PULL-DOWN MENU SELECTION")

        # READING > Off Computer, the manual: its titles.
        keys("Enter", "Down", "Enter")
        t.wait_for("HAVE YOU SELECTED A READING FROM THE MANUAL?(Y/N)")
        t.type_text("Y")
        t.wait_for("ENTER THE SELECTED READING NUMBER?(11-20)")
        keys("F1")
        t.wait_for("* THE READINGS 11 TO 20 *")
        screen = t.capture()
        assert work_row(t, 8)[3:] == listed(11, "THE BELL AT GRAUHORN HUT", "995", "1 AND 2", "-")[3:], screen
        assert "THE WOMAN WHO READ THE CORN" in t.row(17), screen
        assert t.row(8)[1] in POINTERS, screen
        keys("Space")
        t.wait_for("* OFF-LINE READINGS IN THE MANUAL *")
        t.wait_for("ENTER THE SELECTED READING NUMBER?(11-20)")
        leave_with_ctrl_c(t)


if __name__ == "__main__":
    run_terminal_test("the list of readings in tmux", check)
