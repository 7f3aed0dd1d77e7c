// The camp pages draw the member's large portrait at their left edge and
// their own panels, rows and numbers over it: on each view that keeps the
// portrait's face readable (the status page's main view and other
// information, the equipment page's slots) no panel, row, bar, number or
// label drawn after the portrait lies on its eyes or mouth, for every
// member. (The status page's skills and the learning page list a member's
// skills in columns 344 pixels apart from row 164 down: their second column
// runs over every row of a face, translucent bars under the names.) The
// frames are drawn as the pages draw them and the draws after the portrait
// are read from the draw record.
#include <cstdint>
#include <string>
#include <vector>

#include "menu_fixture.h"
#include "tests/support/face_places.h"

namespace {

// Whether the draw covers screen pixel (x, y): a picture drawn at its size
// where its own pixel there is not clear, anything else (a stretched bar, a
// box, a line, a text) anywhere in its rectangle.
bool Covers(const DrawCall& call, int x, int y) {
    if (x < call.x1 || y < call.y1 || x >= call.x2 || y >= call.y2) return false;
    if (call.kind != DRAW_CALL_IMAGE) return true;
    int w = 0, h = 0;
    const uint32_t* px = GetImagePixels(call.handle, &w, &h);
    if (px == nullptr || w != call.x2 - call.x1 || h != call.y2 - call.y1) return true;
    return (px[size_t(y - call.y1) * w + size_t(x - call.x1)] >> 24) > 24;
}

}  // namespace

TEST_F(MenuTest, NoCampPagePanelLiesOnALargePortraitsFace) {
    const std::map<std::string, test_support::FacePlace> places = test_support::FacePlaces();
    drawFrames = true;
    // (the main page's entry, the decides after picking the member)
    struct View {
        int entry, decides;
        const char* name;
    };
    const View kViews[] = {{0, 0, "status page's main view"}, {0, 2, "status page's other information"}, {1, 0, "equipment slots"}};
    int checked = 0;
    for (int n = 1; n <= 56; ++n) {
        const std::string path = test_support::LargePortraitPath(n);
        ASSERT_FALSE(path.empty()) << n;
        SCOPED_TRACE(path);
        ASSERT_TRUE(places.count(path));
        party->LoadLargePortrait(n);
        const int portrait = Rec(n)->portraitLarge;
        ASSERT_GT(portrait, 0);
        for (const View& view : kViews) {
            SetUp();
            party->joined[n] = 1;
            party->formation[0] = n;
            Rec(n)->RecomputeStats(1);
            drawFrames = true;
            Enter(view.entry, 0);
            menu->statusMember = menu->equipMember = 0;
            Frame(KEY_DECIDE);
            for (int step = 0; step < view.decides; ++step) Frame(KEY_DECIDE);
            ASSERT_TRUE(view.entry == 0 ? (view.decides == 0 ? menu->statusState == StatusPageState::STATUS_MAIN
                                                             : menu->statusState == StatusPageState::STATUS_OTHER)
                                        : menu->equipState == EquipPageState::EQUIP_PICK_SLOT)
                << view.name;
            for (int f = 0; f < 10; ++f) Frame();  // the portrait slid in
            StartDrawRecord();
            Frame();
            StopDrawRecord();
            const std::vector<DrawCall>& calls = DrawRecord();
            size_t at = calls.size();
            for (size_t i = 0; i < calls.size(); ++i)
                if (calls[i].handle == portrait && calls[i].kind == DRAW_CALL_IMAGE) at = i;
            ASSERT_LT(at, calls.size()) << view.name << ": the portrait is not drawn";
            ++checked;
            for (size_t i = at + 1; i < calls.size(); ++i) {
                const DrawCall& call = calls[i];
                if (call.target != SCREEN_BACK || call.kind == DRAW_CALL_CLEAR) continue;
                int covered = 0;
                for (const double* box : places.at(path).Features())
                    test_support::ForEachPixel(box, calls[at].x1, false, 0, [&](int x, int y) {
                        covered += Covers(call, x, y + calls[at].y1);
                    });
                EXPECT_EQ(covered, 0) << view.name << ": draw " << i << " (kind " << call.kind << ", picture "
                                      << call.handle << ", [" << call.x1 << ", " << call.y1 << ") - [" << call.x2
                                      << ", " << call.y2 << ")" << (call.text.empty() ? "" : ", a text")
                                      << ") lies on " << covered << " pixels of the eyes and mouth";
            }
            ClearDrawRecord();
        }
        party->FreeLargePortrait(n);
    }
    EXPECT_EQ(checked, 3 * 56);
}
