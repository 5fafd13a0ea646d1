/*
 * Runs the trainer's small prompt and label routines on a fake machine and reads the outcome back
 * from its screen, sound log and key script. Keys are queued before the call that consumes them. A
 * routine that wants more keys than were queued ends in ScriptEnded with its last screen still up
 * for inspection.
 */
#include <gtest/gtest.h>

#include "platform/keys.hpp"
#include "shell/prompts.hpp"
#include "support/trainer_run.hpp"

namespace kestrave {
namespace {

using namespace kestrave::testing;

struct PromptRun {
  FakeMachine m;
  Trainer t{m};
  std::string at(int r, int c, int n) { return m.screen().text_at(r, c, n); }
};

TEST(Countdown, CountsFiveToZeroASecondApart) {
  PromptRun p;
  p.m.enter();
  std::vector<std::string> shown;
  // The number is read as its beep starts, since the next count overwrites the same columns.
  p.m.sound().on_play = [&](const Tone& tone) {
    if (tone.freq_hz == 523) shown.push_back(p.m.screen().text_at(2, 35, 12));
  };
  countdown(p.t);
  EXPECT_EQ(shown, (std::vector<std::string>{"COUNTDOWN: 5", "COUNTDOWN: 4", "COUNTDOWN: 3", "COUNTDOWN: 2",
                                             "COUNTDOWN: 1", "COUNTDOWN: 0"}));
  // Each beep comes about a second (a wait for 1 ends at half a second) after the one before.
  std::vector<std::int64_t> beeps;
  for (const auto& played : p.m.sound().played)
    if (played.tone.freq_hz == 523) beeps.push_back(played.queued_at_us);
  ASSERT_EQ(beeps.size(), 6u);
  for (std::size_t i = 1; i < beeps.size(); ++i)
    EXPECT_NEAR(static_cast<double>(beeps[i] - beeps[i - 1]), 500'000, 2'500);
}

TEST(Countdown, WaitsForTheTuneAndAKey) {
  PromptRun p;
  // With no key queued the wait ends the script, so the prompt is still up and no 523 Hz beep has
  // played.
  EXPECT_THROW(countdown(p.t), ScriptEnded);
  EXPECT_EQ(p.at(2, 23, 36), "PRESS ANY KEY TO BEGIN THE COUNTDOWN");
  EXPECT_EQ(tones_at(p.m, 523), 0);
}

TEST(Prompts, FixedTextsAtTheirPlaces) {
  PromptRun p;
  p.m.type("7").enter();
  EXPECT_EQ(rating_prompt(p.t, 3), "7");
  EXPECT_EQ(p.at(2, 3, 47), "ENTER YOUR RATING FOR STATEMENT NUMBER 3?(1-10)");

  loading_line(p.t, "PHRASE", 7);
  EXPECT_EQ(p.at(2, 18, 44), "LOADING IN PHRASE RECOGNITION LIST NUMBER 7 ");

  list_header(p.t, "WORD", 12);
  EXPECT_EQ(p.at(4, 3, 26), "WORD RECOGNITION LIST: 12 ");
  EXPECT_EQ(p.at(4, 67, 11), "EXERCISE: 0");

  speed_label(p.t);
  EXPECT_EQ(p.at(23, 27, 28), "SPEED:      Words Per Minute");

  // The ruler starts at the cursor: from column 13, four dots put 1 at column 17, and at five
  // columns a step 10 begins at 17 + 9 * 5 = 62.
  p.m.screen().locate(7, 13);
  ruler(p.t);
  EXPECT_EQ(p.at(7, 17, 1), "1");
  EXPECT_EQ(p.at(7, 62, 2), "10");
}

TEST(Prompts, TheChangesQuestionWantsYesOrNo) {
  PromptRun p;
  p.m.press(keys::esc).press("x").press(keys::f1).press("n");
  EXPECT_FALSE(changes_question(p.t));
  // A finished script proves that Esc, x and F1 were read and passed over before n answered.
  EXPECT_EQ(p.m.scripted_keyboard().script_done(), true);
  PromptRun yes;
  yes.m.press("x").press("Y");
  EXPECT_TRUE(changes_question(yes.t));
  EXPECT_EQ(yes.m.scripted_keyboard().script_done(), true);
}

}  // namespace
}  // namespace kestrave
