#pragma once
// The suite's shared files (the ball sound, the help page and its pictures).
// An installed program finds them in <prefix>/share/quinova beside its
// <prefix>/bin, whatever the prefix (/usr, /usr/local, ~/.local, a scratch
// root a package was unpacked into); a program in the build tree finds them
// beside itself. The folder is taken from where the program itself lies, so
// no install prefix is compiled in.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace quinova {

// Where a shared file is looked for, in order: beside the program, then in
// ../share/quinova.
QStringList sharedFileCandidates(const QString& fileName, const QString& programFolder);

// The first candidate that exists, as an absolute path; empty when none does.
QString locateSharedFile(const QString& fileName,
                         const QString& programFolder = QCoreApplication::applicationDirPath());

}  // namespace quinova
