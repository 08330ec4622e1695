#pragma once
// A stable sort for the short lists of the game (the tweens that end in one turn, the ad
// networks): insertion, a few dozen bytes of code where std::stable_sort costs kilobytes
// for each kind of list.
#include <cstddef>
#include <utility>
#include <vector>

namespace rt {

template <class T, class Less>
void stableSortShort(std::vector<T>& v, Less less) {
    for (std::size_t i = 1; i < v.size(); ++i)
        for (std::size_t j = i; j > 0 && less(v[j], v[j - 1]); --j) std::swap(v[j], v[j - 1]);
}

}  // namespace rt
