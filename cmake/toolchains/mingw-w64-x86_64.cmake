# 64-bit Windows. Programs built with it run here under Wine, through ctest.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(MINGW_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)

# wine64 itself, not the "wine" wrapper, which wants the 32-bit loader too.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
