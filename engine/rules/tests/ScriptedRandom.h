#pragma once

#include "engine/rules/Random.h"

#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace kubrix::test {

// Hands out a fixed list of draws and throws on a draw it was not told about, so a test also
// proves how many draws an operation takes and from which range.
class TScriptedRandom final : public IRandomSource {
public:
    TScriptedRandom() = default;
    TScriptedRandom(std::initializer_list<int> draws) : draws_(draws) {}

    void Add(std::initializer_list<int> draws) { draws_.insert(draws_.end(), draws); }
    void Add(const std::vector<int>& draws) {
        draws_.insert(draws_.end(), draws.begin(), draws.end());
    }
    bool Exhausted() const { return draws_.empty(); }

    int Draw(int n) override {
        if (draws_.empty()) {
            throw std::logic_error("unscripted draw from 1.." + std::to_string(n));
        }
        const int value = draws_.front();
        if (value < 1 || value > n) {
            throw std::logic_error("scripted " + std::to_string(value) + " outside 1.." +
                                   std::to_string(n));
        }
        draws_.pop_front();
        return value;
    }

private:
    std::deque<int> draws_;
};

} // namespace kubrix::test
