#pragma once
// Opening the suite's help page and the lottery's home page in the desktop's
// browser. The help page is a file installed with the programs; the home page
// address comes from the suite's settings file. Only web addresses (http and
// https) are taken from the setting, so an edited settings file cannot make a
// click run a local file or another kind of link. When no browser can be
// started, the user is shown the address to open by hand.

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

#include "core/game_profile.h"
#include "shell/services.h"
#include "shell/suite_settings.h"

class QWidget;

namespace quinova {

// The address as a URL when it is a web address the programs open: http or
// https with a host. Surrounding blanks are ignored.
std::optional<QUrl> webAddress(const QString& address);

// Where the help page is looked for, in order: beside the program, then in
// the suite's shared data folder of an installed program (../share/quinova).
QStringList helpPageCandidates(const GameProfile& profile, const QString& programFolder);
// The help page as a file address: the first candidate that exists; when
// none does, the installed place (the browser then says the page is missing).
QUrl helpPageUrl(const GameProfile& profile,
                 const QString& programFolder = QCoreApplication::applicationDirPath());

// Help > "RO Rozudud Quinova Help" and F1. False when nothing was opened.
bool openHelpPage(Services& services, const GameProfile& profile, QWidget* parent);
// A click on a home-page picture. Refuses, with a message, a setting that is
// not a web address. False when nothing was opened.
bool openHomePage(Services& services, const GameProfile& profile, QWidget* parent,
                  const SuiteSettings& settings = SuiteSettings());

}  // namespace quinova
