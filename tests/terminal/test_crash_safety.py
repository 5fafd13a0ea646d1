#!/usr/bin/env python3
"""kill -9 at random moments while the trainer stores results in a loop.

The student JO SMITH is handed over on drive B; the trainer takes the
student over and stores a reading of another text (kind O) again and again,
until it is killed: most kills fall a random few milliseconds after an F2,
inside the store's rewrites, the others anywhere in the loop. After every
kill the student file reads back with its 30 items, the progress-record
file holds whole records, as many as the student file counts or one more
(a record written before its student file was), nothing already stored is
lost or changed, and the next start leaves no temporary file behind.

The suite runs 20 kills in four parts of 5, each on a fresh drive B with a
seed of its own (16, 17, 18, 19), so the parts run side by side:

    test_crash_safety.py BUILD_DIR [PART]             (PART: seed16 ... seed19)
    test_crash_safety.py BUILD_DIR KILLS [SEED]       a long run (seed 16)
"""

import os
import random
import re
import signal
import sys
import time

from kestrave_install import GAP_S, Installed, run_terminal_test
from test_signals import trainer_pid

RECORD = 31
HANDED_BACK = b'"DATA"\r\n"b:JO-"\r\n\x1a'
STUDENT = b'"JO SMITH","01/05/84"' + b',"00/00/00"' * 6 + b",1" + b",0" * 17 + b",1" * 4 + b"\r\n\x1a"
MENU_BAR = "<Enter> ENTER PULL-DOWN MENU SELECTION"
NUMBER = r"-?(?:\d+\.?\d*|\.\d+)(?:E[+-]\d+)?"
STUDENT_LINE = re.compile(
    rb'^(?:"[^"\r\n]*",){8}(' + NUMBER.encode() + rb")((?:," + NUMBER.encode() + rb"){21})\r\n\x1a$")


def student_count(data: bytes) -> int:
    """The records the student file counts; it must be one whole line of
    8 texts and 22 numbers."""
    found = STUDENT_LINE.match(data)
    assert found, f"the student file is not whole: {data!r}"
    return int(float(found.group(1))) - 1


def store_once(t, first: bool) -> None:
    """A reading of another text, timed for a moment and rated 1 throughout,
    up to the report; the caller stores it. The menu bar stays on the
    READING menu after the first."""

    def keys(*names):
        t.send_keys(*names, gap_s=GAP_S)

    def answer(field: str, text: str):
        t.wait_for(field)
        t.type_text(text)
        t.send_keys("Enter")

    t.wait_for(MENU_BAR)
    keys(*(["Right"] * 3 if first else []), "Enter", "Down", "Enter")
    t.wait_for("HAVE YOU SELECTED A READING FROM THE MANUAL?(Y/N)")
    t.type_text("N")
    answer("ENTER THE NUMBER OF WORDS PER LINE OF TEXT?(1-99)", "10")
    answer("ENTER THE NUMBER OF LINES PER INCH OF TEXT?(1-15)", "4")
    answer("ENTER THE NUMBER OF INCHES OF TEXT?(1-99.9)", "2.5")
    t.wait_for("WOULD YOU LIKE TO MAKE ANY CHANGES?(Y/N)")
    t.type_text("N")
    t.wait_for("<F3> START  <F4> STOP  <F5> PAUSE")
    keys("F3", "F4")
    for statement in range(1, 6):
        answer(f"ENTER YOUR RATING FOR STATEMENT NUMBER {statement}?(1-10)", "1")
    t.wait_for("WOULD YOU LIKE TO MAKE ANY CHANGES?(Y/N)")
    t.type_text("N")
    t.wait_for("<F2> STORE INFORMATION  <F6> PRINT PAGE")


def disk_state(inst: Installed):
    with open(os.path.join(inst.drive_b, "JO-"), "rb") as f:
        counted = student_count(f.read())
    path = os.path.join(inst.drive_b, "JO-.DAT")
    records = b""
    if os.path.exists(path):
        with open(path, "rb") as f:
            records = f.read()
    return counted, records


def check_after_kill(inst: Installed, stored: bytes, seen: dict) -> bytes:
    """The files a kill left; returns the records now stored."""
    if any(n.startswith(".kestrave-") for n in os.listdir(inst.drive_b)):
        seen["temporary file left"] += 1
    counted, records = disk_state(inst)
    assert len(records) % RECORD == 0, f"a torn progress-record file of {len(records)} bytes"
    held = len(records) // RECORD
    assert held in (counted, counted + 1), f"{held} records for a count of {counted}"
    if held == counted + 1:
        seen["record beyond the count"] += 1
    now = records[: counted * RECORD]
    assert now.startswith(stored), "a stored record was lost or changed"
    for i in range(held):
        record = records[i * RECORD:(i + 1) * RECORD]
        assert re.fullmatch(rb"\d\d-\d\d-\d\dO[ \d]{4}\*{4}[ \d]{4}\*{4}SR[ \d]{4}", record), record
    return now


def kill_loop(inst: Installed, kills: int, seed: int) -> None:
    rng = random.Random(seed)
    os.makedirs(inst.drive_b, exist_ok=True)
    with open(os.path.join(inst.drive_b, "JO-"), "wb") as f:
        f.write(STUDENT)
    stored = b""
    seen = {"just after an F2": 0, "temporary file left": 0, "record beyond the count": 0}

    def handed_back():
        # The report program hands the student back each time.
        with open(os.path.join(inst.drive_b, "KVRXD"), "wb") as f:
            f.write(HANDED_BACK)
        return inst.trainer()

    def taken_over(t):
        t.wait_for("THE FILE IS OPEN. PRESS THE ENTER KEY TO CONTINUE.")
        # The start-up removed what an earlier kill left half-written.
        left = [n for n in os.listdir(inst.drive_b) if n.startswith(".kestrave-")]
        assert not left, f"temporary files left after the start: {left}"

    for _ in range(kills):
        with handed_back() as t:
            taken_over(t)
            t.send_keys("Enter", gap_s=GAP_S)
            pid = trainer_pid(t)
            # Results stored whole before the one the kill falls in.
            before = rng.randrange(2)
            for i in range(before + 1):
                store_once(t, first=i == 0)
                t.send_keys("F2", gap_s=GAP_S if i < before else 0)
            if rng.random() < 0.8:
                time.sleep(rng.uniform(0.0, 0.025))
                seen["just after an F2"] += 1
            else:
                time.sleep(rng.uniform(0.0, 1.0))
            os.kill(pid, signal.SIGKILL)
            t.wait_exit(timeout=10)
        stored = check_after_kill(inst, stored, seen)
    with handed_back() as t:
        taken_over(t)
    counted, _ = disk_state(inst)
    print(f"seed {seed}: {kills} kills, {counted} results stored, every file whole; kills " +
          ", ".join(f"{what}: {n}" for what, n in seen.items()))


KILLS_PER_PART = 5
PARTS = {f"seed{seed}": (lambda inst, seed=seed: kill_loop(inst, KILLS_PER_PART, seed)) for seed in (16, 17, 18, 19)}


if __name__ == "__main__":
    if len(sys.argv) > 2 and sys.argv[2].isdigit():
        kills, seed = int(sys.argv[2]), int(sys.argv[3]) if len(sys.argv) > 3 else 16
        run_terminal_test("kill -9 while storing", lambda inst: kill_loop(inst, kills, seed), argv=sys.argv[:2])
    else:
        run_terminal_test("kill -9 while storing", PARTS)
