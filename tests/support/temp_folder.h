#pragma once
// A fresh folder under the system's temporary folder, removed afterwards.

#include <filesystem>
#include <string>
#include <vector>

#include "core/draw_record.h"
#include "core/game_profile.h"

namespace quinova::testing {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Creates the game's history in `folder` holding exactly `rows`; fails the
// calling test through an exception when the store refuses.
void writeHistory(const GameProfile& profile, const std::filesystem::path& folder,
                  const std::vector<DrawRecord>& rows);

// Shorthands for fixture rows.
DrawRecord lottoRow(Date date, std::vector<int> balls, int zentaraBall = 0);
DrawRecord digitRow(Date date, std::vector<int> digits, bool evening);

}  // namespace quinova::testing
