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
// Whether a save asks where the file goes; where it does not (a browser's page), the
// export writes it under a name of its own and fileSaved() hands it over as a download.
bool asksWhereToSave();

// What the host shows around the windows (a web page's own controls and live region).
// A batch's results in one sentence, as a screen reader hears it.
void announce(const QString &sentence);
// Something the page's own controls show has changed (a batch started or ended, a
// window opened, a choice made): they follow. Calls within one turn of the event loop
// come as one.
void windowsChanged();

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
// Only fingers point: no mouse, so no right button and no hovering.
bool touchOnly();

} // namespace common::platform
