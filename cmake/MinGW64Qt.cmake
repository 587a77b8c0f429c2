# Cross build for 64-bit Windows with Qt: the static Qt and libjpeg-turbo that scripts/setup windows
# builds from Debian's source packages (scripts/windows-deps), found through the links mingw-qt and
# mingw-jpeg in its cache folder. Qt's own toolchain file chain-loads cmake/MinGW64.cmake.
if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(kubrix_windows_cache "$ENV{XDG_CACHE_HOME}/kubrix")
else()
    set(kubrix_windows_cache "$ENV{HOME}/.cache/kubrix")
endif()
set(KUBRIX_WINDOWS_QT "${kubrix_windows_cache}/mingw-qt" CACHE PATH
    "The static Qt for Windows (scripts/setup windows builds it)")
set(KUBRIX_WINDOWS_JPEG "${kubrix_windows_cache}/mingw-jpeg" CACHE PATH
    "The static libjpeg-turbo for Windows (scripts/setup windows builds it)")
if(NOT EXISTS "${KUBRIX_WINDOWS_QT}/lib/cmake/Qt6/qt.toolchain.cmake")
    message(FATAL_ERROR "No static Qt for Windows in ${KUBRIX_WINDOWS_QT}: "
        "scripts/setup windows builds it (about 35 minutes on two idle cores)")
endif()

set(QT_CHAINLOAD_TOOLCHAIN_FILE "${CMAKE_CURRENT_LIST_DIR}/MinGW64.cmake")
include("${KUBRIX_WINDOWS_QT}/lib/cmake/Qt6/qt.toolchain.cmake")
# Our libjpeg, which Qt's static Gui links too.
list(APPEND CMAKE_FIND_ROOT_PATH "${KUBRIX_WINDOWS_JPEG}")
