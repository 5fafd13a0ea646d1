#!/usr/bin/env python3
"""SIGTERM, SIGHUP and SIGINT end the trainer whatever it is doing, with the
terminal as it was: at a question, and in the middle of a rewrite on a slow
disk (one a signal can interrupt, and one it cannot). The file being
rewritten is then the old one, whole. A named pipe on the data disk does
not freeze the start-up."""

import os
import resource
import signal
import time

from kestrave_install import Installed, run_terminal_test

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
    os.makedirs(inst.drive_b, exist_ok=True)
    for name in os.listdir(inst.drive_b):
        os.remove(os.path.join(inst.drive_b, name))
    with open(os.path.join(inst.drive_b, "KVRXD"), "wb") as f:
        f.write(HANDED_BACK)
    with open(os.path.join(inst.drive_b, "JO-"), "wb") as f:
        f.write(STUDENT)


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


def check(inst: Installed) -> None:
    # The crash leaves no core file behind (each session's tmux server, and
    # so the trainer, takes this limit from here).
    resource.setrlimit(resource.RLIMIT_CORE, (0, resource.getrlimit(resource.RLIMIT_CORE)[1]))
    at_a_question(inst)
    during_a_rewrite(inst)
    pipe_on_the_data_disk(inst)


if __name__ == "__main__":
    run_terminal_test("signals in tmux", check)
