#pragma once

#include <vector>

#include "framework/core/utils.h"

namespace Jov::Utility {

// Hands out its items in a shuffled cycle. The order stays until the count has changed by two or more.
template <class T>
class RandomList : public std::vector<T> {
public:
    explicit RandomList(int capacity = 0) { this->reserve(capacity); }
    explicit RandomList(std::vector<T> items) : std::vector<T>(std::move(items)) {}
    RandomList(std::initializer_list<T> items) : std::vector<T>(items) {}

    // T's empty value when there are no items.
    T Get() {
        const int count = static_cast<int>(this->size());
        if (count == 0) return T{};
        if (std::abs(last_shuffled - count) >= 2) {
            Utils::ShuffleThis(*this);
            last_shuffled = count;
            index = 0;
        }
        index = (index + 1) % count;
        return (*this)[index];
    }
    void ForceShuffle() { last_shuffled = kNeverShuffled; }  // at the next Get

private:
    static constexpr int kNeverShuffled = -3;

    int last_shuffled = kNeverShuffled;
    int index = 0;
};

}  // namespace Jov::Utility
