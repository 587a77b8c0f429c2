# kubrix_add_picture_set(PROGRAM n)
# For program n: the build-time tool kubrixN_pictures_tool (kubrixN_pictures_tool.cpp) that draws
# every picture its description (kubrixN_description) names from programN/bodies.txt and fails
# the build when a rule of the set is broken, and (with Qt) the library kubrixN_pictures that
# embeds the pictures as KubrixNPictures() and the catalogue's text as KubrixNBodies().
function(kubrix_add_picture_set)
    cmake_parse_arguments(ARG "" "PROGRAM" "" ${ARGN})
    set(name kubrix${ARG_PROGRAM})

    kubrix_add_executable(${name}_pictures_tool SOURCES ${name}_pictures_tool.cpp
        LINKS ${name}_description kubrix_described_pictureset)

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
    set(bodies ${CMAKE_CURRENT_BINARY_DIR}/Kubrix${ARG_PROGRAM}Bodies.cpp)
    add_custom_command(
        OUTPUT ${bodies}
        COMMAND ${CMAKE_COMMAND} -DOUTPUT=${bodies} -DCATALOGUE=${catalogue}
                -DFUNCTION=kubrix::Kubrix${ARG_PROGRAM}Bodies
                -DHEADER=program${ARG_PROGRAM}/pictures/Kubrix${ARG_PROGRAM}Pictures.h
                -P ${PROJECT_SOURCE_DIR}/cmake/EmbedCatalogue.cmake
        DEPENDS ${catalogue} ${PROJECT_SOURCE_DIR}/cmake/EmbedCatalogue.cmake
        COMMENT "Building the Kubrix${ARG_PROGRAM} bodies into the program"
        VERBATIM)
    kubrix_add_library(${name}_pictures SOURCES ${generated} ${bodies} LINKS kubrix_pictures)
endfunction()
