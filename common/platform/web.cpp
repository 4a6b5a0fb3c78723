// SPDX-License-Identifier: MIT
// A browser page's host: the shipped files travel inside the program, the page around
// the windows hears that the program has ended, and files leave as downloads.
#include "common/platform/platform.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QObject>
#include <QTimer>

#include <string>

#include <emscripten/val.h>

namespace common::platform {

// A web page has no folders of its own: the shipped files are in the program
// (web/CMakeLists.txt puts them there).
QStringList dataFolders() { return {QStringLiteral(":/data")}; }

// A web page's fonts travel in the program, cut to the characters it shows.
QString fontFolder() { return QStringLiteral(":/mct-fonts"); }

QString qtTranslationsFolder() { return QStringLiteral(":/qt-translations"); }

namespace {
// The page's function of that name, where the page has one.
emscripten::val pageHook(const char *name)
{
    const emscripten::val hook = emscripten::val::global(name);
    return hook.typeOf().as<std::string>() == "function" ? hook : emscripten::val::undefined();
}
} // namespace

void programEnded()
{
    // A browser's page outlives its program: the page says that it has ended and how to
    // start it again, instead of standing empty.
    if (const emscripten::val ended = pageHook("mctProgramEnded"); !ended.isUndefined())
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

// The page downloads what is saved: a browser's page has no folders to choose from.
bool asksWhereToSave() { return false; }

void announce(const QString &sentence)
{
    // The page's live region says it: the windows themselves are a picture to a screen
    // reader.
    if (const emscripten::val said = pageHook("mctAnnounce"); !said.isUndefined())
        said(sentence.toStdString());
}

void windowsChanged()
{
    // One call to the page for a burst of changes (a batch's end changes the buttons,
    // the boxes and the menu at once); the page then reads the windows' state.
    static bool pending = false;
    if (pending)
        return;
    pending = true;
    QTimer::singleShot(0, [] {
        pending = false;
        if (const emscripten::val changed = pageHook("mctWindowsChanged"); !changed.isUndefined())
            changed();
    });
}

QString editionName() { return QObject::tr("Web 版（WebAssembly）"); }

// A browser's Qt draws the frames itself and knows one before the window shows.
bool framesKnownBeforeShown() { return true; }

// A browser's Qt keeps no pixels when a window changes size.
bool keepsPixelsOnResize() { return false; }

bool mouseHoldOpensMenu() { return true; }

bool touchOnly()
{
    // Fingers only: the primary pointer is coarse and nothing can hover (a tablet or a
    // phone; a laptop with a touch screen still has its touchpad).
    const emscripten::val window = emscripten::val::global("window");
    if (window["matchMedia"].typeOf().as<std::string>() != "function")
        return false;
    return window
        .call<emscripten::val>("matchMedia",
                               std::string("(hover: none) and (pointer: coarse)"))["matches"]
        .as<bool>();
}

} // namespace common::platform
