#!/usr/bin/env python3
"""The printed manual in both paper sizes, as the README tells a student
to print it: each PDF is set on its paper, the plain one is a copy of the
one KESTRAVE_PAPER names, and readings 11 to 20 are on the pages the
README and kvtrain's manual page give for that paper (reading 11 first on
its first page, the last page reading 20's).
Usage: readings_pages_test.py README DOC_DIR PAPER KVTRAIN_MAN_PAGE"""

import re
import subprocess
import sys

README, DOC, PAPER, MAN_PAGE = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4]
PAPERS = {"US Letter": ("letter", "612 x 792"), "A4": ("a4", "595 x 842")}


def pdf_info(pdf: str) -> dict:
    out = subprocess.run(["pdfinfo", pdf], check=True, capture_output=True, text=True).stdout
    return dict(line.split(":", 1) for line in out.splitlines() if ":" in line)


def page_text(pdf: str, page: int) -> str:
    return subprocess.run(["pdftotext", "-f", str(page), "-l", str(page), pdf, "-"], check=True,
                          capture_output=True, text=True).stdout


def main() -> None:
    with open(README) as f:
        readme = f.read()
    with open(MAN_PAGE) as f:
        man_said = re.search(r"pages (\d+) to (\d+) of the A4 one, (\d+) to\s+(\d+) of the US\s+Letter one",
                             f.read())
    assert man_said, "the manual page gives no pages of readings 11 to 20"
    man_pages = {"A4": tuple(map(int, man_said.groups()[:2])), "US Letter": tuple(map(int, man_said.groups()[2:]))}
    for title, (paper, size) in PAPERS.items():
        pdf = f"{DOC}/kestrave-manual-{paper}.pdf"
        said = re.search(rf"^- {re.escape(title)}: pages (\d+) to (\d+) "
                         rf"\(`lp -o page-ranges=(\d+)-(\d+) /usr/share/doc/kestrave/kestrave-manual-{paper}\.pdf`\)$",
                         readme, re.M)
        assert said, f"the README gives no pages of readings 11 to 20 for {title}"
        first, last, range_first, range_last = map(int, said.groups())
        assert (first, last) == (range_first, range_last), said.group(0)
        assert man_pages[title] == (first, last), f"{title}: the manual page says {man_pages[title]}"
        info = pdf_info(pdf)
        assert info["Page size"].strip().startswith(size), (pdf, info["Page size"])
        pages = int(info["Pages"])
        assert "READING 11" in page_text(pdf, first), f"{title}: page {first} does not start reading 11"
        assert "READING 10" not in page_text(pdf, first - 1) and "READING 11" not in page_text(pdf, first - 1), \
            f"{title}: reading 11 begins before page {first}"
        assert last == pages, f"{title}: the README says the readings end on page {last}, the PDF has {pages}"
        assert any("READING 20" in page_text(pdf, p) for p in range(first, last + 1)), f"{title}: no reading 20"
    with open(f"{DOC}/kestrave-manual.pdf", "rb") as plain, open(f"{DOC}/kestrave-manual-{PAPER}.pdf", "rb") as chosen:
        assert plain.read() == chosen.read(), f"kestrave-manual.pdf is not the {PAPER} manual"
    print("manual's readings pages: ok")


if __name__ == "__main__":
    main()
