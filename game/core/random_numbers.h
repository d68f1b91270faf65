#pragma once

#include <string_view>
#include <vector>

namespace game {

// Different whole numbers from `minValue` (at least 0) to `maxValue` - 1, in a random order. There are
// fewer than wanted if the range is used up, and none if it is empty.
class DistinctNumbers {
public:
    int Count() const { return static_cast<int>(list.size()); }
    int operator[](int index) const { return index >= 0 && index < Count() ? list[index] : -1; }

protected:
    DistinctNumbers(int minValue, int maxValue, int wanted, std::string_view name);

private:
    std::vector<int> list;
};

// The whole range.
class RandomNumbers : public DistinctNumbers {
public:
    RandomNumbers(int minValue, int maxValue)
        : DistinctNumbers(minValue, maxValue, maxValue, "RandomNumbers") {}
};

// `count` of them, and at least one.
class RandomNumbers_2 : public DistinctNumbers {
public:
    RandomNumbers_2(int minValue, int maxValue, int count)
        : DistinctNumbers(minValue, maxValue, count, "RandomNumbers_2") {}
};

}  // namespace game
