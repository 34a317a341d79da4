/*
 * Resolves the help page and the home page to URLs and hands them to the URL opener. Both routes
 * end in openOrTell(), which turns a failed start into a message and a false result. The home page
 * must first get through webAddress(); the help page is a local path and skips that test.
 */
#include "shell/launches.h"

#include <QDir>
#include <QFileInfo>

#include "shell/shared_files.h"

namespace quinova {

namespace {

QString title(const GameProfile& profile) {
  return QString::fromStdString(profile.appTitle);
}

bool openOrTell(Services& services, const GameProfile& profile, QWidget* parent, const QUrl& url) {
  if (services.urls->open(url)) return true;
  // A local file is shown as a path in the system's own notation, so the user can paste it.
  const QString address = url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
  services.prompts->message(parent,
                            QStringLiteral("No web browser could be started to show this page:\n\n%1\n\n"
                                           "Open the address in a web browser by hand.")
                                .arg(address),
                            title(profile), PromptIcon::Exclamation);
  return false;
}

}  // namespace

std::optional<QUrl> webAddress(const QString& address) {
  const QString text = address.trimmed();
  if (text.isEmpty()) return std::nullopt;
  const QUrl url(text, QUrl::StrictMode);
  // Plain text such as page.html parses as a valid relative URL, so the host has to be tested as
  // well.
  if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
  const QString scheme = url.scheme().toLower();
  if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return std::nullopt;
  return url;
}

QStringList helpPageCandidates(const GameProfile& profile, const QString& programFolder) {
  return sharedFileCandidates(QString::fromStdString(profile.helpPage), programFolder);
}

QUrl helpPageUrl(const GameProfile& profile, const QString& programFolder) {
  const QString found = locateSharedFile(QString::fromStdString(profile.helpPage), programFolder);
  if (!found.isEmpty()) return QUrl::fromLocalFile(found);
  // With nothing found the last candidate is used, so the list must not be empty.
  // absoluteFilePath() also works for a file that does not exist.
  return QUrl::fromLocalFile(QFileInfo(helpPageCandidates(profile, programFolder).back()).absoluteFilePath());
}

bool openHelpPage(Services& services, const GameProfile& profile, QWidget* parent) {
  return openOrTell(services, profile, parent, helpPageUrl(profile));
}

bool openHomePage(Services& services, const GameProfile& profile, QWidget* parent,
                  const SuiteSettings& settings) {
  const QString address = settings.homePageAddress(profile);
  const std::optional<QUrl> url = webAddress(address);
  if (!url) {
    // Both texts go into one arg() call: an address may hold a sequence such as %2F, and a second,
    // chained call would take its %2 for a place marker.
    services.prompts->message(
        parent,
        QStringLiteral(
            "The lottery's home page address in the suite's settings is not a web address:\n\n%1\n\n"
            "Only addresses that begin with http:// or https:// are opened. Correct the entry "
            "homePageAddress under [Launch] in\n%2")
            .arg(address, QDir::toNativeSeparators(settings.fileName())),
        title(profile), PromptIcon::Exclamation);
    return false;
  }
  return openOrTell(services, profile, parent, *url);
}

}  // namespace quinova
