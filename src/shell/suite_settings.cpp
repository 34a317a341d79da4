/*
 * Reads and writes single values in one INI file whose path is settled at construction. Each
 * access opens its own QSettings and lets it go at the end of the method, which writes changes
 * out, so no value is cached in the object between calls.
 */
#include "shell/suite_settings.h"

#include <QSettings>
#include <QStandardPaths>

namespace quinova {

namespace {
const char* const kHomePageKey = "Launch/homePageAddress";
const char* const kSoundKey = "Sound/enabled";
}  // namespace

// The first non-empty path wins: the argument, then the environment variable, then the default
// location.
SuiteSettings::SuiteSettings(QString file) : file_(std::move(file)) {
  if (file_.isEmpty()) file_ = qEnvironmentVariable("QUINOVA_SETTINGS_FILE");
  if (file_.isEmpty())
    file_ = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/quinova/quinova.ini");
}

QString SuiteSettings::homePageAddress(const GameProfile& profile) const {
  QSettings settings(file_, QSettings::IniFormat);
  // An address of nothing but spaces counts as unset after trimming.
  const QString value = settings.value(QString::fromLatin1(kHomePageKey)).toString().trimmed();
  return value.isEmpty() ? QString::fromStdString(profile.homePageAddress) : value;
}

void SuiteSettings::setHomePageAddress(const QString& address) {
  QSettings settings(file_, QSettings::IniFormat);
  settings.setValue(QString::fromLatin1(kHomePageKey), address);
}

bool SuiteSettings::soundEnabled() const {
  QSettings settings(file_, QSettings::IniFormat);
  // A missing key means sound is on.
  return settings.value(QString::fromLatin1(kSoundKey), true).toBool();
}

QRect SuiteSettings::windowPlace(const QString& window) const {
  QSettings settings(file_, QSettings::IniFormat);
  // A missing entry converts to a default QRect, which is invalid.
  return settings.value(QStringLiteral("Windows/") + window).toRect();
}

void SuiteSettings::setWindowPlace(const QString& window, const QRect& place) {
  QSettings settings(file_, QSettings::IniFormat);
  // The window name becomes part of the key, so changing it loses the place kept under the old
  // one.
  settings.setValue(QStringLiteral("Windows/") + window, place);
}

QString SuiteSettings::lastFileFolder() const {
  QSettings settings(file_, QSettings::IniFormat);
  return settings.value(QStringLiteral("Files/lastFolder")).toString();
}

void SuiteSettings::setLastFileFolder(const QString& folder) {
  QSettings settings(file_, QSettings::IniFormat);
  settings.setValue(QStringLiteral("Files/lastFolder"), folder);
}

}  // namespace quinova
