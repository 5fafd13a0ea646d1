#!/usr/bin/env python3
"""tools/install-packages.sh against a root folder of its own (never the
system's apt): packages whose configuration was cut short or whose
triggers are pending count as installed; with the lock of the package
lists and then dpkg's lock held by another process, the script waits for
each and goes on once it is free. And as a user other than root, on a
machine that lacks the packages (programs of the test's own stand for
id, dpkg-query, sudo and apt-get): without sudo, or with a sudo that
refuses the user, the last line names the packages to ask an
administrator for; with a sudo that lets the user, apt-get is run
through it."""

import fcntl
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading

SCRIPT = sys.argv[1]
# The script's own list of build packages, all made present in the test's
# root but for those a case leaves out.
with open(SCRIPT) as script:
    BUILD_PACKAGES = re.search(r"^build_packages=\((.*)\)$", script.read(), re.M).group(1).split()
# How long the test waits for a message at most; the script's own wait is
# longer, so a script that waits never runs out before the test lets go.
PATIENCE_S = 120


ROOTS = []


def make_root(states: dict) -> str:
    root = tempfile.mkdtemp(prefix="kestrave-apt-root-")
    ROOTS.append(root)
    for folder in ("etc/apt/sources.list.d", "etc/apt/preferences.d", "etc/apt/apt.conf.d", "var/lib/dpkg",
                   "var/lib/apt/lists/partial", "var/cache/apt/archives/partial", "var/log/apt"):
        os.makedirs(os.path.join(root, folder))
    open(os.path.join(root, "etc/apt/sources.list"), "w").close()
    # Should apt ever get to run dpkg here, it runs a program that does nothing.
    with open(os.path.join(root, "etc/apt/apt.conf"), "w") as f:
        f.write('Dir::Bin::dpkg "/bin/false";\n')
    with open(os.path.join(root, "var/lib/dpkg/status"), "w") as f:
        for name, state in states.items():
            extra = {"triggers-pending": "Triggers-Pending: ldconfig\n",
                     "triggers-awaited": "Triggers-Awaited: man-db\n"}.get(state, "")
            f.write(f"Package: {name}\nStatus: install ok {state}\n{extra}Priority: optional\n"
                    f"Architecture: amd64\nVersion: 1.0\nMaintainer: nobody <nobody@example.org>\n"
                    f"Description: a package of the test\n\n")
    return root


def environment(root: str) -> dict:
    return {**os.environ, "KESTRAVE_APT_ROOT": root, "KESTRAVE_APT_LOCK_TIMEOUT": "600",
            "APT_CONFIG": os.path.join(root, "etc/apt/apt.conf")}


def start(root: str) -> subprocess.Popen:
    return subprocess.Popen(["bash", SCRIPT, "build"], env=environment(root), stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, text=True)


def hold(path: str):
    lock = open(path, "w")
    fcntl.lockf(lock, fcntl.LOCK_EX)
    return lock


class Output:
    """The script's output line by line as it comes, waited for by text."""

    def __init__(self, process: subprocess.Popen):
        self.lines, self.seen, self.ended = [], threading.Condition(), False
        self.thread = threading.Thread(target=self._read, args=(process,), daemon=True)
        self.thread.start()

    def _read(self, process):
        for line in process.stdout:
            with self.seen:
                self.lines.append(line.rstrip("\n"))
                self.seen.notify_all()
        with self.seen:
            self.ended = True
            self.seen.notify_all()

    def wait_for(self, text: str) -> None:
        with self.seen:
            self.seen.wait_for(lambda: self.ended or any(text in line for line in self.lines), timeout=PATIENCE_S)
            found = any(text in line for line in self.lines)
        assert found, f"never printed {text!r}: {self.lines}"


def configured_enough_counts_as_installed() -> None:
    states = dict.fromkeys(BUILD_PACKAGES, "installed")
    states.update({"cmake": "half-configured", "groff": "triggers-pending", "dpkg-dev": "triggers-awaited"})
    root = make_root(states)
    result = subprocess.run(["bash", SCRIPT, "build"], env=environment(root),
                            capture_output=True, text=True, timeout=PATIENCE_S)
    assert result.returncode == 0 and result.stdout == "" and result.stderr == "", result


def waits_for_the_locks() -> None:
    states = dict.fromkeys(BUILD_PACKAGES, "installed")
    # Not there yet: unpacked only, its configuration files alone, absent.
    states.update({"cmake": "unpacked", "groff": "config-files"})
    del states["ninja-build"]
    root = make_root(states)
    lists_lock = hold(os.path.join(root, "var/lib/apt/lists/lock"))
    dpkg_lock = hold(os.path.join(root, "var/lib/dpkg/lock-frontend"))
    process = start(root)
    output = Output(process)
    try:
        output.wait_for("Installing the Debian packages this project needs: cmake ninja-build groff")
        output.wait_for("Waiting for the other package manager to finish")
        assert process.poll() is None, output.lines
        lists_lock.close()
        # The package lists are updated; the install then waits for dpkg.
        output.wait_for("Waiting for cache lock")
        assert process.poll() is None, output.lines
        dpkg_lock.close()
        status = process.wait(timeout=PATIENCE_S)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    output.thread.join(timeout=PATIENCE_S)
    # The test's root has no package lists, so apt knows no package: it got
    # past both locks to look for them.
    assert status != 0 and any("Unable to locate package" in line for line in output.lines), output.lines
    assert not any(line.startswith("E: Could not get lock") for line in output.lines), output.lines


def fake_programs(sudo: str) -> str:
    """A folder of the programs the script runs, as the test makes them,
    with the real ones it needs besides: the user is not root, no package
    is installed, and sudo does what the case says ("" for none)."""
    folder = tempfile.mkdtemp(prefix="kestrave-apt-path-")
    ROOTS.append(folder)
    for tool in ("env", "mktemp", "rm", "grep", "cat", "basename"):
        os.symlink(shutil.which(tool), os.path.join(folder, tool))
    calls = os.path.join(folder, "calls")
    programs = {
        "id": 'echo 1000\n',
        "dpkg-query": "exit 1\n",
        "apt-get": f'echo "apt-get $*" >> {calls}\n',
        "sudo": {"": None,
                 "refuses": 'echo "Sorry, user kv may not run sudo on this machine." >&2\nexit 1\n',
                 "lets": f'echo "sudo $1" >> {calls}\n[ "$1" = -v ] && exit 0\nexec "$@"\n'}[sudo],
    }
    for name, body in programs.items():
        if body is None:
            continue
        path = os.path.join(folder, name)
        with open(path, "w") as f:
            f.write("#!/bin/sh\n" + body)
        os.chmod(path, 0o755)
    return folder


def without_root_rights_names_the_packages() -> None:
    wanted = ("install-packages.sh: cannot install without root rights; run it as root, or ask an administrator "
              "to install these Debian packages: " + " ".join(BUILD_PACKAGES))
    bash = shutil.which("bash")
    for sudo in ("", "refuses", "lets"):
        folder = fake_programs(sudo)
        env = {k: v for k, v in os.environ.items() if k != "KESTRAVE_APT_ROOT"}
        env["PATH"] = folder
        result = subprocess.run([bash, SCRIPT, "build"], env=env, capture_output=True, text=True,
                                timeout=PATIENCE_S)
        calls_file = os.path.join(folder, "calls")
        calls = open(calls_file).read().splitlines() if os.path.exists(calls_file) else []
        lines = (result.stdout + result.stderr).splitlines()
        if sudo == "lets":
            assert result.returncode == 0 and not any("root rights" in line for line in lines), (sudo, result)
            assert calls[0] == "sudo -v" and calls[-1].endswith(" install -y -q " + " ".join(BUILD_PACKAGES)), \
                (sudo, calls)
        else:
            assert result.returncode == 1 and result.stderr.splitlines()[-1] == wanted, (sudo, result)
            assert not [call for call in calls if call.startswith("apt-get")], (sudo, calls)


def main() -> None:
    try:
        configured_enough_counts_as_installed()
        waits_for_the_locks()
        without_root_rights_names_the_packages()
    finally:
        for root in ROOTS:
            shutil.rmtree(root, ignore_errors=True)
    print("install-packages: ok")


if __name__ == "__main__":
    main()
