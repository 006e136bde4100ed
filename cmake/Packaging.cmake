# The Debian package of both programs: `cpack -G DEB` in a build tree (see the README).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvel-configurator)
set(CPACK_PACKAGE_VENDOR Quorla)
set(CPACK_PACKAGE_CONTACT "Quorla" CACHE STRING "Maintainer named in the Debian package")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Configurator for Zorvel intrusion and fire alarm control panels")
set(CPACK_PACKAGE_DESCRIPTION
    "Desktop configurator (zorvel-configurator) and batch command-line tool (zorvel-cli) for the\nconfiguration files of the Zorvel control panels.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The Qt libraries come from the programs' own links; the platform plugins, the fonts that stand
# in for the Windows ones and Qt's Russian texts are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, qt6-translations-l10n")
include(CPack)
