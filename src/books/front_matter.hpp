// A Markdown file's YAML front matter (pandoc's metadata block): the
// lines between a "---" on the file's first line and the next "---" or
// "...". It is no prose; its title is the book's title.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrave::books {

struct FrontMatter {
  std::size_t length = 0;  // bytes from the file's start to the prose; 0 for none
  std::string title;       // the "title:" entry's text, unquoted; empty for none
};

// Nothing for a file that does not open with a metadata block: a "---"
// followed by an empty line is a rule, and a block that is not closed
// within its bound of lines is taken as text.
FrontMatter front_matter(std::string_view bytes);

}  // namespace kestrave::books
