#pragma once
// How many tickets serve each subset (by its colex rank), with the unserved
// ones kept in a list that gives their count and a random one in O(1) and
// changes in O(1) as tickets come and go: the bookkeeping under every search.

#include <cstdint>
#include <vector>

namespace quinova::wheels {

class UncoveredList {
 public:
  explicit UncoveredList(std::uint64_t subsets)
      : servedBy_(subsets, 0), uncovered_(subsets), where_(subsets) {
    for (std::uint64_t i = 0; i < subsets; ++i) {
      uncovered_[i] = static_cast<std::uint32_t>(i);
      where_[i] = static_cast<std::int32_t>(i);
    }
  }

  std::uint64_t size() const { return uncovered_.size(); }
  // The i-th unserved subset's rank, i < size().
  std::uint32_t rankAt(std::uint64_t i) const { return uncovered_[i]; }
  std::uint32_t servedBy(std::uint64_t rank) const { return servedBy_[rank]; }

  // One more ticket serves the subset.
  void serve(std::uint64_t rank) {
    if (servedBy_[rank]++ != 0) return;
    const std::int32_t place = where_[rank];
    const std::uint32_t last = uncovered_.back();
    uncovered_[place] = last;
    where_[last] = place;
    uncovered_.pop_back();
    where_[rank] = -1;
  }
  // One ticket fewer serves it.
  void unserve(std::uint64_t rank) {
    if (--servedBy_[rank] != 0) return;
    where_[rank] = static_cast<std::int32_t>(uncovered_.size());
    uncovered_.push_back(static_cast<std::uint32_t>(rank));
  }

 private:
  std::vector<std::uint32_t> servedBy_;   // per subset, how many tickets serve it
  std::vector<std::uint32_t> uncovered_;  // ranks of unserved subsets
  std::vector<std::int32_t> where_;       // its place in uncovered_, or -1
};

}  // namespace quinova::wheels
