# The Debian package of both programs: `cpack -G DEB` in a build tree (see the README).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvel-configurator)
set(CPACK_PACKAGE_VENDOR Quorla)
set(CPACK_PACKAGE_CONTACT "Zorvel configurator team <zorvel-configurator@quorla.example>"
    CACHE STRING "Maintainer named in the Debian package: a name and an address")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Configurator for Zorvel intrusion and fire alarm control panels")
# Debian shows the lines as they are, so each stays within 80 characters.
set(CPACK_PACKAGE_DESCRIPTION [[
zorvel-configurator is the desktop program with which a service technician
edits the configuration of the 24 Zorvel alarm control panel models: it opens
a configuration from a folder or from the device's USB disk, validates it,
saves it or writes it back to the device and prints a configuration form.

zorvel-cli does the same work on many files at once from the command line:
it recognises, checks, compares, normalizes and deciphers configuration files.]])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The Qt libraries come from the programs' own links; the platform plugins, the fonts that stand
# in for the Windows ones and Qt's Russian texts are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, qt6-translations-l10n")
# Debian wants stripped programs; a Release build has no debug information to keep anyway.
set(CPACK_STRIP_FILES ON)

# The copyright file and the changelog every Debian package carries, the changelog gzipped. A
# package without a revision is native, so its changelog is changelog.gz.
if(UNIX)
    set(package_docs ${CMAKE_BINARY_DIR}/packaging)
    configure_file(packaging/copyright.in ${package_docs}/copyright @ONLY)
    configure_file(packaging/changelog.in ${package_docs}/changelog @ONLY)
    file(STRINGS ${package_docs}/changelog latest LIMIT_COUNT 1)
    if(NOT latest MATCHES "^${CPACK_PACKAGE_NAME} \\(${PROJECT_VERSION}\\) ")
        message(FATAL_ERROR "packaging/changelog.in starts with '${latest}': the latest entry "
            "must be for ${CPACK_PACKAGE_NAME} ${PROJECT_VERSION}")
    endif()
    execute_process(COMMAND ${ZORVEL_GZIP} -9nkf ${package_docs}/changelog
        COMMAND_ERROR_IS_FATAL ANY)
    install(FILES ${package_docs}/copyright ${package_docs}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
endif()
include(CPack)
