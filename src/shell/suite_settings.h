#pragma once
// The suite's one settings file (INI), shared by the five programs.

#include <QRect>
#include <QString>

#include "core/game_profile.h"

namespace quinova {

class SuiteSettings {
 public:
  // Reads the suite's settings file in the user's configuration folder (or
  // the file QUINOVA_SETTINGS_FILE names); `file` overrides its location
  // (tests).
  explicit SuiteSettings(QString file = {});

  QString fileName() const { return file_; }
  // The lottery's home page; the profile's built-in address when unset.
  QString homePageAddress(const GameProfile& profile) const;
  void setHomePageAddress(const QString& address);
  bool soundEnabled() const;
  // A resizable window's last size and place (its client area); an invalid
  // rectangle when none was kept.
  QRect windowPlace(const QString& window) const;
  void setWindowPlace(const QString& window, const QRect& place);
  // The folder the last import or export file was chosen in; empty when none.
  QString lastFileFolder() const;
  void setLastFileFolder(const QString& folder);

 private:
  QString file_;
};

}  // namespace quinova
