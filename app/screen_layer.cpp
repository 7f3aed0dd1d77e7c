/*
 * Composes a layer into an offscreen picture and copies that to the back buffer for as long as a
 * stamp of the key, sampling filter, picture handles and write counts still matches. A picture
 * that is missing, has another size than the screen or was written to since is made anew; a stale
 * stamp alone recomposes into the same picture. Each layer owns its picture and frees it through
 * Drop.
 */
#include "app/screen_layer.h"

#include "platform/platform.h"

bool PictureCoversScreen(int picture, int left, int top) {
    int w = 0, h = 0, sw = 0, sh = 0;
    if (GetImageSize(picture, &w, &h) != 0 || GetImageSize(SCREEN_BACK, &sw, &sh) != 0) return false;
    // The sums use 64 bits, so a large offset plus a size cannot overflow.
    return left <= 0 && top <= 0 && int64_t{left} + w >= sw && int64_t{top} + h >= sh && IsImageOpaque(picture);
}

CScreenLayer& CScreenLayer::operator=(const CScreenLayer& other) {
    // The other layer's handle is not taken over, as both would then delete it.
    if (this != &other) Drop();
    return *this;
}

CScreenLayer::~CScreenLayer() { Drop(); }

void CScreenLayer::Drop() {
    if (picture_ >= 0) DeleteImage(picture_);
    picture_ = -1;
    stamp_ = Stamp{};
}

CScreenLayer::Stamp CScreenLayer::Current(std::initializer_list<int64_t> key, std::initializer_list<int> pictures) {
    Stamp s;
    s.key.assign(key.begin(), key.end());
    s.interpolation = GetDrawInterpolation();
    s.pictures.assign(pictures.begin(), pictures.end());
    for (int handle : pictures) s.writes.push_back(GetImageWriteCount(handle));
    return s;
}

void CScreenLayer::Draw(std::initializer_list<int64_t> key, std::initializer_list<int> pictures,
                        const std::function<void()>& compose) {
    int mode = 0, param = 0, r = 0, g = 0, b = 0;
    GetDrawState(&mode, &param, &r, &g, &b);
    const bool plain = mode == BLEND_NONE && r == 255 && g == 255 && b == 255;
    if (!plain || !IsRasterising() || IsDrawRecording() || GetDrawTarget() != SCREEN_BACK) {
        compose();
        return;
    }
    int w = 0, h = 0;
    GetImageSize(SCREEN_BACK, &w, &h);
    int pw = 0, ph = 0;
    const bool have = picture_ >= 0 && GetImageSize(picture_, &pw, &ph) == 0 && pw == w && ph == h &&
                      GetImageWriteCount(picture_) == pictureWrites_;
    Stamp now = Current(key, pictures);
    if (!have || !(now == stamp_)) {
        if (!have) {
            Drop();
            picture_ = MakeOffscreenImage(w, h, 0);
            if (picture_ < 0) {
                compose();
                return;
            }
        }
        SetDrawTarget(picture_);
        compose();
        SetDrawTarget(SCREEN_BACK);
        // The state compose left is kept for replay after each copy. The caller's state then
        // returns, so that the copy below is drawn plainly.
        GetDrawState(&mode_, &param_, &r_, &g_, &b_);
        interpolationAfter_ = GetDrawInterpolation();
        SetBlendMode(mode, param);
        SetDrawBrightness(r, g, b);
        SetDrawInterpolation(now.interpolation);
        // Read after composing, so the layer's own drawing does not look like a foreign write.
        pictureWrites_ = GetImageWriteCount(picture_);
        stamp_ = std::move(now);
    }
    DrawImage(0, 0, picture_, 0);
    SetBlendMode(mode_, param_);
    SetDrawBrightness(r_, g_, b_);
    SetDrawInterpolation(interpolationAfter_);
}
