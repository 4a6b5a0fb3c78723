// SPDX-License-Identifier: MIT
// What a program asks of the host it runs on: where its shipped files are, and the few
// things a desktop and a browser's page do differently. The build compiles one answer:
// desktop.cpp, or web.cpp for a web page. Nothing above this asks which one it got.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace common::platform {

// Shipped files.
// The folders the data files are looked up in, in order; a relative one is taken from
// the working directory at the time of the lookup.
QStringList dataFolders();
// The folder of the fonts the program carries (none there: the system's serve).
QString fontFolder();
// Where Qt's own translations are (its dialogs' buttons in Japanese).
QString qtTranslationsFolder();

// What the program asks of its host.
// The program has ended; its windows are gone and its event loop told to leave.
void programEnded();
// Whether the clipboard takes a picture; where it does not, the picture comes as a file.
bool clipboardTakesPictures();
// Hands bytes to the user as a file of that name (asking where it goes if the host does).
void offerFile(const QByteArray &bytes, const QString &fileName);
// An export has written a file where the user chose; the host delivers it from there.
void fileSaved(const QString &path);

// The window system.
// Which build this is, for the About box ("Linux 版").
QString editionName();
// A window's frame is known before it is first shown (the host draws frames itself).
bool framesKnownBeforeShown();
// A window keeps its pixels when it changes size, so a widget need not paint it all anew.
bool keepsPixelsOnResize();
// A held mouse button asks for the context menu as a held finger does (a trackpad
// there may have no right click).
bool mouseHoldOpensMenu();

} // namespace common::platform
