// Where the content generator puts a portrait's eyes, face and mouth
// (contentgen --eyes), by picture path: each eye's box, the face with its
// ears across the rows where a neighbour's eyes lie, and the mouth's box,
// x0 y0 x1 y1 in the picture's pixels (of the event pictures that show a
// figure with a face, its eyes, face and mouth alike). The tests that lay the
// portraits where the screens draw them read them from the generator itself.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "tables/character.h"

namespace test_support {

struct FacePlace {
    double eyes[2][4], face[4], mouth[4];
    // The eyes' and the mouth's boxes: what a panel or a neighbour must
    // leave clear.
    std::vector<const double*> Features() const { return {eyes[0], eyes[1], mouth}; }
};

inline std::map<std::string, FacePlace> FacePlaces(const std::string& only = "/Chara/") {
    std::map<std::string, FacePlace> out;
    const std::string cmd = "'" + std::string(TEST_BINARY_DIR) + "/bin/contentgen' --manifest '" + TEST_SOURCE_DIR +
                            "/content/manifest' --eyes --only '" + only + "'";
    FILE* pipe = popen(cmd.c_str(), "r");
    if (pipe == nullptr) return out;
    char line[1024];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        char path[512];
        FacePlace f;
        double* e0 = f.eyes[0];
        double* e1 = f.eyes[1];
        double* m = f.mouth;
        if (std::sscanf(line, "%511s %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf", path, &e0[0], &e0[1],
                        &e0[2], &e0[3], &e1[0], &e1[1], &e1[2], &e1[3], &f.face[0], &f.face[1], &f.face[2], &f.face[3], &m[0],
                        &m[1], &m[2], &m[3]) == 17)
            out[path] = f;
    }
    EXPECT_EQ(pclose(pipe), 0) << cmd;
    EXPECT_FALSE(out.empty()) << cmd;
    return out;
}

// The path of roster member n's large portrait, as the places name it ("" for
// no member).
inline std::string LargePortraitPath(int n) {
    const CharacterIdentity* row = GetCharacterIdentity(n);
    return row == nullptr ? "" : std::string(LargePortraitFolder(n)) + "/Chara/" + row->pictureName + "_L.png";
}

// The pixels (x, y) of a box, placed with its picture's column x0 at
// screen column at (mirrored: the picture's column w - 1 - x there).
template <class F>
void ForEachPixel(const double* box, int at, bool mirrored, int w, F f) {
    for (int y = int(std::floor(box[1])); y <= int(box[3]); ++y)
        for (int x = int(std::floor(box[0])); x <= int(box[2]); ++x) f(mirrored ? at + w - 1 - x : at + x, y);
}

}  // namespace test_support
