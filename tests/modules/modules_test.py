#!/usr/bin/env python3
"""kvdisk's modules through the program itself: its help and the text of a
PDF map none of the libraries the modules hold (the dynamic loader's own
list of the files it maps, LD_DEBUG=files), also with no module there at
all; each module in use (EPUB, HTML and Markdown books; the Latin letters
of other alphabets and the columns of the contents; the quizzes' word
classes), an error of a module's own kind caught as that kind; and a
module that is missing or no module named in the message,
found only beside the program, never from the current folder or the
environment.

Usage: modules_test.py KVDISK MODULE_FOLDER SOURCE_DIR"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

KVDISK, MODULES, SOURCE = sys.argv[1], sys.argv[2], sys.argv[3]
BOOKS = os.path.join(SOURCE, "tests", "books", "markup_fixtures")
PDF = os.path.join(SOURCE, "tests", "books", "pdf_fixtures", "harbour-tex.pdf")
QUIZ_TEXT = os.path.join(SOURCE, "tests", "quizmaker", "texts", "manual.txt")
# What the modules hold and a PDF's text and the help never need.
MODULE_LIBRARIES = re.compile(r"(libzip|libxml2|libicu\w*|libcrypto|libwordnet[-\d.]*|libmd4c|libbz2|kestrave_\w+)"
                              r"\.so")
BOOKS_MODULE = "the module for EPUB, HTML and Markdown books"

failures = []


def kvdisk(*args, program=KVDISK, env=None, cwd=None):
    return subprocess.run([program, *args], capture_output=True, text=True, env=env, cwd=cwd, check=False)


def expect(what, ok, run):
    if not ok:
        failures.append(f"{what}: status {run.returncode}\n{run.stdout[-2000:]}\n{run.stderr[-2000:]}")


def mapped_files(*args, program=KVDISK):
    """The status of the run and the files the loader mapped in it."""
    run = kvdisk(*args, program=program, env=dict(os.environ, LD_DEBUG="files"))
    return run, sorted(set(re.findall(r"file=(\S+) \[", run.stderr)))


def no_module_libraries(program):
    for args in (["--help"], ["text", PDF]):
        run, files = mapped_files(*args, program=program)
        expect(f"{' '.join(args)} ran", run.returncode == 0 and run.stdout, run)
        if not any(os.path.basename(f).startswith("libpoppler-glib.so") for f in files):
            failures.append(f"kvdisk {' '.join(args)}: no list of the files mapped: {files}")
        mapped = [f for f in files if MODULE_LIBRARIES.search(os.path.basename(f))]
        if mapped:
            failures.append(f"kvdisk {' '.join(args)} mapped {mapped}")


def modules_in_use(folder):
    for book in ("ferry.epub", "ferry.html", "ferry.md"):
        run = kvdisk("text", os.path.join(BOOKS, book))
        expect(f"text of {book}", run.returncode == 0 and run.stdout.startswith(
            "Spring Crossings\n\nThe ferry at Marlow Reach is older than anyone in the village can say."), run)
    # The contents' columns: a title of two-byte letters padded by its
    # letters, not its bytes.
    book = os.path.join(folder, "east.md")
    with open(book, "w", encoding="utf-8") as f:
        f.write("# Caf\u00e9 \u03bb\u03cc\u03b3\u03bf\u03c2\n\nThe ferry at Marlow Reach is older than anyone can say.\n\n"
                "# The Second Crossing\n\nMore words of the ferry.\n")
    run = kvdisk("contents", book)
    second = "   2  The Second Crossing                                     8 words"
    first = "   1  Caf\u00e9 \u03bb\u03cc\u03b3\u03bf\u03c2"
    first += " " * (len(second) - len(first) - len("13 words")) + "13 words"
    expect("contents of a book", run.returncode == 0 and
           run.stdout == f"{book}: Markdown, 21 words\n{first}\n{second}\n", run)

    text = os.path.join(folder, "east.txt")
    with open(text, "w", encoding="utf-8") as f:
        f.write("The word \u03bb\u03cc\u03b3\u03bf\u03c2 means word, and \u043f\u0440\u0430\u0432\u0434\u0430 means "
                "truth in the old tongue of the east.\n\nThe ferry at Marlow Reach is older than anyone can say.\n")
    disk = os.path.join(folder, "drive-a")
    run = kvdisk("add-reading", "--disk", disk, "--number", "2", "--no-quiz", text)
    expect("add-reading of other alphabets", run.returncode == 0 and
           "r2: 11 characters of other alphabets spelt in Latin letters\n" in run.stdout, run)
    with open(os.path.join(disk, "r2"), "rb") as f:
        reading = f.read()
    if b"l\xa2gos means word~ and pravda means truth" not in reading:
        failures.append(f"r2 is not spelt in Latin letters: {reading[:200]!r}")
    run = kvdisk("add-reading", "--disk", disk, "--number", "12", QUIZ_TEXT)
    expect("add-reading with quizzes made", run.returncode == 0 and
           "(quizzes made from the text; kvdisk quiz shows them)" in run.stdout, run)
    # An error of a module's own kind reaches the program as that kind:
    # WordNet's database not found is the text's problem, said so.
    run = kvdisk("add-reading", "--disk", disk, "--number", "13", QUIZ_TEXT,
                 env=dict(os.environ, WNSEARCHDIR=os.path.join(folder, "no-wordnet")))
    expect("WordNet not found", run.returncode == 1 and run.stderr ==
           f"kvdisk: {QUIZ_TEXT}: no quizzes can be made of it: WordNet's database cannot be opened "
           "(is Debian's wordnet-base installed?)\n", run)


def modules_found_beside_the_program_only(folder):
    """A copy of the program in a folder of its own, first with no module,
    then with a file that is no module in the books module's place."""
    program = os.path.join(folder, "bin", "kvdisk")
    os.makedirs(os.path.dirname(program))
    shutil.copy(KVDISK, program)
    no_module_libraries(program)

    place = os.path.join(folder, "lib", "kestrave", "modules")
    missing = os.path.join(place, "kestrave_markup_books.so")
    # The build's own modules are not taken from the current folder (the
    # build's program folder) nor from the library path.
    run = kvdisk("text", os.path.join(BOOKS, "ferry.epub"), program=program, cwd=os.path.dirname(KVDISK),
                 env=dict(os.environ, LD_LIBRARY_PATH=MODULES))
    expect("a missing module named", run.returncode == 1 and run.stdout == "" and run.stderr ==
           f"kvdisk: {BOOKS_MODULE}, {missing}, cannot be loaded: cannot open shared object file: "
           "No such file or directory\n", run)

    os.makedirs(place)
    with open(missing, "wb") as f:
        f.write(b"not a module\n" * 100)
    run = kvdisk("text", os.path.join(BOOKS, "ferry.html"), program=program)
    expect("a file that is no module named", run.returncode == 1 and run.stderr.startswith(
        f"kvdisk: {BOOKS_MODULE}, {missing}, cannot be loaded: ") and "ELF" in run.stderr, run)


def main():
    with tempfile.TemporaryDirectory(prefix="kvmodules-") as folder:
        no_module_libraries(KVDISK)
        modules_in_use(folder)
        modules_found_beside_the_program_only(folder)
    for failure in failures:
        print("FAILED:", failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
