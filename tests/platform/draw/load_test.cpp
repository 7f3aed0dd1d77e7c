// Loading pictures: PNG decoding through the file layer, split pictures,
// and bad files.
#include <png.h>

#include <cstdio>
#include <fstream>

#include "platform/platform.h"
#include "platform/system/files.h"
#include "tests/platform/draw/draw_helpers.h"

namespace {

using drawtest::DrawTest;

std::string TempPath(const char* name) { return std::string(TEST_BINARY_DIR "/") + name; }

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// A 4x2 RGBA fixture written with libpng: straight colours, one pixel
// half-transparent and one fully transparent.
std::string WriteFixture() {
    const uint8_t rgba[4 * 2 * 4] = {
        255, 0, 0, 255,   0, 255, 0, 255,   0, 0, 255, 255,   255, 255, 255, 255,
        255, 255, 255, 128, 10, 20, 30, 0,  100, 100, 100, 255, 0, 0, 0, 255,
    };
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = 4;
    png.height = 2;
    png.format = PNG_FORMAT_RGBA;
    std::string path = TempPath("fixture_4x2.png");
    EXPECT_TRUE(png_image_write_to_file(&png, path.c_str(), 0, rgba, 0, nullptr));
    png_image_free(&png);
    return path;
}

TEST_F(DrawTest, LoadImageDecodesToPremultipliedPixels) {
    std::string path = WriteFixture();
    int h = LoadImage(path.c_str(), 0);
    ASSERT_GT(h, 0);
    owned_.push_back(h);
    int w = 0, ht = 0;
    EXPECT_EQ(GetImageSize(h, &w, &ht), 0);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(ht, 2);
    EXPECT_EQ(drawtest::PixelAt(h, 0, 0), 0xFFFF0000u);
    EXPECT_EQ(drawtest::PixelAt(h, 2, 0), 0xFF0000FFu);
    EXPECT_EQ(drawtest::PixelAt(h, 0, 1), 0x80808080u);  // premultiplied
    EXPECT_EQ(drawtest::PixelAt(h, 1, 1), 0u);           // transparent is all zero
    // Saving and loading again keeps every pixel.
    std::string again = TempPath("fixture_again.png");
    ASSERT_EQ(SaveImagePng(h, again.c_str()), 0);
    int h2 = LoadImage(again.c_str(), 0);
    ASSERT_GT(h2, 0);
    owned_.push_back(h2);
    EXPECT_EQ(drawtest::Snapshot(h2), drawtest::Snapshot(h));
}

// A file loaded again gives the file's pixels: copied from the picture
// loaded first while that one is untouched, decoded again (and then kept)
// once it was drawn on or deleted.
TEST_F(DrawTest, APictureLoadedAgainHasTheFilesPixels) {
    const std::string path = WriteFixture();
    const int first = LoadImage(path.c_str(), 0);
    const int second = LoadImage(path.c_str(), 0);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    owned_.push_back(second);
    const std::vector<uint32_t> file = drawtest::Snapshot(second);
    EXPECT_EQ(file[0], 0xFFFF0000u);
    EXPECT_EQ(file[4], 0x80808080u);
    EXPECT_EQ(drawtest::Snapshot(first), file);
    // Drawn on, the first no longer holds the file's pixels.
    SetDrawTarget(first);
    DrawBox(0, 0, 4, 2, MakeColour(255, 255, 255), 1);
    SetDrawTarget(SCREEN_BACK);
    const int third = LoadImage(path.c_str(), 0);
    ASSERT_GT(third, 0);
    owned_.push_back(third);
    EXPECT_EQ(drawtest::Snapshot(third), file);
    EXPECT_NE(drawtest::Snapshot(first), file);
    DeleteImage(first);
    const int fourth = LoadImage(path.c_str(), 0);
    ASSERT_GT(fourth, 0);
    owned_.push_back(fourth);
    EXPECT_EQ(drawtest::Snapshot(fourth), file);
}

// With decoding put off, a picture knows its size at once and has the
// pixels of an eager load when they are first needed (or decoded ahead of
// that, once); a file whose header is not a picture's fails at once, and
// one whose body is broken becomes a transparent picture of its size.
TEST_F(DrawTest, PicturesDecodedWhenFirstNeededHaveTheirFilesPixels) {
    const std::string path = WriteFixture();
    const int eager = LoadImage(path.c_str(), 0);
    ASSERT_GT(eager, 0);
    owned_.push_back(eager);
    std::vector<uint8_t> bytes = ReadBytes(path);
    const std::string broken = TempPath("fixture_broken_body.png");
    std::vector<uint8_t> body(bytes.begin(), bytes.begin() + 33);  // the header alone
    body.resize(bytes.size(), 0x5A);
    WriteBytes(broken, body);
    const std::string notPicture = TempPath("fixture_not_png.png");
    WriteBytes(notPicture, std::vector<uint8_t>(bytes.begin() + 1, bytes.end()));
    plat::DeferPictureDecoding(true);
    const int later = LoadImage(path.c_str(), 0);
    const int bad = LoadImage(broken.c_str(), 0);
    const int none = LoadImage(notPicture.c_str(), 0);
    const int ahead = LoadImage(path.c_str(), 0);
    plat::DeferPictureDecoding(false);
    ASSERT_GT(later, 0);
    ASSERT_GT(bad, 0);
    ASSERT_GT(ahead, 0);
    owned_.push_back(later);
    owned_.push_back(bad);
    owned_.push_back(ahead);
    EXPECT_EQ(none, -1);
    // Decoded ahead of its first draw: once, and only a picture put off.
    EXPECT_EQ(DecodeImageNow(ahead), 1);
    EXPECT_EQ(DecodeImageNow(ahead), 0);
    EXPECT_EQ(DecodeImageNow(eager), 0);
    EXPECT_EQ(DecodeImageNow(-1), 0);
    EXPECT_EQ(drawtest::Snapshot(ahead), drawtest::Snapshot(eager));
    int w = 0, h = 0;
    EXPECT_EQ(GetImageSize(later, &w, &h), 0);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 2);
    // Drawn first, then read.
    const int target = Offscreen(4, 2, 1);
    SetDrawTarget(target);
    DrawImage(0, 0, later, 1);
    DrawImage(0, 0, bad, 1);
    SetDrawTarget(SCREEN_BACK);
    EXPECT_EQ(drawtest::Snapshot(later), drawtest::Snapshot(eager));
    EXPECT_EQ(drawtest::Snapshot(target), drawtest::Snapshot(eager));
    EXPECT_EQ(drawtest::Snapshot(bad), std::vector<uint32_t>(8, 0u));
}

// Without rasterising, a file decoded before is loaded with its decoding put
// off, and draws do not decode it: its pixels are decoded when first needed
// and are the file's. A file never decoded is decoded at once, so that one
// whose pixels do not decode still fails to load.
TEST_F(DrawTest, WithoutRasterisingPicturesAreDecodedOnlyWhenTheirPixelsAreNeeded) {
    const std::string path = WriteFixture();
    const int eager = LoadImage(path.c_str(), 0);
    ASSERT_GT(eager, 0);
    owned_.push_back(eager);
    std::vector<uint8_t> body = ReadBytes(path);
    for (size_t i = 33; i < body.size(); ++i) body[i] = 0x5A;
    const std::string broken = TempPath("fixture_unseen_broken.png");
    WriteBytes(broken, body);
    SetRasterising(false);
    const int again = LoadImage(path.c_str(), 0);
    const int bad = LoadImage(broken.c_str(), 0);
    ASSERT_GT(again, 0);
    owned_.push_back(again);
    EXPECT_EQ(DrawImage(1, 1, again, 1), 0);
    EXPECT_EQ(DrawImageRotated(5, 5, 2.0, 0.5, again, 1), 0);
    SetRasterising(true);
    EXPECT_EQ(bad, -1);
    EXPECT_EQ(DecodeImageNow(again), 1);
    EXPECT_EQ(drawtest::Snapshot(again), drawtest::Snapshot(eager));
    std::remove(broken.c_str());
}

// Every alpha with every channel value: each channel becomes c * a / 255
// rounded to nearest, whether the picture comes from pixels or from a file.
TEST_F(DrawTest, EveryAlphaAndChannelPremultipliesRoundedToNearest) {
    std::vector<uint32_t> straight(256 * 256);
    for (uint32_t a = 0; a < 256; ++a)
        for (uint32_t c = 0; c < 256; ++c)
            straight[a * 256 + c] = (a << 24) | (c << 16) | ((255 - c) << 8) | (c ^ 0x5Au);
    auto rounded = [](uint32_t c, uint32_t a) { return (2 * c * a + 255) / 510; };
    const int made = Make(straight, 256, 256);
    std::vector<uint8_t> rgba;
    for (uint32_t p : straight) {
        for (int shift : {16, 8, 0, 24}) rgba.push_back(static_cast<uint8_t>(p >> shift));
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = 256;
    png.height = 256;
    png.format = PNG_FORMAT_RGBA;
    const std::string path = TempPath("every_alpha.png");
    ASSERT_TRUE(png_image_write_to_file(&png, path.c_str(), 0, rgba.data(), 0, nullptr));
    png_image_free(&png);
    const int loaded = LoadImage(path.c_str(), 0);
    ASSERT_GT(loaded, 0);
    owned_.push_back(loaded);
    for (int handle : {made, loaded}) {
        const std::vector<uint32_t> got = drawtest::Snapshot(handle);
        ASSERT_EQ(got.size(), straight.size());
        int wrong = 0;
        for (uint32_t a = 0; a < 256; ++a)
            for (uint32_t c = 0; c < 256; ++c) {
                const uint32_t s = straight[a * 256 + c];
                const uint32_t want = (a << 24) | (rounded(c, a) << 16) | (rounded((s >> 8) & 255, a) << 8) |
                                      rounded(s & 255, a);
                wrong += got[a * 256 + c] != want;
            }
        EXPECT_EQ(wrong, 0) << "handle " << handle;
    }
}

TEST_F(DrawTest, BadPicturesGiveMinusOne) {
    std::vector<uint8_t> good = ReadBytes(WriteFixture());
    ASSERT_GT(good.size(), 60u);
    std::vector<uint8_t> truncated(good.begin(), good.begin() + good.size() / 2);
    std::vector<uint8_t> corrupt = good;
    for (size_t i = 40; i < corrupt.size() - 16; ++i) corrupt[i] ^= 0x5A;
    std::vector<uint8_t> badHeader = good;
    badHeader[1] = 'X';
    // A header claiming an enormous picture.
    std::vector<uint8_t> huge = good;
    huge[16] = 0x7F;
    struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {{"empty.png", {}},
                 {"truncated.png", truncated},
                 {"corrupt.png", corrupt},
                 {"badheader.png", badHeader},
                 {"huge.png", huge},
                 {"text.png", {'h', 'e', 'l', 'l', 'o'}}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = TempPath(c.name);
        WriteBytes(path, c.bytes);
        EXPECT_EQ(LoadImage(path.c_str(), 0), -1);
        int handles[4] = {7, 7, 7, 7};
        EXPECT_EQ(LoadSplitImage(path.c_str(), 4, 2, 2, 2, 1, handles, 0), -1);
        for (int hh : handles) EXPECT_EQ(hh, -1);
    }
    EXPECT_EQ(LoadImage(TempPath("does_not_exist.png").c_str(), 0), -1);
    EXPECT_EQ(LoadImage(nullptr, 0), -1);
}

TEST_F(DrawTest, SplitPictureCellsShareTheParentPixels) {
    std::string path = WriteFixture();
    int cells[4] = {0, 0, 0, 0};
    ASSERT_EQ(LoadSplitImage(path.c_str(), 4, 2, 2, 2, 1, cells, 0), 0);
    for (int c : cells) {
        ASSERT_GT(c, 0);
        owned_.push_back(c);
        int w = 0, h = 0;
        EXPECT_EQ(GetImageSize(c, &w, &h), 0);
        EXPECT_EQ(w, 2);
        EXPECT_EQ(h, 1);
    }
    // Cells run left to right, then top to bottom.
    int t = Offscreen(2, 1, 1);
    SetDrawTarget(t);
    const uint32_t firstPixel[4] = {0xFFFF0000u, 0xFF0000FFu, 0x80808080u, 0xFF646464u};
    for (int i = 0; i < 4; ++i) {
        ClearScreen();
        DrawImage(0, 0, cells[i], 1);
        EXPECT_EQ(drawtest::PixelAt(t, 0, 0), firstPixel[i]) << i;
    }
    // Deleting one cell leaves the others drawable.
    EXPECT_EQ(DeleteImage(cells[0]), 0);
    ClearScreen();
    EXPECT_EQ(DrawImage(0, 0, cells[1], 1), 0);
    EXPECT_EQ(drawtest::PixelAt(t, 1, 0), 0xFFFFFFFFu);
    // Cells outside the picture fail the whole load.
    int more[3] = {0, 0, 0};
    EXPECT_EQ(LoadSplitImage(path.c_str(), 3, 3, 1, 2, 1, more, 0), -1);
    for (int m : more) EXPECT_EQ(m, -1);
}

}  // namespace
