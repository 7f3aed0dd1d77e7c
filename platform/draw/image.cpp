// Image table, back buffer, draw target, picture loading and saving, and
// the screen-level image operations (clear, capture, off-screen images).
// Pixel loops are written to vectorise; ask for it whatever the build's
// optimisation level (no fast-math: results do not change).
#if !defined(__clang__)  // clang has no such pragma and builds at the preset's level
#pragma GCC push_options
#if !defined(__SANITIZE_ADDRESS__)  // under the sanitizers the build's own level (CMakeLists.txt)
#pragma GCC optimize("O3")
#endif
#endif

#include <png.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <array>
#include <cstring>
#include <list>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/draw/draw_queue.h"
#include "platform/draw/internal.h"
#include "platform/rooms.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat {
namespace {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
// Largest picture side accepted from a file or a caller.
constexpr int kMaxSide = 16384;

// The pictures by handle - 1, in blocks that never move, so that a slot
// stays where it is as pictures are added.
class ImageTable {
public:
    size_t size() const { return size_; }
    std::shared_ptr<Image>& operator[](size_t i) { return (*blocks_[i >> kBlockBits])[i & kBlockMask]; }
    void push_back(std::shared_ptr<Image> image) {
        if ((size_ >> kBlockBits) == blocks_.size()) blocks_.push_back(std::make_unique<Block>());
        (*this)[size_++] = std::move(image);
    }

private:
    static constexpr size_t kBlockBits = 12;
    static constexpr size_t kBlockMask = (size_t{1} << kBlockBits) - 1;
    using Block = std::array<std::shared_ptr<Image>, size_t{1} << kBlockBits>;
    std::vector<std::unique_ptr<Block>> blocks_;
    size_t size_ = 0;
};

ImageTable& Table() {
    static ImageTable table;
    return table;
}

const std::shared_ptr<Image> kNoImage;

DrawState& StateStorage() {
    static DrawState state;
    return state;
}

// Without branches, so that loops over pictures vectorise: the rounding
// keeps every channel as it is at alpha 255 and gives 0 at alpha 0.
inline uint32_t Premultiply(uint32_t argb) {
    uint32_t a = argb >> 24;
    auto mul = [a](uint32_t c) {
        uint32_t t = c * a + 128;
        return (t + (t >> 8)) >> 8;
    };
    return (a << 24) | (mul((argb >> 16) & 255) << 16) | (mul((argb >> 8) & 255) << 8) |
           mul(argb & 255);
}

inline uint32_t Unpremultiply(uint32_t argb) {
    uint32_t a = argb >> 24;
    if (a == 255) return argb;
    if (a == 0) return 0;
    auto div = [a](uint32_t c) {
        uint32_t v = (c * 255 + a / 2) / a;
        return v > 255 ? 255u : v;
    };
    return (a << 24) | (div((argb >> 16) & 255) << 16) | (div((argb >> 8) & 255) << 8) |
           div(argb & 255);
}

std::shared_ptr<Image> NewImage(int width, int height, bool hasAlpha, uint32_t fill) {
    auto image = std::make_shared<Image>();
    image->width = width;
    image->height = height;
    image->hasAlpha = hasAlpha;
    image->pixels.assign(static_cast<size_t>(width) * height, fill);
    return image;
}

// A picture whose every pixel the caller writes next: not cleared.
std::shared_ptr<Image> NewImageToWrite(int width, int height, bool hasAlpha) {
    auto image = std::make_shared<Image>();
    image->width = width;
    image->height = height;
    image->hasAlpha = hasAlpha;
    image->pixels.resize(static_cast<size_t>(width) * height);
    return image;
}

// The pictures decoded last, by their file bytes, so that a picture loaded
// again (a portrait, a spell's sheet) is copied instead of decoded again.
// Kept up to a budget of decoded bytes, the least recently used dropped
// first; a file is matched by its whole bytes, never by a hash alone.
class DecodedPictures {
public:
    // A file seen once only points at the picture made from it, which holds
    // the same pixels while it lives and is not written; a file loaded again
    // when that picture is gone or changed keeps a copy of its pixels.
    struct Picture {
        std::vector<uint8_t> file;
        int width = 0, height = 0;
        bool hasAlpha = false;
        bool copied = false;
        PixelStore pixels;
        std::weak_ptr<Image> first;
        uint64_t firstWrites = 0;
        bool again = false;  // looked for after the first was gone or changed
    };

    std::shared_ptr<Image> Find(const std::vector<uint8_t>& bytes) {
        std::lock_guard<std::mutex> lock(mutex_);
        Picture* p = Entry(bytes);
        if (p == nullptr) return nullptr;
        const PixelStore* pixels = &p->pixels;
        std::shared_ptr<Image> first;
        if (!p->copied) {
            first = p->first.lock();
            if (!first || first->writes != p->firstWrites) {
                p->again = true;
                return nullptr;
            }
            pixels = &first->pixels;
        }
        auto image = std::make_shared<Image>();
        image->width = p->width;
        image->height = p->height;
        image->hasAlpha = p->hasAlpha;
        image->pixels = *pixels;
        return image;
    }

    // Whether the file was decoded before (so that it decodes).
    bool Knows(const std::vector<uint8_t>& bytes) {
        std::lock_guard<std::mutex> lock(mutex_);
        return Entry(bytes) != nullptr;
    }

    void Keep(const std::vector<uint8_t>& bytes, const std::shared_ptr<Image>& image) {
        const size_t size = image->pixels.size() * 4;
        if (size + bytes.size() > kBudget / 4) return;
        std::lock_guard<std::mutex> lock(mutex_);
        if (Picture* p = Entry(bytes)) {
            if (!p->again || p->copied) return;
            p->width = image->width;
            p->height = image->height;
            p->hasAlpha = image->hasAlpha;
            p->pixels = image->pixels;
            p->copied = true;
            p->first.reset();
            used_ += size;
        } else {
            Picture entry;
            entry.file = bytes;
            entry.width = image->width;
            entry.height = image->height;
            entry.hasAlpha = image->hasAlpha;
            entry.first = image;
            entry.firstWrites = image->writes;
            order_.push_front(std::move(entry));
            byHash_.emplace(Hash(bytes), order_.begin());
            used_ += bytes.size();
        }
        while (used_ > kBudget && !order_.empty()) {
            auto last = std::prev(order_.end());
            auto range = byHash_.equal_range(Hash(last->file));
            for (auto it = range.first; it != range.second; ++it)
                if (it->second == last) {
                    byHash_.erase(it);
                    break;
                }
            used_ -= last->pixels.size() * 4 + last->file.size();
            order_.erase(last);
        }
    }

private:
    static constexpr size_t kBudget = size_t{64} << 20;
    static size_t Hash(const std::vector<uint8_t>& bytes) {
        return std::hash<std::string_view>()(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    // The entry of a file (moved to the front), or nullptr.
    Picture* Entry(const std::vector<uint8_t>& bytes) {
        auto range = byHash_.equal_range(Hash(bytes));
        for (auto it = range.first; it != range.second; ++it) {
            if (it->second->file != bytes) continue;
            order_.splice(order_.begin(), order_, it->second);
            return &*it->second;
        }
        return nullptr;
    }
    std::mutex mutex_;
    std::list<Picture> order_;
    std::unordered_multimap<size_t, std::list<Picture>::iterator> byHash_;
    size_t used_ = 0;
};

DecodedPictures& Decoded() {
    static DecodedPictures* cache = new DecodedPictures();
    return *cache;
}

std::shared_ptr<Image> DecodePngBytes(const std::vector<uint8_t>& bytes);

// Decodes a PNG held in memory into a premultiplied image; nullptr when the
// data is not a complete, valid PNG.
std::shared_ptr<Image> DecodePng(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return nullptr;
    if (auto image = Decoded().Find(bytes)) return image;
    auto image = DecodePngBytes(bytes);
    if (image) Decoded().Keep(bytes, image);
    return image;
}

std::shared_ptr<Image> DecodePngBytes(const std::vector<uint8_t>& bytes) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        png_image_free(&png);
        return nullptr;
    }
    if (png.width == 0 || png.height == 0 || png.width > kMaxSide || png.height > kMaxSide) {
        png_image_free(&png);
        return nullptr;
    }
    const bool hasAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // Bytes B, G, R, A in memory are one little-endian 0xAARRGGBB word.
    png.format = PNG_FORMAT_BGRA;
    auto image = NewImageToWrite(static_cast<int>(png.width), static_cast<int>(png.height), true);
    if (!png_image_finish_read(&png, nullptr, image->pixels.data(), 0, nullptr)) {
        png_image_free(&png);
        return nullptr;
    }
    png_image_free(&png);
    uint32_t alphas = 255;  // 255 while every pixel is opaque
    for (uint32_t& p : image->pixels) {
        alphas &= p >> 24;
        p = Premultiply(p);
    }
    image->hasAlpha = hasAlpha || alphas != 255;
    return image;
}

}  // namespace

PixelView View(Image& image) {
    PixelView v;
    v.width = image.width;
    v.height = image.height;
    v.hasAlpha = image.hasAlpha;
    if (image.parent) {
        Image& p = *image.parent;
        v.data = p.pixels.data() + static_cast<size_t>(image.offsetY) * p.width + image.offsetX;
        v.stride = p.width;
        v.hasAlpha = p.hasAlpha;
    } else {
        v.data = image.pixels.data();
        v.stride = image.width;
    }
    return v;
}

int RegisterImage(std::shared_ptr<Image> image) {
    if (!image) return -1;
    Table().push_back(std::move(image));
    return static_cast<int>(Table().size());
}

namespace {

// The size of a PNG file from its header; false unless it starts as one,
// with a size within kMaxSide.
bool PngSize(const std::vector<uint8_t>& bytes, int& width, int& height) {
    static const uint8_t kStart[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    if (bytes.size() < 33 || std::memcmp(bytes.data(), kStart, sizeof kStart) != 0) return false;
    auto word = [&](size_t at) {
        return static_cast<uint32_t>(bytes[at]) << 24 | static_cast<uint32_t>(bytes[at + 1]) << 16 |
               static_cast<uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
    };
    const uint32_t w = word(16), h = word(20);
    if (w == 0 || h == 0 || w > static_cast<uint32_t>(kMaxSide) || h > static_cast<uint32_t>(kMaxSide)) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool deferDecoding = false;

// Decodes a picture whose decoding was put off, in place.
void DecodePending(const std::shared_ptr<Image>& image) {
    std::vector<uint8_t> bytes = std::move(image->pending);
    image->pending = {};
    const std::string source = std::move(image->pendingSource);
    image->pendingSource = {};
    std::shared_ptr<Image> decoded = Decoded().Find(bytes);
    const bool fresh = decoded == nullptr;
    if (fresh) decoded = DecodePngBytes(bytes);
    if (decoded && decoded->width == image->width && decoded->height == image->height) {
        image->pixels = std::move(decoded->pixels);
        image->hasAlpha = decoded->hasAlpha;
        if (fresh) Decoded().Keep(bytes, image);
    } else {
        std::fprintf(stderr, "warning: the picture %s could not be decoded; it is drawn transparent\n",
                     source.c_str());
        image->pixels.assign(static_cast<size_t>(image->width) * image->height, 0u);
        image->hasAlpha = true;
    }
    NextPixelStamp();
}

}  // namespace

void DeferPictureDecoding(bool on) { deferDecoding = on; }

int LoadImageNow(const char* path) {
    const bool deferred = deferDecoding;
    deferDecoding = false;
    const int handle = LoadImage(path, 0);
    deferDecoding = deferred;
    return handle;
}

const std::shared_ptr<Image>& FindImage(int handle) {
    auto& table = Table();
    if (handle <= 0 || handle > static_cast<int>(table.size())) return kNoImage;
    const std::shared_ptr<Image>& image = table[handle - 1];
    if (image && !image->pending.empty()) DecodePending(image);
    return image;
}

// FindImage without decoding: for what the size alone answers.
const std::shared_ptr<Image>& FindImageSized(int handle) {
    auto& table = Table();
    if (handle <= 0 || handle > static_cast<int>(table.size())) return kNoImage;
    return table[handle - 1];
}

void ForgetImage(int handle) {
    // A queued draw may write the picture.
    FinishDraws();
    auto& table = Table();
    if (handle <= 0 || handle > static_cast<int>(table.size())) return;
    table[handle - 1].reset();
    NextPixelStamp();
}

Image& BackBuffer() {
    static std::shared_ptr<Image> back = NewImage(kScreenWidth, kScreenHeight, false, 0xFF000000u);
    return *back;
}

void MakeBackBuffer() { BackBuffer(); }

const uint32_t* FramePixels() {
    FinishDraws();
    const Image& back = BackBuffer();
    if (back.width != kScreenWidth || back.height != kScreenHeight ||
        back.pixels.size() < static_cast<size_t>(kScreenWidth) * kScreenHeight)
        return nullptr;
    return back.pixels.data();
}

DrawState& State() { return StateStorage(); }

Image& DrawTarget() {
    DrawState& state = StateStorage();
    if (state.target != SCREEN_BACK) {
        auto image = FindImage(state.target);
        if (image && !image->parent) return *image;
        state.target = SCREEN_BACK;  // the target was deleted
    }
    return BackBuffer();
}

void TouchImage(Image& image) {
    NextPixelStamp();
    ++image.writes;
    if (image.parent) ++image.parent->writes;
}

namespace {
uint64_t ParentWrites(const Image& image) { return image.parent ? image.parent->writes : 0; }
}  // namespace

void OpaqueBounds(Image& image, int& x0, int& y0, int& x1, int& y1) {
    if (image.boundsAt != image.writes || image.boundsParentAt != ParentWrites(image)) {
        PixelView v = View(image);
        int bx0 = v.width, by0 = v.height, bx1 = 0, by1 = 0;
        int sumMin = INT32_MAX, sumMax = INT32_MIN, diffMin = INT32_MAX, diffMax = INT32_MIN;
        for (int y = 0; y < v.height; ++y) {
            const uint32_t* row = v.data + static_cast<size_t>(y) * v.stride;
            int first = -1, last = -1;
            for (int x = 0; x < v.width; ++x) {
                if (row[x] >> 24) {
                    first = x;
                    break;
                }
            }
            if (first < 0) continue;
            for (int x = v.width - 1; x >= first; --x) {
                if (row[x] >> 24) {
                    last = x;
                    break;
                }
            }
            bx0 = std::min(bx0, first);
            bx1 = std::max(bx1, last + 1);
            by0 = std::min(by0, y);
            by1 = y + 1;
            sumMin = std::min(sumMin, first + y);
            sumMax = std::max(sumMax, last + y);
            diffMin = std::min(diffMin, first - y);
            diffMax = std::max(diffMax, last - y);
        }
        if (bx1 <= bx0) {
            bx0 = by0 = bx1 = by1 = 0;
            sumMin = sumMax = diffMin = diffMax = 0;
        } else {
            sumMin -= bx0 + by0;
            sumMax -= bx0 + by0;
            diffMin -= bx0 - by0;
            diffMax -= bx0 - by0;
        }
        image.boundX0 = bx0;
        image.boundY0 = by0;
        image.boundX1 = bx1;
        image.boundY1 = by1;
        image.sumMin = sumMin;
        image.sumMax = sumMax;
        image.diffMin = diffMin;
        image.diffMax = diffMax;
        image.boundsAt = image.writes;
        image.boundsParentAt = ParentWrites(image);
    }
    x0 = image.boundX0;
    y0 = image.boundY0;
    x1 = image.boundX1;
    y1 = image.boundY1;
}

namespace {

// n entries of a framed copy: the pixels of `low` in the low halves and
// those of `high` in the high halves (nullptr: 0).
void PairRows(const uint32_t* low, const uint32_t* high, int n, uint64_t* out) {
    int x = 0;
#if defined(__SSE2__)
    if (low != nullptr && high != nullptr) {
        for (; x + 4 <= n; x += 4) {
            const __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i*>(low + x));
            const __m128i h = _mm_loadu_si128(reinterpret_cast<const __m128i*>(high + x));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_unpacklo_epi32(l, h));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x + 2), _mm_unpackhi_epi32(l, h));
        }
    }
#endif
    for (; x < n; ++x)
        out[x] = (low != nullptr ? low[x] : 0u) | (high != nullptr ? uint64_t{high[x]} << 32 : 0u);
}

}  // namespace

const std::vector<uint64_t>& FramedPairs(Image& image) {
    int x0, y0, x1, y1;
    OpaqueBounds(image, x0, y0, x1, y1);
    if (image.framedAt != image.writes || image.framedParentAt != ParentWrites(image)) {
        PixelView v = View(image);
        const int w = x1 - x0, h = y1 - y0, pw = w + 2;
        // Row by row into the reserved copy, each entry written once: frame
        // row r holds picture row r - 1 in the low halves and row r in the
        // high halves (rows outside the picture are 0).
        std::vector<uint64_t>& framed = image.framed;
        framed.clear();
        framed.reserve(static_cast<size_t>(pw) * (h + 2) + 8);
        std::vector<uint64_t> line(static_cast<size_t>(pw), 0u);
        auto pictureRow = [&](int r) {
            return r >= 0 && r < h ? v.data + static_cast<size_t>(r + y0) * v.stride + x0 : nullptr;
        };
        for (int r = 0; r < h + 2; ++r) {
            PairRows(pictureRow(r - 1), pictureRow(r), w, line.data() + 1);
            framed.insert(framed.end(), line.begin(), line.end());
        }
        framed.insert(framed.end(), 8, 0u);
        image.framedAt = image.writes;
        image.framedParentAt = ParentWrites(image);
    }
    return image.framed;
}

}  // namespace plat

using plat::Image;

// ------------------------------------------------------------------ images

namespace {

// A picture file that was read but gives no picture: -1, and the player is told which.
int Undecodable(const std::string& source) {
    std::fprintf(stderr, "warning: the picture %s could not be decoded; it is not used\n", source.c_str());
    return -1;
}

}  // namespace

int LoadImage(const char* path, int flags) {
    if (!path) return -1;
    std::vector<uint8_t> bytes;
    std::string source;
    if (!ReadStreamFile(path, bytes, &source)) return plat::NotFound(path, "picture", "shown");
    // Without rasterising a file decoded before is decoded again only when
    // its pixels are needed, which may be never.
    if (plat::deferDecoding || (!plat::Rasterising() && plat::Decoded().Knows(bytes))) {
        int w = 0, h = 0;
        if (!plat::PngSize(bytes, w, h)) return Undecodable(source);
        auto image = std::make_shared<Image>();
        image->width = w;
        image->height = h;
        image->pending = std::move(bytes);
        image->pendingSource = std::move(source);
        return plat::RegisterImage(std::move(image));
    }
    auto image = plat::DecodePng(bytes);
    if (!image) return Undecodable(source);
    return plat::RegisterImage(std::move(image));
}

int LoadSplitImage(const char* path, int count, int columns, int rows, int cellW, int cellH,
                   int* handles, int flags) {
    auto fail = [&]() {
        if (handles)
            for (int i = 0; i < count; ++i) handles[i] = -1;
        return -1;
    };
    if (!handles || count <= 0) return fail();
    if (!path || columns <= 0 || rows <= 0 || cellW <= 0 || cellH <= 0 ||
        count > columns * rows)
        return fail();
    std::vector<uint8_t> bytes;
    std::string source;
    if (!ReadStreamFile(path, bytes, &source)) {
        plat::NotFound(path, "picture", "shown");
        return fail();
    }
    auto parent = plat::DecodePng(bytes);
    if (!parent) {
        Undecodable(source);
        return fail();
    }
    // Every cell must lie inside the picture.
    int lastRow = (count - 1) / columns;
    int usedColumns = std::min(count, columns);
    if (static_cast<int64_t>(usedColumns) * cellW > parent->width ||
        static_cast<int64_t>(lastRow + 1) * cellH > parent->height)
        return fail();
    for (int i = 0; i < count; ++i) {
        auto cell = std::make_shared<Image>();
        cell->width = cellW;
        cell->height = cellH;
        cell->hasAlpha = parent->hasAlpha;
        cell->parent = parent;
        cell->offsetX = (i % columns) * cellW;
        cell->offsetY = (i / columns) * cellH;
        handles[i] = plat::RegisterImage(std::move(cell));
    }
    return 0;
}

int DeleteImage(int imageHandle) {
    if (!plat::FindImageSized(imageHandle)) return -1;
    plat::ForgetImage(imageHandle);
    if (plat::State().target == imageHandle) plat::State().target = SCREEN_BACK;
    return 0;
}

int DecodeImageNow(int imageHandle) {
    const std::shared_ptr<Image>& image = plat::FindImageSized(imageHandle);
    if (!image || image->pending.empty()) return 0;
    plat::FindImage(imageHandle);
    return 1;
}

int GetImageSize(int imageHandle, int* width, int* height) {
    const Image* image = imageHandle == SCREEN_BACK ? nullptr : plat::FindImageSized(imageHandle).get();
    int w = 0, h = 0;
    if (imageHandle == SCREEN_BACK) {
        w = plat::BackBuffer().width;
        h = plat::BackBuffer().height;
    } else if (image) {
        w = image->width;
        h = image->height;
    } else {
        return -1;
    }
    if (width) *width = w;
    if (height) *height = h;
    return 0;
}

int MakeOffscreenImage(int width, int height, int withAlpha) {
    if (width <= 0 || height <= 0 || width > plat::kMaxSide || height > plat::kMaxSide) return -1;
    return plat::RegisterImage(
        plat::NewImage(width, height, withAlpha != 0, withAlpha ? 0u : 0xFF000000u));
}

int CreateImageFromPixels(const uint32_t* pixels, int width, int height) {
    if (!pixels || width <= 0 || height <= 0 || width > plat::kMaxSide ||
        height > plat::kMaxSide)
        return -1;
    auto image = plat::NewImageToWrite(width, height, true);
    size_t n = static_cast<size_t>(width) * height;
    for (size_t i = 0; i < n; ++i) image->pixels[i] = plat::Premultiply(pixels[i]);
    return plat::RegisterImage(std::move(image));
}

uint32_t* GetImagePixels(int imageHandle, int* width, int* height) {
    Image* image = nullptr;
    std::shared_ptr<Image> held;
    if (imageHandle == SCREEN_BACK) {
        image = &plat::BackBuffer();
    } else {
        held = plat::FindImage(imageHandle);
        if (!held || held->parent) return nullptr;
        image = held.get();
    }
    plat::NoteRead(*image, imageHandle);
    plat::TouchImage(*image);  // the caller may write
    if (width) *width = image->width;
    if (height) *height = image->height;
    return image->pixels.data();
}

// ------------------------------------------------------------------ screen

int SetDrawTarget(int imageHandle) {
    if (imageHandle == SCREEN_BACK) {
        plat::State().target = SCREEN_BACK;
        return 0;
    }
    auto image = plat::FindImage(imageHandle);
    if (!image || image->parent) return -1;
    plat::State().target = imageHandle;
    return 0;
}

int GetDrawTarget() { return plat::State().target; }

int IsImageOpaque(int imageHandle) {
    auto held = imageHandle == SCREEN_BACK ? nullptr : plat::FindImage(imageHandle);
    Image* image = imageHandle == SCREEN_BACK ? &plat::BackBuffer() : held.get();
    if (!image) return 0;
    plat::FinishDraws();
    const uint64_t parentAt = image->parent ? image->parent->writes : 0;
    if (image->opaqueAt != image->writes || image->opaqueParentAt != parentAt) {
        const plat::PixelView v = plat::View(*image);
        uint32_t alphas = 0xFF000000u;
        for (int y = 0; y < v.height; ++y) {
            const uint32_t* row = v.data + static_cast<size_t>(y) * v.stride;
            for (int x = 0; x < v.width; ++x) alphas &= row[x];
        }
        image->allOpaque = (alphas & 0xFF000000u) == 0xFF000000u;
        image->opaqueAt = image->writes;
        image->opaqueParentAt = parentAt;
    }
    return image->allOpaque ? 1 : 0;
}

uint64_t GetImageWriteCount(int imageHandle) {
    if (imageHandle == SCREEN_BACK) return plat::BackBuffer().writes;
    auto image = plat::FindImage(imageHandle);
    if (!image) return 0;
    return image->parent ? image->parent->writes : image->writes;
}

int ClearScreen() {
    Image& target = plat::DrawTarget();
    if (plat::Recording()) {
        DrawCall call;
        call.kind = DRAW_CALL_CLEAR;
        call.x2 = target.width;
        call.y2 = target.height;
        plat::RecordCall(std::move(call));
    }
    if (!plat::WritePixelsQueued(target, nullptr)) return 0;
    plat::ReplacedPixels(target, nullptr);
    const uint32_t fill = target.hasAlpha ? 0u : 0xFF000000u;
    const size_t width = static_cast<size_t>(target.width);
    if (target.pixels.size() == width * static_cast<size_t>(target.height)) {
        // Queued like a draw, so each band clears its rows just before the
        // frame's draws pass over them.
        plat::Image* const image = &target;
        plat::DrawRows(target, 0, target.height, 64, [image, fill, width](int first, int last) {
            plat::FillPixels(image->pixels.data() + first * width, (last - first) * width, fill);
        });
    } else {
        plat::FinishDraws();
        std::fill(target.pixels.begin(), target.pixels.end(), fill);
    }
    plat::TouchImage(target);
    plat::NoteUniform(target, fill);
    return 0;
}

// Copies the rectangle (x1, y1)-(x2, y2) of the current draw target to the
// top-left of the image; withAlpha 0 (or an image without alpha) makes the
// copy opaque.
int CopyScreenToImage(int x1, int y1, int x2, int y2, int imageHandle, int withAlpha) {
    auto dest = plat::FindImage(imageHandle);
    if (!dest) return -1;
    Image& src = plat::DrawTarget();
    if (plat::Recording()) {
        DrawCall& call = plat::RecordPicture(DRAW_CALL_COPY_SCREEN, imageHandle, withAlpha, x1, y1, x2, y2);
        call.source = call.target;
    }
    if (!plat::WritePixels(*dest, &src)) return 0;
    plat::PixelView dv = plat::View(*dest);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, src.width);
    y2 = std::min(y2, src.height);
    int w = std::min(x2 - x1, dv.width);
    int h = std::min(y2 - y1, dv.height);
    bool forceOpaque = !withAlpha || !dv.hasAlpha || !src.hasAlpha;
    for (int y = 0; y < h; ++y) {
        const uint32_t* s = src.pixels.data() + static_cast<size_t>(y1 + y) * src.width + x1;
        uint32_t* d = dv.data + static_cast<size_t>(y) * dv.stride;
        if (w > 0) std::memmove(d, s, static_cast<size_t>(w) * 4);
        if (forceOpaque)
            for (int x = 0; x < w; ++x) d[x] |= 0xFF000000u;
    }
    if (w == dv.width && h == dv.height) plat::ReplacedPixels(*dest, &src);
    plat::TouchImage(*dest);
    return 0;
}

// ------------------------------------------------------------- PNG output

namespace {

// The picture as the bytes of a PNG file (opaque pictures without an alpha
// channel); false when it cannot be encoded.
bool PngOf(Image& image, int handle, std::string& bytes) {
    plat::NoteRead(image, handle);
    plat::PixelView v = plat::View(image);
    std::vector<uint32_t> straight(static_cast<size_t>(v.width) * v.height);
    for (int y = 0; y < v.height; ++y)
        for (int x = 0; x < v.width; ++x) {
            uint32_t p = v.data[static_cast<size_t>(y) * v.stride + x];
            straight[static_cast<size_t>(y) * v.width + x] =
                v.hasAlpha ? plat::Unpremultiply(p) : (p | 0xFF000000u);
        }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(v.width);
    png.height = static_cast<png_uint_32>(v.height);
    png.format = PNG_FORMAT_BGRA;
    const void* pixels = straight.data();
    std::vector<uint8_t> bgr;
    if (!v.hasAlpha) {
        bgr.resize(static_cast<size_t>(v.width) * v.height * 3);
        for (size_t i = 0; i < straight.size(); ++i) {
            bgr[i * 3 + 0] = static_cast<uint8_t>(straight[i]);
            bgr[i * 3 + 1] = static_cast<uint8_t>(straight[i] >> 8);
            bgr[i * 3 + 2] = static_cast<uint8_t>(straight[i] >> 16);
        }
        png.format = PNG_FORMAT_BGR;
        pixels = bgr.data();
    }
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    bytes.resize(size);
    const bool made = png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels, 0, nullptr) != 0;
    png_image_free(&png);
    bytes.resize(made ? size : 0);
    return made;
}

// Writes the picture to a PNG file through the run's opener of outputs
// (a file is replaced only by the whole new one, never removed).
bool WritePng(Image& image, int handle, const char* path, std::string& why) {
    std::string bytes;
    if (!PngOf(image, handle, bytes)) {
        why = "the picture cannot be encoded";
        return false;
    }
    return plat::WriteWholeOutput(path, bytes, why);
}

int SaveView(Image& image, int handle, const char* path) {
    std::string why;
    return path && WritePng(image, handle, path, why) ? 0 : -1;
}

}  // namespace

bool plat::WriteScreenPng(const char* path, std::string& why) {
    return WritePng(plat::BackBuffer(), SCREEN_BACK, path, why);
}

int SaveScreenPng(const char* path) { return SaveView(plat::BackBuffer(), SCREEN_BACK, path); }

int SaveImagePng(int imageHandle, const char* path) {
    if (imageHandle == SCREEN_BACK) return SaveScreenPng(path);
    auto image = plat::FindImage(imageHandle);
    if (!image) return -1;
    return SaveView(*image, imageHandle, path);
}

#if !defined(__clang__)  // the level above ends here, also in a batch of sources
#pragma GCC pop_options
#endif
