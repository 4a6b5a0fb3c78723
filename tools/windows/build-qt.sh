#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Qt for 64-bit Windows (MinGW-w64), built once from Debian's own qt6-base source package
# as Debian builds it (its patch series applied: tools/qt-source.sh), of the revision the
# host's Qt was built from, and cached by that revision outside the build tree, so a new
# Debian revision rebuilds once; Debian's host Qt serves the host tools (moc, rcc, uic).
# Prints the installed prefix.
#   tools/windows/build-qt.sh            build when the cache is absent
# Minimal on purpose: Core, Gui, Widgets; no network, sql, dbus, OpenGL or tablet events
# (MinGW lacks wintab.h), no DirectWrite 3 (the platform plugin would need Direct2D), no
# dynamic GL (Qt 6.4.2's Windows plugin does not build with it when OpenGL is off); no
# GIF or Markdown, which the programs never read. Precompiled headers halve the
# build on two cores.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
revision=$(bash "$here/../qt-source.sh" revision)
cache=${MCT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/mct}
prefix=$cache/qt-$revision-mingw64
stamp=$prefix/share/qt-debian-revision.txt
notices=$prefix/share/qt-third-party-licences.txt

if [ -f "$stamp" ]; then
    echo "$prefix"
    exit 0
fi
work=$prefix-build
rm -rf "$work" "$prefix"
qtbase=$(bash "$here/../qt-source.sh" unpack "$revision" "$work/qtbase")
cmake -S "$qtbase" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw-toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DBUILD_WITH_PCH=ON \
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_directwrite3=OFF -DFEATURE_dynamicgl=OFF \
    -DFEATURE_concurrent=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_testlib=OFF -DFEATURE_xml=OFF \
    -DFEATURE_gif=OFF -DFEATURE_textmarkdownreader=OFF \
    -DFEATURE_textmarkdownwriter=OFF \
    >"$work/configure.log"
cmake --build "$work/build" >"$work/build.log"
cmake --install "$work/build" >/dev/null
# Shipped as they are installed: without their symbol tables.
find "$prefix" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
bash "$here/../qt-source.sh" notices "$revision" "$notices"
# Written last: a build stopped half-way leaves no stamp and is built again.
echo "$revision" >"$stamp"
rm -rf "$work"
echo "$prefix"
