// The program disk's part of the checker: every recognition list loads
// with the trainer's loader and each of its ten exercises keeps the rules.
#include "disks/disk_check.hpp"
#include "skills/recognition_list.hpp"
#include "skills/recognition_rules.hpp"

namespace kestrave::disk_check {

void check_lists(Drives& drives, bool required, std::vector<std::string>& problems) {
  for (const ListKindInfo& kind : list_kinds) {
    for (int n = 1; n <= kind.lists; ++n) {
      const std::string name = list_file_name(kind.kind, n);
      if (!drives.exists(name)) {
        if (required) problems.push_back(name + ": missing");
        continue;
      }
      try {
        const RecognitionList list = load_recognition_list(drives, name);
        for (int e = 1; e <= recognition_exercises; ++e)
          for (const std::string& problem : exercise_problems(kind.kind, recognition_exercise(list, e)))
            problems.push_back(name + ": exercise " + std::to_string(e) + ": " + problem);
      } catch (const PcError& e) {
        problems.push_back(name + ": " + (e.code() == err::input_past_end ? "fewer than 130 items" : load_failure(e)));
      }
    }
  }
}

}  // namespace kestrave::disk_check
