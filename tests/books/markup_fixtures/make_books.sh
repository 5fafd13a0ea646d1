#!/bin/sh
# Makes the fixture books from their sources the way real books are made:
# ferry.md through pandoc (EPUB 3, HTML, GitHub and pandoc Markdown, and
# an ODT that LibreOffice makes into an EPUB), writer.fodt (a Writer
# document with a captioned picture frame, Preformatted Text, a table and
# notes) through LibreOffice, and ferry-prose.txt, the source's prose as
# pandoc reads it (prose.lua: headings, paragraphs and list items, no
# notes, pictures, code or tables). The books are kept in the repository,
# as pandoc and LibreOffice are too heavy for CI; run this again after a
# change to a source. Needs: apt-get install pandoc libreoffice-writer-nogui
set -eu
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

pandoc ferry.md -o ferry.epub
pandoc -s ferry.md -o ferry.html
pandoc -s ferry.md -t gfm -o ferry-gfm.md
pandoc -s ferry.md -t markdown -o ferry-pandoc.md
pandoc ferry.md --lua-filter prose.lua -t plain --wrap=none -o ferry-prose.txt

pandoc ferry.md -o "$work/ferry.odt"
soffice -env:UserInstallation="file://$work/profile" --headless --convert-to epub --outdir "$work" \
  "$work/ferry.odt" writer.fodt >/dev/null
cp "$work/ferry.epub" ferry-libreoffice.epub
cp "$work/writer.epub" writer.epub
