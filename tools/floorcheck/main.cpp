// floorcheck <data directory>: checks every floor file against its list and
// prints each problem; exits 1 when there is one.
// floorcheck <data directory> <floor> <file.png>: draws that floor instead.
#include <cstdio>
#include <cstdlib>

#include "tools/floorcheck/floor_check.h"
#include "tools/floorcheck/render.h"

int main(int argc, char** argv) {
    if (argc == 4) return RenderFloorPng(std::atoi(argv[2]), argv[1], argv[3]) ? 0 : 1;
    if (argc != 2) {
        std::fprintf(stderr, "usage: floorcheck <data directory> [<floor> <file.png>]\n");
        return 2;
    }
    const std::vector<std::string> problems = CheckAllFloors(argv[1]);
    for (const std::string& p : problems) std::printf("%s\n", p.c_str());
    std::printf("%zu problem(s)\n", problems.size());
    return problems.empty() ? 0 : 1;
}
