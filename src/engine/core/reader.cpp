/*
 * Tells where in a document reading failed, and finds the copies of objects while a tree is
 * cloned.
 */
#include "engine/core/reader.h"

#include <algorithm>

namespace engine {

ILinks& Reader::Links() const {
    if (!_links) throw DataError("only content can hold a reference");
    return *_links;
}

std::string Reader::Where() const {
    std::string path;
    for (const std::string_view step : _path) {
        if (!step.empty()) path.append("/").append(step);
    }
    return (_file.empty() ? "" : _file + ": ") + (path.empty() ? "/" : path);
}

void Reader::ThrowPlaced(const DataError& error) {
    // The innermost step arrives first, while the path is still whole, so it alone adds the place.
    // Each step is popped here because the throw skips the pop in At.
    const std::string message = std::exchange(_placed, true) ? error.what() : Where() + ": " + error.what();
    _path.pop_back();
    throw DataError(message);
}

Object* Cloner::CopyOf(Handle original) const {
    const auto found = std::ranges::find(_pairs, original, &std::pair<Handle, Object*>::first);
    return found == _pairs.end() ? nullptr : found->second;
}

}  // namespace engine
