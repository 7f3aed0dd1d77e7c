// Map symbols of placed events and roaming enemies: small emblems of
// spinning ellipses, glows and pictures, all animated by the play clock.
#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "platform/platform.h"
#include "town/town.h"

namespace {

constexpr double kRadPerDegree = 0.01745329;
constexpr double kRadPerTenth = 0.001745329;

// Built afresh for one symbol: x and y are the anchor, f and s the frame and second, read once so
// that the parts of a symbol turn in step. Tint and blend mode live outside the struct and last
// from one draw to the next, so the order of calls within a symbol matters.
struct SymbolPainter {
    CEventList& list;
    CSystem* sys;
    int x;
    int y;
    int f;
    int s;
    int circle;

    double Rad(double degrees) const { return degrees * kRadPerDegree; }
    // The angle helpers join up across seconds as long as f runs from 0 to 59: 3 degrees per frame
    // make 180 per second, and s % 2 supplies the other half turn. At s = 1, f = 10 this gives 30
    // + 180 = 210 degrees.
    double T3p() const { return Rad(3 * f + 180 * (s % 2)); }
    double T3m() const { return Rad(-3 * f + 180 * (s % 2)); }
    double T2() const { return Rad(-(2 * f + 120 * (s % 3))); }
    double T1p() const { return Rad(f + 60 * (s % 6)); }
    double T1m() const { return -T1p(); }
    // Slowest turn: 0.6 degrees per frame, counted in whole tenths, is 36 per second and a full
    // turn in ten seconds.
    double T06p() const { return (6 * f + 360 * (s % 10)) * kRadPerTenth; }
    double T06m() const { return -T06p(); }

    // Offset of a bobbing icon from the anchor: -46 at frames 15 to 29, -41 at 44 to 49, then -42
    // from 50 on, so that the wrap to -43 at frame 0 moves a single pixel.
    int Hop() const {
        if (f <= 2) return -43;
        if (f <= 7) return -44;
        if (f <= 14) return -45;
        if (f <= 29) return -46;
        if (f <= 34) return -45;
        if (f <= 37) return -44;
        if (f <= 40) return -43;
        if (f <= 43) return -42;
        if (f <= 49) return -41;
        return -42;
    }

    // An index outside the picture table gives -1 instead of reading past the array.
    int Pic(int k) const { return k >= 0 && k < EVENT_SYMBOL_COUNT ? list.symbolImages[k] : -1; }

    void Ring(int cx, int cy, double sx, double sy, double turn) const {
        if (sys) sys->DrawImageByMatrix(cx, cy, sx, sy, turn, circle, 0);
    }
    void Plain(int k, int px, int py, double scale) const {
        DrawImageRotated(px, py, scale, 0.0, Pic(k), 1, 0);
    }
    void Shaken(int k, int px, int py, double scale, double angle = 0.0) const {
        if (sys) sys->DrawImageRotatedShaken(px, py, scale, angle, Pic(k), 1, 0, 1);
    }
    static void White() { SetDrawBrightness(255, 255, 255); }
    static void Blend(int mode, int a) { SetBlendMode(mode, a); }

    // Two rings turning opposite ways, each drawn with alpha and again with add for the glow. The
    // caller sets the tint first; it is white on return, so an icon drawn next keeps its own
    // colours. Blending is switched off only for a = 255; a fainter call returns in add mode.
    void BaseRings(int a, int b) const {
        Blend(BLEND_ALPHA, a);
        Ring(x, y - 14, 0.22, 0.085, T3p());
        Blend(BLEND_ADD, b);
        Ring(x, y - 14, 0.22, 0.085, T3p());
        Blend(BLEND_ALPHA, a);
        Ring(x, y - 11, 0.26, 0.1, T3m());
        Blend(BLEND_ADD, b);
        Ring(x, y - 11, 0.26, 0.1, T3m());
        if (a == 255) Blend(BLEND_NONE, 0);
        White();
    }
    void Icon(int k) const { Plain(k, x - 2, y + Hop(), 1.0); }
    // Returns in add mode at 100; its callers go on to OuterGate, which sets the mode again.
    void InnerGate() const {
        Blend(BLEND_ALPHA, 255);
        Ring(x, y - 12, 0.28, 0.112, T3p());
        Blend(BLEND_ADD, 100);
        Ring(x, y - 12, 0.28, 0.112, T3p());
    }
    // mode is the blend left in force at 255 for what the caller draws next: BLEND_NONE before a
    // plain picture, BLEND_ALPHA in Group.
    void OuterGate(int mode) const {
        Blend(BLEND_ALPHA, 255);
        Ring(x, y - 12, 0.4, 0.16, T2());
        Blend(BLEND_ADD, 100);
        Ring(x, y - 12, 0.4, 0.16, T2());
        Blend(mode, 255);
    }
    void ArrowBase(int r, int g, int b, bool twice) const {
        Blend(BLEND_ALPHA, 180);
        Shaken(15, x - 1, y - 12, 0.24);
        SetDrawBrightness(r, g, b);
        Blend(BLEND_ALPHA, 180);
        Ring(x - 1, y - 15, 0.24, 0.1, T1p());
        if (twice) Ring(x - 1, y - 23, 0.36, 0.15, T1m());
        Blend(BLEND_ADD, 120);
        Ring(x - 1, y - 15, 0.24, 0.1, T1p());
        if (twice) Ring(x - 1, y - 23, 0.36, 0.15, T1m());
        Blend(BLEND_NONE, 0);
        White();
    }
    struct TowerRing {
        int dy;
        double sx, sy;
        bool plus;
    };
    // Draws the four rings with alpha strengths a, then all four again with add strengths b, so
    // the glow of a low ring also falls on the rings above it. Add mode and the caller's tint are
    // still set on return.
    void Tower(const int (&a)[4], const int (&b)[4], const TowerRing (&rings)[4]) const {
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < 4; ++i) {
                Blend(pass == 0 ? BLEND_ALPHA : BLEND_ADD, pass == 0 ? a[i] : b[i]);
                Ring(x, y + rings[i].dy, rings[i].sx, rings[i].sy, rings[i].plus ? T1p() : T1m());
            }
        }
    }
    // The first picture uses whatever blend mode is current, so blending is turned off before the
    // call.
    void Shadow() const {
        Plain(18, x, y - 10, 0.8);
        Blend(BLEND_MULTIPLY_ALPHA, 255);
        Plain(18, x, y - 10, 0.8);
        Blend(BLEND_NONE, 255);
    }
    void Gate(int r, int g, int b, int k) const {
        SetDrawBrightness(r, g, b);
        InnerGate();
        OuterGate(BLEND_NONE);
        White();
        Plain(k, x - 1, y - 30, 1.0);
    }
    void Tinted(int r, int g, int b, int icon) const {
        SetDrawBrightness(r, g, b);
        BaseRings(255, 100);
        Icon(icon);
    }
    void FlatRing(int mode, int a, double w) const {
        Blend(mode, a);
        if (sys) sys->DrawImageTurned(x, y - 11, w, w / 3, 0.0, Pic(24), 1);
    }
    // Sets no tint of its own: symbol 101 sets one before the call and clears it afterwards.
    void EnemyEmblem() const {
        const int ex = x - 2, ey = y - 42;
        Blend(BLEND_ALPHA, 100);
        Shaken(11, ex, ey, 0.6);
        Blend(BLEND_ALPHA, 100);
        Shaken(9, ex, ey, 0.16, T1p());
        Shaken(9, ex, ey, 0.16, T1m());
        Blend(BLEND_ADD, 200);
        Shaken(9, ex, ey, 0.16, T1p());
        Shaken(10, ex, ey, 0.24, T1p());
        Blend(BLEND_ADD, 100);
        Shaken(9, ex, ey, 0.2, T1m());
        Shaken(10, ex, ey, 0.2, T1m());
        Shaken(10, ex, ey, 0.24, T06m());
        Shaken(10, ex, ey, 0.24, T06p());
        Blend(BLEND_ADD, 200);
        Shaken(11, ex, ey, 0.5);
        Blend(BLEND_NONE, 0);
    }
    // These symbols come in threes: the quotient picks the colour, the remainder the shape. Symbol
    // 58 gives 8 / 3 = 2 and 8 % 3 = 2, the third colour in the third shape.
    void Group(int symbol) const {
        static const int kColours[6][3] = {{128, 255, 0},   {0, 200, 255},   {255, 50, 50},
                                           {255, 128, 0},   {255, 255, 255}, {156, 0, 255}};
        const int group = (symbol - 50) / 3;
        const int variant = (symbol - 50) % 3;
        auto colour = [&] {
            // Symbols from 68 on fall in group 6 or above, which has no colour row; they keep the
            // current brightness, and the test stops a read past the table.
            if (group < 6) SetDrawBrightness(kColours[group][0], kColours[group][1], kColours[group][2]);
        };
        if (variant == 0) {
            colour();
            OuterGate(BLEND_ALPHA);
            Shaken(12, x, y - 12, 1.0);
            Shaken(13, x, y - 12, 1.0);
            Blend(BLEND_ADD, 128);
            Shaken(13, x, y - 12, 1.0);
            // A pulse that restarts each second: strength 180 at scale 1.0 on frame 0, down to
            // strength 3 at scale 2.18 on frame 59.
            Blend(BLEND_ADD, 180 - 3 * f);
            Shaken(13, x, y - 12, 1.0 + 0.02 * f);
            Blend(BLEND_NONE, 0);
            // Integer division moves the picture one pixel every seven frames: y - 28 at frame 0,
            // y - 32 at 29 and 30, y - 28 again at 59, so nothing jumps when the second wraps.
            const int h = f < 30 ? y - 28 - f / 7 : y - 32 + (f - 30) / 7;
            Shaken(14, x, h, 1.0);
            // The extra glow needs flag 323 to be exactly 1 (available); it is absent while the
            // flag is locked and gone once it is finished.
            if (list.dungeon != nullptr && list.dungeon->Floor == 3 && list.flags[323] == 1) {
                Blend(BLEND_ADD, 255);
                Shaken(14, x, h, 0.9);
                Blend(BLEND_NONE, 0);
            }
            White();
        } else if (variant == 1) {
            colour();
            Blend(BLEND_ALPHA, 255);
            Ring(x, y - 12, 0.3, 0.12, T2());
            Blend(BLEND_ADD, 100);
            Ring(x, y - 12, 0.3, 0.12, T2());
            Shaken(13, x, y - 20, 1.0);
            Blend(BLEND_ADD, 128);
            Shaken(13, x, y - 20, 1.0);
            Shaken(13, x, y - 28, 1.0);
            Shaken(13, x, y - 28, 1.0);
            Shaken(13, x, y - 36, 1.0);
            Shaken(13, x, y - 36, 1.0);
            Blend(BLEND_NONE, 0);
            White();
        } else {
            // Drawn before the colour is set, so only picture 13 is tinted.
            Shaken(12, x, y - 12, 1.0);
            colour();
            Shaken(13, x, y - 12, 1.0);
            Blend(BLEND_ADD, 128);
            Shaken(13, x, y - 12, 1.0);
            Blend(BLEND_NONE, 0);
            White();
        }
    }
    void Symbol35() const {
        SetDrawBrightness(255, 220, 0);
        BaseRings(255, 100);
        Plain(36, x - 2, y + Hop() - 18, 1.0);
    }
    void Draw(int symbol, int extra) const;
};

void SymbolPainter::Draw(int symbol, int extra) const {
    switch (symbol) {
        case 1:
        case 2:
            InnerGate();
            OuterGate(BLEND_NONE);
            Plain(symbol == 1 ? 0 : 1, x, y - 10, 1.0);
            break;
        case 3: Tinted(0, 255, 160, 2); break;
        case 4: Tinted(0, 255, 160, 4); break;
        case 5: Tinted(255, 50, 50, 3); break;
        case 6: Gate(0, 225, 255, 5); break;
        case 7:
            Tinted(180, 40, 180, 6);
            if (sys) sys->DrawNumber(extra, x + 15, y + Hop(), 1, 0);
            break;
        case 8: Tinted(150, 150, 150, 8); break;
        case 9:
        case 10:
            SetDrawBrightness(0, 255, 160);
            BaseRings(90, 30);
            // BaseRings returns in add mode here because 90 is not 255, so alpha has to be set
            // again before the icon.
            Blend(BLEND_ALPHA, 90);
            Icon(symbol == 9 ? 2 : 4);
            Blend(BLEND_NONE, 0);
            break;
        case 11: {
            SetDrawBrightness(64, 64, 64);
            Blend(BLEND_ALPHA, 200);
            Ring(x, y - 12, 0.24, 0.1, T1p());
            Ring(x, y - 12, 0.36, 0.15, T1m());
            const bool odd = (s % 2) != 0;
            // Strengths climb in even seconds and fall in odd ones: p1 reaches 177 at frame 59,
            // goes on from 180 and sinks to 3, so the cyan layer fades in and out over the grey
            // rings in two seconds.
            const int p1 = odd ? 180 - 3 * f : 3 * f;
            const int p2 = odd ? 120 - 2 * f : 2 * f;
            SetDrawBrightness(0, 255, 255);
            Blend(BLEND_ALPHA, p1);
            Ring(x, y - 12, 0.24, 0.1, T1p());
            Ring(x, y - 12, 0.36, 0.15, T1m());
            Blend(BLEND_ADD, p2);
            Ring(x, y - 12, 0.24, 0.1, T1p());
            Ring(x, y - 12, 0.36, 0.15, T1m());
            Blend(BLEND_NONE, 0);
            White();
            break;
        }
        case 12: ArrowBase(0, 255, 255, true); break;
        case 13:
            SetDrawBrightness(0, 255, 120);
            BaseRings(255, 100);
            Plain(16, x, y - 28, 1.0);
            break;
        case 14: Gate(220, 160, 80, 17); break;
        case 15:
            Plain(18, x, y - 11, 0.66);
            Blend(BLEND_MULTIPLY_ALPHA, 255);
            Plain(18, x, y - 11, 0.66);
            Blend(BLEND_NONE, 255);
            break;
        case 16:
        case 17:
        case 18:
        case 19:
            ArrowBase(0, 255, 255, false);
            Shaken(19 + (symbol - 16), x - 1, y - 12, 1.0);
            break;
        case 20:
        case 21: {
            if (symbol == 20) {
                // This ring contracts from width 1.6 to 0.42 within a second; the one of symbol 21
                // spreads from 0.8 to 1.98.
                FlatRing(BLEND_ADD, 255 - 6 * f, 1.6 - 0.02 * f);
            } else {
                const double w = 0.8 + 0.02 * f;
                FlatRing(BLEND_ALPHA, 255 - 6 * f, w);
                FlatRing(BLEND_ADD, 255 - 6 * f, w);
            }
            // Ends the add mode of FlatRing, which would otherwise apply to the first picture in
            // Shadow.
            Blend(BLEND_NONE, 0);
            Shadow();
            SetDrawBrightness(255, 0, 255);
            if (symbol == 20) {
                static const TowerRing kRings[4] = {
                    {-14, 0.24, 0.1, true}, {-18, 0.36, 0.15, false},
                    {-23, 0.5, 0.21, true}, {-28, 0.76, 0.3, false}};
                Tower({200, 150, 100, 70}, {120, 90, 60, 40}, kRings);
            } else {
                // These rings narrow upwards from 0.4 to 0.19, where those of symbol 20 widen from
                // 0.24 to 0.76.
                static const TowerRing kRings[4] = {
                    {-14, 0.4, 0.18, true}, {-27, 0.32, 0.14, false},
                    {-37, 0.25, 0.1, true}, {-51, 0.19, 0.07, false}};
                Tower({200, 160, 140, 120}, {120, 90, 80, 70}, kRings);
            }
            Blend(BLEND_NONE, 0);
            White();
            Plain(25, x, y - 51, 0.8);
            break;
        }
        case 22: ArrowBase(100, 255, 200, true); break;
        case 23:
            Blend(BLEND_ALPHA, 200);
            Plain(18, x, y - 12, 0.7);
            Blend(BLEND_ALPHA, 255);
            Shaken(26, x, y - 35, 1.0);
            Blend(BLEND_NONE, 0);
            break;
        case 24:
            Tinted(180, 40, 180, 6);
            if (sys) {
                for (int k = 0; k < 3; ++k) sys->DrawImageShaken(x + 15 + 9 * k, y + Hop(), sys->digitS[13], 1, 1);
            }
            break;
        case 25: {
            Plain(18, x, y - 10, 3.8);
            Blend(BLEND_MULTIPLY_ALPHA, 255);
            Plain(18, x, y - 10, 3.8);
            Blend(BLEND_MULTIPLY_ALPHA, 128);
            // Larger copies multiply more weakly, 128 and then 80, so the effect thins out towards
            // the edge.
            Plain(18, x, y - 10, 6.8);
            Blend(BLEND_MULTIPLY_ALPHA, 80);
            Plain(18, x, y - 10, 12.8);
            Blend(BLEND_NONE, 255);
            SetDrawBrightness(255, 0, 255);
            static const TowerRing kRings[4] = {
                {-14, 0.72, 0.3, true}, {-18, 0.36, 0.15, false},
                {-23, 0.5, 0.21, true}, {-28, 0.76, 0.3, false}};
            Tower({200, 150, 100, 70}, {120, 90, 60, 40}, kRings);
            Blend(BLEND_NONE, 0);
            White();
            break;
        }
        case 26: Gate(128, 48, 255, 27); break;
        case 27: Tinted(200, 0, 255, 28); break;
        case 28: Tinted(0, 255, 160, 29); break;
        case 29: Tinted(0, 255, 160, 30); break;
        case 30: Tinted(0, 255, 160, 31); break;
        case 31: Tinted(0, 255, 160, 32); break;
        case 32: Tinted(0, 230, 255, 33); break;
        case 33: Tinted(0, 230, 255, 34); break;
        case 34: Tinted(0, 230, 255, 35); break;
        case 35: Symbol35(); break;
        case 36: Gate(255, 80, 80, 37); break;
        case 90: {
            const int phase = s % 4;
            // Triangle wave over four seconds: phase 1 at frame 30 gives 90, phase 2 starts at the
            // peak of 120, phase 3 at frame 30 gives 30.
            const int g = phase <= 1 ? 60 * phase + f : 240 - 60 * phase - f;
            Blend(BLEND_ALPHA, 128);
            Plain(38, x - 9, y - 202, 1.0);
            Blend(BLEND_ADD, g);
            Plain(38, x - 9, y - 202, 1.0);
            // Drawn last so that it lies over picture 38; BaseRings sets its own blend modes, so
            // the add mode needs no reset first.
            Symbol35();
            break;
        }
        case 100: EnemyEmblem(); break;
        case 101:
            SetDrawBrightness(255, 50, 255);
            EnemyEmblem();
            White();
            break;
        default:
            if (symbol >= 50 && symbol <= 89) Group(symbol);
            break;
    }
}

}  // namespace

void CEventList::DrawEventSymbol(int symbol, int x, int y, int extra) {
    if (symbol <= 0) return;
    // Numbers without a drawing stop here, before a painter is built.
    if ((symbol >= 37 && symbol <= 49) || (symbol >= 91 && symbol <= 99) || symbol > 101) return;
    // Without a system the clock reads 0, so the symbol stands still, and the parts drawn through
    // the system are left out.
    const int f = system ? system->frameInSecond : 0;
    const int s = system ? system->playSeconds : 0;
    const int circle = town ? town->smallCirclePicture : -1;
    // The values fill the members in declaration order; swapping two ints in the struct would
    // still compile and mix them up.
    const SymbolPainter painter{*this, system, x, y, f, s, circle};
    painter.Draw(symbol, extra);
}
