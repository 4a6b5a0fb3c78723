// SPDX-License-Identifier: MIT
// A browser page's host: the shipped files travel inside the program, the page around
// the windows hears that the program has ended, and files leave as downloads.
#include "common/platform/platform.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QObject>

#include <string>

#include <emscripten/val.h>

namespace common::platform {

// A web page has no folders of its own: the shipped files are in the program
// (web/CMakeLists.txt puts them there).
QStringList dataFolders() { return {QStringLiteral(":/data")}; }

// A web page's fonts travel in the program, cut to the characters it shows.
QString fontFolder() { return QStringLiteral(":/mct-fonts"); }

QString qtTranslationsFolder() { return QStringLiteral(":/qt-translations"); }

void programEnded()
{
    // A browser's page outlives its program: the page says that it has ended and how to
    // start it again, instead of standing empty.
    const emscripten::val ended = emscripten::val::global("mctProgramEnded");
    if (ended.typeOf().as<std::string>() == "function")
        ended();
}

bool clipboardTakesPictures()
{
    // A browser takes a picture on its clipboard only through its asynchronous clipboard
    // (secure pages, and not every browser); elsewhere the picture comes as a download,
    // the nearest thing, rather than nothing.
    const emscripten::val clipboard = emscripten::val::global("navigator")["clipboard"];
    return !clipboard.isUndefined() && !clipboard["write"].isUndefined() &&
           !emscripten::val::global("ClipboardItem").isUndefined();
}

void offerFile(const QByteArray &bytes, const QString &fileName)
{
    QFileDialog::saveFileContent(bytes, fileName);
}

void fileSaved(const QString &path)
{
    // A page's files live in the browser's memory: what an export wrote there goes to the
    // user as a download under the name chosen, and leaves no copy behind.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return; // the export failed and said why
    QFileDialog::saveFileContent(file.readAll(), QFileInfo(path).fileName());
    file.close();
    file.remove();
}

QString editionName() { return QObject::tr("Web 版（WebAssembly）"); }

// A browser's Qt draws the frames itself and knows one before the window shows.
bool framesKnownBeforeShown() { return true; }

// A browser's Qt keeps no pixels when a window changes size.
bool keepsPixelsOnResize() { return false; }

bool mouseHoldOpensMenu() { return true; }

} // namespace common::platform
