// Composition without rasterising: every call answers as it does with
// rasterising on and lands in the draw-call record, yet no pixel changes;
// frames composed after rasterising is turned back on are the same as in a
// run that never turned it off, and reads of pixels that missed draws are
// caught.
#include <cmath>
#include <cstdio>
#include <functional>

#include "platform/platform.h"
#include "tests/platform/draw/draw_helpers.h"

namespace no_raster {
namespace {

using drawtest::Snapshot;

// Rasterising and the record are switched by free functions and outlast a test, so both ends of
// each test put them back: rasterising on, no record running, the record empty. A test may
// therefore end at a failed ASSERT with rasterising off without disturbing the next one.
class NoRasterTest : public drawtest::DrawTest {
public:
    void SetUp() override {
        DrawTest::SetUp();
        SetRasterising(true);
        // Stopped first, since clearing a running record leaves it running.
        StopDrawRecord();
        ClearDrawRecord();
    }
    void TearDown() override {
        SetRasterising(true);
        StopDrawRecord();
        ClearDrawRecord();
        DrawTest::TearDown();
    }
    // A draw state other than the defaults, so that the record shows it.
    static void OddState() {
        SetBlendMode(BLEND_ADD, 200);
        // Three different values, so that a record which mixed up the channels would not match.
        SetDrawBrightness(200, 150, 100);
        SetDrawInterpolation(0);
    }
};

// Interpolation is not part of this state and is checked through the record alone. The defaulted
// comparison lets EXPECT_EQ compare two states whole.
struct DrawState5 {
    int mode, param, r, g, b;
    bool operator==(const DrawState5&) const = default;
};
DrawState5 CurrentState() {
    DrawState5 s{};
    GetDrawState(&s.mode, &s.param, &s.r, &s.g, &s.b);
    return s;
}

// The pictures a call works with: a 16x12 picture to draw, the 64x48 target
// it is drawn on, and a second 64x48 image that copies and filters write.
struct Scene {
    int picture, target, other;
};

// One call that must succeed (`run` returns the call's own result, 0 here) and what its single
// entry in the record should say.
struct AcceptedCall {
    const char* name;
    DrawCallKind kind;
    std::function<int(const Scene&)> run;
    int handleOf;  // 0: no handle, 1: the picture, 2: the other image
    // The rectangle expected in the record, right and bottom exclusive and not cut at the target's
    // edges: the 16x12 picture at (5, 6) gives 5, 6, 21, 18, and the mirrored one at (-3, 4) keeps
    // its -3.
    int x1, y1, x2, y2;
    int slack;  // pixels the recorded rectangle may be off (turned draws)
};

// The rectangles follow from the arguments. A rotated draw is centred on its point: at scale 2 and
// a quarter turn the picture stands 24 wide and 32 high around (30, 24), so 18, 8 to 42, 40.
// Corners given in reverse come out sorted, and a warp gives the bounds of its four corners. A
// line includes both end pixels, so x from 3 to 30 gives 3 to 31, with three more on every side at
// thickness 5.
std::vector<AcceptedCall> AcceptedCalls() {
    // acos(0) is half of pi. The lambda below takes it by value, because it is called after this
    // function has returned.
    const double quarter = std::acos(0.0);
    return {
        {"image", DRAW_CALL_IMAGE, [](const Scene& s) { return DrawImage(5, 6, s.picture, 1); }, 1, 5, 6, 21, 18, 0},
        {"mirrored", DRAW_CALL_MIRRORED, [](const Scene& s) { return DrawImageMirrored(-3, 4, s.picture, 0); }, 1,
         -3, 4, 13, 16, 0},
        {"stretched flipped", DRAW_CALL_STRETCHED,
         [](const Scene& s) { return DrawImageStretched(40, 30, 10, 2, s.picture, 1); }, 1, 10, 2, 40, 30, 0},
        {"rotated plain", DRAW_CALL_ROTATED,
         [](const Scene& s) { return DrawImageRotated(20, 20, 1.0, 0.0, s.picture, 1); }, 1, 12, 14, 28, 26, 0},
        {"rotated scaled", DRAW_CALL_ROTATED,
         [](const Scene& s) { return DrawImageRotated(20, 20, 2.0, 0.0, s.picture, 0, 1); }, 1, 4, 8, 36, 32, 0},
        {"rotated turned", DRAW_CALL_ROTATED,
         [quarter](const Scene& s) { return DrawImageRotated(30, 24, 2.0, quarter, s.picture, 1); }, 1, 18, 8, 42,
         40, 1},
        {"warped", DRAW_CALL_WARPED,
         [](const Scene& s) { return DrawImageWarped(1, 2, 30, 4, 28, 25, 3, 20, s.picture, 1); }, 1, 1, 2, 30, 25,
         0},
        {"filled box", DRAW_CALL_BOX, [](const Scene&) { return DrawBox(50, 40, 10, 5, 0x3060A0, 1); }, 0, 10, 5,
         50, 40, 0},
        {"outline box", DRAW_CALL_BOX, [](const Scene&) { return DrawBox(2, 2, 30, 20, 0xFFFFFF, 0); }, 0, 2, 2, 30,
         20, 0},
        {"line", DRAW_CALL_LINE, [](const Scene&) { return DrawLine(3, 40, 30, 2, 0xFF8000); }, 0, 3, 2, 31, 41, 0},
        {"thick line", DRAW_CALL_LINE, [](const Scene&) { return DrawLine(3, 40, 30, 2, 0xFF8000, 5); }, 0, 0, -1,
         34, 44, 0},
        {"clear", DRAW_CALL_CLEAR, [](const Scene&) { return ClearScreen(); }, 0, 0, 0, 64, 48, 0},
        {"copy", DRAW_CALL_COPY_SCREEN,
         [](const Scene& s) { return CopyScreenToImage(4, 4, 40, 30, s.other, 1); }, 2, 4, 4, 40, 30, 0},
        {"level", DRAW_CALL_FILTER,
         [](const Scene& s) { return FilterImage(s.target, s.other, FILTER_LEVEL, 32, 200, 150, 0, 255); }, 2, 0,
         0, 64, 48, 0},
        {"blur", DRAW_CALL_FILTER,
         [](const Scene& s) { return FilterImage(s.target, s.other, FILTER_GAUSS, 8, 400); }, 2, 0, 0, 64, 48, 0},
        {"downscale", DRAW_CALL_FILTER,
         [](const Scene& s) { return FilterImage(s.target, s.other, FILTER_DOWNSCALE, 4); }, 2, 0, 0, 64, 48, 0},
    };
}

// Each call runs twice, rasterised and then not, on new images with the same fill. Results and
// states are indexed by the bool: [1] is the rasterised run, [0] the other.
TEST_F(NoRasterTest, EveryCallAnswersAsBeforeAndIsRecordedWithoutTouchingAPixel) {
    const int picture = MakePattern(16, 12, true);
    for (const AcceptedCall& c : AcceptedCalls()) {
        SCOPED_TRACE(c.name);
        int result[2] = {};
        DrawState5 after[2] = {};
        for (bool raster : {true, false}) {
            Scene s{picture, Offscreen(64, 48, 1), Offscreen(64, 48, 1)};
            SetDrawTarget(s.target);
            drawtest::Fill(s.target, 0xFF204060u);
            drawtest::Fill(s.other, 0x80402010u);
            // Read before the odd state is set and while rasterising is on. The two fills differ,
            // so pixels carried from the target to the other image show up.
            const std::vector<uint32_t> target = Snapshot(s.target), other = Snapshot(s.other);
            OddState();
            SetRasterising(raster);
            StartDrawRecord();
            result[raster] = c.run(s);
            StopDrawRecord();
            // Back on before the pixels are read, so that just the call under test runs without
            // it.
            SetRasterising(true);
            after[raster] = CurrentState();
            const bool untouched = Snapshot(s.target) == target && Snapshot(s.other) == other;
            // Every call of the table changes pixels when it rasterises, so
            // the check without rasterising means something.
            EXPECT_EQ(untouched, !raster);
            // One entry exactly: not missing without rasterising, and not written twice. It is an
            // ASSERT because the next line takes element 0.
            ASSERT_EQ(DrawRecord().size(), 1u);
            const DrawCall& d = DrawRecord()[0];
            EXPECT_EQ(d.frame, 0);
            EXPECT_EQ(d.kind, c.kind);
            EXPECT_EQ(d.handle, c.handleOf == 1 ? s.picture : c.handleOf == 2 ? s.other : 0);
            EXPECT_EQ(d.target, s.target);
            // These two kinds read one image and write another: the one read is `source`, the one
            // written is `handle`, and `target` stays the current draw target. In this table the
            // draw target is also the image read.
            if (c.kind == DRAW_CALL_FILTER || c.kind == DRAW_CALL_COPY_SCREEN) {
                EXPECT_EQ(d.source, s.target);
            }
            EXPECT_EQ(d.blendMode, BLEND_ADD);
            EXPECT_EQ(d.blendParam, 200);
            EXPECT_EQ(d.brightR, 200);
            EXPECT_EQ(d.brightG, 150);
            EXPECT_EQ(d.brightB, 100);
            EXPECT_EQ(d.interpolation, 0);
            // A slack of 0 asks for equality; only the quarter turn allows a pixel either way.
            EXPECT_NEAR(d.x1, c.x1, c.slack);
            EXPECT_NEAR(d.y1, c.y1, c.slack);
            EXPECT_NEAR(d.x2, c.x2, c.slack);
            EXPECT_NEAR(d.y2, c.y2, c.slack);
            drawtest::ResetDrawState();
        }
        EXPECT_EQ(result[0], 0);
        EXPECT_EQ(result[1], 0);
        EXPECT_EQ(after[0], after[1]);
    }
}

TEST_F(NoRasterTest, RefusedCallsAreRefusedAsBeforeAndNotRecorded) {
    const int picture = MakePattern(16, 12);
    const int gone = MakePattern(4, 4);
    // Its number serves below as a handle that was once valid. The test counts on it not being
    // handed out again to the images made later, or calls on it could succeed.
    DeleteImage(gone);
    const int small = Offscreen(8, 8, 0);
    struct Refused {
        const char* name;
        std::function<int(int target)> run;
    };
    std::vector<Refused> refused;
    // No handle, the error value, a deleted image and a number that no image here was given. The
    // lambdas copy `bad`, as they run after this loop has ended.
    for (int bad : {0, -1, gone, 1000000}) {
        refused.push_back({"image", [bad](int) { return DrawImage(0, 0, bad, 1); }});
        refused.push_back({"mirrored", [bad](int) { return DrawImageMirrored(0, 0, bad, 1); }});
        refused.push_back({"stretched", [bad](int) { return DrawImageStretched(0, 0, 9, 9, bad, 1); }});
        refused.push_back({"rotated", [bad](int) { return DrawImageRotated(9, 9, 2.0, 1.0, bad, 1); }});
        refused.push_back({"warped", [bad](int) { return DrawImageWarped(0, 0, 9, 0, 9, 9, 0, 9, bad, 1); }});
        refused.push_back({"copy", [bad](int) { return CopyScreenToImage(0, 0, 9, 9, bad, 1); }});
        refused.push_back({"filter from", [bad](int t) { return FilterImage(bad, t, FILTER_GAUSS, 8, 400); }});
        refused.push_back({"filter to", [bad](int t) { return FilterImage(t, bad, FILTER_GAUSS, 8, 400); }});
    }
    refused.push_back({"text font", [](int) { return DrawFormattedText(0, 0, 0xFFFFFF, 987654, "a"); }});
    // Font -1 is accepted in ComposeFrame, so it is the null format alone that is refused here.
    refused.push_back({"text format", [](int) { return DrawFormattedText(0, 0, 0xFFFFFF, -1, nullptr); }});
    refused.push_back({"filter kind", [](int t) { return FilterImage(t, t, 99, 1, 2, 3, 4, 5); }});
    // The target is 32x32 and `small` 8x8, while the accepted blur works between equal sizes.
    // Likewise the accepted downscale divides by 4, and 3 and 0 must be refused.
    refused.push_back({"blur sizes", [small](int t) { return FilterImage(t, small, FILTER_GAUSS, 8, 400); }});
    refused.push_back({"divisor", [small](int t) { return FilterImage(t, small, FILTER_DOWNSCALE, 3); }});
    refused.push_back({"divisor 0", [small](int t) { return FilterImage(t, small, FILTER_DOWNSCALE, 0); }});
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.name);
        for (bool raster : {true, false}) {
            const int target = Offscreen(32, 32, 0);
            SetDrawTarget(target);
            // Puts something on the target, so that a refused call which cleared or overwrote it
            // would show.
            DrawImage(0, 0, picture, 0);
            const std::vector<uint32_t> before = Snapshot(target), smallBefore = Snapshot(small);
            SetRasterising(raster);
            StartDrawRecord();
            EXPECT_EQ(r.run(target), -1);
            StopDrawRecord();
            SetRasterising(true);
            EXPECT_TRUE(DrawRecord().empty());
            EXPECT_EQ(Snapshot(target), before);
            EXPECT_EQ(Snapshot(small), smallBefore);
        }
    }
}

TEST_F(NoRasterTest, PicturesLoadTextMeasuresAndImagesKeepTheirSizes) {
    std::vector<uint32_t> pixels(6 * 5);
    // Opaque, so premultiplying changes nothing and the PNG gives back the same values. All 30
    // pixels differ: the last, i = 29, is 0xFF1D3A57.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000u | static_cast<uint32_t>(i * 0x010203u);
    const int made = Make(pixels, 6, 5);
    const std::string path = std::string(TEST_BINARY_DIR "/no_raster_6x5.png");
    ASSERT_EQ(SaveImagePng(made, path.c_str()), 0);
    const int font = CreateFontToHandle("", 16, 7, FONT_ANTIALIAS_EDGE, -1, 2, 0, -1);
    ASSERT_GT(font, 0);
    const int widthRasterised = GetFormattedTextWidthToHandle(font, "ab%dcd", 12);
    EXPECT_GT(widthRasterised, 0);

    SetRasterising(false);
    const int loaded = LoadImage(path.c_str(), 0);
    owned_.push_back(loaded);
    int cells[2] = {0, 0};
    // Cuts the 6x5 file into two cells side by side, 3x5 each. If this fails, the test ends with
    // rasterising off and TearDown turns it back on.
    ASSERT_EQ(LoadSplitImage(path.c_str(), 2, 2, 1, 3, 5, cells, 0), 0);
    const int offscreen = Offscreen(30, 20, 1);
    StartDrawRecord();
    EXPECT_EQ(DrawFormattedText(7, 9, 0xFFFFFF, font, "ab%dcd", 12), 0);
    StopDrawRecord();
    const int widthPlain = GetFormattedTextWidthToHandle(font, "ab%dcd", 12);
    SetRasterising(true);

    ASSERT_GT(loaded, 0);
    EXPECT_EQ(Snapshot(loaded), Snapshot(made));
    int w = 0, h = 0;
    ASSERT_EQ(GetImageSize(cells[1], &w, &h), 0);
    // Width and height in one number: 3 * 100 + 5 here, 30 * 100 + 20 below.
    EXPECT_EQ(w * 100 + h, 305);
    ASSERT_EQ(GetImageSize(offscreen, &w, &h), 0);
    EXPECT_EQ(w * 100 + h, 3020);
    EXPECT_EQ(widthPlain, widthRasterised);
    ASSERT_EQ(DrawRecord().size(), 1u);
    const DrawCall& text = DrawRecord()[0];
    EXPECT_EQ(text.kind, DRAW_CALL_TEXT);
    EXPECT_EQ(text.handle, font);
    // The record holds the text after formatting, with 12 in place of %d.
    EXPECT_EQ(text.text, "ab12cd");
    EXPECT_EQ(text.colour, 0xFFFFFFu);
    EXPECT_EQ(text.x1, 7);
    // The right edge is the start plus the measured width, so text has to be measured even when it
    // is not rasterised. The height is only checked to be more than 8.
    EXPECT_EQ(text.x2, 7 + widthRasterised);
    EXPECT_EQ(text.y1, 9);
    EXPECT_GT(text.y2, 9 + 8);
    // Unlike the loaded picture, the cells were not put into owned_, so they are deleted by hand.
    DeleteImage(cells[0]);
    DeleteImage(cells[1]);
    DeleteFontHandle(font);
    std::remove(path.c_str());
}

// A frame as a scene composes it: cleared, pictures moving with the frame
// number, and a blurred copy of the screen laid over it (as the screen
// effect does).
void ComposeFrame(int frame, int picture, int copy) {
    SetDrawTarget(SCREEN_BACK);
    SetBlendMode(BLEND_NONE, 0);
    // The clear covers the whole screen, so nothing of the frame before shows through. The
    // comparison of frames after rasterising is back rests on this: such a frame must not depend
    // on those that left no pixels.
    ClearScreen();
    DrawImage(100 + frame * 7, 80, picture, 1);
    SetBlendMode(BLEND_ADD, 180);
    DrawImageRotated(400, 300, 1.5 + frame * 0.1, frame * 0.3, picture, 1);
    SetBlendMode(BLEND_ALPHA, 128);
    DrawBox(frame * 10, 400, frame * 10 + 90, 460, 0x40C080, 1);
    DrawLine(0, 0, 799, 599 - frame * 20, 0xFFFFFF, 3);
    DrawFormattedText(20, 550, 0xFFE0A0, -1, "%d", frame);
    // Replaces all 800x600 pixels of `copy` before they are read, so a copy that missed draws in
    // earlier frames is whole again here.
    CopyScreenToImage(0, 0, 800, 600, copy, 1);
    // Source and destination are the same image: the blur works in place.
    FilterImage(copy, copy, FILTER_GAUSS, 8, 300);
    SetBlendMode(BLEND_ALPHA, 90);
    DrawImageStretched(0, 0, 800, 600, copy, 0);
    SetBlendMode(BLEND_NONE, 0);
    // Moves the frame number on only while a record runs.
    NextDrawRecordFrame();
}

TEST_F(NoRasterTest, FramesAfterRasterisingIsBackAreTheSameAsEver) {
    const int picture = MakePattern(40, 30, true);
    const int copy = Offscreen(800, 600, 0);
    const int readsBefore = StalePixelReads();
    std::vector<uint32_t> frames[2][2];  // [raster throughout][last two frames]
    for (bool throughout : {true, false}) {
        for (int f = 0; f < 8; ++f) {
            // The first run rasterises all eight frames, the second just frames 6 and 7, after six
            // that were not rasterised.
            SetRasterising(throughout || f >= 6);
            ComposeFrame(f, picture, copy);
            if (f >= 6) frames[throughout][f - 6] = Snapshot(SCREEN_BACK);
        }
    }
    EXPECT_TRUE(frames[0][0] == frames[1][0]);
    EXPECT_TRUE(frames[0][1] == frames[1][1]);
    // Shows that the equalities above do not hold merely because every frame looks alike.
    EXPECT_FALSE(frames[1][0] == frames[1][1]);
    EXPECT_EQ(StalePixelReads(), readsBefore);
}

TEST_F(NoRasterTest, ReadingPixelsThatMissedDrawsIsCounted) {
    const int picture = MakePattern(16, 16);
    const int offscreen = Offscreen(800, 600, 0);
    struct Step {
        const char* name;
        std::function<void()> compose;  // composed with rasterising on afterwards
        bool whole;                     // the back buffer holds every draw made on it
    };
    const Step steps[] = {
        {"nothing", [] {}, false},
        {"a partial draw", [&] { DrawImage(0, 0, picture, 0); }, false},
        {"a clear", [] { ClearScreen(); }, true},
        {"an opaque box over all", [] { DrawBox(-5, -5, 900, 700, 0x102030, 1); }, true},
        {"a translucent box over all",
         [] {
             // The box covers the whole screen, but the incomplete pixels below still show through
             // it, so the screen stays marked.
             SetBlendMode(BLEND_ALPHA, 100);
             DrawBox(0, 0, 800, 600, 0x102030, 1);
             SetBlendMode(BLEND_NONE, 0);
         },
         false},
        {"a clear, then a picture drawn while it missed draws",
         [&] {
             // The clear makes the screen whole, then drawing an image that itself missed draws
             // passes the gap on to it.
             ClearScreen();
             DrawImage(0, 0, offscreen, 0);
         },
         false},
        {"a clear, then a copy of the whole screen made whole again",
         [&] {
             // The copy replaces every pixel of the offscreen image, which makes it whole, so
             // drawing it back leaves the screen whole too.
             ClearScreen();
             CopyScreenToImage(0, 0, 800, 600, offscreen, 1);
             DrawImage(0, 0, offscreen, 0);
         },
         true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        SetDrawTarget(SCREEN_BACK);
        // From here both images miss draws: the screen a clear and a picture, the offscreen image
        // a box. This is done anew for each step, since a step may make them whole again.
        SetRasterising(false);
        ClearScreen();
        DrawImage(30, 30, picture, 0);
        SetDrawTarget(offscreen);
        DrawBox(0, 0, 10, 10, 0xFFFFFF, 1);
        SetDrawTarget(SCREEN_BACK);
        SetRasterising(true);
        s.compose();
        const int before = StalePixelReads();
        int w = 0, h = 0;
        // A stale read still hands out the pixels; it is only counted, once for the read.
        ASSERT_NE(GetImagePixels(SCREEN_BACK, &w, &h), nullptr);
        EXPECT_EQ(StalePixelReads() - before, s.whole ? 0 : 1);
    }
    // Pictures as loaded or made are whole whatever was drawn elsewhere.
    const int before = StalePixelReads();
    Snapshot(picture);
    EXPECT_EQ(StalePixelReads(), before);
}

// Draws are unseen only with rasterising off and no record running; asking
// then marks the draw target as missing draws, as the draws left out would.
TEST_F(NoRasterTest, DrawsAreUnseenOnlyWithoutRasterisingAndWithoutARecord) {
    const int target = Offscreen(32, 32, 0);
    struct Case {
        bool rasterising, recording, unseen;
    };
    const Case cases[] = {{true, false, false}, {true, true, false}, {false, true, false}, {false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rasterising " << c.rasterising << ", recording " << c.recording);
        SetRasterising(true);
        SetDrawTarget(target);
        DrawBox(0, 0, 32, 32, 0x123456, 1);  // whole again
        SetRasterising(c.rasterising);
        if (c.recording) StartDrawRecord();
        // No draw follows: the question alone must mark the target, which gives the one stale read
        // expected below in the last case.
        EXPECT_EQ(DrawsUnseen(), c.unseen);
        StopDrawRecord();
        // The mark belongs to the image that was the target when DrawsUnseen was asked, so
        // changing the target now does not move it.
        SetDrawTarget(SCREEN_BACK);
        SetRasterising(true);
        const int before = StalePixelReads();
        Snapshot(target);
        EXPECT_EQ(StalePixelReads() - before, c.unseen ? 1 : 0);
    }
}

// Frame 0 holds two draws of a and a text, frame 1 a turned b, frame 2 nothing and frame 3 one
// more a: five entries in all.
TEST_F(NoRasterTest, TheRecordCountsDrawsByPictureFrameAndMode) {
    const int a = MakePattern(8, 8), b = MakePattern(8, 8);
    SetRasterising(false);
    DrawImage(0, 0, a, 1);  // before the record starts
    StartDrawRecord();
    DrawImage(1, 1, a, 1);
    DrawImageStretched(0, 0, 50, 50, a, 1);
    DrawFormattedText(0, 0, 0xFFFFFF, -1, "x");
    NextDrawRecordFrame();
    SetBlendMode(BLEND_ADD, 255);
    DrawImageRotated(40, 40, 1.0, 0.5, b, 1);
    SetBlendMode(BLEND_NONE, 0);
    NextDrawRecordFrame();
    NextDrawRecordFrame();
    DrawImage(2, 2, a, 0);
    StopDrawRecord();
    DrawImage(3, 3, b, 1);  // after it stops
    // Not counted either: the frame number stays at 3 once the record has stopped, though the
    // record can still be read.
    NextDrawRecordFrame();

    EXPECT_EQ(DrawRecordFrame(), 3);
    EXPECT_EQ(DrawRecord().size(), 5u);
    // A field left out of the filter matches everything, while a 0 that is given counts as a
    // value: frame 0 narrows the three draws of a to two.
    EXPECT_EQ(CountDrawCalls({.handle = a}), 3);
    EXPECT_EQ(CountDrawCalls({.handle = a, .frame = 0}), 2);
    EXPECT_EQ(CountDrawCalls({.handle = a, .kind = DRAW_CALL_STRETCHED}), 1);
    EXPECT_EQ(CountDrawCalls({.blendMode = BLEND_ADD}), 1);
    EXPECT_EQ(CountDrawCalls({.kind = DRAW_CALL_TEXT}), 1);
    EXPECT_EQ(CountDrawCalls({.target = SCREEN_BACK}), 5);
    // Each frame is listed once, though a was drawn twice in frame 0.
    EXPECT_EQ(FramesDrawing(a), (std::vector<int>{0, 3}));
    EXPECT_EQ(FramesDrawing(b), (std::vector<int>{1}));
    const std::vector<DrawCall> turned = FindDrawCalls({.handle = b});
    ASSERT_EQ(turned.size(), 1u);
    EXPECT_EQ(turned[0].kind, DRAW_CALL_ROTATED);
    EXPECT_EQ(turned[0].blendMode, BLEND_ADD);

    StartDrawRecord();  // starts afresh
    EXPECT_TRUE(DrawRecord().empty());
    EXPECT_EQ(DrawRecordFrame(), 0);
    EXPECT_TRUE(IsDrawRecording());
    // Empties the record without stopping it; TearDown does the stopping.
    ClearDrawRecord();
    EXPECT_TRUE(IsDrawRecording());
}

TEST_F(NoRasterTest, RecordingLeavesTheRasterisedPixelsAlone) {
    const int picture = MakePattern(40, 30, true);
    const int copy = Offscreen(800, 600, 0);
    std::vector<uint32_t> shots[2];
    for (bool record : {false, true}) {
        if (record) StartDrawRecord();
        ComposeFrame(3, picture, copy);
        StopDrawRecord();
        shots[record] = Snapshot(SCREEN_BACK);
    }
    EXPECT_TRUE(shots[0] == shots[1]);
    // Comes from the second pass alone: the plain and the rotated draw. The copy, the blur and the
    // stretched draw are entered under `copy`.
    EXPECT_EQ(CountDrawCalls({.handle = picture}), 2);
}

}  // namespace
}  // namespace no_raster
