#pragma once
// A forward walk over stored drawings: the history loads read through this,
// so they run the same over the SQLite read view and over rows held in memory.

#include <cstddef>
#include <utility>
#include <vector>

#include "core/draw_record.h"
#include "core/store_status.h"

namespace quinova {

class DrawingCursor {
 public:
  virtual ~DrawingCursor() = default;
  // Back to the first row, seeing every row stored by now.
  virtual StoreStatus requery() = 0;
  virtual bool atEnd() const = 0;
  virtual const DrawRecord& current() const = 0;
  virtual void moveNext() = 0;
  // An error met while walking; the cursor is then at its end.
  virtual StoreStatus walkStatus() const { return StoreStatus::success(); }
};

// Rows held in memory: for tests and for work on a copied history.
class VectorCursor final : public DrawingCursor {
 public:
  explicit VectorCursor(std::vector<DrawRecord> rows = {}) : rows_(std::move(rows)) {}
  std::vector<DrawRecord>& rows() { return rows_; }
  StoreStatus requery() override {
    position_ = 0;
    return StoreStatus::success();
  }
  bool atEnd() const override { return position_ >= rows_.size(); }
  const DrawRecord& current() const override { return rows_[position_]; }
  void moveNext() override { ++position_; }

 private:
  std::vector<DrawRecord> rows_;
  std::size_t position_ = 0;
};

}  // namespace quinova
