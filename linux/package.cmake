# The Debian package, made by CPack's DEB generator from the same install
# rules as `cmake --install` (scripts/package.sh builds it). Its library
# dependencies come from dpkg-shlibdeps; the others are what the program
# loads at run time without linking it: the fonts and Qt's translations the
# window uses, and Qt's Wayland platform, so that it runs natively on
# Wayland desktops.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sutomer)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SUTOMER_PUBLISHER} <${SUTOMER_CONTACT}>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://sutomer.example.org/)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for calendar dates")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Sutomer (Сутомер) is a small desktop calculator for calendar dates, worded
in Russian. One row gives the number of days between two dates; the other
gives the date that lies a number of days, possibly negative or fractional,
after a start date. Dates run from 01.01.0001 to 31.12.9999.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n, qt6-wayland")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_SUTOMER_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/strip.cmake)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
