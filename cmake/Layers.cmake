# The folders of src/ from the bottom up, each with the folders below it that it may include.
# An include of a folder not listed for it runs up (or sideways) through the layers and fails the
# configure step, as a Qt header in a core library does. Inside src/pages, each page's folder
# includes no other page's folder: what one page asks of another goes through the host.
set(ZORVEL_LAYERS
    "manual:"
    "text:"
    "model:text"
    "files:text,model"
    "rules:text,model,files"
    "cli:text,model,files,rules,manual"
    "platform:"
    "shell:text,model,files,rules,platform"
    "editors:text,model,files"
    "pages:text,model,files,rules,platform,shell,editors"
    "window:text,model,files,rules,platform,shell,editors,pages"
    "app:window,manual"
)

function(zorvel_check_layers)
    set(src "${PROJECT_SOURCE_DIR}/src")
    set(known "")
    foreach(entry IN LISTS ZORVEL_LAYERS)
        string(REPLACE ":" ";" parts "${entry}")
        list(GET parts 0 folder)
        list(APPEND known ${folder})
    endforeach()
    file(GLOB folders RELATIVE "${src}" "${src}/*")
    foreach(folder IN LISTS folders)
        if(IS_DIRECTORY "${src}/${folder}" AND NOT folder IN_LIST known)
            message(FATAL_ERROR "src/${folder} has no place in ZORVEL_LAYERS (cmake/Layers.cmake)")
        endif()
    endforeach()
    foreach(entry IN LISTS ZORVEL_LAYERS)
        string(REPLACE ":" ";" parts "${entry}")
        list(GET parts 0 folder)
        set(allowed ${folder})
        list(LENGTH parts n)
        if(n GREATER 1)
            list(GET parts 1 below)
            string(REPLACE "," ";" below "${below}")
            list(APPEND allowed ${below})
        endif()
        file(GLOB_RECURSE files "${src}/${folder}/*.h" "${src}/${folder}/*.cpp")
        foreach(path IN LISTS files)
            file(STRINGS "${path}" includes REGEX "^#include \"[a-z_]+/")
            foreach(line IN LISTS includes)
                string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" target "${line}")
                if(NOT target IN_LIST allowed)
                    message(FATAL_ERROR
                        "${path} includes ${target}/, which src/${folder} may not use: "
                        "dependencies point down the layers of cmake/Layers.cmake")
                endif()
            endforeach()
        endforeach()
    endforeach()
    zorvel_check_page_folders("${src}/pages")
    zorvel_check_namespaces()
endfunction()

# A file in one page's folder that includes a header of another page's folder fails the configure
# step.
function(zorvel_check_page_folders pages)
    file(GLOB_RECURSE files RELATIVE "${pages}" "${pages}/*/*.h" "${pages}/*/*.cpp")
    foreach(file IN LISTS files)
        string(REGEX REPLACE "/.*" "" own "${file}")
        file(STRINGS "${pages}/${file}" includes REGEX "^#include \"pages/[a-z0-9_]+/")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^#include \"pages/([a-z0-9_]+)/.*" "\\1" other "${line}")
            if(NOT other STREQUAL own)
                message(FATAL_ERROR
                    "src/pages/${file} includes pages/${other}/: one page reaches another only "
                    "through its host (pages/page_host.h); lists two pages share live in src/pages")
            endif()
        endforeach()
    endforeach()
endfunction()

# Each folder's code lives in the namespace that names it: zorvel::FOLDER (or a namespace inside
# it). A file may open the namespace of a folder below it only to declare names of that folder
# (a block with no braces inside); anything else fails the configure step.
function(zorvel_check_namespaces)
    set(src "${PROJECT_SOURCE_DIR}/src")
    foreach(entry IN LISTS ZORVEL_LAYERS)
        string(REPLACE ":" ";" parts "${entry}")
        list(GET parts 0 folder)
        file(GLOB_RECURSE files "${src}/${folder}/*.h" "${src}/${folder}/*.cpp")
        foreach(path IN LISTS files)
            file(READ "${path}" text)
            string(REGEX REPLACE "namespace zorvel::[a-z_:]+ {[^{}]*}" "" rest "${text}")
            string(REGEX MATCHALL "namespace zorvel::[a-z_:]+ {" opened "${rest}")
            foreach(name IN LISTS opened)
                string(REGEX REPLACE "namespace zorvel::([a-z_]+).*" "\\1" name "${name}")
                if(NOT name STREQUAL folder)
                    message(FATAL_ERROR "${path} defines code in zorvel::${name}; the code of "
                        "src/${folder} lives in zorvel::${folder}")
                endif()
            endforeach()
        endforeach()
    endforeach()
endfunction()
