// The characters of a typeset text that have a plain form on the PC.
#pragma once

#include <array>
#include <string_view>

namespace kestrave::readings_disk {

struct PlainForm {
  char32_t from;
  std::string_view to;
};

inline constexpr std::array<PlainForm, 25> plain_forms = {{
    {U'\u2018', "'"},   {U'\u2019', "'"},  {U'\u201A', "'"},  {U'\u201B', "'"},                   // single quotes
    {U'\u201C', "'"},   {U'\u201D', "'"},  {U'\u201E', "'"},  {U'\u201F', "'"},                   // double quotes
    {U'\u2010', "-"},   {U'\u2011', "-"},  {U'\u2012', "-"},  {U'\u2013', "-"},                   // hyphens, en dash
    {U'\u2212', "-"},   {U'\u2014', "--"}, {U'\u2015', "--"},                                     // minus, em dash
    {U'\u2026', "..."},                                                                           // ellipsis
    {U'\u00A0', " "},   {U'\u2002', " "},  {U'\u2003', " "},  {U'\u2007', " "},                   // fixed blanks
    {U'\u2009', " "},   {U'\u200A', " "},  {U'\u202F', " "},  {U'\u205F', " "}, {U'\u00AD', ""},  // soft hyphen
}};

}  // namespace kestrave::readings_disk
