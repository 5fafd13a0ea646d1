"""Installs the built programs into a temporary prefix, as a user would with
`cmake --install`, and gives the environment a terminal test runs them in:
a home of its own, so the default drive B and printer file land there."""

from __future__ import annotations

import os
import subprocess
import sys
import tempfile
from typing import Callable, Dict, Union

from tmux_harness import TmuxSession

# The trainer empties the type-ahead before every key wait, as the PC did:
# keys meant for different waits are sent one at a time, each once the
# trainer has taken the one before and waits again, or after the time a
# hand takes (send_keys with gap_s).
GAP_S = 0.15

# The settings a test must not inherit from the shell that runs it: the
# installed programs are to find everything with none of them.
CLEAR_SETTINGS = ("KESTRAVE_DRIVE_A", "KESTRAVE_DRIVE_B", "KESTRAVE_DRIVES", "KESTRAVE_DISPLAY",
                  "KESTRAVE_MACHINE", "KESTRAVE_PRINTER", "KESTRAVE_SUPPORT_PHONE")


class Installed:
    def __init__(self, build_dir: str):
        self.root = tempfile.mkdtemp(prefix="kestrave-term-")
        self.prefix = os.path.join(self.root, "prefix")
        self.home = os.path.join(self.root, "home")
        os.makedirs(self.home)
        subprocess.run(["cmake", "--install", build_dir, "--prefix", self.prefix],
                       check=True, stdout=subprocess.DEVNULL)
        self.kvtrain = os.path.join(self.prefix, "bin", "kvtrain")

    def env(self, **extra: str) -> dict:
        env = {"HOME": self.home, "XDG_DATA_HOME": os.path.join(self.home, ".local", "share"),
               "XDG_STATE_HOME": os.path.join(self.home, ".local", "state"), "KESTRAVE_SOUND": "off"}
        env.update(extra)
        return env

    @property
    def drive_b(self) -> str:
        return os.path.join(self.home, ".local", "share", "kestrave", "disk-b")

    def trainer(self, **settings: str) -> TmuxSession:
        """The installed trainer in a terminal of 80 x 25."""
        return TmuxSession([self.kvtrain], env=self.env(**settings), unset=CLEAR_SETTINGS, size=(80, 25))

    def cleanup(self) -> None:
        subprocess.run(["rm", "-rf", self.root], check=False)


def leave_with_ctrl_c(t: TmuxSession) -> None:
    """Ctrl-C ends the program, and the terminal is as it was."""
    t.send_keys("C-c")
    t.wait_exit()
    t.assert_restored()


Check = Callable[[Installed], None]


def run_terminal_test(what: str, check: Union[Check, Dict[str, Check]], argv=None) -> None:
    """Installs the build named on the command line, runs the check on it,
    and removes the installation again.

    check is one function, or a dict of parts: name -> function, each
    independent of the others (its own installation, its own sessions), so
    the suite can run them side by side as tests of their own:

        test_NAME.py --parts                 the part names, one a line
        test_NAME.py BUILD_DIR [PART]        one part, or all in turn
    """
    argv = argv or sys.argv
    parts = check if isinstance(check, dict) else {}
    if argv[1:] == ["--parts"]:
        if parts:
            print("\n".join(parts))
        return
    if len(argv) > 2:
        if argv[2] not in parts:
            sys.exit(f"no part {argv[2]!r}; the parts: {', '.join(parts) or 'none'}")
        chosen = {argv[2]: parts[argv[2]]}
    else:
        chosen = parts or {"": check}
    for part, run in chosen.items():
        inst = Installed(argv[1])
        try:
            run(inst)
        finally:
            inst.cleanup()
        print(f"{what}{': ' + part if part else ''}: ok")
