// floorcheck <data directory>: checks every floor file against its list and
// prints each problem; exits 1 when there is one.
#include <cstdio>

#include "tools/floorcheck/floor_check.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: floorcheck <data directory>\n");
        return 2;
    }
    const std::vector<std::string> problems = CheckAllFloors(argv[1]);
    for (const std::string& p : problems) std::printf("%s\n", p.c_str());
    std::printf("%zu problem(s)\n", problems.size());
    return problems.empty() ? 0 : 1;
}
