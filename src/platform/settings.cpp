/*
 * Builds the machine's settings in one pass from an injected variable lookup, the program's folder
 * and an injected source for the account's home. Default data and state folders come from an XDG
 * variable or, failing that, a home. Each variable that is set then overrides its default, or is
 * refused with a SettingError that names the values it takes. Names and allowed values are taken
 * from settings_table, which also feeds the help text, so refusals and help use the same words.
 */
#include "platform/settings.hpp"

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace kestrave {

namespace {

using Lookup = std::function<std::optional<std::string>(const std::string&)>;
using AccountHome = std::function<std::optional<std::string>()>;

bool absolute(const std::optional<std::string>& path) { return path && path->starts_with('/'); }

std::string home(const Lookup& lookup, const AccountHome& account_home) {
  if (auto h = lookup("HOME"); absolute(h)) return *h;
  if (auto h = account_home(); absolute(h)) return *h;
  throw SettingError(
      "no home folder: HOME is not set (or not an absolute path) and the password database names none; set HOME, or "
      "XDG_DATA_HOME and XDG_STATE_HOME");
}

// An XDG folder: the variable when it is an absolute path (a relative one
// is ignored, as the XDG rules say), else its place under the home.
std::string xdg_home(const Lookup& lookup, const AccountHome& account_home, const char* variable, const char* under) {
  if (auto x = lookup(variable); absolute(x)) return *x;
  // The part in under begins with a slash: HOME=/home/u gives /home/u/.local/share. The home is
  // looked up only here, so a run with both XDG folders set to absolute paths needs none.
  return home(lookup, account_home) + under;
}

std::optional<std::string> value_of(const Lookup& lookup, Setting setting) {
  return lookup(setting_info(setting).name);
}

[[noreturn]] void refuse(Setting setting, const std::string& value) {
  const SettingInfo& info = setting_info(setting);
  throw SettingError(std::string(info.name) + "=" + value + " is not a value it takes; allowed: " + info.values);
}

}  // namespace

const SettingInfo& setting_info(Setting setting) { return settings_table[static_cast<std::size_t>(setting)]; }

std::string settings_help() {
  std::string help = "Settings (environment variables):\n";
  for (const SettingInfo& info : settings_table) {
    std::string name = std::string("  ") + info.name;
    // Two blanks plus the longest name, 22 characters, make 24, so one blank is left before the
    // meaning; a longer name would be cut here.
    name.resize(25, ' ');
    const std::string indent(25, ' ');
    help += name + info.meaning + "\n" + indent + "takes " + info.values + "\n" + indent + "default " +
            info.default_value + "\n";
  }
  return help;
}

std::optional<std::string> password_database_home() {
  const long size_hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf may answer -1 when there is no fixed limit, hence the fallback size.
  std::vector<char> buffer(size_hint > 0 ? static_cast<std::size_t>(size_hint) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
    return std::nullopt;
  // pw_dir points into buffer, so the text is copied out before buffer goes.
  return std::string(found->pw_dir);
}

MachineSettings read_settings(const std::function<std::optional<std::string>(const std::string&)>& lookup,
                              const std::string& program_dir, const AccountHome& account_home) {
  MachineSettings s;
  const std::string data = xdg_home(lookup, account_home, "XDG_DATA_HOME", "/.local/share") + "/kestrave";
  s.state_dir = xdg_home(lookup, account_home, "XDG_STATE_HOME", "/.local/state") + "/kestrave";

  s.programs_dir = program_dir;
  s.drive_a_dir = program_dir + "/../share/kestrave/disk-a";
  if (auto v = value_of(lookup, Setting::drive_a)) {
    if (v->empty()) refuse(Setting::drive_a, *v);
    s.drive_a_dir = *v;
  }
  s.drive_b_dir = data + "/disk-b";
  if (auto v = value_of(lookup, Setting::drive_b)) {
    if (v->empty()) refuse(Setting::drive_b, *v);
    s.drive_b_dir = *v;
    // Setting the variable clears this even when it names the default folder.
    s.drive_b_default = false;
  }
  if (auto v = value_of(lookup, Setting::drives)) {
    // One digit only: "3" gives 3, while "03", "5" and an empty value are refused before the
    // subtraction.
    if (v->size() != 1 || (*v)[0] < '1' || (*v)[0] > '4') refuse(Setting::drives, *v);
    s.drives = (*v)[0] - '0';
  }
  if (auto v = value_of(lookup, Setting::display)) {
    if (*v == "color" || *v == "colour") s.monochrome = false;
    else if (*v == "mono") s.monochrome = true;
    else refuse(Setting::display, *v);
  }
  if (auto v = value_of(lookup, Setting::machine)) {
    if (*v == "pc") s.pcjr = false;
    else if (*v == "pcjr") s.pcjr = true;
    else refuse(Setting::machine, *v);
  }
  s.printer = data + "/lpt1.txt";
  if (auto v = value_of(lookup, Setting::printer)) {
    if (v->empty()) refuse(Setting::printer, *v);
    // A destination must follow the colon: plain "lp" passes, "lp:" is refused, and so is
    // "lp-raw:".
    if ((v->rfind("lp:", 0) == 0 && v->size() == 3) || (v->rfind("lp-raw:", 0) == 0 && v->size() == 7))
      refuse(Setting::printer, *v);
    s.printer = *v;
    s.printer_default = false;
  }
  if (auto v = value_of(lookup, Setting::sound)) {
    // "wav:" is 4 characters, so a size above 4 means a file name follows.
    if (*v != "on" && *v != "off" && !(v->rfind("wav:", 0) == 0 && v->size() > 4)) refuse(Setting::sound, *v);
    s.sound = *v;
  }
  s.support_phone = default_support_phone;
  if (auto v = value_of(lookup, Setting::support_phone)) {
    if (v->empty() || v->size() > 20) refuse(Setting::support_phone, *v);
    s.support_phone = *v;
  }
  return s;
}

}  // namespace kestrave
