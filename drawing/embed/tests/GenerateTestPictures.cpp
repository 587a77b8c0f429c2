/*
 * Writes two C++ sources from the shared test set: one for the full set under a namespaced
 * function, one for an empty set under a global one. Exit code 2 means wrong arguments, 1 a
 * failure while generating or writing.
 */
#include "drawing/embed/tests/TestPictureSet.h"

#include <exception>
#include <iostream>

// Usage: embed_test_generator PICTURES.cpp EMPTY.cpp
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: embed_test_generator PICTURES.cpp EMPTY.cpp\n";
        return 2;
    }
    try {
        using namespace kubrix::drawing;
        const char* const header = "drawing/embed/tests/TestPictures.h";
        WriteFileIfChanged(argv[1],
                           EmbeddedSource(TestPictureSet(), "kubrix::test::Pictures", header));
        WriteFileIfChanged(argv[2], EmbeddedSource({}, "NoPictures", header));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
