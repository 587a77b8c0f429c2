# kubrix_add_picture_set(PROGRAM n SET_SOURCES ... [SET_LIBRARIES ...] [TOOL_LIBRARIES ...])
# For program n: the set description library kubrixN_pictureset, the build-time tool
# kubrixN_pictures_tool (kubrixN_pictures_tool.cpp) that draws every picture from
# programN/bodies.txt and fails the build when a rule of the set is broken, and (with Qt) the
# library kubrixN_pictures that embeds the pictures as KubrixNPictures().
function(kubrix_add_picture_set)
    cmake_parse_arguments(ARG "" "PROGRAM" "SET_SOURCES;SET_LIBRARIES;TOOL_LIBRARIES" ${ARGN})
    set(name kubrix${ARG_PROGRAM})

    kubrix_add_library(${name}_pictureset SOURCES ${ARG_SET_SOURCES}
        LINKS kubrix_pictureset ${ARG_SET_LIBRARIES})
    kubrix_add_executable(${name}_pictures_tool SOURCES ${name}_pictures_tool.cpp
        LINKS ${name}_pictureset ${ARG_TOOL_LIBRARIES})

    # The embedded pictures serve the windows' picture catalogue, which is Qt's.
    if(NOT KUBRIX_WITH_QT)
        return()
    endif()
    cmake_path(SET catalogue NORMALIZE "${CMAKE_CURRENT_SOURCE_DIR}/../bodies.txt")
    set(generated ${CMAKE_CURRENT_BINARY_DIR}/Kubrix${ARG_PROGRAM}Pictures.cpp)
    add_custom_command(
        OUTPUT ${generated}
        COMMAND ${name}_pictures_tool --catalogue ${catalogue} --source ${generated}
        DEPENDS ${name}_pictures_tool ${catalogue}
        COMMENT "Drawing and checking the Kubrix${ARG_PROGRAM} pictures"
        VERBATIM)
    kubrix_add_library(${name}_pictures SOURCES ${generated} LINKS kubrix_pictures)
endfunction()
