// The dungeon effect: overlay pictures per floor group, the particle
// groups, the underwater blur, the pulsing pictures of the top floors and
// the temperature readout.
#include <cmath>

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "platform/platform.h"

namespace {

// A group value selects the matching case in Spawn and Advance and, in RunGroup, how a particle is
// drawn. Spawn does not store the group in the slot, so two groups that run on the same floor need
// separate slot ranges: on floor 30 the petals use 200-399 and the shafts 100-199.
enum ParticleGroup {
    GROUP_LEAVES,
    GROUP_SHAFTS_A,
    GROUP_SHAFTS_B,
    GROUP_BUBBLES,
    GROUP_MOTES,
    GROUP_EMBERS,
    GROUP_PETALS,
    GROUP_DUSK,
    GROUP_CORRIDOR,
};

// Positions are in hundredths of a pixel and y grows downward. The factor k turns the group's
// direction unit into radians: 0.01745329 for whole degrees, 0.001745329 for tenths. The cast
// drops the fraction of each component toward zero, so speed 5 at 45 degrees moves 3 units on each
// axis, not 3.5.
void Move(Particle& p, double k) {
    p.x += static_cast<int>(p.speed * std::cos(p.direction * k));
    p.y += static_cast<int>(p.speed * std::sin(p.direction * k));
}

// Puts the blend mode back after the draw, so callers need no reset of their own and later draws
// are not blended by accident.
void Overlay(int mode, int alpha, int handle) {
    SetBlendMode(mode, alpha);
    DrawImage(0, 0, handle, 1);
    SetBlendMode(BLEND_NONE, 0);
}

void Spawn(Particle& p, int group) {
    // Clearing the whole record first keeps values of the slot's previous particle out of fields
    // that the chosen case does not set. Age 1 then marks the slot as taken; age 0 means free.
    p = Particle{};
    p.age = 1;
    switch (group) {
        case GROUP_LEAVES:
            p.x = (RandomInt(720) + 40) * 100;
            p.y = -10000;
            p.speed = RandomInt(60) + 60;
            p.direction = RandomInt(60) + 60;
            p.scale = RandomInt(100) + 25;
            p.angle = RandomInt(3599);
            p.spin = RandomInt(20) + 10;
            p.alpha = RandomInt(2500) + 1500;
            p.imageIndex = RandomInt(1) + 1;
            if (RandomInt(1) == 0) p.spin = -p.spin;
            break;
        case GROUP_SHAFTS_A:
        case GROUP_SHAFTS_B:
            p.x = (RandomInt(1000) - 200) * 100;
            p.y = -5000;
            p.alpha = 0;
            // The step also sets the lifetime: at 12 a shaft needs 200 frames to reach 2400 and
            // 201 more to fall below zero.
            p.alphaStep = RandomInt(12) + 12;
            p.phase = 0;
            p.scale = group == GROUP_SHAFTS_A ? RandomInt(80) + 80 : RandomInt(240) + 80;
            p.imageIndex = RandomInt(2) + 3;
            break;
        case GROUP_BUBBLES:
            p.x = (RandomInt(720) + 40) * 100;
            p.y = (700 - RandomInt(320)) * 100;
            p.speed = RandomInt(60) + 60;
            // Whole degrees from 240 upward, centred on straight up, because the sine is negative
            // there and y grows downward. The embers hold the same kind of angle in tenths,
            // starting at 2600.
            p.direction = RandomInt(60) + 240;
            p.scale = RandomInt(11) == 0 ? RandomInt(48) + 48 : RandomInt(8) + 4;
            p.angle = RandomInt(3599);
            p.spin = RandomInt(4) + 4;
            p.alpha = 0;
            p.imageIndex = 1;
            p.peakAlpha = RandomInt(2000) + 2000;
            p.phase = 0;
            if (RandomInt(1) == 0) p.spin = -p.spin;
            break;
        case GROUP_MOTES:
            p.x = RandomInt(80000);
            p.y = RandomInt(60000);
            p.scale = RandomInt(40) + 60;
            p.alpha = 0;
            p.alphaStep = RandomInt(1) + 2;
            p.phase = 0;
            p.speed = RandomInt(2) + 4;
            p.direction = RandomInt(359);
            p.imageIndex = 3;
            break;
        case GROUP_EMBERS:
            p.x = (RandomInt(720) + 40) * 100;
            p.y = 70000;
            p.speed = RandomInt(700) + 100;
            p.direction = RandomInt(200) + 2600;
            p.scale = RandomInt(10) + 2;
            p.angle = RandomInt(3599);
            p.spin = RandomInt(20) + 10;
            p.alpha = RandomInt(2500) + 1500;
            p.directionStep = 6 - RandomInt(12);
            p.imageIndex = 2;
            break;
        case GROUP_PETALS:
            p.scale = RandomInt(375) + 25;
            // Size drives the motion: scale 100 rises 400 units, or 4 pixels, a frame and starts
            // to slow at age 200, while scale 50 rises 2 pixels a frame and slows at age 100.
            // Large petals therefore climb faster and for longer.
            p.riseSpeed = -4 * p.scale;
            p.angle = RandomInt(3599);
            p.spin = RandomInt(15) + 5;
            p.slowAfter = 2 * p.scale;
            p.alpha = 12000;
            // Large petals start only at the sides, at x 650 and above or 150 and below, and since
            // petals never move sideways the middle of the picture stays clear of them.
            if (p.scale >= 150) {
                p.x = RandomInt(1) == 0 ? (RandomInt(200) + 650) * 100 : (150 - RandomInt(200)) * 100;
            } else {
                p.x = RandomInt(800) * 100;
            }
            p.y = 70000;
            p.imageIndex = 8;
            break;
        case GROUP_DUSK:
            p.x = RandomInt(900) * 100 - 10000;
            p.y = RandomInt(700) * 100 - 10000;
            p.scale = RandomInt(200) + 25;
            p.angle = RandomInt(3599);
            p.spin = RandomInt(3) + 1;
            if (RandomInt(1) == 0) p.spin = -p.spin;
            p.alpha = RandomInt(500);
            p.alphaStep = RandomInt(80) + 40;
            p.phase = 0;
            p.imageIndex = 1;
            break;
        case GROUP_CORRIDOR:
            // Starts in a band at the left or the right. This group has no speed and no spin, so a
            // particle fades in and out where it appeared unless a step of the party shifts it.
            p.x = RandomInt(1) == 0 ? (RandomInt(300) - 100) * 100 : (RandomInt(300) + 600) * 100;
            p.y = (RandomInt(700) - 100) * 100;
            p.scale = RandomInt(75) + 25;
            p.angle = RandomInt(3599);
            p.spin = 0;
            p.alpha = RandomInt(500);
            p.alphaStep = RandomInt(80) + 40;
            p.phase = 0;
            p.imageIndex = 1;
            break;
        default: break;
    }
}

// One frame of a record: the update after its draw; true when it ends.
bool Advance(Particle& p, int group) {
    // The return value only reports the end; RunGroup frees the slot by setting age to 0. An
    // unknown group ends at once, so it cannot hold a slot.
    p.age += 1;
    switch (group) {
        case GROUP_LEAVES:
            Move(p, 0.01745329);
            p.angle += p.spin;
            p.alpha -= 6;
            return p.alpha < 0;
        case GROUP_SHAFTS_A:
        case GROUP_SHAFTS_B:
            // The turn is tested before the step, so the frame that reaches 2400 is still drawn at
            // that level and the fall begins with the next update.
            if (p.alpha >= 2400) p.phase = 1;
            p.alpha += p.phase == 0 ? p.alphaStep : -p.alphaStep;
            return p.alpha < 0;
        case GROUP_BUBBLES:
            Move(p, 0.01745329);
            p.angle += p.spin;
            p.alpha += p.phase == 0 ? 8 : -8;
            if (p.phase == 0 && p.alpha >= p.peakAlpha) p.phase = 1;
            return p.phase == 1 && p.alpha < 0;
        case GROUP_MOTES:
            // Drift: one hundredth-pixel step along the direction every frame.
            Move(p, 0.01745329);
            p.alpha += p.phase == 0 ? p.alphaStep : -p.alphaStep;
            if (p.phase == 0 && p.alpha >= 320) p.phase = 1;
            return p.phase == 1 && p.alpha <= 0;
        case GROUP_EMBERS:
            Move(p, 0.001745329);
            // The speed shrinks by about one percent a frame, while the heading bends by a fixed
            // step in tenths of a degree.
            p.speed = p.speed * 100 / 101;
            p.direction += p.directionStep;
            p.angle += p.spin;
            p.alpha -= 32;
            return p.alpha < 0;
        case GROUP_PETALS:
            p.y += p.riseSpeed;
            p.angle += p.spin;
            if (p.age >= p.slowAfter) p.riseSpeed = p.riseSpeed * 100 / 105;
            p.alpha -= 20;
            return p.alpha < 0;
        case GROUP_DUSK:
        case GROUP_CORRIDOR:
            p.angle += p.spin;
            p.alpha += p.phase == 0 ? p.alphaStep : -p.alphaStep;
            if (p.phase == 0 && p.alpha > 2999) p.phase = 1;
            return p.phase == 1 && p.alpha < 0;
        default: return true;
    }
}

}  // namespace

static void RunGroup(CDungeon& d, int group, int first, int last, int chance, int divisor) {
    // At most one particle is added per call, in the first free slot of the range, and none when
    // the range is full. This comes before the unseen branch, so particles appear by the same rule
    // whether or not they are drawn.
    if (RandomInt(chance) == 0) {
        for (int i = first; i <= last; ++i) {
            if (d.particles[i].age != 0) continue;
            Spawn(d.particles[i], group);
            break;
        }
    }
    // Unseen, the particles move on without their draws, and the draw state
    // is left as the draws leave it.
    if (DrawsUnseen()) {
        bool any = false;
        for (int i = first; i <= last; ++i) {
            Particle& p = d.particles[i];
            if (p.age == 0) continue;
            any = true;
            if (Advance(p, group)) p.age = 0;
        }
        if (any) SetBlendMode(BLEND_NONE, 0);
        return;
    }
    for (int i = first; i <= last; ++i) {
        Particle& p = d.particles[i];
        if (p.age == 0) continue;
        // An index outside the 17 picture slots falls back to picture 0 instead of reading past
        // the array.
        const int index = p.imageIndex >= 0 && p.imageIndex < 17 ? p.imageIndex : 0;
        const int picture = d.floorImages[index];
        // Alpha is kept at a finer scale than the blend level so that slow fades stay smooth: a
        // leaf at 1500 with divisor 10 is drawn at 150 and loses 6 units a frame. Petals ignore
        // the divisor.
        SetBlendMode(BLEND_ADD, group == GROUP_PETALS ? p.alpha : p.alpha / divisor);
        // Angles are tenths of a degree: 900 gives about 1.5708 radians, a quarter turn.
        const double angle = p.angle * 0.001745329;
        if (group == GROUP_MOTES && d.system != nullptr) {
            d.system->DrawImageRotatedShaken(p.x / 100, p.y / 100, p.scale / 100.0, 0.0, picture, 1, 0, 1);
        } else if (group == GROUP_SHAFTS_A || group == GROUP_SHAFTS_B) {
            DrawImageRotated(p.x / 100, p.y / 100, p.scale / 100.0, 0.0, picture, 1);
        } else {
            DrawImageRotated(p.x / 100, p.y / 100, p.scale / 100.0, angle, picture, 1);
        }
        SetBlendMode(BLEND_NONE, 0);
        // The update follows the draw, so a new particle is seen once at its starting values. A
        // slot freed here can be taken again from the next call on.
        if (Advance(p, group)) p.age = 0;
    }
}

void CDungeon::DrawDungeonEffect(int) {
    // With no system object the effect counts as on. When it is off, RunGroup is not called, so
    // particles stay frozen in their slots; the floor overlays remain, except on floors 10-12,
    // where they depend on this flag too.
    const bool on = system == nullptr || system->dungeonEffectOff == 0;
    const bool tree = mode == DUNGEON_MODE_TREE;
    const int f = Floor;
    if (tree && f >= 1 && f <= 3) {
        Overlay(BLEND_ALPHA, 128, floorImages[0]);
        if (on) {
            RunGroup(*this, GROUP_LEAVES, 0, 99, 30, 10);
            RunGroup(*this, GROUP_SHAFTS_A, 100, 199, 6, 10);
        }
    }
    if (tree && f >= 4 && f <= 6) {
        Overlay(BLEND_ALPHA, 170, floorImages[0]);
        if (on) {
            if (system != nullptr) {
                SetBlendMode(BLEND_ADD, 80);
                system->DrawImageTurned(400, 202, 2.4, 0.8, 0.0, floorImages[3], 1);
                SetBlendMode(BLEND_NONE, 0);
            }
            SetBlendMode(BLEND_ADD, 150);
            DrawImageRotated(400, -200, 6.0, 0.0, floorImages[2], 1);
            SetBlendMode(BLEND_NONE, 0);
            RunGroup(*this, GROUP_BUBBLES, 0, 199, 10, 10);
            RunGroup(*this, GROUP_MOTES, 200, 249, 30, 2);
            // The screen is copied after the pictures and particles are drawn, so they are blurred
            // as well. The copy goes back at 225, which leaves a little of the sharp picture
            // showing. A handle of -1 means there is no image to work in, and the blur is skipped.
            if (blurImage != -1) {
                CopyScreenToImage(0, 0, 800, 600, blurImage, 1);
                FilterImage(blurImage, blurImage, FILTER_GAUSS, 8, 200);
                SetBlendMode(BLEND_ALPHA, 225);
                DrawImage(0, 0, blurImage, 0);
                SetBlendMode(BLEND_NONE, 0);
            }
        }
    }
    if (tree && ((f >= 7 && f <= 9) || (f >= 16 && f <= 18))) Overlay(BLEND_ALPHA, 128, floorImages[0]);
    if (tree && f >= 10 && f <= 12 && on) {
        SetBlendMode(BLEND_ALPHA, 20);
        DrawImage(0, 0, floorImages[0], 1);
        SetBlendMode(BLEND_ADD, 40);
        DrawImage(0, 0, floorImages[0], 1);
        SetBlendMode(BLEND_NONE, 0);
    }
    if (tree && f >= 13 && f <= 15) {
        Overlay(BLEND_ALPHA, 128, floorImages[0]);
        if (on) {
            Overlay(BLEND_ADD, 255, floorImages[1]);
            RunGroup(*this, GROUP_EMBERS, 0, 199, 1, 10);
        }
        if (system != nullptr) {
            // The readout lies over the map: a dark plate under it keeps it
            // readable on bright ground and embers.
            const int w = GetFormattedTextWidthToHandle(system->font16, "階層温度　%d.%d℃", temperature / 10,
                                                        temperature % 10);
            SetBlendMode(BLEND_ALPHA, 170);
            // The temperature is in tenths, so 253 reads 25.3. The width is measured with the same
            // font and format as the text, which gives the plate a 6 pixel margin on both sides;
            // change both calls together.
            DrawBox(634, 191, 646 + w, 214, 0x000000, 1);
            SetBlendMode(BLEND_NONE, 0);
            DrawFormattedText(640, 194, 0xFFFFFF, system->font16, "階層温度　%d.%d℃",
                              temperature / 10, temperature % 10);
        }
    }
    if (tree && (f == 28 || f == 29) && system != nullptr) {
        Overlay(BLEND_ALPHA, 64, floorImages[0]);
        SetBlendMode(BLEND_ADD, 64);
        system->DrawImageTurned(400, 210, 2.0, 2.0, 0.0, floorImages[2], 1);
        SetBlendMode(BLEND_NONE, 0);
        if (f == 29) {
            effectCounter += 1;
            const int c = effectCounter;
            // A triangle wave of 480 frames: count 120 gives 120, 240 gives the peak of 240, 360
            // gives 120 again and 480 gives 0.
            Overlay(BLEND_ADD, c % 480 < 240 ? c % 240 : 240 - c % 240, floorImages[6]);
        }
        if (on) RunGroup(*this, GROUP_SHAFTS_B, 100, 199, 6, 10);
    }
    if (tree && f == 30 && system != nullptr) {
        Overlay(BLEND_ALPHA, 64, floorImages[0]);
        SetBlendMode(BLEND_ADD, 64);
        system->DrawImageTurned(400, 200, 2.0, 2.0, 0.0, floorImages[2], 1);
        SetBlendMode(BLEND_NONE, 0);
        effectCounter += 1;
        const int c = effectCounter;
        // The same wave lowered by 40, so count 240 peaks at 200. Both draws below share this
        // level, so the reset has to wait until after the second.
        SetBlendMode(BLEND_ADD, c % 480 < 240 ? c % 240 - 40 : 200 - c % 240);
        DrawImage(0, 0, floorImages[6], 1);
        system->DrawImageTurned(400, 0, 2.0, 2.0, 3.1415922, floorImages[6], 1);
        SetBlendMode(BLEND_NONE, 0);
        if (on) {
            RunGroup(*this, GROUP_PETALS, 200, 399, 6, 1);
            RunGroup(*this, GROUP_SHAFTS_B, 100, 199, 6, 10);
        }
    }
    if (tree && f >= 40) {
        if (on) {
            // A larger divisor makes dimmer particles: at alpha 3000 floors 41-43 draw at 100,
            // floors 44-46 at 120 and the others at 200.
            const int divisor = (f >= 44 && f <= 46) ? 25 : ((f >= 41 && f <= 43) ? 30 : 15);
            RunGroup(*this, GROUP_DUSK, 0, 99, 15, divisor);
        }
        // Here the overlays come after the particles and cover them, while the other floor groups
        // lay their pictures first.
        SetBlendMode(BLEND_ALPHA, 128);
        DrawImage(0, 0, floorImages[2], 1);
        SetBlendMode(BLEND_ALPHA, 64);
        DrawImage(0, 0, floorImages[0], 1);
        SetBlendMode(BLEND_NONE, 0);
    }
    if (mode == DUNGEON_MODE_CORRIDOR) {
        Overlay(BLEND_ALPHA, 100, floorImages[0]);
        if (f >= 101 && on) RunGroup(*this, GROUP_CORRIDOR, 0, 99, 60, 10);
    }
    // While the party steps, live particles shift against the movement so that they seem fixed to
    // the map: facing up moves them 4 pixels left and 2 down a frame. This runs after drawing, so
    // the shift shows in the next frame.
    if (state == DUNGEON_STEP) {
        int dx = 0, dy = 0;
        switch (facing) {
            case FACING_UP: dx = -400; dy = 200; break;
            case FACING_RIGHT: dx = -400; dy = -200; break;
            case FACING_DOWN: dx = 400; dy = -200; break;
            case FACING_LEFT: dx = 400; dy = 200; break;
            default: break;
        }
        for (Particle& p : particles) {
            if (p.age == 0) continue;
            p.x += dx;
            p.y += dy;
        }
    }
    SetBlendMode(BLEND_NONE, 0);
}
