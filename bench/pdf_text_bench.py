#!/usr/bin/env python3
"""kvdisk text of a PDF beside pdftotext on the same PDFs, in one run:
wall time from the start of each process to its end and its peak memory
(the kernel's count of its largest resident set), runs taken in turn so
that both see the same machine. The PDFs are made here by groff's ms
macros and gropdf from the project's own readings: a book of about 100
pages and one of about 700, with a running head and page numbers,
footnotes and groff's hyphenation.

Usage: pdf_text_bench.py BUILD_DIR   (also run by run_benchmarks.py; GNU
time, /usr/bin/time, counts the memory)"""

import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
READINGS = os.path.join(HERE, "..", "content", "readings-source")
# The goals: kvdisk text at most this many times pdftotext's.
MOST_TIME, MOST_MEMORY = 1.3, 2.0


def vocabulary():
    words = []
    for name in sorted(os.listdir(READINGS)):
        if name.startswith("r") and name.endswith(".txt"):
            with open(os.path.join(READINGS, name), encoding="utf-8") as f:
                words += [w for w in f.read().split() if w.isascii()]
    return words


def make_pdf(folder, chapters):
    """A book of the chapters, about four pages each; its path."""
    words = vocabulary()
    pick = random.Random(chapters)
    out = [".nr PS 10", ".nr VS 12", ".ds LH A Long Book of Readings", ".ds CH", ".ds RH %", ".hy 4"]
    for chapter in range(1, chapters + 1):
        if chapter > 1:
            out.append(".bp")
        # The space first: it starts the page, and ms must have started it
        # before the bookmark's macro runs.
        out += [".sp", f'.pdfbookmark 1 "Chapter {chapter}"', ".ce", f"\\s[+6]Chapter {chapter}\\s[0]", ".sp"]
        for paragraph in range(22):
            start = pick.randrange(len(words) - 90)
            out += [".PP", "\\&" + " ".join(words[start:start + 90])]
            if paragraph % 7 == 3:
                out[-1] += "\\**"
                out += [".FS", "\\&" + " ".join(words[start:start + 15]), ".FE"]
    source = os.path.join(folder, f"book-{chapters}.ms")
    with open(source, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")
    pdf = source[:-3] + ".pdf"
    with open(pdf, "wb") as f:
        subprocess.run(["groff", "-k", "-ms", "-mpdf", "-Tpdf", source], stdout=f, stderr=subprocess.DEVNULL,
                       check=True)
    return pdf


def pages_of(pdf):
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
    return next((int(line.split()[1]) for line in info.splitlines() if line.startswith("Pages:")), 0)


def run_once(argv):
    """Seconds and peak kilobytes of one run (its output thrown away). The
    peak is GNU time's count: a process started from this script's own
    would count the script's memory too (the kernel keeps the largest
    resident set from before the exec)."""
    with tempfile.NamedTemporaryFile(mode="r") as report:
        began = time.monotonic()
        done = subprocess.run(["/usr/bin/time", "-o", report.name, "-f", "%M", *argv], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
        seconds = time.monotonic() - began
        if done.returncode != 0:
            return float("nan"), float("nan")
        return seconds, int(report.read().split()[-1])


def compare(kvdisk, pdf, runs):
    """{"kvdisk": [(s, kB)...], "pdftotext": [...]} over the runs in turn."""
    result = {"kvdisk": [], "pdftotext": []}
    for _ in range(runs):
        result["kvdisk"].append(run_once([kvdisk, "text", pdf]))
        result["pdftotext"].append(run_once(["pdftotext", pdf, "-"]))
    return result


def bench_pdf_text(build, folder, runs=5):
    """Rows (what, kvdisk's figure, pdftotext's, ratio, goal, met) for each
    book: the medians of the runs."""
    kvdisk = os.path.join(build, "bin", "kvdisk")
    rows = []
    for chapters in (33, 233):
        pdf = make_pdf(folder, chapters)
        pages = pages_of(pdf)
        result = compare(kvdisk, pdf, runs)
        for what, index, unit, most in (("time", 0, "ms", MOST_TIME), ("peak memory", 1, "MB", MOST_MEMORY)):
            scale = 1e3 if unit == "ms" else 1 / 1024
            ours = statistics.median(r[index] for r in result["kvdisk"]) * scale
            theirs = statistics.median(r[index] for r in result["pdftotext"]) * scale
            ratio = ours / theirs if theirs else float("nan")
            rows.append((f"kvdisk text, {pages}-page PDF: {what}", f"{ours:.0f} {unit}", f"{theirs:.0f} {unit}",
                         ratio, f"<= {most} x", ratio <= most))
    return rows


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    with tempfile.TemporaryDirectory(prefix="kvbench-pdf-") as folder:
        for what, ours, theirs, ratio, goal, met in bench_pdf_text(build, folder):
            print(f"{what:<40} {ours:>8} beside pdftotext's {theirs:>8}: {ratio:.2f} x (goal {goal})"
                  f" {'met' if met else 'MISSED'}")


if __name__ == "__main__":
    main()
