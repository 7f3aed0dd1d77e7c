#include "app/screen_layer.h"

#include "platform/draw_record.h"
#include "platform/platform.h"

CScreenLayer& CScreenLayer::operator=(const CScreenLayer& other) {
    if (this != &other) Drop();
    return *this;
}

CScreenLayer::~CScreenLayer() { Drop(); }

void CScreenLayer::Drop() {
    if (picture_ >= 0) DeleteImage(picture_);
    picture_ = -1;
    stamp_ = Stamp{};
}

CScreenLayer::Stamp CScreenLayer::Current(int64_t key, std::initializer_list<int> pictures) const {
    Stamp s;
    s.key = key;
    s.interpolation = GetDrawInterpolation();
    s.pictures.assign(pictures.begin(), pictures.end());
    for (int handle : pictures) s.writes.push_back(GetImageWriteCount(handle));
    return s;
}

void CScreenLayer::Draw(int64_t key, std::initializer_list<int> pictures, const std::function<void()>& compose) {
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
        GetDrawState(&mode_, &param_, &r_, &g_, &b_);
        interpolationAfter_ = GetDrawInterpolation();
        SetBlendMode(mode, param);
        SetDrawBrightness(r, g, b);
        SetDrawInterpolation(now.interpolation);
        pictureWrites_ = GetImageWriteCount(picture_);
        stamp_ = std::move(now);
    }
    DrawImage(0, 0, picture_, 0);
    SetBlendMode(mode_, param_);
    SetDrawBrightness(r_, g_, b_);
    SetDrawInterpolation(interpolationAfter_);
}
