# SPDX-License-Identifier: GPL-3.0-or-later
# Cross build for 64-bit Windows with Debian's mingw-w64. The "-posix" compilers come with the
# POSIX thread model, which std::mutex and std::thread need; linking everything statically makes
# programs that run without the compiler's DLLs (on Windows and under Wine).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MARVKAO_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MARVKAO_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MARVKAO_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${MARVKAO_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${MARVKAO_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Test programs are run under Wine when CMake or CTest needs to run them (Debian keeps the
# wine64 loader in /usr/lib/wine).
find_program(MARVKAO_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(MARVKAO_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${MARVKAO_WINE})
endif()
