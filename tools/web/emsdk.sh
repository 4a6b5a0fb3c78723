#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Debian's emscripten, dressed as the SDK folder Qt's CMake looks for ($EMSDK with a
# .emscripten file and upstream/emscripten/{emcc,cmake}). Source it: it exports EMSDK,
# EMSDK_TOOLCHAIN (Debian's Emscripten.cmake) and NODE_PATH (Debian's own node modules,
# which emscripten's JavaScript passes need whatever Node runs them).
mct_cache=${MCT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/mct}
export EMSDK=$mct_cache/emsdk-debian
if [ ! -f "$EMSDK/.emscripten" ]; then
    mkdir -p "$EMSDK/upstream/emscripten"
    ln -sfn /usr/share/emscripten/cmake "$EMSDK/upstream/emscripten/cmake"
    for tool in emcc em++ emar emranlib; do
        ln -sfn "/usr/bin/$tool" "$EMSDK/upstream/emscripten/$tool"
    done
    printf "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'\n" >"$EMSDK/.emscripten"
fi
# Debian's own Python: a pyenv shim in front of python3 slows every compiler call.
export EMSDK_PYTHON=/usr/bin/python3
export EMSDK_TOOLCHAIN=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
