#include "shell/startup.hpp"

#include <string>
#include <string_view>

#include "platform/pc_error.hpp"
#include "shell/disk_prompts.hpp"
#include "shell/program_shell.hpp"
#include "shell/screen_ops.hpp"

namespace kestrave {

namespace {

// A key of a date's characters: a digit or a separator.
bool starts_a_date(const std::string& key) {
  return key.size() == 1 && std::string_view("0123456789/-").find(key[0]) != std::string_view::npos;
}

}  // namespace

void take_over_or_ask_date(Trainer& t, const TrainerParts& parts) {
  // Any key goes on from the data-disk prompt; a student who starts typing
  // the date there has typed its first character, which the date prompt
  // then takes as the date's first. Whatever is typed after that key, while
  // the data disk is read, is typed for the date: its field keeps it.
  FieldStart typed_on;
  try {
    if (!t.two_drives()) {
      data_disk_prompt(t);
      const std::string key = key_wait(t);
      if (starts_a_date(key)) typed_on.first_key = key;
      typed_on.keep_type_ahead = true;
    }
    parts.take_over(t);
  } catch (const PcError& e) {
    // Nothing to take over: no data disk, no hand-off file, no student file.
    // A data folder that is not there is noted (a missing hand-off file
    // is the usual first start).
    if (e.code() == err::disk_not_ready && !e.file().empty())
      t.machine.log("nothing taken over at start-up: " + e.file() + ": " + e.what());
  }
  if (t.student_file_name == no_file_value || t.student_file_name.empty()) parts.date_prompt(t, typed_on);
}

void run_trainer(Trainer& t, const TrainerParts& parts) {
  run_guarded(t, trainer_error_texts,
              {[&] {
                 open_session(t);
                 take_over_or_ask_date(t, parts);
               },
               [&] { parts.main_loop(t); }});
}

}  // namespace kestrave
