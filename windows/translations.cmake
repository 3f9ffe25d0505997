# Included by ui/CMakeLists.txt on Windows, where the window's library is
# made: a resource must be added in the folder of its target.
# The program is one file with no Qt installed beside it, so the toolkit's
# Russian words (qtbase_ru.qm, from Debian's qt6-translations-l10n) are built
# into the window's library, which the window tests link too; on Linux they
# come from the system's Qt.
set(SUTOMER_QT_TRANSLATIONS ${QT_HOST_PATH}/share/qt6/translations CACHE PATH
    "Folder holding qtbase_ru.qm, built into the Windows program")
qt_add_resources(sutomer_ui sutomer_translations PREFIX /translations
                 BASE ${SUTOMER_QT_TRANSLATIONS}
                 FILES ${SUTOMER_QT_TRANSLATIONS}/qtbase_ru.qm)
