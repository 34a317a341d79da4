#pragma once
// Another program's connection to a history file, without the store's
// checks: for tests that write a file the store would refuse, hold the file
// locked as another program would, or read a value back. The programs never
// use it.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quinova {

class ForeignConnection {
 public:
  enum class Mode { ReadOnly, ReadWrite, Create };
  // `busyMs`: how long a lock held by someone else is waited for.
  explicit ForeignConnection(const std::filesystem::path& file, Mode mode = Mode::ReadWrite,
                             int busyMs = 3000);
  ~ForeignConnection();
  ForeignConnection(const ForeignConnection&) = delete;
  ForeignConnection& operator=(const ForeignConnection&) = delete;

  bool isOpen() const;
  // Runs one or more statements; false when one fails.
  bool exec(std::string_view sql);
  // The first column of the first row as text; nothing when the statement
  // fails or yields no row.
  std::optional<std::string> firstValue(std::string_view sql);
  void close();

 private:
  struct Connection;
  std::unique_ptr<Connection> connection_;
};

}  // namespace quinova
