# Installs the build tree into an empty prefix and checks that the installed program has what it
# loads at run time beside it, that desktops find its entry and icon and man finds both programs'
# pages.
# Arguments: BUILD_DIR, PREFIX, BINDIR, DATADIR, MANDIR, READER_FOLDER (from the program's folder).
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${result})")
endif()

set(program_folder "${PREFIX}/${BINDIR}")
foreach(file
        "${program_folder}/zorvel-configurator"
        "${program_folder}/zorvel-cli"
        "${program_folder}/${READER_FOLDER}/libzorvel-onewire.so"
        "${PREFIX}/${DATADIR}/applications/zorvel-configurator.desktop"
        "${PREFIX}/${DATADIR}/icons/hicolor/48x48/apps/zorvel-configurator.png"
        "${PREFIX}/${MANDIR}/man1/zorvel-configurator.1.gz"
        "${PREFIX}/${MANDIR}/man1/zorvel-cli.1.gz")
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

execute_process(COMMAND "${program_folder}/zorvel-cli" --version RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the installed zorvel-cli does not run (${result})")
endif()
file(REMOVE_RECURSE "${PREFIX}")
