// The party's gauges, character panels and the status bars built from them.
#include <algorithm>
#include <cstdint>

#include "app/system.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"

namespace {

// Draws the decimal digits of `value` (negative drawn as 0) left to right
// from x at `pitch` pixels a digit, top y; at most `maxDigits` of its last
// digits. Returns the left edge of the last digit drawn.
int DrawDigitStrip(int x, int y, int64_t value, int pitch, const int* cells, int maxDigits) {
    if (value < 0) value = 0;
    if (maxDigits < 19) {
        int64_t limit = 1;
        for (int i = 0; i < maxDigits; ++i) limit *= 10;
        if (value >= limit) value %= limit;
    }
    int digits[19];
    int count = 0;
    do {
        digits[count++] = static_cast<int>(value % 10);
        value /= 10;
    } while (value > 0 && count < 19);
    int last = x;
    for (int i = 0; i < count; ++i) {
        last = x + pitch * i;
        DrawImage(last, y, cells[digits[count - 1 - i]], 1);
    }
    return last;
}

// The digits DrawDigitStrip draws for `value` with at most `maxDigits`.
int StripDigits(int64_t value, int maxDigits) {
    if (value < 0) value = 0;
    if (maxDigits < 19) {
        int64_t limit = 1;
        for (int i = 0; i < maxDigits; ++i) limit *= 10;
        if (value >= limit) value %= limit;
    }
    int n = 0;
    do {
        n++;
        value /= 10;
    } while (value > 0 && n < 19);
    return n;
}

// "value/max" over a gauge: the value in the small digits (top y), the slash
// and the maximum in the smaller ones (top y + 3), the strip starting at x.
// The strip stays between left and right (the ink of its first and last
// digit): one too long moves left, then takes the smaller digits for its
// value too, then leaves out its maximum (the gauge still shows the share).
void DrawValueOverMax(CSystem* system, int x, int y, int64_t value, int64_t max, int maxDigits, int left,
                      int right) {
    const int nv = StripDigits(value, maxDigits), nm = StripDigits(max, maxDigits);
    struct Form {
        int pitch, inkLeft, slash, maxAt, inkRight;  // from the strip's start
        bool withMax;
    };
    const CSystem::DigitCell &s = CSystem::DigitCellOf(1), &ss = CSystem::DigitCellOf(0);
    const int sv = s.pitch * (nv - 1), ssv = ss.pitch * (nv - 1), ssm = ss.pitch * (nm - 1) + ss.inkRight;
    const Form forms[4] = {
        {s.pitch, s.inkLeft, sv + 10, sv + 18, sv + 18 + ssm, true},
        {ss.pitch, ss.inkLeft, ssv + 8, ssv + 15, ssv + 15 + ssm, true},
        {s.pitch, s.inkLeft, 0, 0, sv + s.inkRight, false},
        {ss.pitch, ss.inkLeft, 0, 0, ssv + ss.inkRight, false},
    };
    const Form* f = &forms[3];
    int start = x;
    for (const Form& form : forms) {
        const int at = std::min(x, right - form.inkRight);
        if (at + form.inkLeft >= left) {
            f = &form;
            start = at;
            break;
        }
    }
    if (f == &forms[3]) start = std::max(left - f->inkLeft, std::min(x, right - f->inkRight));
    const bool small = f->pitch == ss.pitch;
    DrawDigitStrip(start, small ? y + 3 : y, value, f->pitch, small ? system->digitSS : system->digitS, maxDigits);
    if (!f->withMax) return;
    DrawImage(start + f->slash, y + 3, system->digitSS[11], 1);
    DrawDigitStrip(start + f->maxAt, y + 3, max, ss.pitch, system->digitSS, maxDigits);
}

void DrawEndCapBar(CSystem* system, int x, int y, int64_t value, int64_t max, const int* images) {
    double r = 0.0;
    if (max > 0 && value > 0) r = static_cast<double>(value) / static_cast<double>(max);
    // A value far above its maximum still draws a longer bar, but one whose
    // pixel lengths stay within int.
    if (r > 1000.0) r = 1000.0;
    if (r > 0.08) {
        system->DrawImageShaken(x, y, images[0], 1, 0);
        system->DrawImageShaken(x + static_cast<int>(146 * r), y, images[2], 1, 0);
        DrawImageStretched(x + 3, y, x + static_cast<int>(144 * r) + 3, y + 11, images[1], 1);
    } else {
        double q = r / 0.08;
        system->DrawImageTurned(x + 2, y + 6, q, 1.0, 0.0, images[0], 0);
        system->DrawImageTurned(x + static_cast<int>(4 * q) + 2, y + 6, q, 1.0, 0.0, images[2], 0);
    }
}

// A character number that is shown: not 0 and joined.
bool Shown(const CParty* party, int n) {
    return n > 0 && n < CHARACTER_RECORD_COUNT && party->joined[n] == 1;
}

// How far short of its right end a card's name ends: the card's frame runs
// along its outer two columns, 2 px right of the end.
constexpr int kNameMargin = 3;

void DrawRightAligned(int x, int y, int font, const char* format, const char* text) {
    int w = GetFormattedTextWidth(format, text);
    DrawFormattedText(x - w, y, MakeColour(255, 255, 255), font, format, text);
}

void DrawRightAlignedLevel(int x, int y, int font, int level) {
    int w = GetFormattedTextWidth("Lv%d", level);
    DrawFormattedText(x - w, y, MakeColour(255, 255, 255), font, "Lv%d", level);
}

}  // namespace

// The values stand between the gauge's label and the right edge of the card
// the gauge lies on (the label's ink ends 18 px, the card 159 px right of x).
void CParty::DrawHpBar(int x, int y, int64_t value, int64_t max) {
    DrawEndCapBar(system, x, y, value, max, hpBarImages);
    DrawValueOverMax(system, x + 52, y - 8, value, max, 19, x + 21, x + 158);
}

void CParty::DrawMpBar(int x, int y, int64_t value, int64_t max) {
    DrawEndCapBar(system, x, y, value, max, mpBarImages);
    DrawValueOverMax(system, x + 52, y - 7, value, max, 9, x + 21, x + 158);
}

void CParty::DrawValueBar(int x, int y, int64_t value, int64_t max) {
    if (max > 0) {
        double r = value > 0 ? static_cast<double>(value) / static_cast<double>(max) : 0.0;
        if (r > 1000.0) r = 1000.0;
        DrawImageStretched(x + 1, y, x + static_cast<int>(131 * r) + 1, y + 3, tpBarImage, 1);
    }
    // The value starts 97 px right of x and moves left as far as its ink
    // would pass the card's edge.
    const CSystem::DigitCell& ss = CSystem::DigitCellOf(0);
    const int inkRight = ss.pitch * (StripDigits(value, 9) - 1) + ss.inkRight;
    DrawDigitStrip(std::min(x + 97, x + 158 - inkRight), y - 9, value, ss.pitch, system->digitSS, 9);
}

void CParty::DrawStatusPanel(int x, int y, int n, int r, int g, int b) {
    // The panel only draws: unseen, it leaves the draw state as its draws
    // would and draws nothing.
    if (DrawsUnseen()) {
        if (Shown(this, n))
            SetDrawBrightness(255, 255, 255);
        else
            SetBlendMode(BLEND_NONE, 0);
        return;
    }
    if (!Shown(this, n)) {
        SetBlendMode(BLEND_ALPHA, 150);
        system->DrawImageShaken(x, y, charaBaseImages[0], 1, 0);
        SetBlendMode(BLEND_NONE, 0);
        return;
    }
    CCharacter* c = characters[n];
    SetDrawBrightness(r, g, b);
    system->DrawImageShaken(x, y, charaBaseImages[1], 1, 0);
    SetDrawBrightness(255, 255, 255);
    system->DrawImageShaken(x, y, charaBaseImages[3], 1, 0);
    int w = 0;
    int h = 0;
    GetImageSize(c->portraitSmall, &w, &h);
    system->DrawImageShaken(x, y + 52 - h, c->portraitSmall, 1, 0);
    system->DrawNameRightAligned(x + 180, y + 36, MakeColour(255, 255, 255), kNameMargin, c->shortName);
    DrawRightAlignedLevel(x + 166, y + 20, system->font16, c->level);
    system->DrawImageShaken(x + 18, y + 60, hpMpBaseImage, 1, 0);
    DrawHpBar(x + 19, y + 61, c->hp, c->statEffective[STAT_MAX_HP]);
    DrawMpBar(x + 19, y + 77, c->mp, c->statEffective[STAT_MAX_MP]);
    DrawValueBar(x + 19, y + 96, c->tp, c->statEffective[STAT_MAX_TP]);
    system->DrawImageShaken(x + 22, y + 51, hpMpTpImage, 1, 0);
}

void CParty::DrawCharacterPanel(int x, int y, int n) {
    system->DrawImageShaken(x, y, charaBaseImages[2], 1, 0);
    if (!Shown(this, n)) return;
    CCharacter* c = characters[n];
    int w = 0;
    int h = 0;
    GetImageSize(c->portraitSmall, &w, &h);
    system->DrawImageShaken(x, y + 52 - h, c->portraitSmall, 1, 0);
    // Right-aligned near the panel's edge: the longest names end clear of
    // the portrait.
    DrawRightAligned(x + 178, y + 36, system->font16, "%s", c->shortName);
    DrawRightAlignedLevel(x + 178, y + 20, system->font16, c->level);
}

void CParty::DrawPartyStatusBar(int r, int g, int b) {
    SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
    system->DrawImageShaken(0, 487, partyBaseImage, 1, 0);
    SetBlendMode(BLEND_MULTIPLY_ALPHA, 100);
    system->DrawImageShaken(0, 487, partyBaseImage, 1, 0);
    SetBlendMode(BLEND_NONE, 0);
    for (int s = 0; s < 12; ++s) {
        int x;
        int y;
        if (s < 4) {
            x = 10 + 182 * s;
            y = 494;
        } else if (s < 8) {
            x = 30 + 182 * (s - 4);
            y = 378;
        } else {
            x = 50 + 182 * (s - 8);
            y = 268;
        }
        DrawStatusPanel(x, y, formation[s], r, g, b);
    }
}

void CParty::DrawFrontRowStatusBar(int r, int g, int b) {
    SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
    system->DrawImageShaken(0, 487, partyBaseImage, 1, 0);
    SetBlendMode(BLEND_MULTIPLY_ALPHA, 100);
    system->DrawImageShaken(0, 487, partyBaseImage, 1, 0);
    SetBlendMode(BLEND_NONE, 0);
    for (int s = 0; s < 4; ++s) {
        DrawStatusPanel(10 + 182 * s, 494, formation[s], r, g, b);
        SetBlendMode(BLEND_NONE, 0);
    }
}

void CParty::DrawFormation(int x, int y) {
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 4; ++i)
            DrawCharacterPanel(x + 182 * i + 12 * row, y - 56 * row, formation[4 * row + i]);
}
