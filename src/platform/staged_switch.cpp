#include "platform/staged_switch.hpp"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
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

void write_journal(const std::string& folder, const Plan& plan, const Step& step) {
  std::string text = std::string(journal_first_line) + "\nstage " + plan.stage + "\n";
  for (const auto& name : plan.old_names) text += "old " + name + "\n";
  for (const auto& name : plan.new_names) text += "new " + name + "\n";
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
  const auto give_up = [&] {
    const int error = errno;
    ::unlink(draft.c_str());
    fail(folder, std::string("cannot write the journal: ") + std::strerror(error));
  };
  if (::fsync(fd) != 0) {
    ::close(fd);
    give_up();
  }
  if (::close(fd) != 0) give_up();
  if (step) step("journal drafted");
  if (::rename(draft.c_str(), (folder + "/" + journal_name).c_str()) != 0) give_up();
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

// Removes an entry of a staging folder, a folder's entries first (in the
// order of their names, links never followed), telling each removal.
void remove_entry(const fs::path& path, const std::string& shown, const Step& step) {
  if (real_folder(path)) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(path, ec)) names.push_back(entry.path().filename().string());
    if (ec) fail(path.string(), "cannot remove: " + ec.message());
    std::sort(names.begin(), names.end());
    for (const auto& name : names) remove_entry(path / name, shown + "/" + name, step);
    if (::rmdir(path.c_str()) != 0 && errno != ENOENT)
      fail(path.string(), std::string("cannot remove: ") + std::strerror(errno));
  } else if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    fail(path.string(), std::string("cannot remove: ") + std::strerror(errno));
  }
  if (step) step("removed " + shown);
}

// The plan carried out from wherever an earlier attempt stopped, a kill
// in its own cleanup included: every step looks at what is there, so doing
// it again does no harm. The old entries all go out before the first new
// one comes in, so once a new file has left new/ (or new/ is gone) every
// old entry is out already, and a name in the folder is a new file.
void carry_out(const std::string& folder, const Plan& plan, const Step& step, const Move& move) {
  const fs::path dir(folder);
  const fs::path stage = dir / plan.stage;
  if (present(stage)) {
    // Moves go only between the folder and its own staging folder: a link
    // in their place (a disk made to lead elsewhere) is refused.
    const fs::path new_dir = stage / "new";
    const fs::path old_dir = stage / "old";
    if (!real_folder(stage) || (present(new_dir) && !real_folder(new_dir)))
      fail(stage.string(), "not a staging folder of kvdisk");
    std::vector<std::string> waiting;  // new files still in new/
    if (real_folder(new_dir))
      for (const auto& name : plan.new_names)
        if (present(new_dir / name)) waiting.push_back(name);
    const bool all_out = !real_folder(new_dir) || waiting.size() < plan.new_names.size();
    if (!all_out) {
      if (!real_folder(old_dir)) fail(stage.string(), "not a staging folder of kvdisk");
      for (const auto& name : plan.old_names)
        if (present(dir / name) && !present(old_dir / name)) {
          move((dir / name).string(), (old_dir / name).string());
          if (step) step("old " + name + " out");
        }
    }
    for (const auto& name : waiting) {
      move((new_dir / name).string(), (dir / name).string());
      if (step) step("new " + name + " in");
    }
    sync_folder(folder);
    // new/ first: from its removal on, the moves are known to be done.
    for (const char* part : {"new", "old"})
      if (present(stage / part)) remove_entry(stage / part, part, step);
    remove_entry(stage, plan.stage, {});
    if (step) step("stage removed");
  }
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

std::string make_stage(const std::string& folder, const Step& step) {
  std::string pattern = folder + "/" + stage_prefix + "XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) fail(folder, std::string("cannot write: ") + std::strerror(errno));
  if (step) step("stage made");
  for (const char* part : {"new", "old"}) {
    std::error_code ec;
    fs::create_directory(fs::path(pattern) / part, ec);
    if (ec) fail(pattern, "cannot write: " + ec.message());
    if (step) step(std::string(part) + "/ made");
  }
  return fs::path(pattern).filename().string();
}

void rename_entry(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) fail(from, std::string("cannot move: ") + std::strerror(errno));
}

void run_switch(const std::string& folder, const Plan& plan, const Step& step, const Move& move) {
  write_journal(folder, plan, step);
  if (step) step("journal written");
  try {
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
