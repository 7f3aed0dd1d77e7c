// The eye probe lists the spots a figure paints in its eyes' colour that no
// noted eye, eye hole or mouth holds: drawn again with its eyes in another
// colour, a spot that changes is listed wherever it lies on the sheet, from
// a few pixels up to a great eye a third of the sheet across, unless a note
// holds half of it; a body or a pool that colour, wider than that, and a
// speck or a faint change are not.
#include <gtest/gtest.h>

#include <vector>

#include "tools/contentgen/creatures.h"

namespace {

using namespace contentgen;
using namespace contentgen::creatures;

// (a sheet, the body's colour, the eyes' and the probe's)
constexpr int kProbeW = 120, kProbeH = 80;
const Rgb kProbeBody{0.4f, 0.4f, 0.45f}, kProbeEye{0.9f, 0.2f, 0.2f}, kProbeOther{0.2f, 0.8f, 0.9f};

struct ProbeCase {
    const char* what;
    float x0, y0, x1, y1;              // the box painted in the eyes' colour (or near it)
    Rgb other;                         // what the probe paints there instead
    std::vector<std::vector<float>> noted;
    bool listed;
};

TEST(EyeProbe, ListsEachSpotOfTheEyesColourNoNoteHolds) {
    const ProbeCase cases[] = {
        {"an eye far from every note (a far loop's eye)", 100, 70, 106, 76, kProbeOther, {{10, 10, 16, 16}}, true},
        {"an eye its note holds", 100, 70, 106, 76, kProbeOther, {{100, 70, 106, 76}}, false},
        {"an eye its note holds a pixel short of", 100, 70, 106, 76, kProbeOther, {{101, 71, 105, 75}}, false},
        {"an eye a note holds under half of", 100, 60, 110, 76, kProbeOther, {{100, 60, 104, 64}}, true},
        {"a great eye a quarter of the sheet across", 20, 20, 50, 50, kProbeOther, {{32, 32, 38, 38}}, true},
        {"a body that colour wider than a third of the sheet", 10, 30, 60, 50, kProbeOther, {}, false},
        {"a speck of three pixels", 50, 5, 53, 6, kProbeOther, {}, false},
        {"a change too faint to tell", 100, 70, 106, 76, Mix(kProbeEye, kProbeOther, 0.1f), {}, false},
    };
    for (const ProbeCase& c : cases) {
        Canvas drawn(kProbeW, kProbeH), probed(kProbeW, kProbeH);
        drawn.Fill(kProbeBody, 1), probed.Fill(kProbeBody, 1);
        for (int y = int(c.y0); y < int(c.y1); ++y)
            for (int x = int(c.x0); x < int(c.x1); ++x) drawn.Set(x, y, kProbeEye, 1), probed.Set(x, y, c.other, 1);
        const auto spots = UnnotedSpots(drawn, probed, c.noted);
        EXPECT_EQ(c.listed, !spots.empty()) << c.what;
        if (c.listed && spots.size() == 1) {
            EXPECT_EQ((std::vector<float>{c.x0, c.y0, c.x1, c.y1}), spots[0]) << c.what << ": the spot's box";
        }
    }
}

}  // namespace
