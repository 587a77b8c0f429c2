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
# A build-time tool or a benchmark (a program: kubrix_add_program).
function(kubrix_add_executable name)
    cmake_parse_arguments(ARG "MOC" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    set_target_properties(${name} PROPERTIES AUTOMOC ${ARG_MOC})
endfunction()

# Everything that `cmake --install` and the Debian package take from the build: the programs and
# what presents them on a desktop. scripts/package builds just this.
add_custom_target(kubrix_installed)

# The hicolor sizes each program's icon is drawn at.
set(KUBRIX_ICON_SIZES 16 24 32 48 64 128 256)

# kubrix_add_program(name ICON mark SOURCES ... [LINKS ...])
# One of the programs, installed (GNUInstallDirs) with what presents it on a desktop, named after
# its application id KUBRIX_APP_ID_PREFIX.name (a hyphen of the name as an underscore, as AppStream
# wants component ids): its desktop entry and AppStream metadata and its manual page
# (packaging/name.desktop.in, name.metainfo.xml.in and name.1.in, in which @KUBRIX_APP_ID@ and the
# project's variables are replaced), and its icon at every size of KUBRIX_ICON_SIZES, drawn by
# kubrix_icon_tool from `mark` (drawing/'s ProgramIcon). For Windows: kubrix_add_windows_program.
function(kubrix_add_program name)
    cmake_parse_arguments(ARG "" "ICON" "SOURCES;LINKS" ${ARGN})
    if(NOT ARG_ICON)
        message(FATAL_ERROR "kubrix_add_program(${name}) needs the ICON mark")
    endif()
    kubrix_add_executable(${name} SOURCES ${ARG_SOURCES} LINKS ${ARG_LINKS})
    if(WIN32)
        kubrix_add_windows_program(${name} ${ARG_ICON})
        return()
    endif()
    install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

    string(REPLACE "-" "_" id_name ${name})
    set(KUBRIX_APP_ID ${KUBRIX_APP_ID_PREFIX}.${id_name})
    set(source ${PROJECT_SOURCE_DIR}/packaging/${name})
    set(out ${PROJECT_BINARY_DIR}/packaging/${name})
    configure_file(${source}.desktop.in ${out}/${KUBRIX_APP_ID}.desktop @ONLY)
    configure_file(${source}.metainfo.xml.in ${out}/${KUBRIX_APP_ID}.metainfo.xml @ONLY)
    configure_file(${source}.1.in ${out}/${name}.1 @ONLY)
    install(FILES ${out}/${KUBRIX_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${out}/${KUBRIX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

    set(drawn "")
    foreach(size IN LISTS KUBRIX_ICON_SIZES)
        set(icon ${out}/${size}x${size}/${KUBRIX_APP_ID}.png)
        add_custom_command(
            OUTPUT ${icon}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${out}/${size}x${size}
            COMMAND kubrix_icon_tool ${ARG_ICON} ${size} ${icon}
            DEPENDS kubrix_icon_tool
            COMMENT "Drawing the ${size} px icon of ${name}"
            VERBATIM)
        install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
        list(APPEND drawn ${icon})
    endforeach()

    # Manual pages go compressed, as Debian wants them: gzip -n leaves out name and time.
    find_program(KUBRIX_GZIP gzip REQUIRED)
    add_custom_command(
        OUTPUT ${out}/${name}.1.gz
        COMMAND ${KUBRIX_GZIP} -9nkf ${out}/${name}.1
        DEPENDS ${out}/${name}.1
        VERBATIM)
    install(FILES ${out}/${name}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

    add_custom_target(${name}_desktop_files ALL DEPENDS ${drawn} ${out}/${name}.1.gz)
    add_dependencies(kubrix_installed ${name} ${name}_desktop_files)
endfunction()

# kubrix_add_windows_program(name mark)
# A program as Windows presents it: no console window, its icon with every size of
# KUBRIX_ICON_SIZES in one .ico, its version information in German, named as its desktop entry
# names it in German, and Qt's German dialog texts carried inside. The Windows installer takes
# every such program (property KUBRIX_WINDOWS_PROGRAMS).
function(kubrix_add_windows_program name mark)
    set(out ${PROJECT_BINARY_DIR}/packaging/windows/${name})
    # The entry's own name, the first: its actions' names follow it.
    file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/${name}.desktop.in title REGEX "^Name\\[de\\]="
        ENCODING UTF-8 LIMIT_COUNT 1)
    string(REPLACE "Name[de]=" "" KUBRIX_PROGRAM_TITLE "${title}")
    set(KUBRIX_PROGRAM ${name})
    set(KUBRIX_PROGRAM_ICON ${out}/${name}.ico)
    string(REPLACE "." "," KUBRIX_VERSION_COMMAS "${PROJECT_VERSION}.0.0")
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in ${out}/${name}.rc @ONLY)

    string(REPLACE ";" "," sizes "${KUBRIX_ICON_SIZES}")
    add_custom_command(
        OUTPUT ${KUBRIX_PROGRAM_ICON}
        COMMAND kubrix_icon_tool ${mark} ${sizes} ${KUBRIX_PROGRAM_ICON}
        DEPENDS kubrix_icon_tool
        COMMENT "Drawing the Windows icon of ${name}"
        VERBATIM)
    set_source_files_properties(${out}/${name}.rc PROPERTIES OBJECT_DEPENDS
        "${KUBRIX_PROGRAM_ICON};${PROJECT_SOURCE_DIR}/packaging/windows/program.manifest")
    target_sources(${name} PRIVATE ${out}/${name}.rc)
    set_target_properties(${name} PROPERTIES WIN32_EXECUTABLE ON)

    set(translations ${KUBRIX_QT_TRANSLATIONS}/qtbase_de.qm)
    set_source_files_properties(${translations} PROPERTIES QT_RESOURCE_ALIAS qtbase_de.qm)
    qt_add_resources(${name} ${name}_translations PREFIX /translations FILES ${translations})

    set_property(GLOBAL APPEND PROPERTY KUBRIX_WINDOWS_PROGRAMS ${name})
    set_property(GLOBAL PROPERTY KUBRIX_WINDOWS_TITLE_${name} "${KUBRIX_PROGRAM_TITLE}")
endfunction()
