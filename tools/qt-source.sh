#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fetches Debian's own qt6-base source package into the cache (once) and prints the
# path of its upstream tarball; the Windows and web builds of Qt both start from it.
#   tools/qt-source.sh VERSION [NOTICES]
# With NOTICES, also writes there the licences of the third-party code in Qt's libraries
# (MCT_QT_EXTRA_NOTICES: more files under src/3rdparty/ that a build carries).
set -euo pipefail
version=$1
cache=${MCT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/mct}
src=$cache/src
# The licences of the third-party code built into Qt's libraries, for a package's
# licence file; taken from the same tarball.
write_notices() {
    local notices=$1
    local parts=(blake2/COPYING double-conversion/LICENSE easing/LICENSE freetype/LICENSE.txt
        harfbuzz-ng/COPYING icc/LICENSE.txt libjpeg/LICENSE libpng/LICENSE md4c/LICENSE.md
        pcre2/LICENCE pcre2/LICENCE-SLJIT pixman/LICENSE rfc6234/LICENSE tinycbor/LICENSE
        zlib/LICENSE ${MCT_QT_EXTRA_NOTICES:-})
    local tmp part
    tmp=$(mktemp -d)
    tar -xf "$(tarball)" -C "$tmp" --wildcards \
        "${parts[@]/#/*/src/3rdparty/}"
    mkdir -p "$(dirname "$notices")"
    for part in "${parts[@]}"; do
        printf '\n\n--- %s (in Qt: src/3rdparty/%s) ---\n\n' "${part%%/*}" "$part"
        cat "$tmp"/*/src/3rdparty/"$part"
    done >"$notices"
    rm -rf "$tmp"
}

tarball() { ls "$src"/qt6-base_"$version"*.orig.tar.xz 2>/dev/null | head -n 1; }
if [ -z "$(tarball)" ]; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    # The source package comes from the same archive the machine installs from.
    if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q "^Version: $version"; then
        uri=$(grep -h -m1 '^URIs:' /etc/apt/sources.list.d/debian.sources 2>/dev/null | awk '{print $2}')
        uri=${uri:-http://deb.debian.org/debian}
        printf 'Types: deb-src\nURIs: %s\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
            "$uri" | "${sudo[@]}" tee /etc/apt/sources.list.d/mct-debian-src.sources >/dev/null
        "${sudo[@]}" apt-get update -qq
    fi
    mkdir -p "$src"
    (cd "$src" && apt-get source --download-only qt6-base >/dev/null)
fi
[ $# -lt 2 ] || write_notices "$2"
tarball
