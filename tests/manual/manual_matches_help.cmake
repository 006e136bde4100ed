# Checks that a built manual page says all that the program's --help prints, so the two cannot
# drift apart, and that groff reads the page without a warning (as lintian checks it).
# Arguments: PROGRAM (the executable), NAME (the program's name), VERSION, PAGE (the page file).
#
# Each line of --help must appear in the formatted page, blanks aside. A line at the left margin
# that ends with ":" is a heading of --help and is skipped; a label of one or two words before
# ": " at the left margin ("Usage: ") is dropped; the version after the program's name is looked
# for in the page's footer instead.

execute_process(COMMAND "${PROGRAM}" --help OUTPUT_VARIABLE help RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --help failed (${result})")
endif()

execute_process(
    COMMAND groff -man -Tutf8 -k -ww -rLL=2000n -rHY=0 -P-c -P-b -P-o -P-u "${PAGE}"
    OUTPUT_VARIABLE page ERROR_VARIABLE warnings RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "groff formats ${PAGE} with status ${result} and says:\n${warnings}")
endif()

# CMake lists split at ";" and treat brackets specially: keep both out of the texts.
function(plain text out)
    string(REPLACE ";" "<semicolon>" text "${text}")
    string(REPLACE "[" "<open>" text "${text}")
    string(REPLACE "]" "<close>" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(collapse text out)
    string(REGEX REPLACE "[ \t\n]+" " " text "${text}")
    string(STRIP "${text}" text)
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

plain("${page}" page)
collapse("${page}" page)
if(page STREQUAL "")
    message(FATAL_ERROR "${PAGE} formats to nothing")
endif()
string(FIND "${page}" "${NAME} ${VERSION}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "${PAGE} does not name ${NAME} ${VERSION}")
endif()

plain("${help}" help)
string(REPLACE "\n" ";" lines "${help}")
set(missing "")
foreach(line IN LISTS lines)
    if(line MATCHES "^[^ ]")
        if(line MATCHES ":$")
            continue()
        endif()
        string(REGEX REPLACE "^[^ :]+( [^ :]+)?: " "" line "${line}")
    endif()
    string(REPLACE "${NAME} ${VERSION}" "${NAME}" line "${line}")
    collapse("${line}" line)
    if(line STREQUAL "")
        continue()
    endif()
    string(FIND "${page}" "${line}" at)
    if(at EQUAL -1)
        string(APPEND missing "\n  ${line}")
    endif()
endforeach()
if(NOT missing STREQUAL "")
    message(FATAL_ERROR "${PAGE} lacks what ${NAME} --help prints:${missing}")
endif()
