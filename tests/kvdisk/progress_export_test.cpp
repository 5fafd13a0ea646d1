// Progress records as spreadsheet rows: each field of a record, the dates
// by the trainer's year rule, CSV and JSON lines written out literally, and
// the records a damaged data disk still gives.
#include "kvdisk/progress_export.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "temporary_folder.hpp"

namespace kestrave::kvdisk {
namespace {

using Row = std::vector<std::string>;  // "-" for an empty field

// Feeds raw progress records to the export and compares the rows, the written lines and the
// problems reported. The first tests convert one record at a time; the later ones put a student
// file, which gives the name and the record count, and a record file into a fresh folder and read
// them together. A bad field costs its cell and a short file its missing records, each with a
// problem reported, while a student who cannot be found ends in an ExportError.
Row row_of(const ExportRow& row) {
  Row out;
  for (const auto& value : row) out.push_back(value ? *value : "-");
  return out;
}

TEST(ProgressExport, EachRecordBecomesOneRow) {
  struct Case {
    const char* record;
    Row row;
  };
  // A record is 31 characters with no separators: date 8, exercise label 5, maximum, average and
  // minimum 4 each, quiz 2, comprehension 4. The row turns the speeds round, minimum first. The
  // effective speed is average times comprehension: 300 x 80 % gives 240, and 95 x 70 % is 66.5
  // and becomes 67. Years 80 and 84 come out as 19xx, 26 and 79 as 20xx. Stars and SR leave their
  // cells empty.
  const std::vector<Case> cases = {
      {"12/23/26C   5 350 300 250 1  80",
       {"JO SMITH", "7", "2026-12-23", "C", "C   5", "250", "300", "350", "1", "80", "240"}},
      {"01-05-84O  12****  95****SR  70",
       {"JO SMITH", "7", "1984-01-05", "O", "O  12", "-", "95", "-", "-", "70", "67"}},
      {"02/29/80M  159999   2-999 2 100",
       {"JO SMITH", "7", "1980-02-29", "M", "M  15", "-999", "2", "9999", "2", "100", "2"}},
      {"12/31/79D   3 400 400 400SR   0",
       {"JO SMITH", "7", "2079-12-31", "D", "D   3", "400", "400", "400", "-", "0", "0"}},
      {"12/31/79D   30400  -0 040SR0080",
       {"JO SMITH", "7", "2079-12-31", "D", "D   3", "40", "0", "400", "-", "80", "0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    const ExportedRecord exported = exported_record("JO SMITH", 7, c.record);
    EXPECT_EQ(row_of(exported.row), c.row);
    EXPECT_TRUE(exported.problems.empty()) << exported.problems.front();
  }
}

TEST(ProgressExport, AFieldARecordCannotHoldIsLeftEmptyAndNamed) {
  struct Case {
    const char* record;
    std::size_t column;
    const char* problem;
  };
  // The column is the index in the row, not the place in the record: the maximum comes first of
  // the speeds in a record but has index 7, after minimum and average.
  const std::vector<Case> cases = {
      {"02/30/85C   5 350 300 250 1  80", 2, "record 3: the date \"02/30/85\" is not one a record holds"},
      {"00/00/00C   5 350 300 250 1  80", 2, "the date \"00/00/00\""},
      {"12/23/26X   5 350 300 250 1  80", 3, "the exercise label \"X   5\""},
      {"12/23/26C   5 3x0 300 250 1  80", 7, "the maximum speed \" 3x0\""},
      {"12/23/26C   5 350 300 250 3  80", 8, "the quiz \" 3\""},
      {"12/23/26C   5 350 300 250 1    ", 9, "the comprehension \"    \""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    const ExportedRecord exported = exported_record("JO SMITH", 3, c.record);
    EXPECT_FALSE(exported.row[c.column].has_value());
    // A blank comprehension gives no second problem for the effective speed worked out from it.
    ASSERT_EQ(exported.problems.size(), 1u);
    EXPECT_NE(exported.problems[0].find(c.problem), std::string::npos) << exported.problems[0];
  }
}

TEST(ProgressExport, WritesCsvWithAHeaderAndJsonLines) {
  const ExportRow row = exported_record("JO \"JJ\" SMITH, JR", 1, "12/23/26O  12****  95****SR  70").row;
  EXPECT_EQ(csv_header(), "student,number,date,kind,exercise,minimum,average,maximum,quiz,comprehension,effective\n");
  // A name with a comma or a quote is put in quotes and its own quotes are doubled; an empty field
  // is nothing between two commas.
  EXPECT_EQ(csv_line(row), "\"JO \"\"JJ\"\" SMITH, JR\",1,2026-12-23,O,O  12,,95,,,70,67\n");
  EXPECT_EQ(json_line(row),
            "{\"student\":\"JO \\\"JJ\\\" SMITH, "
            "JR\",\"number\":1,\"date\":\"2026-12-23\",\"kind\":\"O\",\"exercise\":\"O  12\",\"minimum\":null,"
            "\"average\":95,\"maximum\":null,\"quiz\":null,\"comprehension\":70,\"effective\":67}\n");
}

struct DataFolder : ::testing::Test {
  // The stream closes at the end of the statement, so the bytes are written before a reader opens
  // the file. Binary mode keeps the line ends as given.
  void put(const std::string& name, const std::string& bytes) {
    std::ofstream(folder.path() / name, std::ios::binary) << bytes;
  }
  // Makes the 30 items a student file needs: 2 + 6 + 1 + 17 + 4. The ninth is the number of the
  // next record, one more than the count, so 3 means two records.
  std::string student_file(int next_record) {
    std::string line = "\"JO SMITH\",\"01/05/84\"";
    for (int i = 0; i < 6; ++i) line += ",\"00/00/00\"";
    line += "," + std::to_string(next_record);
    for (int i = 0; i < 17; ++i) line += ",0";
    for (int i = 0; i < 4; ++i) line += ",1";
    return line + "\r\n\x1a";
  }
  kestrave::testing::TemporaryFolder folder;
  const std::string first = "12/23/26C   5 350 300 250 1  80";
  const std::string second = "12/24/26P   1 500 450 400SR  90";
};

TEST_F(DataFolder, ReadsTheRecordsTheStudentFileCountsFromTheStemsFiles) {
  put("JO-", student_file(3));
  put("jo-.DAT", first + second + "12/25/26C   9 100 100 100 1  10");  // a third record beyond the count
  const StudentProgress progress = read_student_progress(folder.path().string(), "JO SMITH");
  ASSERT_EQ(progress.rows.size(), 2u);
  EXPECT_EQ(csv_line(progress.rows[1]), "JO SMITH,2,2026-12-24,P,P   1,400,450,500,,90,405\n");
  EXPECT_TRUE(progress.problems.empty());
}

TEST_F(DataFolder, ANewStudentHasNoRecordsAndNeedsNoRecordFile) {
  put("JO-", student_file(1));
  const StudentProgress progress = read_student_progress(folder.path().string(), "JO SMITH");
  EXPECT_TRUE(progress.rows.empty());
  EXPECT_TRUE(progress.problems.empty());
}

TEST_F(DataFolder, AShortRecordFileGivesItsWholeRecordsAndSaysSo) {
  put("JO-", student_file(4));
  // 31 + 20 bytes: one whole record and a part of the next, which gives no row.
  put("JO-.dat", first + second.substr(0, 20));
  const StudentProgress progress = read_student_progress(folder.path().string(), "JO SMITH");
  EXPECT_EQ(progress.rows.size(), 1u);
  ASSERT_EQ(progress.problems.size(), 1u);
  EXPECT_NE(progress.problems[0].find("JO-.dat: holds 1 of the 3 records the student file counts"), std::string::npos)
      << progress.problems[0];
}

TEST_F(DataFolder, AStudentWithoutAFileOrAFileThatIsNotOneIsAnError) {
  const std::string data = folder.path().string();
  const auto failure = [&](const std::string& name) -> std::string {
    try {
      read_student_progress(data, name);
    } catch (const ExportError& error) {
      return error.what();
    }
    return "no failure";
  };
  EXPECT_EQ(failure("JO SMITH"), "no student \"JO SMITH\" in " + data);
  // Three items instead of 30. The file's stem is the first three characters of the name with the
  // blank as a dash, so AB C leads to AB-.
  put("AB-", "\"AB C\",\"01/05/84\",3\r\n\x1a");
  EXPECT_EQ(failure("AB C"), data + "/AB-: fewer than the 30 items of a student file");
  EXPECT_EQ(failure("../x"), data + "/../: not a name a data disk can hold");
}

TEST_F(DataFolder, TheFileOfTheStemMustBeTheStudentsAsked) {
  const std::string data = folder.path().string();
  put("JO-", student_file(2));
  put("JO-.dat", first);
  struct Case {
    const char* asked;
    const char* failure;  // nothing when the student's records come
  };
  // Different names share the stem JO-, so the name inside the file decides. Case, repeated blanks
  // and blanks at the end make no difference, but a blank within a word does: JO S MITH is not JO
  // SMITH.
  const std::vector<Case> cases = {
      {"JO SMITH", nullptr},
      {"jo smith", nullptr},
      {"Jo   Smith ", nullptr},
      {"JO SMITHS", "no student \"JO SMITHS\" in DATA (its student file JO- is JO SMITH's)"},
      {"JO SMYTHE", "no student \"JO SMYTHE\" in DATA (its student file JO- is JO SMITH's)"},
      {"JO S MITH", "no student \"JO S MITH\" in DATA (its student file JO- is JO SMITH's)"},
      // The file named as the disk holds it, not in the case typed.
      {"jo smyth", "no student \"jo smyth\" in DATA (its student file JO- is JO SMITH's)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    try {
      const StudentProgress progress = read_student_progress(data, c.asked);
      EXPECT_EQ(c.failure, nullptr);
      ASSERT_EQ(progress.rows.size(), 1u);
      EXPECT_EQ(progress.rows[0][export_column::student], "JO SMITH");
    } catch (const ExportError& error) {
      // ASSERT leaves the test here, because making a string from a null pointer below would be
      // undefined.
      ASSERT_NE(c.failure, nullptr) << error.what();
      std::string wanted = c.failure;
      wanted.replace(wanted.find("DATA"), 4, data);
      EXPECT_EQ(error.what(), wanted);
    }
  }
}

TEST_F(DataFolder, TheStudentsNameIsGivenInUtf8AndPrintable) {
  // The PC's characters of the student file: 0x82 is an e with an acute accent.
  std::string file = student_file(2);
  // Starts at 1 to keep the opening quote, and replaces the 8 characters of JO SMITH.
  file.replace(1, 8, "JO S\x82 \x1b[2J");
  put("JO-", file);
  put("JO-.dat", first);
  const StudentProgress progress = read_student_progress(folder.path().string(), "jo s\xC3\xA9 \x1b[2J");
  ASSERT_EQ(progress.rows.size(), 1u);
  // The letter comes out in UTF-8 and the escape character as the four plain characters \x1B. The
  // name asked for holds the escape character itself and still finds the student.
  EXPECT_EQ(csv_line(progress.rows[0]), "JO S\xC3\xA9 \\x1B[2J,1,2026-12-23,C,C   5,250,300,350,1,80,240\n");
}

}  // namespace
}  // namespace kestrave::kvdisk
