#include "platform/settings.hpp"

namespace kestrave {

namespace {

std::string data_home(const std::function<std::optional<std::string>(const std::string&)>& lookup) {
  if (auto x = lookup("XDG_DATA_HOME"); x && !x->empty()) return *x;
  if (auto h = lookup("HOME"); h && !h->empty()) return *h + "/.local/share";
  return ".";
}

std::string state_home(const std::function<std::optional<std::string>(const std::string&)>& lookup) {
  if (auto x = lookup("XDG_STATE_HOME"); x && !x->empty()) return *x;
  if (auto h = lookup("HOME"); h && !h->empty()) return *h + "/.local/state";
  return ".";
}

[[noreturn]] void refuse(const std::string& name, const std::string& value, const std::string& allowed) {
  throw SettingError(name + "=" + value + " is not a value it takes; allowed: " + allowed);
}

}  // namespace

MachineSettings read_settings(const std::function<std::optional<std::string>(const std::string&)>& lookup,
                              const std::string& program_dir) {
  MachineSettings s;
  const std::string data = data_home(lookup) + "/kestrave";
  s.state_dir = state_home(lookup) + "/kestrave";

  s.drive_a_dir = program_dir + "/../share/kestrave/disk-a";
  if (auto v = lookup("KESTRAVE_DRIVE_A")) {
    if (v->empty()) refuse("KESTRAVE_DRIVE_A", *v, "a directory");
    s.drive_a_dir = *v;
  }
  s.drive_b_dir = data + "/disk-b";
  if (auto v = lookup("KESTRAVE_DRIVE_B")) {
    if (v->empty()) refuse("KESTRAVE_DRIVE_B", *v, "a directory");
    s.drive_b_dir = *v;
    s.drive_b_default = false;
  }
  if (auto v = lookup("KESTRAVE_DRIVES")) {
    if (v->size() != 1 || (*v)[0] < '1' || (*v)[0] > '4') refuse("KESTRAVE_DRIVES", *v, "1, 2, 3 or 4");
    s.drives = (*v)[0] - '0';
  }
  if (auto v = lookup("KESTRAVE_DISPLAY")) {
    if (*v == "color" || *v == "colour") s.monochrome = false;
    else if (*v == "mono") s.monochrome = true;
    else refuse("KESTRAVE_DISPLAY", *v, "color or mono");
  }
  if (auto v = lookup("KESTRAVE_MACHINE")) {
    if (*v == "pc") s.pcjr = false;
    else if (*v == "pcjr") s.pcjr = true;
    else refuse("KESTRAVE_MACHINE", *v, "pc or pcjr");
  }
  s.printer = data + "/lpt1.txt";
  if (auto v = lookup("KESTRAVE_PRINTER")) {
    if (v->empty()) refuse("KESTRAVE_PRINTER", *v, "a file, lp, lp:DEST, lp-raw or lp-raw:DEST");
    if ((v->rfind("lp:", 0) == 0 && v->size() == 3) || (v->rfind("lp-raw:", 0) == 0 && v->size() == 7))
      refuse("KESTRAVE_PRINTER", *v, "a file, lp, lp:DEST, lp-raw or lp-raw:DEST");
    s.printer = *v;
  }
  if (auto v = lookup("KESTRAVE_SOUND")) {
    if (*v != "on" && *v != "off" && !(v->rfind("wav:", 0) == 0 && v->size() > 4))
      refuse("KESTRAVE_SOUND", *v, "on, off or wav:FILE");
    s.sound = *v;
  }
  s.support_phone = default_support_phone;
  if (auto v = lookup("KESTRAVE_SUPPORT_PHONE")) {
    if (v->empty() || v->size() > 20) refuse("KESTRAVE_SUPPORT_PHONE", *v, "a telephone number of 1 to 20 characters");
    s.support_phone = *v;
  }
  return s;
}

}  // namespace kestrave
