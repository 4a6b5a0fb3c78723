# SPDX-License-Identifier: MIT
# A licence file for a package that carries Qt and other third-party parts: the
# configured template (ours, and where Qt's source is obtained), then each part's text
# under its heading.
#   mct_write_licence(<out> <template> [CRLF_BOM] PARTS "<heading>|<file>"...)
# An empty heading appends the file to the part before. CRLF_BOM: CRLF line ends and a
# UTF-8 byte-order mark, for Windows' Notepad and installer (the IPA licence is
# Japanese).
function(mct_write_licence out template)
    cmake_parse_arguments(PARSE_ARGV 2 arg "CRLF_BOM" "" "PARTS")
    configure_file("${template}" "${out}" @ONLY)
    foreach(part ${arg_PARTS})
        string(REPLACE "|" ";" part "${part}")
        list(GET part 0 heading)
        list(GET part 1 file)
        file(READ "${file}" text)
        if(heading)
            file(APPEND "${out}" "\n\n${heading}\n\n")
        endif()
        file(APPEND "${out}" "${text}")
    endforeach()
    if(arg_CRLF_BOM)
        file(READ "${out}" text)
        string(REPLACE "\n" "\r\n" text "${text}")
        string(ASCII 239 187 191 bom)
        file(WRITE "${out}" "${bom}${text}")
    endif()
endfunction()

# The Qt version of an installed Qt prefix, for the licence texts.
function(mct_qt_version prefix out_var)
    file(READ "${prefix}/lib/cmake/Qt6/Qt6ConfigVersionImpl.cmake" text)
    string(REGEX MATCH "PACKAGE_VERSION \"([0-9.]+)\"" _ "${text}")
    set(${out_var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# The Debian qt6-base revision a Qt we cross-built comes from (its patches applied);
# empty for a Qt we did not build (the host's).
function(mct_qt_revision prefix out_var)
    set(revision "")
    if(EXISTS "${prefix}/share/qt-debian-revision.txt")
        file(STRINGS "${prefix}/share/qt-debian-revision.txt" revision LIMIT_COUNT 1)
    endif()
    set(${out_var} "${revision}" PARENT_SCOPE)
endfunction()
