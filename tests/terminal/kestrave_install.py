"""Installs the built programs into a temporary prefix, as a user would with
`cmake --install`, and gives the environment a terminal test runs them in:
a home of its own, so the default drive B and printer file land there."""

from __future__ import annotations

import os
import subprocess
import tempfile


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

    def cleanup(self) -> None:
        subprocess.run(["rm", "-rf", self.root], check=False)
