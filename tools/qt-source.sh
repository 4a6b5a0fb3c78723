#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Debian's own qt6-base source package, of the revision the host's Qt was built from, as
# Debian builds it: the upstream tarball with Debian's patch series applied (security
# fixes among them). The Windows and web builds of Qt both start from it, so they carry
# the same fixes as the Linux programs on Debian's Qt.
#   tools/qt-source.sh revision              the Debian revision to build (6.4.2+dfsg-10)
#   tools/qt-source.sh unpack REVISION DIR   fetch it into the cache (once) and unpack it
#                                            into DIR with its patches applied
#   tools/qt-source.sh notices REVISION FILE the licences of the third-party code in
#                                            Qt's libraries and the patches applied
# MCT_QT_EXTRA_NOTICES: more files under src/3rdparty/ that a build carries.
set -euo pipefail
cache=${MCT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/mct}
src=$cache/src

dsc() { echo "$src/qt6-base_${1#*:}.dsc"; }

fetch() {
    local revision=$1
    [ -f "$(dsc "$revision")" ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    # The source package comes from the same archive the machine installs from; a
    # revision from a security update is on the security archive.
    if ! apt-cache showsrc qt6-base 2>/dev/null | grep -qx "Version: $revision"; then
        local uri security
        uri=$(grep -h -m1 '^URIs:.*debian$' /etc/apt/sources.list.d/debian.sources 2>/dev/null | awk '{print $2}')
        uri=${uri:-http://deb.debian.org/debian}
        security=${uri%/debian}/debian-security
        {
            printf 'Types: deb-src\nURIs: %s\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n\n' "$uri"
            printf 'Types: deb-src\nURIs: %s\nSuites: bookworm-security\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' "$security"
        } | "${sudo[@]}" tee /etc/apt/sources.list.d/mct-debian-src.sources >/dev/null
        "${sudo[@]}" apt-get update -qq
    fi
    mkdir -p "$src"
    (cd "$src" && apt-get source --download-only "qt6-base=$revision" >/dev/null 2>&1)
    [ -f "$(dsc "$revision")" ] || { echo "qt6-base $revision: no such source package" >&2; exit 1; }
}

case $1 in
revision)
    # The host's Qt provides the host tools (moc, rcc, uic): the cross builds must be of
    # the same source.
    dpkg-query -W -f='${source:Version}' libqt6core6
    ;;
unpack)
    revision=$2 dir=$3
    fetch "$revision"
    rm -rf "$dir"
    mkdir -p "$(dirname "$dir")"
    # dpkg-source checks the files against the .dsc (apt checked the .dsc against the
    # archive's signed index; the uploader's key is not needed) and applies
    # debian/patches/series; what it says is shown only when it fails.
    if ! log=$(dpkg-source --no-copy -x "$(dsc "$revision")" "$dir" 2>&1); then
        echo "$log" >&2
        exit 1
    fi
    echo "$dir"
    ;;
notices)
    revision=$2 notices=$3
    fetch "$revision"
    parts=(blake2/COPYING double-conversion/LICENSE easing/LICENSE freetype/LICENSE.txt
        harfbuzz-ng/COPYING icc/LICENSE.txt libjpeg/LICENSE libpng/LICENSE md4c/LICENSE.md
        pcre2/LICENCE pcre2/LICENCE-SLJIT pixman/LICENSE rfc6234/LICENSE tinycbor/LICENSE
        zlib/LICENSE ${MCT_QT_EXTRA_NOTICES:-})
    tmp=$(mktemp -d)
    tar -xf "$(ls "$src"/qt6-base_"${revision%%-*}".orig.tar.xz)" -C "$tmp" --wildcards \
        "${parts[@]/#/*/src/3rdparty/}"
    tar -xf "$src/qt6-base_${revision#*:}.debian.tar.xz" -C "$tmp" debian/patches/series
    mkdir -p "$(dirname "$notices")"
    {
        printf 'Built from Debian'\''s qt6-base %s source package with its patch series applied:\n' "$revision"
        grep -v '^#' "$tmp/debian/patches/series" | grep . | sed 's/^/  /'
        for part in "${parts[@]}"; do
            printf '\n\n--- %s (in Qt: src/3rdparty/%s) ---\n\n' "${part%%/*}" "$part"
            cat "$tmp"/*/src/3rdparty/"$part"
        done
    } >"$notices"
    rm -rf "$tmp"
    ;;
*)
    echo "usage: tools/qt-source.sh revision | unpack REVISION DIR | notices REVISION FILE" >&2
    exit 2
    ;;
esac
