/*
 * Holds the shared generator in a function-local static, so the clock's milliseconds, cut to 32
 * bits, seed it just once.
 */
#include "engine/rules/Random.h"

#include <chrono>

namespace kubrix {

IRandomSource& ProgramRandom() {
    static TMersenneRandom random([] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
        return static_cast<std::uint32_t>(ms);
    }());
    return random;
}

} // namespace kubrix
