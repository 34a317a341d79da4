#pragma once
// Errors of the history store, as values with a message that names the file.

#include <optional>
#include <string>
#include <utility>

namespace quinova {

enum class StoreErrorKind {
  None,
  Missing,      // no such file
  NotHistory,   // not SQLite, damaged, or not a history of this game
  Locked,       // another program holds the file
  ReadOnly,     // the file or its folder cannot be written
  BackupFailed, // the copy before an append failed; nothing was appended
  Io,           // any other failure of the engine
};

struct StoreStatus {
  StoreErrorKind kind = StoreErrorKind::None;
  std::string message;

  bool ok() const { return kind == StoreErrorKind::None; }
  explicit operator bool() const { return ok(); }
  static StoreStatus success() { return {}; }
  static StoreStatus failure(StoreErrorKind kind, std::string message) {
    return {kind, std::move(message)};
  }
};

// A value or the error that kept it from being read.
template <typename T>
class StoreResult {
 public:
  StoreResult(T value) : value_(std::move(value)) {}  // NOLINT: implicit by design
  StoreResult(StoreStatus error) : error_(std::move(error)) {}  // NOLINT

  bool ok() const { return error_.ok(); }
  const T& value() const { return *value_; }
  T& value() { return *value_; }
  const StoreStatus& status() const { return error_; }

 private:
  std::optional<T> value_;
  StoreStatus error_;
};

}  // namespace quinova
