#include "exchange/csv_reader.h"

#include <csv.h>

#include <algorithm>
#include <cstring>
#include <system_error>

#include "core/path_text.h"

namespace quinova {

namespace fs = std::filesystem;

namespace {
constexpr std::size_t kChunk = 1 << 16;
bool isLineEnd(char c) {
  return c == '\n' || c == '\r';
}
}  // namespace

struct CsvReader::Parser {
  csv_parser p;
};

CsvReader::CsvReader() : parser_(std::make_unique<Parser>()) {
  csv_init(&parser_->p, CSV_APPEND_NULL);
}

CsvReader::~CsvReader() {
  csv_free(&parser_->p);
  if (file_) std::fclose(file_);
}

bool CsvReader::open(const fs::path& file) {
  path_ = file;
  std::error_code ec;
  if (!fs::exists(file, ec)) {
    error_ = "The file " + quoted(file) + " was not found.";
    return false;
  }
  if (!fs::is_regular_file(file, ec)) {
    error_ = "The file " + quoted(file) + " is not a regular file.";
    return false;
  }
  fileSize_ = static_cast<std::int64_t>(fs::file_size(file, ec));
  file_ = std::fopen(file.c_str(), "rb");
  if (!file_) {
    error_ = "The file " + quoted(file) + " could not be opened (" + std::strerror(errno) + ").";
    return false;
  }
  buffer_.resize(2 * kChunk);
  return true;
}

bool CsvReader::fill() {
  // Keeps the unread tail and appends the next chunk behind it.
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  if (buffer_.size() - end_ < kChunk) buffer_.resize(buffer_.size() + kChunk);
  const std::size_t got = std::fread(buffer_.data() + end_, 1, kChunk, file_);
  if (got == 0) {
    if (std::ferror(file_)) error_ = "The file " + quoted(path_) + " could not be read.";
    eof_ = true;
    return false;
  }
  if (std::memchr(buffer_.data() + end_, '\0', got)) {
    error_ = "The file " + quoted(path_) + " is not a CSV text file (it holds binary data).";
    eof_ = true;
    return false;
  }
  if (firstChunk_) {
    firstChunk_ = false;
    // A byte-order mark is not part of the first column's name.
    if (got >= 3 && std::memcmp(buffer_.data() + end_, "\xEF\xBB\xBF", 3) == 0) {
      end_ += got;
      begin_ += 3;
      bytesRead_ += static_cast<std::int64_t>(got);
      return true;
    }
  }
  end_ += got;
  bytesRead_ += static_cast<std::int64_t>(got);
  return true;
}

void CsvReader::onField(void* data, std::size_t length, void* self) {
  auto* reader = static_cast<CsvReader*>(self);
  if (!reader->buildingStarted_) {
    reader->buildingStarted_ = true;
    reader->building_.line = reader->linesFed_;
  }
  // Past the limit the record is refused as a whole: its fields are not kept.
  if (reader->building_.fields.size() >= kMaxRecordFields) {
    reader->tooManyFields_ = true;
    return;
  }
  reader->building_.fields.emplace_back(data ? static_cast<const char*>(data) : "", data ? length : 0);
}

void CsvReader::onRecord(int /*terminator*/, void* self) {
  auto* reader = static_cast<CsvReader*>(self);
  CsvRecord& record = reader->building_;
  if (!reader->buildingStarted_) record.line = reader->linesFed_;
  while (!record.text.empty() && (record.text.back() == '\n' || record.text.back() == '\r'))
    record.text.pop_back();
  reader->ready_.push_back(std::move(record));
  record = CsvRecord{};
  reader->buildingStarted_ = false;
}

void CsvReader::feedLine(const char* data, std::size_t length) {
  ++linesFed_;
  const std::int64_t recordLine = buildingStarted_ ? building_.line : linesFed_;
  if (building_.text.size() + length > kMaxRecordBytes) {
    refuseRecord(recordLine, "is longer than " + std::to_string(kMaxRecordBytes / 1024) + " KB");
    return;
  }
  building_.text.append(data, length);
  csv_parse(&parser_->p, data, length, onField, onRecord, this);
  if (tooManyFields_) {
    refuseRecord(recordLine, "holds more than " + std::to_string(kMaxRecordFields) + " fields");
    return;
  }
  // A line the parser ended no record on (blank, or inside quotes) keeps its
  // text only while a record is open.
  if (!buildingStarted_ && ready_.size() == readyNext_) building_.text.clear();
}

void CsvReader::refuseRecord(std::int64_t line, const std::string& what) {
  // No results file has records anywhere near this size: reading on would
  // only cost time and memory.
  error_ = "The file " + quoted(path_) + " cannot be read as results: the record on line " +
           std::to_string(line) + " " + what + ".";
  ready_.clear();
  readyNext_ = 0;
  building_ = CsvRecord{};
}

bool CsvReader::next(CsvRecord& record) {
  if (!file_) return false;
  while (readyNext_ >= ready_.size()) {
    ready_.clear();
    readyNext_ = 0;
    if (finished_ || !error_.empty()) return false;
    // A line ends with LF, CR LF or a bare CR.
    const char* start = buffer_.data() + begin_;
    const char* stop = buffer_.data() + end_;
    const char* lineEnd = std::find_if(start, stop, isLineEnd);
    // A CR last in the buffer may be the first half of a CR LF.
    const bool crUnsure = lineEnd != stop && *lineEnd == '\r' && lineEnd + 1 == stop && !eof_;
    if (lineEnd != stop && !crUnsure) {
      std::size_t length = static_cast<std::size_t>(lineEnd - start) + 1;
      if (*lineEnd == '\r' && lineEnd + 1 != stop && lineEnd[1] == '\n') ++length;
      feedLine(start, length);
      begin_ += length;
      if (!error_.empty()) return false;
      continue;
    }
    if (lineEnd == stop && end_ - begin_ > kMaxRecordBytes) {
      refuseRecord(buildingStarted_ ? building_.line : linesFed_ + 1,
                   "is longer than " + std::to_string(kMaxRecordBytes / 1024) + " KB");
      return false;
    }
    if (!eof_ && fill()) continue;
    if (!error_.empty()) return false;
    if (crUnsure) continue;
    // The last line has no line end.
    if (end_ > begin_) {
      feedLine(buffer_.data() + begin_, end_ - begin_);
      begin_ = end_;
      if (!error_.empty()) return false;
    }
    csv_fini(&parser_->p, onField, onRecord, this);
    if (tooManyFields_) {
      refuseRecord(building_.line, "holds more than " + std::to_string(kMaxRecordFields) + " fields");
      return false;
    }
    finished_ = true;
  }
  record = std::move(ready_[readyNext_++]);
  return true;
}

}  // namespace quinova
