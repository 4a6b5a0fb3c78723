#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Qt for WebAssembly, built once with Debian's emscripten from Debian's own qt6-base
# source package as Debian builds it (its patch series applied: tools/qt-source.sh), of
# the revision the host's Qt was built from, and cached by that revision and the
# emscripten version outside the build tree; Debian's host Qt serves the host tools.
# Prints the installed prefix.
#   tools/web/build-qt.sh            build when the cache is absent
# Static and single-threaded (no SharedArrayBuffer, so any static server will do); Core,
# Gui and Widgets only; no GIF or Markdown, which the programs never read.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
revision=$(bash "$here/../qt-source.sh" revision)
# shellcheck source=emsdk.sh
. "$here/emsdk.sh"
emversion=$(cat /usr/share/emscripten/emscripten-version.txt)
prefix=$mct_cache/qt-$revision-wasm-em$emversion
stamp=$prefix/share/qt-debian-revision.txt
notices=$prefix/share/qt-third-party-licences.txt
# The fonts Qt's WebAssembly platform builds in.
export MCT_QT_EXTRA_NOTICES="wasm/DEJAVU-LICENSE wasm/VERA-LICENSE"
if [ -f "$stamp" ]; then
    echo "$prefix"
    exit 0
fi
work=$prefix-build
rm -rf "$work" "$prefix"
qtbase=$(bash "$here/../qt-source.sh" unpack "$revision" "$work/qtbase")
cmake -S "$qtbase" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$EMSDK_TOOLCHAIN" -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_thread=OFF -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF -DFEATURE_testlib=OFF \
    -DFEATURE_xml=OFF -DFEATURE_gif=OFF \
    -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF \
    >"$work/configure.log"
cmake --build "$work/build" >"$work/build.log"
cmake --install "$work/build" >/dev/null
bash "$here/../qt-source.sh" notices "$revision" "$notices"
# Written last: a build stopped half-way leaves no stamp and is built again.
echo "$revision" >"$stamp"
rm -rf "$work"
echo "$prefix"
