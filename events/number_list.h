// Lists of numbers written as values and inclusive ranges, "1-3,7,10-12".
#pragma once

#include <cstdlib>

// Calls add in the order written: "1-3,7" gives 1, 2, 3, 7. Text where no number can be read ends
// the list, and a range that runs backwards adds nothing.
template <typename F>
void ForEachListedNumber(const char* text, F add) {
    const char* p = text;
    while (*p != '\0') {
        char* end = nullptr;
        const long first = std::strtol(p, &end, 10);
        if (end == p) return;
        long last = first;
        p = end;
        if (*p == '-') {
            last = std::strtol(p + 1, &end, 10);
            p = end;
        }
        for (long n = first; n <= last; ++n) add(static_cast<int>(n));
        if (*p == ',') ++p;
    }
}
