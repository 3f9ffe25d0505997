# Cross build for Windows with Debian's MinGW-w64 compilers. Not used on its
# own: mingw-w64-x86_64.cmake and mingw-w64-i686.cmake set MINGW_TRIPLE and
# the processor, then include this file.
#
# The -posix compilers are taken because their C++ library has std::thread
# and std::mutex, which GoogleTest needs; the -win32 ones lack them.
set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLE}-windres)

# Libraries and headers only from the target's trees, never the host's;
# programs (the compilers, windres) from the host. A folder given with
# -DCMAKE_FIND_ROOT_PATH=... (a Qt for Windows, say) is searched too.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLE})
list(REMOVE_DUPLICATES CMAKE_FIND_ROOT_PATH)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Programs carry their C++ and threads run-time inside, so that they start
# without the compiler's DLLs beside them (under Wine as on Windows).
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
