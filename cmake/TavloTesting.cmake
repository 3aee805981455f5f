# tavlo_add_autotests(LINKS <targets>...)
# Every tst_*.cpp in the calling folder becomes one Qt Test program and one CTest
# test, run headless through run-test.sh with its own scratch HOME, config and
# temporary folders, TZ=UTC and LANG=C.UTF-8. Test programs land in build/tests,
# so their application folder (the parent of the executable's folder) is build/,
# exactly as for the program.
set(TAVLO_TEST_RUNNER ${CMAKE_CURRENT_LIST_DIR}/run-test.sh)

if(TAVLO_BUILD_TESTS)
    add_library(tavlo_test_pch OBJECT ${CMAKE_CURRENT_LIST_DIR}/tavlo_pch.cpp)
    target_link_libraries(tavlo_test_pch PUBLIC Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Xml Qt5::Test)
    target_precompile_headers(tavlo_test_pch PUBLIC ${CMAKE_CURRENT_LIST_DIR}/tavlo_pch.h <QtTest/QtTest>)
    # The program's tests see Qt's network and printing modules too; a header compiled
    # without their definitions would not be used for them.
    add_library(tavlo_app_test_pch OBJECT ${CMAKE_CURRENT_LIST_DIR}/tavlo_pch.cpp)
    target_link_libraries(tavlo_app_test_pch PUBLIC
        Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Xml Qt5::Test Qt5::PrintSupport Qt5::Network)
    target_precompile_headers(tavlo_app_test_pch PUBLIC ${CMAKE_CURRENT_LIST_DIR}/tavlo_pch.h <QtTest/QtTest>)
endif()

# The slowest test programs (the ones that drive LibreOffice or write big files) start first,
# so a run on two cores does not end waiting for one of them. ctest learns the costs itself
# after one run; a fresh tree has none.
set(TAVLO_SLOW_TESTS tst_wordexport tst_xlsofficeexchange tst_xlsxlibreoffice tst_xlsxhostile tst_tlzip
    tst_documents tst_xlslibreoffice tst_program tst_taskmove tst_ganttpdfexport tst_spellcheckwidget)

function(tavlo_add_autotests)
    if(NOT TAVLO_BUILD_TESTS)
        return()
    endif()
    cmake_parse_arguments(ARG "" "LABEL;TIMEOUT" "LINKS;EXTRA_SOURCES" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    if(TAVLO_SANITIZE)
        # The instrumented programs run about three times slower.
        math(EXPR ARG_TIMEOUT "${ARG_TIMEOUT} * 3")
    endif()
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    foreach(src ${tests})
        get_filename_component(name ${src} NAME_WE)
        add_executable(${name} ${src} ${ARG_EXTRA_SOURCES})
        # A test program's one QObject class lives in its own source. moc run on that source
        # alone writes the same file as AUTOMOC, which makes moc follow every include (Qt's
        # widget headers: seconds a test) and compiles an empty moc unit per test besides.
        set_target_properties(${name} PROPERTIES AUTOMOC OFF)
        file(READ ${src} text)
        if(text MATCHES "Q_OBJECT")
            if(NOT text MATCHES "#include \"${name}.moc\"")
                message(FATAL_ERROR "${src} declares a QObject class: it must end with #include \"${name}.moc\"")
            endif()
            set(mocdir ${CMAKE_CURRENT_BINARY_DIR}/${name}_moc)
            file(MAKE_DIRECTORY ${mocdir})
            add_custom_command(OUTPUT ${mocdir}/${name}.moc
                COMMAND Qt5::moc ${src} -o ${mocdir}/${name}.moc
                DEPENDS ${src} Qt5::moc
                COMMENT "Running moc on ${name}.cpp" VERBATIM)
            target_sources(${name} PRIVATE ${mocdir}/${name}.moc)
            target_include_directories(${name} PRIVATE ${mocdir})
        endif()
        # Widgets for every test keeps the shared precompiled header valid for all.
        target_link_libraries(${name} PRIVATE Qt5::Test Qt5::Widgets ${ARG_LINKS})
        if(CMAKE_CURRENT_SOURCE_DIR MATCHES "^${CMAKE_SOURCE_DIR}/app/")
            target_link_libraries(${name} PRIVATE Qt5::PrintSupport Qt5::Network)
            target_precompile_headers(${name} REUSE_FROM tavlo_app_test_pch)
        else()
            target_precompile_headers(${name} REUSE_FROM tavlo_test_pch)
        endif()
        target_compile_definitions(${name} PRIVATE
            TAVLO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
            TAVLO_TEST_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
            TAVLO_CORPUS_DIR="${CMAKE_SOURCE_DIR}/../shared/corpus")
        # Helpers shared by the tests of every library, such as the failed-write limit.
        target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tools/testsupport)
        set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
        add_test(NAME ${name} COMMAND sh ${TAVLO_TEST_RUNNER} $<TARGET_FILE:${name}>)
        set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
        if(name IN_LIST TAVLO_SLOW_TESTS)
            set_tests_properties(${name} PROPERTIES COST 100)
        endif()
        if(ARG_LABEL)
            set_tests_properties(${name} PROPERTIES LABELS ${ARG_LABEL})
        endif()
    endforeach()
endfunction()

# Google Benchmark programs: every bench_*.cpp under <library>/benchmarks.
function(tavlo_add_benchmarks)
    if(NOT TAVLO_BUILD_BENCHMARKS)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "LINKS;EXTRA_SOURCES" ${ARGN})
    find_package(benchmark REQUIRED)
    file(GLOB benches CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench_*.cpp)
    foreach(src ${benches})
        get_filename_component(name ${src} NAME_WE)
        add_executable(${name} ${src} ${ARG_EXTRA_SOURCES})
        target_link_libraries(${name} PRIVATE benchmark::benchmark ${ARG_LINKS})
        # The helpers the tests share, such as the scratch home of the window benchmarks.
        target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tools/testsupport)
        set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/benchmarks)
    endforeach()
endfunction()
