#!/usr/bin/env python3
"""Runs a full-screen program in a private, detached tmux session for
terminal tests: start it at a given size with given environment variables,
send keys, wait until the pane shows a text, read the pane back, and check
that the program ended and left the terminal as it found it.

Every session has its own tmux server (socket "-L kvtest-NAME", no user
configuration, no status line), so tests never touch the user's tmux and can
run side by side. The command runs under a small /bin/sh wrapper that saves
the tty settings before and after and writes the exit status to a file; the
wrapper then waits, so the pane stays open after the command ends and shows
what the command left on the terminal.

As a Python module (python3 only, no extra packages):

    import sys; sys.path.insert(0, "tests/terminal")
    from tmux_harness import TmuxSession, HarnessError

    with TmuxSession(["build/src/apps/kvtrain"], env={"KESTRAVE_SOUND": "off"},
                     size=(80, 25), term="tmux-256color", cwd=None) as t:
        t.wait_for("Enter your name")        # text (or regex=True), timeout=10 s
        t.type_text("JONES")                 # literal text
        t.send_keys("Enter", "F1", "Up")     # tmux key names, see below
        t.send_keys("Down", "Enter", gap_s=0.15)  # one at a time, each taken
        t.send_bytes(b"\x1b[15~")            # raw bytes, as a terminal sends them
        screen = t.capture()                 # the pane as text, rows joined by "\n"
        t.row(1)                             # one row (1-25), trailing blanks kept
        t.resize(100, 30)                    # the terminal changes size
        status = t.wait_exit(timeout=10)     # the command's exit status
        t.assert_restored()                  # tty modes, cursor, alternate screen
    # leaving the "with" block kills the session

    Key names are tmux's: Enter Escape Tab BSpace Space Up Down Left Right
    Home End PageUp PageDown IC (Insert) DC (Delete) F1..F12 C-c (Ctrl+C)
    M-x (Alt+x); anything else is sent as typed text when it is not a key name.

From a shell (the session is found again by NAME):

    H=tests/terminal/tmux_harness.py
    $H start NAME [--env K=V]... [--size 80x25] [--term T] [--cwd DIR] -- CMD ARG...
    $H keys NAME KEY...             send tmux key names
    $H type NAME TEXT               send literal text
    $H wait NAME TEXT [--timeout S] [--regex]
                                    exit 1 (the pane on stderr) on time-out
    $H capture NAME                 print the pane
    $H resize NAME WIDTHxHEIGHT
    $H wait-exit NAME [--timeout S] print the exit status; exit 1 on time-out
    $H restored NAME                exit 0 if the terminal was restored, else
                                    print what was left wrong and exit 1
    $H kill NAME                    end the session and remove its files

Waits poll the pane up to the time-out, with one tmux command that reads
the pane and whether its command has ended, sent through a client in
control mode that stays attached (a poll starts no process): every 20 ms
right after a key was sent, less often the longer nothing was sent (a fifth
of the time since the last key, at most every 100 ms), so a wait for a slow
screen costs little. A wait fails at once when the command has ended
without showing the text.
"""

from __future__ import annotations

import argparse
import os
import platform
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time

POLL_S = 0.02  # the poll's interval right after a key
POLL_MAX_S = 0.1  # and while no key was sent for half a second or more

# Keys sent one at a time (gap_s) wait for the program to take each: until
# it has read since the key and sleeps again in a wait for its terminal
# (read, poll, select, pselect6, ppoll, epoll_wait, epoll_pwait on x86-64),
# but at least SETTLE_MIN_S and at most gap_s. Elsewhere, or where /proc
# does not tell, each key waits the whole gap_s.
WAIT_CALLS = {"x86_64": {0, 7, 23, 232, 270, 271, 281}}.get(platform.machine(), set())
SETTLE_MIN_S = 0.04
SETTLE_POLL_S = 0.005

# Runs the command, then keeps the pane open (and untouched) until the
# session is killed. A Ctrl-C that reaches the command's process group does
# not end the wrapper (the trap is reset to the default for the command).
WRAPPER = """#!/bin/sh
# $1: the session's folder; the rest: the command.
dir=$1; shift
trap 'true' INT QUIT
stty -g > "$dir/stty.before" 2>/dev/null
"$@"
status=$?
stty -g > "$dir/stty.after" 2>/dev/null
echo "$status" > "$dir/status.tmp" && mv "$dir/status.tmp" "$dir/status"
while :; do sleep 3600; done
"""


class HarnessError(AssertionError):
    """A wait ran out, the command ended early, or the terminal was left
    wrong. The message carries the pane as it was."""


class _Control:
    """A tmux client in control mode on the session, over pipes: the polls
    go to the server through it, with no process started for each. It does
    not size the window (a control client without a size of its own is not
    counted), and pane output is not sent to it."""

    def __init__(self, socket):
        self.proc = subprocess.Popen(["tmux", "-L", socket, "-C", "attach-session", "-f", "no-output", "-t", "main"],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.pending = b""

    def _line(self, deadline):
        while b"\n" not in self.pending:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.proc.stdout], [], [], left)[0]:
                raise OSError("no answer from tmux in control mode")
            chunk = os.read(self.proc.stdout.fileno(), 65536)
            if not chunk:
                raise OSError("tmux in control mode ended")
            self.pending += chunk
        line, self.pending = self.pending.split(b"\n", 1)
        return line.decode("utf-8", "replace")

    def run(self, *args, timeout=5.0):
        """The output of the command (or of the commands, where args holds
        ";" between them); OSError when the client cannot answer,
        HarnessError when tmux refuses it, ValueError (before anything is
        sent) for an argument it cannot quote."""
        line = " ".join(a if a == ";" else _quote(a) for a in args)
        self.proc.stdin.write((line + "\n").encode())
        self.proc.stdin.flush()
        deadline = time.monotonic() + timeout
        # Each command answers in a block of its own.
        outs = [self._block(deadline) for _ in range(args.count(";") + 1)]
        failed = [out for ok, out in outs if not ok]
        if failed:
            raise HarnessError(f"tmux {' '.join(args)} failed: {' '.join(failed).strip()}")
        return "".join(out for _, out in outs)

    def _block(self, deadline):
        """One answer to a command of ours: (whether it went well, its
        output). Notifications, and the block of the attach itself (flags
        0, not from a command line of ours), are passed over."""
        while True:
            begin = self._line(deadline)
            if not begin.startswith("%begin "):
                continue  # a notification
            out = []
            while True:
                line = self._line(deadline)
                if line.startswith(("%end ", "%error ")):
                    break
                out.append(line)
            if begin.split()[-1] != "0":
                return line.startswith("%end "), "".join(o + "\n" for o in out)

    def close(self):
        try:
            self.proc.stdin.close()
        except OSError:
            pass
        self.proc.kill()
        self.proc.wait()


def _quote(arg):
    """One argument in tmux's command syntax, taken literally."""
    if re.fullmatch(r"[A-Za-z0-9_.:/=+-]+", arg):
        return arg
    if "'" not in arg:
        return "'" + arg + "'"
    raise ValueError("a single quote")


class TmuxSession:
    def __init__(self, command, env=None, unset=(), size=(80, 25), term=None, cwd=None, name=None):
        self.command = list(command)
        self.env = dict(env or {})
        self.unset = list(unset)
        self.width, self.height = size
        self.term = term
        self.cwd = cwd
        self.name = name or f"{os.getpid()}-{int(time.monotonic() * 1e6) % 1_000_000}"
        self.socket = f"kvtest-{self.name}"
        self.dir = os.path.join(tempfile.gettempdir(), f"tmux-harness-{self.name}")
        self.last_input = time.monotonic()
        self.pane_pid = None
        self.control = None

    # -- the session ---------------------------------------------------

    def tmux(self, *args, check=True):
        if args[0] in ("send-keys", "resize-window"):
            self.last_input = time.monotonic()
        # Keys still go through a tmux process each: tests are written for
        # the time that takes between two keys sent one after the other.
        if args[0] == "capture-pane" and self.control is not False:
            try:
                out = self._through_control(args)
            except HarnessError:
                if check:
                    raise
                return ""
            if out is not None:
                return out
        result = subprocess.run(["tmux", "-L", self.socket, *args], capture_output=True, text=True)
        if check and result.returncode != 0:
            raise HarnessError(f"tmux {' '.join(args)} failed: {result.stderr.strip()}")
        return result.stdout

    def start(self):
        os.makedirs(self.dir, exist_ok=True)
        for old in ("status", "stty.before", "stty.after"):
            if os.path.exists(os.path.join(self.dir, old)):
                os.remove(os.path.join(self.dir, old))
        wrapper = os.path.join(self.dir, "run.sh")
        with open(wrapper, "w") as f:
            f.write(WRAPPER)
        conf = os.path.join(self.dir, "tmux.conf")
        with open(conf, "w") as f:
            f.write("set -g status off\nset -g remain-on-exit on\nset -g history-limit 0\n")
            if self.term:
                f.write(f'set -g default-terminal "{self.term}"\n')
        env_args = ["env"] + [a for v in self.unset for a in ("-u", v)]
        env_args += [f"{k}={v}" for k, v in self.env.items()]
        cwd_args = ["-c", self.cwd] if self.cwd else []
        subprocess.run(["tmux", "-L", self.socket, "-f", conf, "new-session", "-d", "-s", "main",
                        "-x", str(self.width), "-y", str(self.height), *cwd_args, "--",
                        *env_args, "sh", wrapper, self.dir, *self.command], check=True)
        self.last_input = time.monotonic()
        self.pane_pid = None
        self.control = None
        return self

    def _through_control(self, args):
        """The command's output through the control client, or None where
        it cannot carry it (then a tmux process runs it, and all later
        ones)."""
        try:
            if self.control is None:
                self.control = _Control(self.socket)
            return self.control.run(*args)
        except ValueError:
            return None
        except OSError:
            if self.control:
                self.control.close()
            self.control = False
            return None

    def kill(self):
        if self.control:
            self.control.close()
        self.control = None
        self.tmux("kill-server", check=False)
        shutil.rmtree(self.dir, ignore_errors=True)

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.kill()
        return False

    # -- input -----------------------------------------------------------

    def send_keys(self, *keys, gap_s=0.0):
        """Sends tmux key names; with gap_s, one at a time, each once the
        program has taken the one before (at most gap_s apart)."""
        if gap_s <= 0:
            self.tmux("send-keys", "-t", "main", *keys)
            return
        for key in keys:
            pid = self._program()
            before = _progress(pid)
            sent = time.monotonic()
            self.tmux("send-keys", "-t", "main", key)
            self._settle(pid, before, sent, gap_s)

    def _program(self):
        """The process the pane's command runs in: the wrapper's last
        descendant (None when it cannot be told)."""
        try:
            if self.pane_pid is None:
                self.pane_pid = int(self.pane("#{pane_pid}"))
            pid = self.pane_pid
            for _ in range(8):
                with open(f"/proc/{pid}/task/{pid}/children") as f:
                    kids = f.read().split()
                if not kids:
                    return pid
                pid = int(kids[-1])
        except (OSError, ValueError, HarnessError):
            pass
        return None

    def _settle(self, pid, before, sent, gap_s):
        while True:
            waited = time.monotonic() - sent
            if waited >= gap_s:
                return
            if waited >= SETTLE_MIN_S and before is not None:
                now = _progress(pid)
                if now is None or (now[0] > before[0] and now[1]):
                    return
            time.sleep(SETTLE_POLL_S)

    def type_text(self, text):
        self.tmux("send-keys", "-t", "main", "-l", text)

    def send_bytes(self, data: bytes):
        self.tmux("send-keys", "-t", "main", "-H", *(f"{b:02x}" for b in data))

    def resize(self, width, height):
        self.tmux("resize-window", "-t", "main", "-x", str(width), "-y", str(height))

    # -- output ----------------------------------------------------------

    def capture(self, escapes=False):
        """The pane's rows joined by newlines; escapes=True keeps the colours
        and attributes as escape sequences."""
        args = ["capture-pane", "-p", "-t", "main"] + (["-e"] if escapes else [])
        return self.tmux(*args).rstrip("\n")

    def row(self, number):
        rows = self.capture().split("\n")
        return rows[number - 1] if 0 < number <= len(rows) else ""

    def pane(self, fmt):
        return self.tmux("display-message", "-p", "-t", "main", fmt).strip()

    def ended(self):
        return os.path.exists(os.path.join(self.dir, "status")) or self.pane("#{pane_dead}") == "1"

    def _poll(self):
        """The pane, and whether its command has ended, from one tmux call."""
        out = self.tmux("capture-pane", "-p", "-t", "main", ";", "display-message", "-p", "-t", "main",
                        "#{pane_dead}").rstrip("\n")
        screen, _, dead = out.rpartition("\n")
        return screen.rstrip("\n"), dead == "1" or os.path.exists(os.path.join(self.dir, "status"))

    def _pause(self):
        since = time.monotonic() - self.last_input
        time.sleep(min(POLL_MAX_S, max(POLL_S, since / 5)))

    def wait_for(self, text, timeout=10.0, regex=False):
        """Waits until the pane shows text; returns the pane."""
        found = (lambda s: re.search(text, s) is not None) if regex else (lambda s: text in s)
        return self._wait(found, f"the text {text!r}", timeout)

    def wait_gone(self, text, timeout=10.0):
        return self._wait(lambda s: text not in s, f"the text {text!r} to go", timeout)

    def _wait(self, test, what, timeout):
        deadline = time.monotonic() + timeout
        while True:
            screen, ended = self._poll()
            if test(screen):
                return screen
            if ended:
                screen = self.capture()
                if test(screen):
                    return screen
                raise HarnessError(f"the command ended (status {self.exit_status()}) "
                                   f"while waiting for {what}; the pane:\n{screen}")
            if time.monotonic() > deadline:
                raise HarnessError(f"waited {timeout} s for {what}; the pane:\n{screen}")
            self._pause()

    # -- the end ---------------------------------------------------------

    def exit_status(self):
        path = os.path.join(self.dir, "status")
        if os.path.exists(path):
            with open(path) as f:
                return int(f.read().strip())
        status = self.pane("#{pane_dead_status}")
        return int(status) if status else None

    def wait_exit(self, timeout=10.0):
        deadline = time.monotonic() + timeout
        while not self.ended():
            if time.monotonic() > deadline:
                raise HarnessError(f"the command still runs after {timeout} s; the pane:\n{self.capture()}")
            self._pause()
        return self.exit_status()

    def restore_problems(self):
        """What the ended command left wrong: empty when all is restored."""
        problems = []
        before = os.path.join(self.dir, "stty.before")
        after = os.path.join(self.dir, "stty.after")
        if not os.path.exists(after):
            problems.append("the command has not ended")
        else:
            with open(before) as b, open(after) as a:
                if b.read() != a.read():
                    problems.append("the tty modes differ from those before (stty -g)")
        checks = [("#{cursor_flag}", "1", "the cursor is hidden"),
                  ("#{alternate_on}", "0", "the alternate screen is still on"),
                  ("#{keypad_cursor_flag}", "0", "the cursor keys are left in application mode"),
                  ("#{mouse_any_flag}", "0", "mouse reporting is left on")]
        for fmt, good, problem in checks:
            if self.pane(fmt) not in (good, ""):
                problems.append(problem)
        return problems

    def assert_restored(self):
        problems = self.restore_problems()
        if problems:
            raise HarnessError("the terminal was not restored: " + "; ".join(problems) +
                               f"\nthe pane:\n{self.capture()}")


def wait_until(test, what: str, t: TmuxSession, timeout: float = 10.0):
    """Waits until test() gives a true value, for a state of the terminal or
    the program that is not on the pane; returns that value."""
    deadline = time.monotonic() + timeout
    while True:
        value = test()
        if value:
            return value
        if time.monotonic() > deadline:
            raise HarnessError(f"waited {timeout} s for {what}; the pane:\n{t.capture()}")
        time.sleep(POLL_S)

def _progress(pid):
    """What pid has read so far (bytes) and whether it now sleeps in a wait
    for input; None when /proc does not tell (or pid has gone)."""
    if pid is None or not WAIT_CALLS:
        return None
    try:
        with open(f"/proc/{pid}/io") as f:
            read = int(next(line for line in f if line.startswith("rchar:")).split()[1])
        with open(f"/proc/{pid}/stat") as f:
            state = f.read().rsplit(")", 1)[1].split()[0]
        with open(f"/proc/{pid}/syscall") as f:
            call = f.read().split()[0]
    except (OSError, StopIteration, IndexError, ValueError):
        return None
    return read, state == "S" and call.isdigit() and int(call) in WAIT_CALLS


def _main(argv):
    parser = argparse.ArgumentParser(description="tmux harness for terminal tests (see the top of this file)")
    sub = parser.add_subparsers(dest="action", required=True)
    p = sub.add_parser("start")
    p.add_argument("name")
    p.add_argument("--env", action="append", default=[], metavar="K=V")
    p.add_argument("--size", default="80x25")
    p.add_argument("--term")
    p.add_argument("--cwd")
    for action in ("keys", "type"):
        p = sub.add_parser(action)
        p.add_argument("name")
        p.add_argument("keys", nargs="+")
    p = sub.add_parser("wait")
    p.add_argument("name")
    p.add_argument("text")
    p.add_argument("--timeout", type=float, default=10.0)
    p.add_argument("--regex", action="store_true")
    p = sub.add_parser("resize")
    p.add_argument("name")
    p.add_argument("size")
    p = sub.add_parser("wait-exit")
    p.add_argument("name")
    p.add_argument("--timeout", type=float, default=10.0)
    for action in ("capture", "restored", "kill"):
        sub.add_parser(action).add_argument("name")
    command = argv[argv.index("--") + 1:] if "--" in argv else []
    args = parser.parse_args(argv[:argv.index("--")] if "--" in argv else argv)

    if args.action == "start":
        if not command:
            parser.error("start needs a command after --")
        width, height = (int(n) for n in args.size.split("x"))
        env = dict(e.split("=", 1) for e in args.env)
        TmuxSession(command, env=env, size=(width, height), term=args.term, cwd=args.cwd,
                    name=args.name).start()
        return 0
    t = TmuxSession([], name=args.name)
    if args.action not in ("wait", "wait-exit"):
        t.control = False  # one command: a client of its own costs more
    try:
        if args.action == "keys":
            t.send_keys(*args.keys)
        elif args.action == "type":
            t.type_text(" ".join(args.keys))
        elif args.action == "wait":
            t.wait_for(args.text, timeout=args.timeout, regex=args.regex)
        elif args.action == "capture":
            print(t.capture())
        elif args.action == "resize":
            t.resize(*(int(n) for n in args.size.split("x")))
        elif args.action == "wait-exit":
            print(t.wait_exit(timeout=args.timeout))
        elif args.action == "restored":
            problems = t.restore_problems()
            for problem in problems:
                print(problem)
            return 1 if problems else 0
        elif args.action == "kill":
            t.kill()
    except HarnessError as error:
        print(error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(_main(sys.argv[1:]))
