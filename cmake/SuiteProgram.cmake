# Every folder of the suite is built the same way: its sources form a static library, its
# *_test.cpp files one GoogleTest binary registered with CTest, and a program folder's main.cpp
# a tiny executable on top of the library. A folder's qt/ subfolder, where it has one, holds the
# Qt side of the same library: its sources and tests are built with the folder's. Includes are
# spelled from the repository's root ("platform/core/cstring.h"), so names never clash between
# folders.

# suite_library(LIB [WHOLE] [TESTS name] [DEPENDS lib...] [TEST_DEPENDS lib...])
# WHOLE links every object of the library into its binaries, even those that nothing names:
# a program's application object and resource set are reached only from the class library.
function(suite_library lib)
    cmake_parse_arguments(ARG "WHOLE" "TESTS" "DEPENDS;TEST_DEPENDS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/qt/*.cpp)
    list(FILTER sources EXCLUDE REGEX "(_test|/main)\\.cpp$")
    add_library(${lib} STATIC ${sources})
    target_include_directories(${lib} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${lib} PUBLIC ${ARG_DEPENDS})

    if(NOT ARG_TESTS)
        set(ARG_TESTS ${lib})
    endif()
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/qt/*_test.cpp)
    if(tests)
        add_executable(${ARG_TESTS}_test ${tests})
        if(ARG_WHOLE)
            set(linked "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
        else()
            set(linked ${lib})
        endif()
        target_link_libraries(${ARG_TESTS}_test PRIVATE ${linked} platform_testing ${ARG_TEST_DEPENDS})
        gtest_discover_tests(${ARG_TESTS}_test DISCOVERY_MODE PRE_TEST
            PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
    endif()
endfunction()

# suite_program(NAME [DEPENDS lib...]): library NAME_lib, executable NAME, tests NAME_test, and
# the program's installed command, menu entry and icons (cmake/ProgramInstall.cmake). The
# executable carries who it is on the command line, written from the programs' table; the
# programs of SUITE_DOCUMENT_PROGRAMS take the document their command line names.
function(suite_program name)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    # The tests of a program print through its view into PDF files.
    suite_library(${name}_lib WHOLE TESTS ${name} DEPENDS shell ${ARG_DEPENDS}
        TEST_DEPENDS Qt6::Widgets Qt6::PrintSupport Qt6::Test)
    set(identity_command "${SUITE_COMMAND_PREFIX}${name}")
    set(identity_shows "${suite_comment_${name}}")
    set(identity_version "${PROJECT_VERSION}")
    if(name IN_LIST SUITE_DOCUMENT_PROGRAMS)
        set(identity_takes_file true)
    else()
        set(identity_takes_file false)
    endif()
    set(identity ${CMAKE_CURRENT_BINARY_DIR}/program_identity.cpp)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/program_identity.cpp.in ${identity} @ONLY)
    add_executable(${name} ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp ${identity})
    target_link_libraries(${name} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_lib>")
    add_test(NAME CommandLine.${name}.HelpAndVersionWithoutADisplay
        COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}> -DCOMMAND=${identity_command}
            -DVERSION=${identity_version} -DTAKES_FILE=${identity_takes_file}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check_help_and_version.cmake)
    add_test(NAME Startup.${name}.LoadsNoPrintSupport
        COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}>
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check_no_print_support_at_start.cmake)
    suite_install_program(${name})
endfunction()
