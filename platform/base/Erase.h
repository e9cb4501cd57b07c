#pragma once
#include <algorithm>
#include <iterator>
#include <vector>

namespace vorda {

// Removes every occurrence of `item`.
template <typename T, typename U>
void EraseAll(std::vector<T>& items, const U& item)
{
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
}

// Removes the last occurrence of `item`, looking from the end. The lists of links, children and
// siblings hold each item once and lose them mostly in the reverse of their coming (a form frees
// its controls last first), where a search from the front would walk the whole list each time.
template <typename T, typename U>
void EraseLast(std::vector<T>& items, const U& item)
{
    const auto at = std::find(items.rbegin(), items.rend(), item);
    if (at != items.rend()) items.erase(std::next(at).base());
}

}  // namespace vorda
