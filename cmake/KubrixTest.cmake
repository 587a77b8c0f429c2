# Tests labelled `engine` or `monkey`; CI builds this target under the sanitizers.
add_custom_target(kubrix_sanitized_tests)

function(kubrix_register_test name labels)
    if("engine" IN_LIST labels OR "monkey" IN_LIST labels)
        add_dependencies(kubrix_sanitized_tests ${name})
    endif()
endfunction()

# kubrix_add_test(NAME name SOURCES ... LIBRARIES ... [LABELS ...])
# One Qt Test executable registered with CTest; windows render offscreen. A hung test (a modal
# box nobody answers) fails after two minutes instead of stalling the run.
function(kubrix_add_test)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBRARIES;LABELS" ${ARGN})
    kubrix_add_executable(${ARG_NAME} MOC SOURCES ${ARG_SOURCES} LINKS Qt6::Test ${ARG_LIBRARIES})
    add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
    set_tests_properties(${ARG_NAME} PROPERTIES
        LABELS "${ARG_LABELS}"
        TIMEOUT 120
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    kubrix_register_test(${ARG_NAME} "${ARG_LABELS}")
endfunction()

# kubrix_add_gtest(NAME name SOURCES ... LIBRARIES ... [LABELS ...])
# One GoogleTest executable for code without Qt, registered with CTest as one test. It links no
# Qt, so that it builds and runs wherever the engine does (a MinGW build under Wine).
function(kubrix_add_gtest)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBRARIES;LABELS" ${ARGN})
    kubrix_add_executable(${ARG_NAME} SOURCES ${ARG_SOURCES}
        LINKS GTest::gtest_main ${ARG_LIBRARIES})
    add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
    set_tests_properties(${ARG_NAME} PROPERTIES
        LABELS "${ARG_LABELS}"
        TIMEOUT 120)
    kubrix_register_test(${ARG_NAME} "${ARG_LABELS}")
endfunction()

# kubrix_add_desktop_test(NAME name SOURCES ... LIBRARIES ... [LABELS ...] [TIMEOUT seconds])
# A Qt Test that runs on an X server of its own with a window manager (scripts/on-desktop):
# frames, titles, the window manager's close and real exposes, which offscreen has none of.
# Labelled `desktop`.
function(kubrix_add_desktop_test)
    cmake_parse_arguments(ARG "" "NAME;TIMEOUT" "SOURCES;LIBRARIES;LABELS" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    kubrix_add_executable(${ARG_NAME} MOC SOURCES ${ARG_SOURCES} LINKS Qt6::Test ${ARG_LIBRARIES})
    add_test(NAME ${ARG_NAME}
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/on-desktop $<TARGET_FILE:${ARG_NAME}>)
    set_tests_properties(${ARG_NAME} PROPERTIES
        LABELS "desktop;${ARG_LABELS}"
        TIMEOUT ${ARG_TIMEOUT})
    kubrix_register_test(${ARG_NAME} "desktop;${ARG_LABELS}")
endfunction()
