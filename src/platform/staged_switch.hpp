// Replacing a set of files of one folder as one change: the new files are
// staged whole in a folder of their own inside it, then a journal naming
// them (and the old files they replace) is put in place in one rename.
// From that moment the change is decided: it is carried out, and a run
// killed on the way leaves the journal for the next writer, or the next
// reader of the folder, to finish. A failure on the way (not a kill) puts
// the old files back. kvdisk's writers and the finishing of a journal hold
// the folder's advisory lock, so they take turns.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kestrave::staged_switch {

// kvdisk's own entries in a folder: the journal, and the staging folders
// and journal drafts of runs, all beginning with this.
inline constexpr const char* own_prefix = ".kvdisk-";
inline constexpr const char* journal_name = ".kvdisk-journal";

class SwitchError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An exclusive advisory lock (flock) on the folder itself, held while the
// object lives; the constructor waits while another holder has it.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_ = -1;
};

// Called after each step of a switch (each change of the file system),
// with what was done; the tests stop a run there, as a kill would.
using Step = std::function<void(const std::string& done)>;

// A staging folder made inside the folder (".kvdisk-stage-XXXXXX"), with
// new/ for the files to put in place and old/ for what they replace.
std::string make_stage(const std::string& folder, const Step& step = {});

struct Plan {
  std::string stage;                   // the staging folder's name
  std::vector<std::string> old_names;  // entries of the folder to take out
  std::vector<std::string> new_names;  // files of stage/new to put in
};
// Moves one entry within the folder's file system; throws SwitchError.
using Move = std::function<void(const std::string& from, const std::string& to)>;
void rename_entry(const std::string& from, const std::string& to);

// Writes the journal, then carries the plan out (the old entries into
// the stage's old/, the new files into the folder, the stage and the
// journal removed). A move that fails puts the old entries back and
// throws SwitchError. A run killed at any step after the journal is in
// place is finished by finish_switch from what it left: moves half done,
// the stage half removed or gone, or the journal alone.
void run_switch(const std::string& folder, const Plan& plan, const Step& step = {}, const Move& move = rename_entry);

// Whether the folder holds a journal a killed run left.
bool has_journal(const std::string& folder);
// Carries out such a journal (under the folder's lock, which the caller
// holds); false when there is none. Throws SwitchError when it cannot.
bool finish_switch(const std::string& folder, const Step& step = {});
// Takes the folder's lock and finishes a journal found there.
void settle(const std::string& folder);

// Removes what runs killed before their switch left in the folder (their
// staging folders and journal drafts); the journal itself is finished,
// not removed. The caller holds the folder's lock.
void remove_leftovers(const std::string& folder);

}  // namespace kestrave::staged_switch
