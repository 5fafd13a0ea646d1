#!/usr/bin/env python3
"""Makes the PDF fixture books from one source text, the way real books are
made: harbour-tex.pdf through pdflatex (book class, A5, running heads with
the chapter or section title and the page number, footnotes, the engine's
own hyphenation, an outline from hyperref) and harbour-groff.pdf through
groff's ms macros with tbl and gropdf (a running head with the book's
title and the page number, footnotes, groff's hyphenation, an outline).

The source's form: a header of "key: value" lines, then "# " chapters,
"## " sections, paragraphs of one line each with footnotes written
"[^note]", table rows "| a | b |", "caption: " lines, "[figure]" and code
lines indented by four blanks.

Usage: make_pdfs.py   (needs pdflatex with lmodern and hyperref, groff)
The PDFs are kept in the repository; the tools are not needed to test."""

import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.join(HERE, "harbour.txt")


def parse(text):
    header, _, body = text.partition("\n\n")
    meta = dict(line.split(": ", 1) for line in header.splitlines())
    blocks = []
    code = []
    for line in body.splitlines():
        if line.startswith("    "):
            code.append(line[4:])
            continue
        if code:
            blocks.append(("code", code))
            code = []
        if not line.strip():
            continue
        if line.startswith("## "):
            blocks.append(("section", line[3:]))
        elif line.startswith("# "):
            blocks.append(("chapter", line[2:]))
        elif line.startswith("|"):
            cells = [c.strip() for c in line.strip().strip("|").split("|")]
            if blocks and blocks[-1][0] == "table":
                blocks[-1][1].append(cells)
            else:
                blocks.append(("table", [cells]))
        elif line.startswith("caption: "):
            blocks.append(("caption", line[9:]))
        elif line == "[figure]":
            blocks.append(("figure", None))
        else:
            blocks.append(("paragraph", line))
    if code:
        blocks.append(("code", code))
    return meta, blocks


NOTE = re.compile(r"\[\^([^\]]*)\]")


def tex_text(text):
    for a, b in (("\\", r"\textbackslash{}"), ("&", r"\&"), ("%", r"\%"), ("$", r"\$"), ("#", r"\#"), ("_", r"\_")):
        text = text.replace(a, b)
    return NOTE.sub(lambda m: r"\footnote{" + m.group(1) + "}", text)


def caption_text(text):
    return re.sub(r"^(Table|Figure) [0-9.]+: ", "", text)


def latex(meta, blocks):
    out = [r"\documentclass[a5paper,10pt]{book}",
           r"\usepackage[T1]{fontenc}", r"\usepackage{lmodern}",
           r"\usepackage[hidelinks,pdflang={%s}]{hyperref}" % meta["lang"],
           r"\hypersetup{pdftitle={%s},pdfauthor={%s}}" % (meta["title"], meta["author"]),
           r"\setcounter{secnumdepth}{0}",
           r"\begin{document}", r"\mainmatter"]
    pending_float = None
    for kind, value in blocks:
        if kind == "chapter":
            out.append(r"\chapter{%s}" % tex_text(value))
        elif kind == "section":
            out.append(r"\section{%s}" % tex_text(value))
        elif kind == "paragraph":
            out.append(tex_text(value) + "\n")
        elif kind == "table":
            cols = "l" + "r" * (len(value[0]) - 1)
            rows = [" & ".join(tex_text(c) for c in row) + r" \\" for row in value]
            pending_float = ["table", r"\centering", r"\begin{tabular}{%s}" % cols, r"\hline", rows[0], r"\hline",
                             *rows[1:], r"\hline", r"\end{tabular}"]
        elif kind == "figure":
            pending_float = ["figure", r"\centering", r"\fbox{\rule{0pt}{2cm}\hspace{5cm}}"]
        elif kind == "caption":
            env = pending_float[0]
            out += [r"\begin{%s}[htbp]" % env, *pending_float[1:], r"\caption{%s}" % tex_text(caption_text(value)),
                    r"\end{%s}" % env]
            pending_float = None
        elif kind == "code":
            out += [r"\begin{verbatim}", *value, r"\end{verbatim}"]
    out.append(r"\end{document}")
    return "\n".join(out) + "\n"


def roff_text(text, notes):
    def note(m):
        notes.append(m.group(1))
        return r"\**"
    text = text.replace("\\", r"\e")
    text = NOTE.sub(note, text)
    return text


def groff(meta, blocks):
    out = [r".\" The Harbour at Wendle, set with groff -ms -t -mpdf -Tpdf",
           ".pl 21c", ".nr PS 10", ".nr VS 12", ".nr HM 2c", ".nr FM 2c", ".nr LL 10.8c", ".nr PO 2c",
           ".ds LH \\f[I]%s\\f[]" % meta["title"], ".ds CH", ".ds RH %", ".ds CF",
           ".pdfinfo /Title %s" % meta["title"], ".pdfinfo /Author %s" % meta["author"],
           ".hy 4"]
    chapter = 0
    first = True
    for kind, value in blocks:
        if kind == "chapter":
            chapter += 1
            if not first:
                out.append(".bp")
            first = False
            out += [".pdfbookmark 1 \"%s\"" % value, ".sp 0.5i", ".ce", r"\s[+4]Chapter %d\s[0]" % chapter, ".sp",
                    ".ce", r"\s[+6]\f[B]%s\f[]\s[0]" % value, ".sp 0.3i"]
        elif kind == "section":
            out += [".pdfbookmark 2 \"%s\"" % value, ".SH", r"\s[+3]%s\s[0]" % value]
        elif kind == "paragraph":
            notes = []
            text = roff_text(value, notes)
            out += [".PP", text]
            for n in notes:
                out += [".FS", n, ".FE"]
        elif kind == "table":
            columns = "l" + " n" * (len(value[0]) - 1)
            out += [".TS", "center tab(|);", columns + "."]
            out += ["|".join(row) for row in value]
            out += [".TE"]
        elif kind == "figure":
            out += [".sp", ".ce", r"\D'l 2i 0'\D'l 0 0.8i'\D'l -2i 0'\D'l 0 -0.8i'", ".sp 0.9i"]
        elif kind == "caption":
            out += [".sp 0.5", ".ce", value, ".sp 0.5"]
        elif kind == "code":
            out += [".DS L", r".ft CR", *[line.replace("\\", r"\e") for line in value], ".ft", ".DE"]
    return "\n".join(out) + "\n"


def main():
    with open(SOURCE, encoding="utf-8") as f:
        meta, blocks = parse(f.read())
    work = tempfile.mkdtemp()
    try:
        with open(os.path.join(work, "harbour.tex"), "w", encoding="utf-8") as f:
            f.write(latex(meta, blocks))
        for _ in range(2):  # the second run writes the outline
            subprocess.run(["pdflatex", "-interaction=batchmode", "harbour.tex"], cwd=work, check=True,
                           stdout=subprocess.DEVNULL)
        shutil.copy(os.path.join(work, "harbour.pdf"), os.path.join(HERE, "harbour-tex.pdf"))
        with open(os.path.join(work, "harbour.ms"), "w", encoding="utf-8") as f:
            f.write(groff(meta, blocks))
        with open(os.path.join(HERE, "harbour-groff.pdf"), "wb") as f:
            subprocess.run(["groff", "-k", "-t", "-ms", "-mpdf", "-Tpdf", "-dpaper=a5", "-P-pa5", os.path.join(work, "harbour.ms")],
                           check=True, stdout=f)
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    sys.exit(main())
