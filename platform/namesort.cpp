/*
 * Sorts names by a comparison that folds ASCII letter case, letting a plain byte comparison order
 * names that fold equal.
 */
#include "platform/namesort.h"

#include <algorithm>

namespace {

unsigned char foldCase(unsigned char c)
{
    // Only A to Z fold; bytes from 128 up compare unchanged.
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

bool lessFolded(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return foldCase(static_cast<unsigned char>(x)) < foldCase(static_cast<unsigned char>(y));
    });
}

} // namespace

void sortNames(std::vector<std::string>& names)
{
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        if (lessFolded(a, b))
            return true;
        if (lessFolded(b, a))
            return false;
        // Example: "Abc" and "abc" fold equal, so raw bytes decide and 'A' (65) puts "Abc" first.
        return a < b;
    });
}
