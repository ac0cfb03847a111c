# quillon_add_test(<name> SOURCES <files...> [LIBS <targets...>] [TIMEOUT <s>] [ENVIRONMENT <k=v...>]
#                  [ARGS <Qt Test arguments...>])
#
# One Qt Test executable per unit. Every test runs on the offscreen platform
# with Qt's standard-paths test mode switched on by the test itself
# (QStandardPaths::setTestModeEnabled in QTEST_* main via QUILLON_TEST_MAIN),
# and with HOME and the XDG folders pointed into the build tree, so no test
# ever touches the real home folder or settings. QUILLON_TEST_SESSION, which
# the programs a test starts inherit, keeps them off the network and skips
# the editor's first-run welcome.
function(quillon_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;ENVIRONMENT;ARGS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test ${ARG_LIBS})
    # The core loads it when a page shows a web page.
    add_dependencies(${name} quillon_web)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${name} PRIVATE
        QUILLON_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
        QUILLON_BINARY_DIR="${CMAKE_BINARY_DIR}")
    add_test(NAME ${name} COMMAND ${name} ${ARG_ARGS})
    quillon_test_environment(${name} TIMEOUT "${ARG_TIMEOUT}" ENVIRONMENT ${ARG_ENVIRONMENT})
endfunction()

# quillon_test_environment(<test> [TIMEOUT <s>] [ENVIRONMENT <k=v...>])
#
# The environment and time limit of quillon_add_test for a test registered
# by add_test, such as a second run of a test's executable with other
# arguments.
function(quillon_test_environment name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "ENVIRONMENT" ${ARGN})
    set(home ${CMAKE_BINARY_DIR}/test-home/${name})
    # Qt wants a private runtime folder.
    file(MAKE_DIRECTORY ${home}/run)
    execute_process(COMMAND chmod 0700 ${home}/run)
    # Room for a loaded machine: the slowest window tests take 10-20 s
    # alone and several times that when every core is busy.
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 240)
    endif()
    # A sanitizer build reports only what the project's own code gets wrong:
    # the leaks Qt and the system libraries allocate for themselves are let
    # pass (tests/lsan.supp), undefined behaviour stops the test, and
    # JavaScript runs in the interpreter, whose calls the sanitizers can
    # follow. The leak check leaves the threads' local storage out of its
    # roots: reading that of the web engine's threads crashes it.
    set(sanitizer_environment "")
    if(QUILLON_SANITIZE)
        set(sanitizer_environment
            "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:malloc_context_size=2:use_tls=0:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;QV4_FORCE_INTERPRETER=1;")
    endif()
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${ARG_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HOME=${home};XDG_CONFIG_HOME=${home}/.config;XDG_DATA_HOME=${home}/.local/share;XDG_CACHE_HOME=${home}/.cache;XDG_RUNTIME_DIR=${home}/run;QT_QUICK_BACKEND=software;QUILLON_TEST_SESSION=1;${sanitizer_environment}${ARG_ENVIRONMENT}")
endfunction()

# Registers every tst_<unit>.cpp of the calling folder as its own test,
# named <prefix>_<unit>, linked to the given libraries.
function(quillon_add_folder_tests prefix)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    foreach(src ${tests})
        get_filename_component(unit ${src} NAME_WE)
        string(REGEX REPLACE "^tst_" "" unit ${unit})
        quillon_add_test(${prefix}_${unit} SOURCES ${src} LIBS ${ARG_LIBS})
    endforeach()
endfunction()
