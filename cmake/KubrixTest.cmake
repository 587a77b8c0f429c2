# Tests labelled `engine`, `parsers` or `monkey`; CI builds this target under the sanitizers.
add_custom_target(kubrix_sanitized_tests)

function(kubrix_register_test name labels)
    if("engine" IN_LIST labels OR "parsers" IN_LIST labels OR "monkey" IN_LIST labels)
        add_dependencies(kubrix_sanitized_tests ${name})
    endif()
endfunction()

# kubrix_add_test(NAME name SOURCES ... LIBRARIES ... [LABELS ...])
# One Qt Test executable registered with CTest; windows render offscreen. A hung test (a modal
# box nobody answers) fails after two minutes instead of stalling the run. The Windows build
# makes it only when asked for by name: each links the whole static Qt, and the Windows programs
# are proven by tests/windows, driving them under Wine on a desktop.
function(kubrix_add_test)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBRARIES;LABELS" ${ARGN})
    kubrix_add_executable(${ARG_NAME} MOC SOURCES ${ARG_SOURCES} LINKS Qt6::Test ${ARG_LIBRARIES})
    if(WIN32)
        # A static Qt links only the plugins named; the Windows platform is always among them.
        qt_import_plugins(${ARG_NAME} INCLUDE Qt6::QOffscreenIntegrationPlugin)
        set_target_properties(${ARG_NAME} PROPERTIES EXCLUDE_FROM_ALL ON)
        return()
    endif()
    add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
    set_tests_properties(${ARG_NAME} PROPERTIES
        LABELS "${ARG_LABELS}"
        TIMEOUT 120
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    kubrix_register_test(${ARG_NAME} "${ARG_LABELS}")
endfunction()

# Fails the configuration when the target links Qt, itself or through any library it links.
function(kubrix_forbid_qt target)
    set(pending ${target})
    set(seen "")
    while(pending)
        list(POP_FRONT pending item)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
        if(item IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${item})
        if(item MATCHES "Qt6?::|libQt6?[A-Z]")
            message(FATAL_ERROR "${target} must link no Qt, but links ${item}")
        endif()
        if(TARGET ${item})
            get_target_property(imported ${item} IMPORTED)
            if(NOT imported)
                get_target_property(links ${item} LINK_LIBRARIES)
                if(links)
                    list(APPEND pending ${links})
                endif()
            endif()
            get_target_property(links ${item} INTERFACE_LINK_LIBRARIES)
            if(links)
                list(APPEND pending ${links})
            endif()
        endif()
    endwhile()
endfunction()

# kubrix_add_gtest(NAME name SOURCES ... LIBRARIES ... [LABELS ...])
# One GoogleTest executable for code without Qt, registered with CTest as one test. It must link
# no Qt, so that it builds and runs wherever the engine does (a MinGW build under Wine); the
# check runs once all targets are known.
function(kubrix_add_gtest)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBRARIES;LABELS" ${ARGN})
    kubrix_add_executable(${ARG_NAME} SOURCES ${ARG_SOURCES}
        LINKS GTest::gtest_main ${ARG_LIBRARIES})
    # A deferred call evaluates its arguments late; EVAL fixes the name now.
    cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]]
        CALL kubrix_forbid_qt [[${ARG_NAME}]])")
    add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
    set_tests_properties(${ARG_NAME} PROPERTIES
        LABELS "${ARG_LABELS}"
        TIMEOUT 120)
    kubrix_register_test(${ARG_NAME} "${ARG_LABELS}")
endfunction()

# kubrix_add_desktop_test(NAME name SOURCES ... LIBRARIES ... [LABELS ...] [TIMEOUT seconds]
#                         [WRAPPER command])
# A Qt Test that runs on an X server of its own with a window manager (scripts/on-desktop):
# frames, titles, the window manager's close and real exposes, which offscreen has none of.
# WRAPPER: a command the test runs under there (the accessibility bus's). Labelled `desktop`;
# never run beside other tests.
function(kubrix_add_desktop_test)
    cmake_parse_arguments(ARG "" "NAME;TIMEOUT;WRAPPER" "SOURCES;LIBRARIES;LABELS" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    kubrix_add_executable(${ARG_NAME} MOC SOURCES ${ARG_SOURCES} LINKS Qt6::Test ${ARG_LIBRARIES})
    add_test(NAME ${ARG_NAME}
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/on-desktop ${ARG_WRAPPER} $<TARGET_FILE:${ARG_NAME}>)
    # Alone: the window manager's timing of exposes and resizes is what these tests watch, and a
    # busy machine (ctest -j) stretches it past what a desktop does.
    set_tests_properties(${ARG_NAME} PROPERTIES
        LABELS "desktop;${ARG_LABELS}"
        TIMEOUT ${ARG_TIMEOUT}
        RUN_SERIAL TRUE)
    kubrix_register_test(${ARG_NAME} "desktop;${ARG_LABELS}")
endfunction()
