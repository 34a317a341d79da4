#pragma once
// Errors as values for every layer: a kind that callers branch on and a
// message, naming the file, that says what failed. What was therefore not
// done ("Nothing was changed.") is added by the caller that knows the
// operation; no caller ever reads the message to decide anything.

#include <optional>
#include <string>
#include <utility>

namespace quinova {

enum class ErrorKind {
  None,
  Missing,       // the history file is not there
  NotHistory,    // not SQLite, damaged, or the history of another game
  Locked,        // another program holds the history
  ReadOnly,      // the history file or its folder cannot be written
  BackupFailed,  // the copy made before a change could not be written
  Conflict,      // the history changed since it was shown or checked
  NoCopy,        // there is no backup or kept copy to put back
  Exists,        // a new file would replace one that is already there
  Rejected,      // a drawing breaks the rules of the game
  Unreadable,    // an input file (CSV) could not be read
  WriteFailed,   // an output file (export, report) could not be written
  Io,            // any other failure of the engine or the system
};

struct Outcome {
  ErrorKind kind = ErrorKind::None;
  std::string message;

  bool ok() const { return kind == ErrorKind::None; }
  explicit operator bool() const { return ok(); }
  static Outcome success() { return {}; }
  static Outcome failure(ErrorKind kind, std::string message) {
    // A failure always has a kind; a stray None would read as success.
    return {kind == ErrorKind::None ? ErrorKind::Io : kind, std::move(message)};
  }
};

// A value, or the failure that kept it from being made. Made from a success
// it holds no value, so it counts as a failure rather than an ok() without
// one.
template <typename T>
class Result {
 public:
  Result(T value) : value_(std::move(value)) {}  // NOLINT: implicit by design
  Result(Outcome error)                          // NOLINT
      : error_(error.ok() ? Outcome::failure(ErrorKind::Io, "No value was produced.") : std::move(error)) {}

  bool ok() const { return value_.has_value(); }
  const T& value() const { return *value_; }
  T& value() { return *value_; }
  const Outcome& status() const { return error_; }

 private:
  std::optional<T> value_;
  Outcome error_;
};

}  // namespace quinova
