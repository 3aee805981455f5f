# tavlo_add_library(<target> <output-name> FOLDERS <dir>... LINKS <targets>...)
# One shared library, major version 1, from every .cpp/.h in the given folders
# (relative to the calling CMakeLists). Sources are globbed so that new classes
# need no edit here; CONFIGURE_DEPENDS re-runs the glob at build time.
function(tavlo_add_library target outname)
    cmake_parse_arguments(ARG "" "" "FOLDERS;LINKS;PRIVATE_LINKS;RESOURCES" ${ARGN})
    set(sources)
    foreach(dir ${ARG_FOLDERS})
        file(GLOB found CONFIGURE_DEPENDS
             ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp
             ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
        list(APPEND sources ${found})
    endforeach()
    list(FILTER sources INCLUDE REGEX ".*")
    set(cpps ${sources})
    list(FILTER cpps INCLUDE REGEX "\\.cpp$")
    if(NOT cpps)
        return()  # no sources in these folders yet
    endif()
    set(links)
    foreach(l ${ARG_LINKS})
        if(TARGET ${l} OR NOT l MATCHES "^tl")
            list(APPEND links ${l})
        endif()
    endforeach()
    add_library(${target} SHARED ${sources} ${ARG_RESOURCES})
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME ${outname}
        VERSION 1.0.0
        SOVERSION 1)
    string(TOUPPER ${outname} upper)
    generate_export_header(${target}
        BASE_NAME ${outname}
        EXPORT_FILE_NAME ${CMAKE_CURRENT_BINARY_DIR}/${outname}_export.h)
    # One include root per library, its own folder: includes name the room
    # ("model/tltaskinfo.h"); the generated export header sits in the binary folder.
    target_include_directories(${target} PUBLIC
        ${CMAKE_CURRENT_BINARY_DIR}
        ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC Qt5::Core Qt5::Gui Qt5::Xml ${links} PRIVATE ${ARG_PRIVATE_LINKS})
    target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/tavlo_pch.h)
    install(TARGETS ${target} LIBRARY DESTINATION lib)
endfunction()

# Adds the autotests/ and benchmarks/ folders of a library when they exist.
macro(tavlo_library_extras)
    if(TAVLO_BUILD_TESTS AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/autotests/CMakeLists.txt)
        add_subdirectory(autotests)
    endif()
    if(TAVLO_BUILD_BENCHMARKS AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/benchmarks/CMakeLists.txt)
        add_subdirectory(benchmarks)
    endif()
endmacro()

# tavlo_add_testsupport(<library>)
# Fixtures that several tests, benchmarks, fuzz replays and tools of a library share live
# in its testsupport/ folder and are included as "testsupport/<file>.h" by whoever links
# <library>_testsupport; none of them is built into the library.
function(tavlo_add_testsupport lib)
    add_library(${lib}_testsupport INTERFACE)
    target_include_directories(${lib}_testsupport INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${lib}_testsupport INTERFACE ${lib})
endfunction()
