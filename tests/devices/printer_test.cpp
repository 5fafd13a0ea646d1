#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/pc_error.hpp"
#include "platform/real/file_printer.hpp"
#include "platform/real/lp_printer.hpp"
#include "platform/real/sound_sinks.hpp"
#include "scratch_folder.hpp"

namespace kestrave {
namespace {

using testing::read_bytes;
using testing::ScratchFolder;

std::optional<int> error_code_of(const std::function<void()>& f) {
  try {
    f();
  } catch (const PcError& e) {
    return e.code();
  }
  return std::nullopt;
}

void print_job(Printer& p, const std::string& bytes) {
  p.open();
  p.write(bytes);
  p.close();
}

// A student JOSE PEREZ with acute accents (0x90 in the PC's set) and a
// box of line characters, as a printout sends them.
const std::string pc_text = "JOS\x90 P\x90REZ\r\n\xDA\xC4\xBF \xB3\x18\xB3 \xFB 50\xF8\r\n\f";
// The same as UTF-8 text: the characters the screen shows for them, the
// line ends and the form feed as they were.
const std::string utf8_text = "JOS\u00C9 P\u00C9REZ\r\n\u250C\u2500\u2510 \u2502\u2191\u2502 \u221A 50\u00B0\r\n\f";

// The printer file is text for the user's tools: each job appended in
// UTF-8, the printer command's control codes left out.
TEST(FilePrinter, JobsAreAppendedAsUtf8Text) {
  ScratchFolder dir;
  const std::string path = dir.file("lpt1.txt");
  testing::write_bytes(path, "earlier\r\n");
  FilePrinter printer(path);
  printer.open();
  printer.control("\x1B\x45\r\n");
  printer.write(pc_text);
  printer.close();
  print_job(printer, "SECOND JOB\r\n");
  EXPECT_EQ(read_bytes(path), "earlier\r\n" + utf8_text + "SECOND JOB\r\n");
}

// A file that cannot be written is a device fault; a full disk is the
// printer out of paper.
TEST(FilePrinter, FailuresBecomePrinterErrors) {
  ScratchFolder dir;
  const struct {
    std::string path;
    int code;
  } cases[] = {
      {dir.file("no-such-folder/lpt1.txt"), err::device_io},
      {dir.path().string(), err::device_io},
      {"/dev/full", err::out_of_paper},
  };
  for (const auto& c : cases) {
    FilePrinter printer(c.path);
    EXPECT_EQ(error_code_of([&] { print_job(printer, std::string(100, 'x')); }), c.code) << c.path;
    // After the error the printer is usable again.
    EXPECT_NO_THROW(printer.abandon());
  }
}

// A printer file in a folder that is not there names the file (the error
// screen shows it, the log has the reason).
TEST(FilePrinter, APrinterFileInAMissingFolderIsNamed) {
  ScratchFolder dir;
  const std::string path = dir.file("no-such-folder/lpt1.txt");
  FilePrinter printer(path);
  try {
    printer.open();
    ADD_FAILURE() << "opened";
  } catch (const PcError& e) {
    EXPECT_EQ(e.file(), path);
    EXPECT_STREQ(e.file_label(), "PRINTER");
    EXPECT_EQ(std::string(e.what()), "cannot open the printer file " + path + " (No such file or directory)");
  }
}

TEST(PrinterSetting, ChoosesTheQueueOrTheFile) {
  const struct {
    std::string setting;
    std::optional<LpQueue> queue;
  } cases[] = {
      {"lp", LpQueue{"", false}},    {"lp:Office", LpQueue{"Office", false}},
      {"lp-raw", LpQueue{"", true}}, {"lp-raw:Label 2", LpQueue{"Label 2", true}},
      {"lpt1.txt", std::nullopt},    {"lp-rawfile", std::nullopt},
      {"/home/me/lp", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parse_lp_setting(c.setting), c.queue) << c.setting;
    const auto printer = make_printer(c.setting);
    EXPECT_EQ(dynamic_cast<LpPrinter*>(printer.get()) != nullptr, c.queue.has_value()) << c.setting;
  }
}

// A fake lp first on PATH records its arguments and what it reads, says
// what FAKE_LP_SAYS holds and exits with FAKE_LP_STATUS.
class LpPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* p = std::getenv("PATH")) saved_path_ = p;
    const std::string script =
        "#!/bin/sh\n"
        "printf '%s\\n' \"$@\" > '" +
        dir_.file("args") +
        "'\n"
        "printf '%s\\n' \"$LC_ALL\" > '" +
        dir_.file("locale") +
        "'\n"
        "/bin/cat > '" +
        dir_.file("job") +
        "'\n"
        "printf '%s' \"$FAKE_LP_SAYS\" >&2\n"
        "exit \"${FAKE_LP_STATUS:-0}\"\n";
    std::filesystem::create_directory(dir_.file("bin"));
    testing::write_bytes(dir_.file("bin/lp"), script);
    std::filesystem::permissions(dir_.file("bin/lp"), std::filesystem::perms::owner_all);
    ::setenv("PATH", dir_.file("bin").c_str(), 1);
  }
  void TearDown() override {
    ::setenv("PATH", saved_path_.c_str(), 1);
    ::unsetenv("FAKE_LP_STATUS");
    ::unsetenv("FAKE_LP_SAYS");
  }
  bool lp_ran() const { return std::filesystem::exists(dir_.file("args")); }

  ScratchFolder dir_;
  std::string saved_path_;
};

// A text queue gets UTF-8 text without the printer command's control
// codes; a raw one the PC's bytes, control codes and all.
TEST_F(LpPrinterTest, EachJobGoesToLpWithItsQueueAndBytes) {
  const struct {
    std::string setting;
    std::string args;
    std::string job;
  } cases[] = {
      {"lp", "", "FIRST LINE\r\n" + utf8_text},
      {"lp:Office", "-d\nOffice\n", "FIRST LINE\r\n" + utf8_text},
      {"lp-raw", "-o\nraw\n", "\x1B\x45\r\nFIRST LINE\r\n" + pc_text},
      {"lp-raw:Label 2; rm -rf x", "-d\nLabel 2; rm -rf x\n-o\nraw\n", "\x1B\x45\r\nFIRST LINE\r\n" + pc_text},
  };
  for (const auto& c : cases) {
    auto printer = make_printer(c.setting);
    printer->open();
    printer->control("\x1B\x45\r\n");
    printer->write("FIRST LINE\r\n");
    printer->write(pc_text);
    EXPECT_FALSE(lp_ran()) << "lp runs only when the job is closed";
    EXPECT_NO_THROW(printer->close()) << c.setting;
    EXPECT_EQ(read_bytes(dir_.file("args")), c.args.empty() ? "\n" : c.args) << c.setting;
    EXPECT_EQ(read_bytes(dir_.file("job")), c.job) << c.setting;
    EXPECT_EQ(read_bytes(dir_.file("locale")), "C\n");
    std::filesystem::remove(dir_.file("args"));
  }
}

TEST_F(LpPrinterTest, LpFailuresBecomePrinterErrors) {
  const struct {
    const char* status;
    const char* says;
    int code;
  } cases[] = {
      {"1", "lp: Error - no default destination available.\n", err::device_unavailable},
      {"1", "lp: The printer or class does not exist.\n", err::device_unavailable},
      {"1", "lp: Error - scheduler not responding.\n", err::device_unavailable},
      {"1", "lp: Error - The printer is not accepting jobs.\n", err::device_timeout},
      {"3", "", err::device_timeout},
  };
  for (const auto& c : cases) {
    ::setenv("FAKE_LP_STATUS", c.status, 1);
    ::setenv("FAKE_LP_SAYS", c.says, 1);
    LpPrinter printer(LpQueue{"Office", false});
    EXPECT_EQ(error_code_of([&] { print_job(printer, "TEXT\r\n"); }), c.code) << c.says;
  }
}

TEST_F(LpPrinterTest, NoLpCommandIsDeviceUnavailable) {
  ::setenv("PATH", dir_.path().c_str(), 1);  // a folder without lp
  LpPrinter printer(LpQueue{"", false});
  EXPECT_EQ(error_code_of([&] { print_job(printer, "TEXT\r\n"); }), err::device_unavailable);
}

TEST_F(LpPrinterTest, EmptyOrAbandonedJobsPrintNothing) {
  LpPrinter printer(LpQueue{"", false});
  printer.open();
  printer.close();
  printer.open();
  printer.write("HALF A PAGE");
  printer.abandon();
  printer.close();
  EXPECT_FALSE(lp_ran());
}

}  // namespace
}  // namespace kestrave
