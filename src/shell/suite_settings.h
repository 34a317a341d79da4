#pragma once
// The suite's one settings file (INI), shared by the five programs.

#include <QString>

#include "core/game_profile.h"

namespace quinova {

class SuiteSettings {
 public:
  // Reads the suite's settings file in the user's configuration folder;
  // `file` overrides its location (tests).
  explicit SuiteSettings(QString file = {});

  QString fileName() const { return file_; }
  // The lottery's home page; the profile's built-in address when unset.
  QString homePageAddress(const GameProfile& profile) const;
  void setHomePageAddress(const QString& address);
  bool soundEnabled() const;

 private:
  QString file_;
};

}  // namespace quinova
