#pragma once
// A walk that breaks off: the first rows read, then the engine's error, as a
// history file locked or damaged halfway through reading behaves.

#include <cstddef>
#include <utility>
#include <vector>

#include "core/drawing_cursor.h"

namespace quinova::testing {

class FailingCursor final : public DrawingCursor {
 public:
  FailingCursor(std::vector<DrawRecord> rows, std::size_t failAfter)
      : rows_(std::move(rows)), failAfter_(failAfter) {}
  StoreStatus requery() override {
    position_ = 0;
    status_ = StoreStatus::success();
    check();
    return StoreStatus::success();
  }
  bool atEnd() const override { return position_ >= rows_.size() || !status_.ok(); }
  const DrawRecord& current() const override { return rows_[position_]; }
  void moveNext() override {
    ++position_;
    check();
  }
  StoreStatus walkStatus() const override { return status_; }

 private:
  void check() {
    if (position_ >= failAfter_)
      status_ =
          StoreStatus::failure(StoreErrorKind::Locked, "The history file is in use by another program.");
  }
  std::vector<DrawRecord> rows_;
  std::size_t failAfter_;
  std::size_t position_ = 0;
  StoreStatus status_;
};

}  // namespace quinova::testing
