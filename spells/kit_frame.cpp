// The frame every animation body shares: timing, the darkening box, the
// loads, the sound on frame 1, the result; and the small draw and particle
// forms the bodies of every set are written in.
#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/spell_kit.h"

namespace spell_kit {

// Returns false once the animation is over, after releasing the assets, so a body must stop there
// and draw nothing. The length and hit frame are stored on every call because CloseFrame reads
// hitFrame.
bool OpenFrame(CSpell& s, int f, const BodyTiming& t, const BodyAssets& a) {
    s.animLength = t.length;
    s.hitFrame = t.hit;
    if (f >= t.length) {
        s.ReleaseAssets();
        return false;
    }
    s.DarkenScreen(f, t.peak, t.length);
    // Loads happen on this one frame; a null name leaves its handle as it was.
    if (f == t.loadFrame) {
        for (int k = 0; k < BODY_PICTURES; k++) {
            if (a.pictures[k] != nullptr) s.imageHandles[k] = LoadImage(a.pictures[k], 0);
        }
        for (int k = 0; k < BODY_SOUNDS; k++) {
            if (a.sounds[k] != nullptr) s.soundHandles[k] = LoadSound(a.sounds[k], 3, -1);
        }
    }
    return true;
}

int CloseFrame(CSpell& s, int f) {
    // The first sound must be loaded by then, so loadFrame has to be 0 or 1 when a body has one.
    // ANIM_HIT is returned on every frame from hitFrame on, not once.
    if (f == 1 && s.system != nullptr) s.system->PlaySe(s.soundHandles[0]);
    return f >= s.hitFrame ? ANIM_HIT : ANIM_RUNNING;
}

int PlainBody(CSpell& s, int f, const BodyTiming& t, const BodyAssets& a) {
    if (!OpenFrame(s, f, t, a)) return ANIM_DONE;
    return CloseFrame(s, f);
}

// Takes the lowest free record in the inclusive range; r[0] of 0 means free. The other fields keep
// what the previous user left, so the caller must fill each one it will read. A full range gives
// null.
int32_t* Spawn(CSpell& s, int first, int last) {
    for (int r = first; r <= last; r++) {
        int32_t* rec = Record(s, r);
        if (rec[0] == 0) {
            rec[0] = 1;
            return rec;
        }
    }
    return nullptr;
}

int32_t* SpawnWide(CSpell& s, int first, int last) {
    for (int r = first; r <= last; r++) {
        int32_t* rec = WideRecord(s, r);
        if (rec[0] == 0) {
            rec[0] = 1;
            return rec;
        }
    }
    return nullptr;
}

void Add(int parameter) { SetBlendMode(BLEND_ADD, parameter); }
void Alpha(int parameter) { SetBlendMode(BLEND_ALPHA, parameter); }
void Reset() { SetBlendMode(BLEND_NONE, 255); }

// Leaves additive blending on.
void Flash(int parameter) {
    SetBlendMode(BLEND_ADD, parameter);
    DrawBox(0, 0, 800, 600, MakeColour(255, 255, 255), 1);
}

void GlowAndFlashes(CSpell& s, int f) {
    if (f <= 29) {
        Add(8 * f);
        Rot(s, s.TargetX(), s.TargetY() - 20, 1.0, 0, s.imageHandles[0]);
        Rot(s, s.TargetX(), s.TargetY() - 20, 1.0, 0, s.imageHandles[0]);
        Reset();
    }
    // The white rises from 0 to 70, jumps to 120 at frame 30 and falls to 8 at 44.
    if (f >= 15 && f <= 29) Flash(5 * (f - 15));
    if (f >= 30 && f <= 44) Flash(360 - 8 * f);
}

void Shake(CSpell& s, int amplitude) {
    if (s.system != nullptr) s.system->shakeAmplitude = amplitude;
}

void Rot(CSpell& s, int x, int y, double scale, double angle, int handle) {
    if (s.system != nullptr) s.system->DrawImageRotatedShaken(x, y, scale, angle, handle, 1, 0, 1);
}

void Turned(CSpell& s, int x, int y, double sx, double sy, double angle, int handle) {
    if (s.system != nullptr) s.system->DrawImageTurned(x, y, sx, sy, angle, handle, 1);
}

void Matrix(CSpell& s, int x, int y, double sx, double sy, double angle, int handle) {
    if (s.system != nullptr) s.system->DrawImageByMatrix(x, y, sx, sy, angle, handle, 0);
}

// Goes straight to the platform, so it draws without a system, where Rot, Turned and Matrix do
// nothing.
void Plain(int x, int y, double scale, double angle, int handle) {
    DrawImageRotated(x, y, scale, angle, handle, 1, 0);
}

}  // namespace spell_kit
