// SPDX-License-Identifier: MIT
// A desktop's host: Linux and Windows, files in folders beside the installed program.
#include "common/platform/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QObject>

namespace common::platform {

QStringList dataFolders()
{
    // The working directory first, as the programs always looked; then the data folder the
    // build installs to, found from the installed program.
    return {QStringLiteral("."),
            QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                            QStringLiteral(MCT_DATA_FROM_BINDIR))};
}

QString fontFolder() { return QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"); }

// Debian's folder, or the folder beside a Windows program that its qt.conf names.
QString qtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

void programEnded() {}

bool clipboardTakesPictures() { return true; }

void offerFile(const QByteArray &bytes, const QString &fileName)
{
    QFileDialog::saveFileContent(bytes, fileName);
}

void fileSaved(const QString &) {}

bool asksWhereToSave() { return true; }

// A desktop's screen reader hears the window's own description, and nothing stands
// around the windows.
void announce(const QString &) {}
void windowsChanged() {}

QString editionName()
{
#ifdef Q_OS_WIN
    return QObject::tr("Windows 版");
#else
    return QObject::tr("Linux 版");
#endif
}

bool framesKnownBeforeShown() { return false; }

bool keepsPixelsOnResize() { return true; }

bool mouseHoldOpensMenu() { return false; }

bool touchOnly() { return false; }

} // namespace common::platform
