/*
 * Looks up special names in a folder and adds a line for each entry found to be of the wrong kind
 * or not the installed program. A name that is absent, or a folder that cannot be opened, adds
 * nothing, so an empty result does not show that the files are there.
 */
#include "disks/drive_a_entries.hpp"

#include "platform/drive_folder.hpp"
#include "platform/launcher.hpp"

namespace kestrave::disk_check {

namespace {

// Called only for entries that are not regular files; whatever is not a link shares the second
// wording.
const char* kind_name(EntryKind kind) { return kind == EntryKind::link ? "a link" : "a folder, a pipe or a device"; }

}  // namespace

void check_markers(const std::string& folder, std::vector<std::string>& problems) {
  const DriveFolder drive(folder);
  if (!drive.is_open()) return;
  for (const char* marker : {"KVRX1", "KVRX2"}) {
    const auto entry = drive.find(marker);
    if (entry && entry->kind != EntryKind::regular)
      problems.push_back(entry->name + ": not a regular file but " + kind_name(entry->kind) +
                         ", which the programs never open");
  }
}

void check_programs(const std::string& folder, const std::string& programs_dir, std::vector<std::string>& problems) {
  const DriveFolder drive(folder);
  if (!drive.is_open()) return;
  for (const DiskProgram& program : disk_programs) {
    const auto entry = drive.find(program.disk_name);
    if (!entry) continue;
    const std::string installed = programs_dir + "/" + program.installed;
    // The path uses the name the lookup returned, not the one asked for.
    if (!is_installed_program(drive.path() + "/" + entry->name, installed))
      problems.push_back(
          entry->name + ": not the installed " + program.installed + " (" + installed +
          "); the programs refuse to start it (kvdisk check --fix makes it a link to the installed one)");
  }
}

}  // namespace kestrave::disk_check
