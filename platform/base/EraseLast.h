#pragma once
#include <algorithm>
#include <iterator>
#include <vector>

namespace vorda {

// Removes the last occurrence of `item`, looking from the end. The lists of links, children and
// siblings hold each item once and lose them mostly in the reverse of their coming (a form frees
// its controls last first), where a search from the front would walk the whole list each time.
template <typename T>
void EraseLast(std::vector<T>& items, const T& item)
{
    const auto at = std::find(items.rbegin(), items.rend(), item);
    if (at != items.rend()) items.erase(std::next(at).base());
}

}  // namespace vorda
