# Installs the build into a scratch prefix and checks what a desktop needs:
# the program, a valid desktop entry, and the icon it names.
# cmake -DBUILD_DIR=... -DPREFIX=... -P install_test.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(entry "${PREFIX}/share/applications/sutomer.desktop")
foreach(path bin/sutomer share/applications/sutomer.desktop
             share/icons/hicolor/32x32/apps/sutomer.png)
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

find_program(VALIDATE desktop-file-validate REQUIRED)
execute_process(COMMAND ${VALIDATE} "${entry}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate: ${output}")
endif()

file(STRINGS "${entry}" lines ENCODING UTF-8)
foreach(expected "Name=Сутомер" "Exec=sutomer" "Icon=sutomer" "Categories=Utility;Calculator;")
  list(FIND lines "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks the line ${expected}")
  endif()
endforeach()
message(STATUS "installed and valid")
