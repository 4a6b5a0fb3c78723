#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Qt 6.4.2 for WebAssembly, built once with Debian's emscripten from the upstream tarball
# of Debian's own qt6-base source package and cached by version outside the build tree;
# Debian's host Qt 6.4.2 serves the host tools. Prints the installed prefix.
#   tools/web/build-qt.sh            build when the cache is absent
# Static and single-threaded (no SharedArrayBuffer, so any static server will do); Core,
# Gui and Widgets only.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
version=6.4.2
# shellcheck source=emsdk.sh
. "$here/emsdk.sh"
emversion=$(cat /usr/share/emscripten/emscripten-version.txt)
prefix=$mct_cache/qt-$version-wasm-em$emversion
notices=$prefix/share/qt-third-party-licences.txt
# The fonts Qt's WebAssembly platform builds in.
export MCT_QT_EXTRA_NOTICES="wasm/DEJAVU-LICENSE wasm/VERA-LICENSE"
if [ -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ]; then
    [ -f "$notices" ] || bash "$here/../qt-source.sh" "$version" "$notices" >/dev/null
    echo "$prefix"
    exit 0
fi
tarball=$(bash "$here/../qt-source.sh" "$version")
work=$prefix-build
rm -rf "$work"
mkdir -p "$work"
tar -xf "$tarball" -C "$work"
qtbase=$(find "$work" -maxdepth 1 -mindepth 1 -type d | head -1)
cmake -S "$qtbase" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$EMSDK_TOOLCHAIN" -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_thread=OFF -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF -DFEATURE_testlib=OFF \
    -DFEATURE_xml=OFF \
    >"$work/configure.log"
cmake --build "$work/build" >"$work/build.log"
cmake --install "$work/build" >/dev/null
bash "$here/../qt-source.sh" "$version" "$notices" >/dev/null
rm -rf "$work"
echo "$prefix"
