/*
 * Swaps a set of entries of a folder by renames between it and a staging folder inside it, with a
 * journal as the record that lets an interrupted run be completed. The stage must be made and its
 * new/ folder filled before run_switch writes the journal; carry_out then does the moves and
 * removes the stage and, last, the journal. finish_switch reads a journal back into a Plan and
 * goes through the same carry_out. A SwitchError from carry_out is undone under run_switch, but
 * not under finish_switch.
 */
#include "platform/staged_switch.hpp"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kestrave::staged_switch {

namespace fs = std::filesystem;

namespace {

constexpr const char* journal_first_line = "kvdisk switch 1";
constexpr const char* stage_prefix = ".kvdisk-stage-";
constexpr const char* draft_prefix = ".kvdisk-journal-draft-";

[[noreturn]] void fail(const std::string& path, const std::string& what) { throw SwitchError(path + ": " + what); }

// Asks for the folder's own entries to reach the disk, since syncing a file does not cover the
// rename that names it. Best effort: a folder that cannot be opened is skipped.
void sync_folder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// An entry of the folder (a link counts as there, never followed).
bool present(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

bool real_folder(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() == fs::file_type::directory && !ec;
}

// A name the journal may hold: one entry of the folder, nothing beyond it.
bool plain_name(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

void write_journal(const std::string& folder, const Plan& plan) {
  std::string text = std::string(journal_first_line) + "\nstage " + plan.stage + "\n";
  for (const auto& name : plan.old_names) text += "old " + name + "\n";
  for (const auto& name : plan.new_names) text += "new " + name + "\n";
  // The draft lies in the same folder because rename replaces in one step only within a file
  // system. Its prefix begins with own_prefix, so remove_leftovers clears a draft that a killed
  // run left.
  std::string draft = folder + "/" + draft_prefix + "XXXXXX";
  const int fd = ::mkstemp(draft.data());
  if (fd < 0) fail(folder, std::string("cannot write the journal: ") + std::strerror(errno));
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = errno;
      ::close(fd);
      ::unlink(draft.c_str());
      fail(folder, std::string("cannot write the journal: ") + std::strerror(error));
    }
    done += static_cast<std::size_t>(n);
  }
  // Contents are synced before the rename, so the journal's name does not appear ahead of its text
  // on disk.
  if (::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(draft.c_str(), (folder + "/" + journal_name).c_str()) != 0) {
    const int error = errno;
    ::unlink(draft.c_str());
    fail(folder, std::string("cannot write the journal: ") + std::strerror(error));
  }
  sync_folder(folder);
}

Plan read_journal(const std::string& folder) {
  const std::string path = folder + "/" + journal_name;
  std::error_code ec;
  if (fs::symlink_status(path, ec).type() != fs::file_type::regular) fail(path, "not a journal of kvdisk");
  std::ifstream in(path);
  std::string line;
  if (!std::getline(in, line) || line != journal_first_line) fail(path, "not a journal of kvdisk");
  Plan plan;
  while (std::getline(in, line)) {
    // Only the first blank splits: "old my file" gives the key "old" and the name "my file". A
    // line without a blank gets an empty name, which plain_name refuses.
    const auto blank = line.find(' ');
    const std::string key = line.substr(0, blank);
    const std::string name = blank == std::string::npos ? "" : line.substr(blank + 1);
    if (!plain_name(name)) fail(path, "a name that is not one entry of the folder");
    if (key == "stage" && name.starts_with(stage_prefix)) plan.stage = name;
    else if (key == "old") plan.old_names.push_back(name);
    else if (key == "new") plan.new_names.push_back(name);
    else fail(path, "a line kvdisk does not write");
  }
  if (plan.stage.empty()) fail(path, "no staging folder named");
  return plan;
}

// The plan carried out from wherever an earlier attempt stopped: every
// step looks at what is there, so doing it again does no harm.
void carry_out(const std::string& folder, const Plan& plan, const Step& step, const Move& move) {
  const fs::path dir(folder);
  const fs::path stage = dir / plan.stage;
  if (present(stage)) {
    // Moves go only between the folder and its own staging folder: a link
    // in their place (a disk made to lead elsewhere) is refused.
    if (!real_folder(stage) || !real_folder(stage / "new") || !real_folder(stage / "old"))
      fail(stage.string(), "not a staging folder of kvdisk");
    // Take an entry "a" that is both old and new. After a killed run, "a" in the folder may
    // already be the new one; its presence in the stage's old/ shows that the old one is out, so
    // it is not moved again.
    for (const auto& name : plan.old_names)
      if (present(dir / name) && !present(stage / "old" / name)) {
        move((dir / name).string(), (stage / "old" / name).string());
        if (step) step("old " + name + " out");
      }
    // Starts only after the old entries are out, as a rename would otherwise replace an old entry
    // of the same name and leave nothing to put back. A name gone from new/ is already in.
    for (const auto& name : plan.new_names)
      if (present(stage / "new" / name)) {
        move((stage / "new" / name).string(), (dir / name).string());
        if (step) step("new " + name + " in");
      }
    // Synced ahead of the removal, which deletes the old entries for good.
    sync_folder(folder);
    std::error_code ec;
    fs::remove_all(stage, ec);
    if (ec) fail(stage.string(), "cannot remove: " + ec.message());
    if (step) step("stage removed");
  }
  // The journal goes last: after a kill just before this, a rerun finds no stage and has only this
  // step left. ENOENT counts as done.
  if (::unlink((dir / journal_name).c_str()) != 0 && errno != ENOENT)
    fail(folder, std::string("cannot remove the journal: ") + std::strerror(errno));
  sync_folder(folder);
  if (step) step("journal removed");
}

// The old entries back where they were, the new ones back in the stage.
void undo(const std::string& folder, const Plan& plan) {
  const fs::path dir(folder);
  const fs::path stage = dir / plan.stage;
  std::error_code ec;
  // New entries leave first to free their names for the old ones. A name still in new/ has not
  // been moved in, so what the folder holds under it is left alone.
  for (const auto& name : plan.new_names)
    if (!present(stage / "new" / name) && present(dir / name)) fs::rename(dir / name, stage / "new" / name, ec);
  for (const auto& name : plan.old_names)
    if (present(stage / "old" / name)) fs::rename(stage / "old" / name, dir / name, ec);
  fs::remove_all(stage, ec);
  ::unlink((dir / journal_name).c_str());
  sync_folder(folder);
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) {
  fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) fail(folder, std::string("cannot open: ") + std::strerror(errno));
  while (::flock(fd_, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    const int error = errno;
    ::close(fd_);
    fail(folder, std::string("cannot lock: ") + std::strerror(error));
  }
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // the lock goes with the descriptor
}

std::string make_stage(const std::string& folder) {
  std::string pattern = folder + "/" + stage_prefix + "XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) fail(folder, std::string("cannot write: ") + std::strerror(errno));
  std::error_code ec;
  fs::create_directory(fs::path(pattern) / "new", ec);
  if (!ec) fs::create_directory(fs::path(pattern) / "old", ec);
  if (ec) fail(pattern, "cannot write: " + ec.message());
  return fs::path(pattern).filename().string();
}

void rename_entry(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) fail(from, std::string("cannot move: ") + std::strerror(errno));
}

void run_switch(const std::string& folder, const Plan& plan, const Step& step, const Move& move) {
  write_journal(folder, plan);
  if (step) step("journal written");
  try {
    // Only a SwitchError is undone. Any other exception, such as one thrown by step, passes
    // through and leaves the journal and stage as a killed run would.
    carry_out(folder, plan, step, move);
  } catch (const SwitchError&) {
    undo(folder, plan);
    throw;
  }
}

bool has_journal(const std::string& folder) { return present(fs::path(folder) / journal_name); }

bool finish_switch(const std::string& folder, const Step& step) {
  if (!has_journal(folder)) return false;
  carry_out(folder, read_journal(folder), step, rename_entry);
  return true;
}

void settle(const std::string& folder) {
  if (!has_journal(folder)) return;
  const FolderLock lock(folder);
  // The journal is looked for again under the lock, since another holder may have finished it
  // during the wait.
  finish_switch(folder);
}

void remove_leftovers(const std::string& folder) {
  if (has_journal(folder)) return;  // its stage is the change itself: finished first
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(own_prefix) || name == journal_name) continue;
    std::error_code ignored;
    fs::remove_all(entry.path(), ignored);
  }
}

}  // namespace kestrave::staged_switch
