# Tools for the real window, which tests, scripts and measurements run on the
# build machine:
#   x11_window     finds, drives and closes a window on an X server (smoke
#                  tests, the installer's test, scripts/screenshot.sh);
#   grab_window    saves what an X11 window shows as a PNG file
#                  (scripts/screenshot.sh);
#   window_watch   times a program's start-up on X11 (scripts/startup.sh),
#                  also of the Windows program under Wine;
#   wayland_watch  the same on the Wayland compositor sway.
# Included by the main build on Linux and by the host-tools build of a cross
# build (tools/host), each with its own compiler and libraries.
find_package(X11 REQUIRED)
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui)

set(sutomer_tools_dir ${CMAKE_CURRENT_LIST_DIR})
add_executable(x11_window ${sutomer_tools_dir}/x11_window.cpp ${sutomer_tools_dir}/x11_close.h)
add_executable(window_watch ${sutomer_tools_dir}/window_watch.cpp ${sutomer_tools_dir}/x11_close.h
               ${sutomer_tools_dir}/watched_program.h)
target_link_libraries(x11_window PRIVATE X11::X11)
target_link_libraries(window_watch PRIVATE X11::X11)
add_executable(wayland_watch ${sutomer_tools_dir}/wayland_watch.cpp
               ${sutomer_tools_dir}/watched_program.h)
target_link_libraries(wayland_watch PRIVATE Qt6::Core)
add_executable(grab_window ${sutomer_tools_dir}/grab_window.cpp)
target_link_libraries(grab_window PRIVATE Qt6::Gui)
foreach(tool x11_window window_watch wayland_watch grab_window)
  target_include_directories(${tool} PRIVATE ${sutomer_tools_dir})
  # The main build's warnings; the host-tools build has none of its own.
  if(TARGET sutomer_warnings)
    target_link_libraries(${tool} PRIVATE sutomer_warnings)
  endif()
endforeach()
