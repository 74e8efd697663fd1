#pragma once

#include <algorithm>

namespace pp {

/// The nearest index that a configured list has, for a stored one that may be out of date.
template <class List>
int ClampIndex(int index, const List& list) {
    return std::max(std::min(index, static_cast<int>(list.size()) - 1), 0);
}

}  // namespace pp
