#pragma once
// Reads a CSV file record by record in bounded memory. Tokenising is left to
// libcsv (RFC 4180: quotes, doubled quotes, CR LF); this class feeds it one
// line at a time so that every record knows the line it starts on and the
// text it was read from, for the import report. Lines end with LF, CR LF or
// a bare CR. A record past kMaxRecordFields fields or kMaxRecordBytes bytes
// is an error as soon as it is seen, so that memory stays bounded.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace quinova {

struct CsvRecord {
  std::vector<std::string> fields;
  std::int64_t line = 0;  // 1-based line the record starts on
  std::string text;       // the record as written, without its line end
};

class CsvReader {
 public:
  static constexpr std::size_t kMaxRecordFields = 1000;
  static constexpr std::size_t kMaxRecordBytes = 256 * 1024;

  CsvReader();
  ~CsvReader();
  CsvReader(const CsvReader&) = delete;
  CsvReader& operator=(const CsvReader&) = delete;

  // Opens the file. On failure returns false and error() says why, naming the
  // file: missing, unreadable, or not text (it holds NUL bytes).
  bool open(const std::filesystem::path& file);
  // The next record; false at the end of the file or on an error.
  bool next(CsvRecord& record);
  const std::string& error() const { return error_; }
  // Bytes read so far, and the file's size, for progress bars.
  std::int64_t bytesRead() const { return bytesRead_; }
  std::int64_t fileSize() const { return fileSize_; }

 private:
  bool fill();
  void feedLine(const char* data, std::size_t length);
  void refuseRecord(std::int64_t line, const std::string& what);
  static void onField(void* data, std::size_t length, void* self);
  static void onRecord(int terminator, void* self);

  struct Parser;
  std::unique_ptr<Parser> parser_;
  std::FILE* file_ = nullptr;
  std::filesystem::path path_;
  std::string error_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;  // unread part of buffer_
  std::size_t end_ = 0;
  bool eof_ = false;
  bool finished_ = false;
  bool firstChunk_ = true;
  std::int64_t bytesRead_ = 0;
  std::int64_t fileSize_ = 0;
  std::int64_t linesFed_ = 0;
  // The record being built, and the finished ones not handed out yet.
  CsvRecord building_;
  bool buildingStarted_ = false;
  bool tooManyFields_ = false;
  std::vector<CsvRecord> ready_;
  std::size_t readyNext_ = 0;
};

}  // namespace quinova
