#pragma once

#include <string>
#include <vector>

namespace pilot {

/// A line for every visible label that leaves its box, or shows a text's key or an unfilled "{value}".
std::vector<std::string> FindFaultyLabels();

}  // namespace pilot
