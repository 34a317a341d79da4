// The reader under the import: records know the line they start on whatever
// the line ends, and a record no results file could hold is refused at once.

#include "exchange/csv_reader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.h"

namespace quinova {
namespace {

using testing::TempFolder;

// Binary mode writes the line ends exactly as given; text mode on Windows would turn each LF into
// CR LF. The unnamed stream is closed at the end of its statement, so the contents are on disk
// before a reader opens the file.
std::filesystem::path writeFile(const TempFolder& folder, const std::string& contents) {
  const auto file = folder.path() / "results.csv";
  std::ofstream(file, std::ios::binary) << contents;
  return file;
}

struct LineEndCase {
  const char* name;
  const char* end;
};

void PrintTo(const LineEndCase& c, std::ostream* os) {
  *os << c.name;
}

class CsvLineEnds : public ::testing::TestWithParam<LineEndCase> {};

TEST_P(CsvLineEnds, RecordsNameTheLineTheyStartOn) {
  const std::string e = GetParam().end;
  // A blank line, and a quoted field across two lines, move the count on.
  const std::string contents =
      "Date,Numbers" + e + "1/2/2024,1 2 3" + e + e + "1/3/2024,\"4 5" + e + "6\"" + e + "1/4/2024,7 8 9" + e;
  TempFolder folder;
  CsvReader reader;
  ASSERT_TRUE(reader.open(writeFile(folder, contents))) << reader.error();
  std::vector<std::pair<std::int64_t, std::string>> seen;
  CsvRecord record;
  while (reader.next(record)) seen.emplace_back(record.line, record.fields.at(0));
  // next() returns false at the end of the file and also on a refused record, so the empty error
  // is what shows that the whole file was read.
  EXPECT_TRUE(reader.error().empty()) << reader.error();
  const std::vector<std::pair<std::int64_t, std::string>> expected{
      {1, "Date"}, {2, "1/2/2024"}, {4, "1/3/2024"}, {6, "1/4/2024"}};
  EXPECT_EQ(seen, expected);
}

TEST_P(CsvLineEnds, RecordTextKeepsItsOwnLineOnly) {
  const std::string e = GetParam().end;
  TempFolder folder;
  CsvReader reader;
  ASSERT_TRUE(reader.open(writeFile(folder, "a,b" + e + "c,d" + e)));
  CsvRecord record;
  ASSERT_TRUE(reader.next(record));
  // The same record is filled a second time, so anything left over from "a,b" would show in the
  // text or the fields.
  ASSERT_TRUE(reader.next(record));
  EXPECT_EQ(record.text, "c,d");
  EXPECT_EQ(record.fields, (std::vector<std::string>{"c", "d"}));
}

INSTANTIATE_TEST_SUITE_P(Ends, CsvLineEnds,
                         ::testing::Values(LineEndCase{"Lf", "\n"}, LineEndCase{"CrLf", "\r\n"},
                                           LineEndCase{"Cr", "\r"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CsvReader, CrLfSplitAcrossTheReadChunksIsOneLineEnd) {
  // The CR of a CR LF falls last in the first 64 KiB read.
  std::string contents;
  std::int64_t lines = 0;
  // Each row is 20 bytes, so the loop stops after 3275 rows at 65500 bytes. That leaves room for
  // the filler below, whose length must not go negative.
  while (contents.size() < (1 << 16) - 40) {
    contents += "1/2/2024,1 2 3 4 5\r\n";
    ++lines;
  }
  // With 35 filler bytes the contents reach 65535, so the CR is byte 65536, the last of the first
  // chunk, and its LF opens the next. Changing the chunk size in the reader means changing these
  // numbers too.
  contents += std::string((1 << 16) - 1 - contents.size(), 'x') + "\r\n" + "last,row\r\n";
  ++lines;
  TempFolder folder;
  CsvReader reader;
  ASSERT_TRUE(reader.open(writeFile(folder, contents)));
  CsvRecord record;
  CsvRecord last;
  while (reader.next(record)) last = record;
  EXPECT_TRUE(reader.error().empty()) << reader.error();
  // The rows and the filler line make 3276 lines, so the last record is on 3277. Counting the
  // split CR LF as two line ends would give 3278.
  EXPECT_EQ(last.line, lines + 1);
  EXPECT_EQ(last.text, "last,row");
}

struct OversizedCase {
  const char* name;
  std::string line;  // the oversized record, on line 3
  const char* says;
};

void PrintTo(const OversizedCase& c, std::ostream* os) {
  *os << c.name;
}

class CsvOversized : public ::testing::TestWithParam<OversizedCase> {};

TEST_P(CsvOversized, IsRefusedWithItsLineBeforeTheRestIsRead) {
  TempFolder folder;
  // Good rows around it; the ones after it are never handed out.
  const auto file =
      writeFile(folder, "Date,Numbers\n1/2/2024,1 2 3\n" + GetParam().line + "\n1/3/2024,4 5 6\n");
  CsvReader reader;
  ASSERT_TRUE(reader.open(file));
  CsvRecord record;
  std::vector<std::int64_t> lines;
  while (reader.next(record)) lines.push_back(record.line);
  // Only the header and the first row come out. The good row after the oversized record must not
  // appear, since reading ends at the refusal.
  EXPECT_EQ(lines, (std::vector<std::int64_t>{1, 2}));
  EXPECT_NE(reader.error().find("\"" + file.string() + "\""), std::string::npos) << reader.error();
  EXPECT_NE(reader.error().find("the record on line 3 " + std::string(GetParam().says)), std::string::npos)
      << reader.error();
}

// Gives n + 1 fields, counting the date: manyFields(1000) makes 1001, just one over the limit,
// while its roughly 2 KB stay far below the size limit.
std::string manyFields(std::size_t n) {
  std::string line = "1/2/2024";
  for (std::size_t i = 0; i < n; ++i) line += ",7";
  return line;
}

INSTANTIATE_TEST_SUITE_P(
    Records, CsvOversized,
    ::testing::Values(OversizedCase{"TooManyFields", manyFields(1000), "holds more than 1000 fields"},
                      OversizedCase{"TooManyBytesOnOneLine", "1/2/2024," + std::string(256 * 1024, '7'),
                                    "is longer than 256 KB"},
                      OversizedCase{"TooManyBytesInQuotedLines",
                                    [] {
                                      // The quote stays open across 5000 lines of 100 bytes each,
                                      // about 500 KB in one record. No single line is long, so the
                                      // limit has to count the whole record and not restart at
                                      // each line end.
                                      std::string line = "1/2/2024,\"";
                                      for (int i = 0; i < 5000; ++i) line += std::string(99, '7') + "\n";
                                      return line + "\"";
                                    }(),
                                    "is longer than 256 KB"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvReader, OneHugeLineIsRefusedAfterReadingLittleOfIt) {
  // The shape of a file that once took a gigabyte: ten million fields on one
  // line. Only the start of it is read.
  TempFolder folder;
  const auto file = folder.path() / "huge.csv";
  {
    // The block around this stream closes it before the reader opens the file, so everything
    // written is on disk by then.
    std::ofstream out(file, std::ios::binary);
    const std::string block = [] {
      std::string b;
      for (int i = 0; i < 100'000; ++i) b += "1,";
      return b;
    }();
    out << "Date,Numbers\n";
    // The block is 200,000 bytes, so 100 of them make 20,000,000 bytes without holding the whole
    // line in memory here.
    for (int i = 0; i < 100; ++i) out << block;
    out << "1\n";
  }
  CsvReader reader;
  ASSERT_TRUE(reader.open(file));
  CsvRecord record;
  while (reader.next(record)) {
  }
  EXPECT_NE(reader.error().find("the record on line 2 "), std::string::npos) << reader.error();
  // Less than 1 MiB may have been read when the record is refused, while the next check confirms
  // that the file really is larger than 19 MiB.
  EXPECT_LT(reader.bytesRead(), 1 << 20);
  EXPECT_GT(reader.fileSize(), 19 << 20);
}

}  // namespace
}  // namespace quinova
