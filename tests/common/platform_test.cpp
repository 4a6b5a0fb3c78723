// SPDX-License-Identifier: MIT
// The desktop's answers of the platform seam: where the shipped files are looked for.
#include "common/core/materialfile.h"
#include "common/platform/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(DesktopPlatform, DataFilesInTheWorkingDirectoryThenBesideTheInstalledProgram)
{
    const QStringList folders = common::platform::dataFolders();
    ASSERT_EQ(folders.size(), 2);
    EXPECT_EQ(folders[0], QStringLiteral("."));
#ifdef Q_OS_WIN
    EXPECT_EQ(folders[1], QCoreApplication::applicationDirPath() + QStringLiteral("/data"));
#else
    EXPECT_TRUE(QDir(folders[1]).isAbsolute());
    EXPECT_TRUE(folders[1].endsWith(QStringLiteral("/share/monte-carlo-teaching")))
        << folders[1].toStdString();
#endif

    // Handed to the reader, they are where it looks, the working directory first.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    common::setDataFolders(folders);
    const QStringList candidates = common::materialFileCandidates();
    common::setDataFolders({QStringLiteral(".")});
    QDir::setCurrent(previous);
    EXPECT_EQ(candidates, (QStringList{dir.filePath(QStringLiteral("ICRU4.dat")),
                                       folders[1] + QStringLiteral("/ICRU4.dat")}));
}

} // namespace
