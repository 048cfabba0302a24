# Folders are object libraries, because components register themselves and nothing else may refer to them.
add_library(whole_game INTERFACE)
target_link_libraries(whole_game INTERFACE common_libraries)

# Gives a target the precompiled header, which is built once, with `base`.
# Without it (CMAKE_DISABLE_PRECOMPILE_HEADERS, as when several checkouts share one compiler cache) the same headers
# are included first in every file, so the code compiles the same either way.
function(verdimere_precompile target)
    if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
        target_compile_options(${target} PRIVATE -include ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
    elseif(target STREQUAL "base")
        target_precompile_headers(base PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
    elseif(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
        target_precompile_headers(${target} REUSE_FROM base)
    endif()
endfunction()

# The sources under src/<folder> as one target, named like "battle_towers".
function(verdimere_folder folder)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        return()
    endif()
    set_property(GLOBAL APPEND PROPERTY verdimere_folder_sources ${sources})
    string(REPLACE "/" "_" target ${folder})
    add_library(${target} OBJECT ${sources})
    target_link_libraries(${target} PRIVATE common_libraries ${ARG_USES})
    verdimere_precompile(${target})
    target_link_libraries(whole_game INTERFACE $<TARGET_OBJECTS:${target}> ${ARG_USES})
endfunction()

# A program that holds the whole game and the given sources.
function(verdimere_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_SOURCES})
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE whole_game ${ARG_USES})
    verdimere_precompile(${name})
endfunction()

set_source_files_properties(src/base/build_info.cpp PROPERTIES COMPILE_DEFINITIONS
    "VERDIMERE_VERSION=\"${PROJECT_VERSION}\";VERDIMERE_SOURCE_DIR=\"${PROJECT_SOURCE_DIR}\"")

# Stops the configuration when a source under src/ is in no folder's target, as in a new folder not yet listed in
# CMakeLists.txt: its components would register nothing, and nothing would say so.
function(verdimere_check_every_source_is_built)
    file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp)
    list(FILTER all_sources EXCLUDE REGEX "/main\\.cpp$")
    get_property(built GLOBAL PROPERTY verdimere_folder_sources)
    list(REMOVE_ITEM all_sources ${built})
    if(all_sources)
        list(JOIN all_sources "\n  " missing)
        message(FATAL_ERROR "No folder of CMakeLists.txt builds:\n  ${missing}")
    endif()
endfunction()
