# Installs the build under a scratch root, as a package puts it under /, and
# checks the installed tree as desktops and software centres read it, each
# file with its own validator: the desktop entry (desktop-file-validate), the
# AppStream metainfo (appstreamcli validate-tree, and appstreamcli compose as
# a distribution makes its software catalogue), the icons (pngcheck for the
# PNG files, librsvg for the SVG that icon themes render), the manual page
# (man --warnings). The files must also name each other: one id for the
# metainfo, the desktop entry and the icon.
# cmake -DBUILD_DIR=... -DROOT=... -DAPP_ID=... -P install_test.cmake
cmake_minimum_required(VERSION 3.25)

set(id ${APP_ID})
file(REMOVE_RECURSE "${ROOT}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${ROOT}/usr"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(usr "${ROOT}/usr")

# Exactly the files the build says it installs, no more and no less.
file(STRINGS "${BUILD_DIR}/linux/installed-files.txt" expected)
list(SORT expected)
file(GLOB_RECURSE installed RELATIVE "${usr}" "${usr}/*")
list(SORT installed)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "installed:\n${installed}\nexpected:\n${expected}")
endif()
# The icon sizes, from the icons' folder names.
string(REGEX MATCHALL "hicolor/([0-9]+)x[0-9]+/" icons "${expected}")
string(REGEX REPLACE "hicolor/([0-9]+)x[0-9]+/" "\\1" sizes "${icons}")

# Runs a validator in a plain English UTF-8 locale, whatever the caller's,
# so that its report reads the same everywhere. Fails unless it exits with 0
# and its report, stdout and stderr together, matches PASS; the report is
# left in OUTPUT_VARIABLE for more checks.
function(validate name pass)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 LANGUAGE= ${ARGN}
                  RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
  if(NOT result EQUAL 0 OR NOT report MATCHES "${pass}")
    message(FATAL_ERROR "${name} (exit ${result}):\n${report}")
  endif()
  set(OUTPUT_VARIABLE "${report}" PARENT_SCOPE)
endfunction()

# The desktop entry.
set(entry "${usr}/share/applications/${id}.desktop")
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
validate(desktop-file-validate "^$" ${DESKTOP_FILE_VALIDATE} "${entry}")
file(STRINGS "${entry}" lines ENCODING UTF-8)
foreach(expected "Name=Sutomer" "Name[ru]=Сутомер" "GenericName[ru]=Калькулятор дат"
                 "Exec=sutomer" "Icon=${id}" "Categories=Utility;Calculator;")
  if(NOT "${expected}" IN_LIST lines)
    message(FATAL_ERROR "the desktop entry lacks the line ${expected}")
  endif()
endforeach()
foreach(key Comment Keywords)
  foreach(language "" "[ru]")
    if(NOT lines MATCHES "(^|;)${key}\\${language}=[^;]")
      message(FATAL_ERROR "the desktop entry lacks ${key}${language}")
    endif()
  endforeach()
endforeach()

# The metainfo: valid with no issue at all, pedantic hints included, and
# naming the desktop entry by the same id.
find_program(APPSTREAMCLI appstreamcli REQUIRED)
validate("appstreamcli validate-tree" "Validation was successful"
         ${APPSTREAMCLI} validate-tree --no-net --pedantic --strict --explain "${ROOT}")
if(OUTPUT_VARIABLE MATCHES "(^|\n)[EWIP]: ")
  message(FATAL_ERROR "appstreamcli validate-tree:\n${OUTPUT_VARIABLE}")
endif()
file(READ "${usr}/share/metainfo/${id}.metainfo.xml" metainfo)
foreach(expected "<id>${id}</id>" "<launchable type=\"desktop-id\">${id}.desktop</launchable>"
                 "<name xml:lang=\"ru\">Сутомер</name>" "<content_rating type=\"oars-1.1\"")
  string(FIND "${metainfo}" "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the metainfo lacks ${expected}")
  endif()
endforeach()

# A software centre's catalogue made from the tree: the component with its
# icon at the sizes software centres show.
set(catalogue "${ROOT}-catalogue")
file(REMOVE_RECURSE "${catalogue}")
validate("appstreamcli compose" "Success!"
         ${APPSTREAMCLI} compose --no-net --no-color --result-root=${catalogue} --origin=sutomer
         --print-report=full "${ROOT}")
foreach(size 64 128)
  if(NOT EXISTS "${catalogue}/usr/share/swcatalog/icons/sutomer/${size}x${size}/${id}.png")
    message(FATAL_ERROR "appstreamcli compose kept no ${size}x${size} icon:\n${OUTPUT_VARIABLE}")
  endif()
endforeach()

# The icons: sound PNG files of the size their folder names, and an SVG
# that librsvg renders.
find_program(PNGCHECK pngcheck REQUIRED)
foreach(size ${sizes})
  validate(pngcheck "^OK: .*\\(${size}x${size}, "
           ${PNGCHECK} "${usr}/share/icons/hicolor/${size}x${size}/apps/${id}.png")
endforeach()
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
validate(rsvg-convert "^$" ${RSVG_CONVERT} --width 128 --height 128
         --output "${ROOT}-scalable.png" "${usr}/share/icons/hicolor/scalable/apps/${id}.svg")
validate("pngcheck of the rendered SVG" "^OK: .*\\(128x128, " ${PNGCHECK} "${ROOT}-scalable.png")

# The manual page: formatted as lintian formats it, with no warning from
# the formatter; and, formatted for reading, the sections it must have.
set(page "${usr}/share/man/man1/sutomer.1.gz")
find_program(MAN man REQUIRED)
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 LANGUAGE= MANROFFSEQ= MANWIDTH=80
                        ${MAN} --warnings -E UTF-8 -l -Tutf8 -Z "${page}"
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE warnings)
if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "man --warnings (exit ${result}):\n${warnings}")
endif()
validate(man "SUTOMER\\(1\\)" ${CMAKE_COMMAND} -E env MANWIDTH=80 ${MAN} -l "${page}")
foreach(section NAME SYNOPSIS DESCRIPTION OPTIONS KEYS ENVIRONMENT FILES "EXIT STATUS")
  if(NOT OUTPUT_VARIABLE MATCHES "(^|\n)${section}\n")
    message(FATAL_ERROR "the manual page lacks the section ${section}")
  endif()
endforeach()
message(STATUS "installed, and every file valid")
