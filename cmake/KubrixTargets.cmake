# kubrix_add_library(name SOURCES ... [LINKS ...] [MOC])
# A static library of the project. Every include names its folder from the project root
# ("engine/rules/ExerciseState.h"). MOC: the library declares QObject classes.
function(kubrix_add_library name)
    cmake_parse_arguments(ARG "MOC" "" "SOURCES;LINKS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    set_target_properties(${name} PROPERTIES AUTOMOC ${ARG_MOC})
endfunction()

# kubrix_add_executable(name SOURCES ... [LINKS ...] [MOC])
# A program, a build-time tool or a benchmark.
function(kubrix_add_executable name)
    cmake_parse_arguments(ARG "MOC" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    set_target_properties(${name} PROPERTIES AUTOMOC ${ARG_MOC})
endfunction()
