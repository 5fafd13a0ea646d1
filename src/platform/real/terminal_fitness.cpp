/*
 * Looks up the terminfo entry of TERM, asks it for two capabilities, frees it and returns a reason
 * text, or nothing when the terminal will do.
 */
#include "platform/real/terminal_fitness.hpp"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>

namespace kestrave {

std::optional<std::string> terminal_unfit_reason() {
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') return std::string("no terminal type is set (TERM is empty)");
  int error = 0;
  // Given an error pointer, setupterm returns a failure here instead of printing a message and
  // exiting.
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK)
    return std::string("the terminal type \"") + term + "\" is not known here (it has no terminfo entry)";
  const char* address = tigetstr(const_cast<char*>("cup"));
  // tigetstr gives null for a capability the entry lacks and -1 for a name that is no string
  // capability.
  const bool addressable = address != nullptr && address != reinterpret_cast<char*>(-1);
  const bool hardcopy = tigetflag(const_cast<char*>("hc")) > 0;
  del_curterm(cur_term);
  if (!addressable || hardcopy)
    return std::string("the terminal \"") + term +
           "\" cannot show the screen (it has no cursor addressing); use a terminal such as xterm or the console";
  return std::nullopt;
}

}  // namespace kestrave
