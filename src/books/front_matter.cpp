#include "books/front_matter.hpp"

namespace kestrave::books {

namespace {

// A metadata block longer than this is not one.
constexpr std::size_t max_lines = 1000;

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// A scalar as YAML writes it on one line: in single quotes (a doubled
// quote stands for one), in double quotes (a backslash escapes the next
// character), or plain.
std::string scalar(std::string_view value) {
  value = trimmed(value);
  if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'') {
    std::string out;
    value = value.substr(1, value.size() - 2);
    for (std::size_t i = 0; i < value.size(); ++i) {
      out += value[i];
      if (value[i] == '\'' && i + 1 < value.size() && value[i + 1] == '\'') ++i;
    }
    return out;
  }
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    std::string out;
    value = value.substr(1, value.size() - 2);
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (value[i] == '\\' && i + 1 < value.size()) ++i;
      out += value[i];
    }
    return out;
  }
  return std::string(value);
}

}  // namespace

FrontMatter front_matter(std::string_view bytes) {
  std::size_t at = bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  const auto next_line = [&](std::string_view& line) {
    if (at >= bytes.size()) return false;
    const std::size_t end = bytes.find('\n', at);
    line = bytes.substr(at, (end == std::string_view::npos ? bytes.size() : end) - at);
    at = end == std::string_view::npos ? bytes.size() : end + 1;
    return true;
  };
  std::string_view line;
  if (!next_line(line) || trimmed(line) != "---" || line.starts_with(' ')) return {};
  FrontMatter found;
  for (std::size_t n = 0; n < max_lines && next_line(line); ++n) {
    if (n == 0 && trimmed(line).empty()) return {};  // "---" and an empty line: a rule
    const std::string_view text = trimmed(line);
    if (text == "---" || text == "...") {
      found.length = at;
      return found;
    }
    if (found.title.empty() && line.starts_with("title:")) found.title = scalar(line.substr(6));
  }
  return {};
}

}  // namespace kestrave::books
