# 32-bit Windows. No emulator: 32-bit Windows code does not run on the
# build machines, not even under Wine, so this target is built, never run.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
