// What a figure draws to keep its own tone (a face, a skull, eyes) under the
// coat's pattern and the glowing markings is kept only where it still shows
// once the figure is done: a drawing over it afterwards takes those pixels
// back, a drawing kept for one colour (a helm's glowing eyes) keeps only
// the pixels it leaves of that colour, and with nowhere to note it the
// drawing is drawn all the same.
#include <gtest/gtest.h>

#include "tools/contentgen/creatures.h"

namespace {

using namespace contentgen;
using namespace contentgen::creatures;

const Rgb kGarb{0.2f, 0.5f, 0.3f}, kSkin{0.8f, 0.6f, 0.5f}, kEye{1.0f, 0.3f, 0.2f};

struct Sheet {
    Canvas L{40, 20}, keep{40, 20};
    Rng rng{1};
    Ctx k{L, rng, Palette{}, 20, 19, 18, 0, false, 0u};
    Sheet() { k.keep = &keep; }
    float Kept(int x, int y) const { return keep.At(x, y)[3]; }
};

TEST(OwnTone, WhatStillShowsOfItKeepsItsTone) {
    Sheet s;
    s.L.Ellipse(8, 10, 6, 6, kGarb, 1);                          // the body, drawn plainly
    OwnTone(s.k, [&] { s.L.Ellipse(20, 10, 6, 6, kSkin, 1); });  // the face
    s.L.FillPolygon({23, 0, 40, 0, 40, 20, 23, 20}, kGarb, 1);   // a sleeve over its right side
    KeptOwnTone(s.L, s.keep);
    EXPECT_EQ(1.f, s.Kept(18, 10));  // the face as it was drawn
    EXPECT_EQ(0.f, s.Kept(25, 10));  // the face drawn over
    EXPECT_EQ(0.f, s.Kept(8, 10));   // the body
    EXPECT_EQ(0.f, s.Kept(20, 1));   // nothing drawn there
}

TEST(OwnTone, ADrawingKeptForOneColourKeepsOnlyThatColour) {
    Sheet s;
    OwnTone(s.k, [&] {  // a helm and its eye
        s.L.Ellipse(20, 10, 8, 8, kGarb, 1);
        s.L.Ellipse(20, 10, 2, 2, kEye, 1);
    }, &kEye);
    KeptOwnTone(s.L, s.keep);
    EXPECT_EQ(1.f, s.Kept(20, 10));
    EXPECT_EQ(0.f, s.Kept(15, 10));
}

TEST(OwnTone, WithNowhereToNoteItTheDrawingIsTheSame) {
    Sheet plain, kept;
    kept.k.keep = nullptr;
    plain.L.Ellipse(20, 10, 6, 6, kSkin, 1);
    OwnTone(kept.k, [&] { kept.L.Ellipse(20, 10, 6, 6, kSkin, 1); });
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            for (int c = 0; c < 4; ++c) ASSERT_EQ(plain.L.At(x, y)[c], kept.L.At(x, y)[c]) << x << "," << y;
}

}  // namespace
