#!/usr/bin/env python3
"""SIGTERM, SIGHUP and SIGINT end the trainer whatever it is doing, with the
terminal as it was: at a question, and in the middle of a rewrite on a slow
disk (one a signal can interrupt, and one it cannot). The file being
rewritten is then the old one, whole. A named pipe on the data disk does
not freeze the start-up. Each signal also ends it on each of the screens a
student spends time on (a menu, a field, a timed stage, a window reading,
the moving dot, a printout on a printer that does not answer), with the
terminal restored and the stored results as they were."""

import os
import resource
import signal
import time

from kestrave_install import GAP_S, Installed, run_terminal_test
from new_student import hand_over
from screen_ways import WAYS, from_file_open

# Generous: the test is that the program ends, not how fast.
END_TIMEOUT_S = 10

HANDED_BACK = b'"DATA"\r\n"b:JO-"\r\n\x1a'
STUDENT = (b'"JO SMITH","01/05/84"' + b',"00/00/00"' * 6 + b",1" + b",0" * 17 + b",1" * 4 + b"\r\n\x1a")


def children_of(pid: int) -> list:
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[1]) == pid:
            found.append(int(entry))
    return found


def trainer_pid(t) -> int:
    """The trainer runs as the one child of the harness's wrapper."""
    wrapper = int(t.pane("#{pane_pid}"))
    deadline = time.monotonic() + END_TIMEOUT_S
    while time.monotonic() < deadline:
        kids = children_of(wrapper)
        if kids:
            return kids[0]
        time.sleep(0.02)
    raise AssertionError("the trainer did not start")


def ends_restored(t, signo: int) -> None:
    os.kill(trainer_pid(t), signo)
    status = t.wait_exit(timeout=END_TIMEOUT_S)
    assert status == 128 + signo, f"status {status} after signal {signo}"
    t.assert_restored()


def at_a_question(inst: Installed) -> None:
    # A crash (SIGSEGV) also gives the terminal back before the program dies.
    for signo in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT, signal.SIGSEGV):
        with inst.trainer() as t:
            t.wait_for("PLEASE ENTER TODAY'S DATE?(MM/DD/YY)")
            ends_restored(t, signo)


def put_handed_back_student(inst: Installed) -> None:
    hand_over(inst.drive_b, "JO-", STUDENT, empty_first=True)


def during_a_rewrite(inst: Installed) -> None:
    """The start-up rewrites the hand-off file on a disk that stalls."""
    mark = os.path.join(inst.root, "waiting")
    for stubborn, signo in ((False, signal.SIGTERM), (True, signal.SIGHUP), (True, signal.SIGTERM)):
        put_handed_back_student(inst)
        if os.path.exists(mark):
            os.remove(mark)
        env = {"LD_PRELOAD": os.environ["KESTRAVE_TEST_SLOW_DISK"], "SLOW_DISK_MARK": mark}
        if stubborn:
            env["SLOW_DISK_STUBBORN"] = "1"
        with inst.trainer(**env) as t:
            deadline = time.monotonic() + END_TIMEOUT_S
            while not os.path.exists(mark):
                assert time.monotonic() < deadline, "the rewrite never began:\n" + t.capture()
                time.sleep(0.02)
            ends_restored(t, signo)
        with open(os.path.join(inst.drive_b, "KVRXD"), "rb") as f:
            assert f.read() == HANDED_BACK, "the hand-off file is not the old one"
        # The next start takes the student over, and no temporary file stays.
        with inst.trainer() as t:
            t.wait_for("THE FILE IS OPEN. PRESS THE ENTER KEY TO CONTINUE.")
            ends_restored(t, signal.SIGTERM)
        assert sorted(os.listdir(inst.drive_b)) == ["JO-", "KVRXD"], os.listdir(inst.drive_b)


def pipe_on_the_data_disk(inst: Installed) -> None:
    put_handed_back_student(inst)
    os.remove(os.path.join(inst.drive_b, "KVRXD"))
    os.mkfifo(os.path.join(inst.drive_b, "KVRXD"))
    with inst.trainer() as t:
        t.wait_for("PLEASE ENTER TODAY'S DATE?(MM/DD/YY)")
        ends_restored(t, signal.SIGTERM)
    os.remove(os.path.join(inst.drive_b, "KVRXD"))


# JO SMITH with two stored results.
RECORDS = b"07/04/85C   1 300 250 200 1  8007/04/85D   1**** 240****SR  80"
STORED = STUDENT.replace(b",1,0,", b",3,0,", 1)
# The screens, by the shared ways to them.
SCREENS = ("a pull-down menu", "a field", "a drill stage", "a window reading", "the moving dot", "a printout")


SIGNALS = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP)


def on_every_screen(inst: Installed, cases=None) -> None:
    """Each signal on each screen, or the (screen, signal) cases given."""
    # A printer that takes nothing: a named pipe no one reads.
    printer = os.path.join(inst.root, "stalled-printer")
    if not os.path.exists(printer):
        os.mkfifo(printer)
    cases = cases or [(name, signo) for name in SCREENS for signo in SIGNALS]
    for name, signo in cases:
        put_handed_back_student(inst)
        with open(os.path.join(inst.drive_b, "JO-"), "wb") as f:
            f.write(STORED)
        with open(os.path.join(inst.drive_b, "JO-.DAT"), "wb") as f:
            f.write(RECORDS)
        with inst.trainer(KESTRAVE_PRINTER=printer) as t:
            def keys(*names):
                t.send_keys(*names, gap_s=GAP_S)

            from_file_open(t, keys, WAYS[name])
            if name == "a printout":
                time.sleep(0.3)  # the printer takes nothing: the printout waits on it
            try:
                ends_restored(t, signo)
            except AssertionError as e:
                raise AssertionError(f"{name}, signal {signo}: {e}\n{t.capture()}") from e
        for file, held in (("JO-", STORED), ("JO-.DAT", RECORDS)):
            with open(os.path.join(inst.drive_b, file), "rb") as f:
                assert f.read() == held, f"{name}, signal {signo}: {file} changed"
        assert not [n for n in os.listdir(inst.drive_b) if n.startswith(".")], os.listdir(inst.drive_b)


def no_core_files() -> None:
    # The crash leaves no core file behind (each session's tmux server, and
    # so the trainer, takes this limit from here).
    resource.setrlimit(resource.RLIMIT_CORE, (0, resource.getrlimit(resource.RLIMIT_CORE)[1]))


# The screens and signals in parts that run side by side: every signal on
# every screen in exactly one part (the window reading, the slowest to
# reach, in two).
SCREEN_PARTS = {"menu_field": [(n, signo) for n in ("a pull-down menu", "a field") for signo in SIGNALS],
                "stage": [("a drill stage", signo) for signo in SIGNALS],
                "window_int": [("a window reading", signal.SIGINT)],
                "window_term_hup": [("a window reading", signal.SIGTERM), ("a window reading", signal.SIGHUP)],
                "dot_printout": [(n, signo) for n in ("the moving dot", "a printout") for signo in SIGNALS]}
assert sorted(c for cases in SCREEN_PARTS.values() for c in cases) == sorted(
    (n, signo) for n in SCREENS for signo in SIGNALS)

PARTS = {"question": at_a_question, "rewrite": during_a_rewrite, "pipe": pipe_on_the_data_disk,
         **{part: (lambda inst, cases=cases: on_every_screen(inst, cases)) for part, cases in SCREEN_PARTS.items()}}


if __name__ == "__main__":
    no_core_files()
    run_terminal_test("signals in tmux", PARTS)
