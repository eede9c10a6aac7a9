#pragma once

#include <string>
#include <vector>

// Sorts file names the way the art menus list them: ignoring ASCII letter
// case, with the raw bytes breaking ties, so the order is total and stable.
void sortNames(std::vector<std::string>& names);
