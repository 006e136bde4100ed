# zorvel_manual_page(PROGRAM WRITER): the manual page PROGRAM(1), which the executable WRITER writes
# at build time from the program's help texts, installed gzipped as Debian wants its pages. The
# page's path is the program's ZORVEL_MANUAL_PAGE property.
if(UNIX)
    find_program(ZORVEL_GZIP gzip REQUIRED)
endif()

function(zorvel_manual_page program writer)
    if(NOT UNIX)
        return()
    endif()
    set(page ${CMAKE_BINARY_DIR}/man/${program}.1)
    add_custom_command(OUTPUT ${page} ${page}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
        COMMAND ${writer} ${page}
        # -n keeps the time and name out of the file, so the package is the same at every build.
        COMMAND ${ZORVEL_GZIP} -9nkf ${page}
        DEPENDS ${writer}
        COMMENT "Writing the manual page ${program}(1)"
        VERBATIM)
    add_custom_target(${program}-manual-page ALL DEPENDS ${page} ${page}.gz)
    set_property(TARGET ${program} PROPERTY ZORVEL_MANUAL_PAGE ${page})
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
