#!/usr/bin/env python3
"""The Debian package as a user gets it.

Builds it with `cmake --build BUILD --target package` and inspects it: the
files (the three programs, drive A with its links, the manual pages, the
printed manual, the desktop entry), the declared dependencies and the
desktop entry's command, its copyright file and changelog, and, where
lintian is installed, that lintian finds no error and no warning in it.
Where the test runs as root and is asked to (CI=true, as a CI runner
sets, or KESTRAVE_TEST_INSTALL=1), it then installs the package into the
system with apt-get, checks `kvtrain --version` and
`man -w kvtrain`, lets a new user (made for the test) start the trainer
in tmux with no settings at all, initialise a data disk and go through the
report program and back, removes the package and checks that the user's
data stays. The package and the user are removed at the end whatever
happens; a machine that already has the package installed keeps it, and
the system part is skipped then."""

import fcntl
import glob
import gzip
import os
import pwd
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "terminal"))
from kestrave_install import GAP_S, leave_with_ctrl_c  # noqa: E402
from new_student import back_to_the_trainer, open_new_student, to_the_report_program  # noqa: E402
from tmux_harness import TmuxSession  # noqa: E402

BUILD, VERSION = sys.argv[1], sys.argv[2]
PACKAGE = "kestrave"
USER = f"kvpkgtest{os.getpid() % 100000}"
# Serialises the system part between test runs side by side on one machine.
LOCK = os.path.join(tempfile.gettempdir(), "kestrave-package-test.lock")

WANTED_FILES = [
    "./usr/bin/kvtrain", "./usr/bin/kvrept",
    "./usr/share/kestrave/disk-a/kvrx1", "./usr/share/kestrave/disk-a/kvrx2",
    "./usr/share/kestrave/disk-a/ch1", "./usr/share/kestrave/disk-a/w20", "./usr/share/kestrave/disk-a/phr20",
    "./usr/share/kestrave/disk-a/r1", "./usr/share/kestrave/disk-a/q10-2",
    "./usr/share/man/man1/kvtrain.1.gz", "./usr/share/man/man1/kvrept.1.gz", "./usr/share/man/man1/kvdisk.1.gz",
    "./usr/share/doc/kestrave/kestrave-manual.pdf",
    "./usr/share/doc/kestrave/kestrave-manual-a4.pdf", "./usr/share/doc/kestrave/kestrave-manual-letter.pdf",
    "./usr/share/doc/kestrave/copyright", "./usr/share/doc/kestrave/changelog.gz",
    "./usr/share/lintian/overrides/kestrave",
    "./usr/share/applications/kestrave.desktop",
]
WANTED_LINKS = {
    "./usr/share/kestrave/disk-a/KVTRAIN.EXE": "/usr/bin/kvtrain",
    "./usr/share/kestrave/disk-a/KVREPT.EXE": "/usr/bin/kvrept",
}


def run(*command, **kwargs):
    return subprocess.run(list(command), check=True, capture_output=True, text=True, **kwargs).stdout


def build_package() -> str:
    for old in glob.glob(os.path.join(BUILD, f"{PACKAGE}_*.deb")):
        os.remove(old)
    run("cmake", "--build", BUILD, "--target", "package")
    debs = glob.glob(os.path.join(BUILD, f"{PACKAGE}_{VERSION}_*.deb"))
    assert len(debs) == 1, debs
    return debs[0]


def check_contents(deb: str) -> None:
    listing = run("dpkg-deb", "-c", deb).splitlines()
    entries = {}
    for line in listing:
        fields = line.split(None, 5)
        name, _, target = fields[5].partition(" -> ")
        entries[name] = (fields[0], target)
    wanted = list(WANTED_FILES)
    if os.path.exists(os.path.join(BUILD, "bin", "kvdisk")):
        wanted.append("./usr/bin/kvdisk")
        wanted += [f"./usr/lib/kestrave/modules/kestrave_{name}.so" for name in ("markup_books", "latin_letters",
                                                                                   "wordnet")]
    for name in wanted:
        assert name in entries and entries[name][0].startswith("-"), f"missing from the package: {name}"
    for name in ("./usr/bin/kvtrain", "./usr/bin/kvrept"):
        assert entries[name][0] == "-rwxr-xr-x", (name, entries[name])
    for name, target in WANTED_LINKS.items():
        assert entries.get(name) == ("lrwxrwxrwx", target), (name, entries.get(name))
    # Nothing outside /usr, and nothing in the user's places.
    assert all(name.startswith("./usr/") or name == "./" for name in entries), \
        [name for name in entries if not name.startswith("./usr/")]


def check_control(deb: str) -> None:
    fields = {}
    for name in ("Package", "Version", "Depends", "Recommends", "Suggests", "Section"):
        fields[name] = run("dpkg-deb", "-f", deb, name).strip()
    assert fields["Package"] == PACKAGE and fields["Version"] == VERSION, fields
    depends = [d.strip().split()[0] for d in fields["Depends"].split(",")]
    assert "libncursesw6" in depends, fields["Depends"]
    assert any(re.fullmatch(r"libasound2(t64)?", d) for d in depends), fields["Depends"]
    assert "libcairo2" in depends, fields["Depends"]  # kvdisk's charts
    # kvdisk's book readers.
    for library in (r"libzip\d+", r"libxml2", r"libpoppler-glib\d+", r"libmd4c\d+"):
        assert any(re.fullmatch(library, d) for d in depends), (library, fields["Depends"])
    assert "cups-client" in [s.strip().split()[0] for s in fields["Suggests"].split(",")], fields["Suggests"]
    assert fields.get("Recommends") == "fonts-dejavu-core, hunspell-en-us | hunspell-dictionary", fields


def check_desktop_entry(deb: str, scratch: str) -> None:
    run("dpkg-deb", "-x", deb, scratch)
    with open(os.path.join(scratch, "usr", "share", "applications", "kestrave.desktop")) as f:
        lines = f.read().splitlines()
    assert lines[0] == "[Desktop Entry]", lines
    entry = dict(line.split("=", 1) for line in lines[1:] if "=" in line)
    assert entry["Type"] == "Application" and entry["Name"] == "Kestrave", entry
    assert entry["Exec"] == "x-terminal-emulator -geometry 80x25 -e kvtrain", entry
    assert entry["Terminal"] == "false", entry


def check_documents(scratch: str) -> None:
    doc = os.path.join(scratch, "usr", "share", "doc", PACKAGE)
    with open(os.path.join(doc, "copyright")) as f:
        copyright_file = f.read()
    assert copyright_file.startswith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")
    assert "Copyright: 2026 the Kestrave developers\nLicense: Expat\n" in copyright_file, copyright_file
    assert "in the file LICENSE at the top of" in copyright_file, copyright_file
    assert "\n Permission is hereby granted, free of charge," in copyright_file, copyright_file
    with gzip.open(os.path.join(doc, "changelog.gz"), "rt") as f:
        first = f.readline()
    assert first.startswith(f"{PACKAGE} ({VERSION}) "), f"the changelog's latest entry is not {VERSION}: {first}"


def check_lintian(deb: str) -> None:
    """Debian's own check of the package: no error and no warning."""
    if shutil.which("lintian") is None:
        print("debian package: lintian is not installed, not run")
        return
    result = subprocess.run(["lintian", "--no-cfg", deb], capture_output=True, text=True)
    tags = [line for line in result.stdout.splitlines() if line.startswith(("E: ", "W: "))]
    assert not tags and result.returncode in (0, 1), \
        f"lintian (status {result.returncode}):\n" + "\n".join(tags) + result.stderr


def apt_get(*args) -> None:
    run("apt-get", "-y", "-q", "-o", "DPkg::Lock::Timeout=120", *args,
        env={**os.environ, "DEBIAN_FRONTEND": "noninteractive"})


def installed() -> bool:
    status = subprocess.run(["dpkg-query", "-W", "-f=${Status}", PACKAGE], capture_output=True, text=True)
    return status.returncode == 0 and "install ok installed" in status.stdout


def new_user_runs_trainer(home: str) -> None:
    """The new user starts the installed trainer with a login's
    environment and nothing else, makes a data disk and goes to the report
    program and back: drive A, drive B and the links all from /usr."""
    with TmuxSession(["runuser", "-l", USER, "-c", "kvtrain"], size=(80, 25)) as t:
        def keys(*names):
            t.send_keys(*names, gap_s=GAP_S)

        open_new_student(t, keys, "NEW USER")
        # FUNCTIONS > Progress Report, through KVREPT.EXE, and back through KVTRAIN.EXE.
        to_the_report_program(t, keys)
        back_to_the_trainer(t, keys)
        leave_with_ctrl_c(t)
    drive_b = os.path.join(home, ".local", "share", "kestrave", "disk-b")
    names = sorted(os.listdir(drive_b))
    assert [n.lower() for n in names if n.lower() in ("kvrxd", "new")] == ["kvrxd", "new"], names
    for name in names:
        assert os.stat(os.path.join(drive_b, name)).st_uid == pwd.getpwnam(USER).pw_uid, name


def data_of(folder: str) -> dict:
    found = {}
    for name in os.listdir(folder):
        with open(os.path.join(folder, name), "rb") as f:
            found[name] = f.read()
    return found


def system_install(deb: str) -> None:
    made_user = put_in = False
    try:
        # A slim system that leaves out manual pages still gets these.
        apt_get("install", "--no-install-recommends", "-o", "DPkg::Options::=--path-include=/usr/share/man/man1/kv*",
                os.path.abspath(deb))
        put_in = True
        version = run("kvtrain", "--version")
        assert VERSION in version, version
        page = run("man", "-w", "kvtrain").strip()
        assert re.fullmatch(r"/usr/share/man/man1/kvtrain\.1(\.gz)?", page), page
        run("useradd", "--create-home", "--shell", "/bin/sh", USER)
        made_user = True
        home = pwd.getpwnam(USER).pw_dir
        new_user_runs_trainer(home)
        drive_b = os.path.join(home, ".local", "share", "kestrave", "disk-b")
        kept = data_of(drive_b)
        apt_get("remove", PACKAGE)
        put_in = False
        assert not os.path.exists("/usr/bin/kvtrain") and not os.path.exists("/usr/share/kestrave")
        assert data_of(drive_b) == kept, "the user's data changed when the package went"
    finally:
        if made_user:
            if shutil.which("pkill"):
                subprocess.run(["pkill", "-KILL", "-u", USER], check=False)
            subprocess.run(["userdel", "--remove", USER], check=False, capture_output=True)
        if put_in:
            apt_get("remove", PACKAGE)


def main() -> None:
    deb = build_package()
    check_contents(deb)
    check_control(deb)
    scratch = tempfile.mkdtemp(prefix="kestrave-package-")
    try:
        check_desktop_entry(deb, scratch)
        check_documents(scratch)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    check_lintian(deb)

    if os.geteuid() != 0 or shutil.which("apt-get") is None or shutil.which("runuser") is None:
        print("debian package: ok (not root: not installed into the system)")
        return
    if os.environ.get("CI") != "true" and os.environ.get("KESTRAVE_TEST_INSTALL") != "1":
        print("debian package: ok (not installed into the system: CI=true or KESTRAVE_TEST_INSTALL=1 asks for it)")
        return
    with open(LOCK, "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if installed():
            print(f"debian package: ok ({PACKAGE} is installed on this machine already: left alone)")
            return
        system_install(deb)
    print("debian package: ok (installed, started by a new user, removed)")


if __name__ == "__main__":
    main()
