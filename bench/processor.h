// The processor the benchmarks' figures are taken on, printed with them:
// the model name and family as the system gives them, the processors this
// program may run on against those online, and the vector level the
// drawing uses (PLATFORM_SIMD caps it).
#pragma once

#include <sched.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/draw/internal.h"

namespace bench {

inline const char* SimdLevelName(int level) {
    switch (level) {
        case plat::kSimdAvx512: return "AVX-512";
        case plat::kSimdAvx2: return "AVX2";
        case plat::kSimdSse2: return "SSE2";
        default: return "none (plain loops)";
    }
}

struct Processor {
    std::string model = "unknown";
    int family = -1, modelNumber = -1;
    int usable = 0;  // processors this program may run on
    int online = 0;
    int simd = 0;
};

inline Processor ThisProcessor() {
    Processor p;
    if (FILE* info = std::fopen("/proc/cpuinfo", "r")) {
        char line[512];
        bool model = false, family = false, number = false;
        while (std::fgets(line, sizeof line, info) != nullptr && !(model && family && number)) {
            const char* colon = std::strchr(line, ':');
            if (colon == nullptr) continue;
            std::string value = colon + 1;
            while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.erase(0, 1);
            while (!value.empty() && (value.back() == '\n' || value.back() == ' ')) value.pop_back();
            if (!model && std::strncmp(line, "model name", 10) == 0) {
                p.model = value;
                model = true;
            } else if (!family && std::strncmp(line, "cpu family", 10) == 0) {
                p.family = std::atoi(value.c_str());
                family = true;
            } else if (!number && std::strncmp(line, "model", 5) == 0 && (line[5] == ' ' || line[5] == '\t')) {
                p.modelNumber = std::atoi(value.c_str());
                number = true;
            }
        }
        std::fclose(info);
    }
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) p.usable = CPU_COUNT(&set);
    p.online = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
    p.simd = plat::SimdLevel();
    return p;
}

// "processor: MODEL (family F, model M), U of N processors usable, SIMD
// level NAME" and a line break.
inline void PrintProcessor() {
    const Processor p = ThisProcessor();
    const char* cap = std::getenv("PLATFORM_SIMD");
    std::printf("processor: %s (family %d, model %d), %d of %d processors usable, SIMD level in use %s%s%s%s\n",
                p.model.c_str(), p.family, p.modelNumber, p.usable, p.online, SimdLevelName(p.simd),
                cap != nullptr ? " (PLATFORM_SIMD=" : "", cap != nullptr ? cap : "", cap != nullptr ? ")" : "");
}

}  // namespace bench
