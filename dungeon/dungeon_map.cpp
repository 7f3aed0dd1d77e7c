// The isometric floor view, the HUD with its minimap and the explored-map
// view.
#include <algorithm>
#include <vector>

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "town/town.h"

namespace {

// Guards lookups into the grids, which are indexed [x][y].
bool Inside(int x, int y) {
    return x >= 0 && x < DUNGEON_GRID_SIZE && y >= 0 && y < DUNGEON_GRID_SIZE;
}

}  // namespace

// Gives the offset of the whole floor picture during a step. The party stays fixed on screen, so
// the floor moves against the facing.
void CDungeon::StepSlide(int stepFrame, int stepFacing, int& sx, int& sy) {
    sx = 0;
    sy = 0;
    // Negative arguments mean that no step is being drawn and give no offset.
    if (stepFrame < 0 || stepFacing < 0) return;
    // At frame 12 this gives 50 and 25, exactly the screen distance between neighbouring cells, so
    // the view does not jump when the position changes. Frame 6 gives 25 and 12.
    const int p = static_cast<int>(stepFrame * 4.166666666666667);
    const int q = static_cast<int>(stepFrame * 2.0833333333333335);
    switch (stepFacing) {
        case FACING_UP: sx = -p; sy = q; break;
        case FACING_RIGHT: sx = -p; sy = -q; break;
        case FACING_DOWN: sx = p; sy = -q; break;
        case FACING_LEFT: sx = p; sy = q; break;
        default: break;
    }
}

// True when a passable neighbour has not been explored yet. The views tint such cells to show
// where unexplored ways lead on. Neighbours beyond the grid do not count.
bool CDungeon::IsFrontier(int x, int y) const {
    static const int kStep[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    for (const auto& d : kStep) {
        const int nx = x + d[0], ny = y + d[1];
        if (Inside(nx, ny) && TerrainGrid[nx][ny] >= 1 && ExploredGrid[nx][ny] == 0) return true;
    }
    return false;
}

// Draws from back to front: the ground layers, then the explored floor, then decorations, symbols,
// foes and the party. All passes share one window of cells and the same anchors, so they line up.
void CDungeon::DrawMap(int stepFrame, int stepFacing) {
    // The map only draws: unseen, its hundreds of draws are left out and it
    // leaves the draw state as its draws would.
    if (DrawsUnseen()) {
        SetDrawBrightness(255, 255, 255);
        SetBlendMode(BLEND_NONE, 0);
        return;
    }
    int sx = 0, sy = 0;
    StepSlide(stepFrame, stepFacing, sx, sy);
    // Must come before the terrain lookup below, which indexes the grid with the party's position.
    if (!Inside(PosX, PosY)) return;
    // The window is clipped at the grid's edges: PosX 5 gives cells 0 to 17.
    const int x0 = std::max(0, PosX - 12), x1 = std::min(127, PosX + 12);
    const int y0 = std::max(0, PosY - 9), y1 = std::min(127, PosY + 12);
    // On a dark cell just the party's own floor tile is drawn, and the event symbols are left out.
    const bool dark = TerrainGrid[PosX][PosY] == TERRAIN_DARK;
    const bool effect = system != nullptr && system->dungeonEffectOff == 0;
    // A step in x moves 50 right and 25 down, a step in y 50 left and 25 down. The party's cell
    // lies at (400, 250), so the cell 2 further in x and 1 in y lies at (450, 325) when nothing
    // slides.
    auto anchorX = [&](int cx, int cy) { return 400 + 50 * ((cx - PosX) - (cy - PosY)) + sx; };
    auto anchorY = [&](int cx, int cy) { return 250 + 25 * ((cx - PosX) + (cy - PosY)) + sy; };

    // The ground layers get their own full passes ahead of the floor, so that no cell's ground
    // covers a neighbour's tile.
    if (effect && !dark)
        for (int cy = y0; cy <= y1; ++cy)
            for (int cx = x0; cx <= x1; ++cx)
                if (OpenMask(cx, cy, 1) > 0)
                    DrawImageRotated(anchorX(cx, cy), anchorY(cx, cy), 1.0, 0.0, decorImages[0], 1);
    if (!dark)
        for (int cy = y0; cy <= y1; ++cy)
            for (int cx = x0; cx <= x1; ++cx)
                if (OpenMask(cx, cy, 1) > 0 && TerrainGrid[cx][cy] != 0)
                    DrawImageRotated(anchorX(cx, cy), anchorY(cx, cy), 1.0, 0.0, decorImages[1], 1);
    for (int cy = y0; cy <= y1; ++cy) {
        for (int cx = x0; cx <= x1; ++cx) {
            if (dark && (cx != PosX || cy != PosY)) continue;
            if (ExploredGrid[cx][cy] < 1 || TerrainGrid[cx][cy] == 0) continue;
            const int X = anchorX(cx, cy), Y = anchorY(cx, cy);
            if (effect) DrawImageRotated(X + 4, Y, 1.0, 0.0, walkShadowImage, 1);
            // Frontier cells take a warm tint. The slide and dark cases below set their own colour
            // over it, so it shows on plain floor.
            if (IsFrontier(cx, cy)) {
                SetDrawBrightness(255, 200, 150);
            } else {
                SetDrawBrightness(255, 255, 255);
            }
            // The mask of open sides picks the tile picture directly, so walkBaseImages needs an
            // entry for each mask that can occur.
            const int m = OpenMask(cx, cy, 0);
            switch (TerrainGrid[cx][cy]) {
                case TERRAIN_FLOOR: DrawImageRotated(X, Y - 10, 1.0, 0.0, walkBaseImages[m], 1); break;
                case TERRAIN_SLIDE:
                    SetDrawBrightness(100, 150, 255);
                    DrawImageRotated(X, Y - 10, 1.0, 0.0, walkBaseImages[m], 1);
                    break;
                case TERRAIN_DARK:
                    SetDrawBrightness(80, 80, 80);
                    DrawImageRotated(X, Y - 10, 1.0, 0.0, walkBaseImages[m], 1);
                    break;
                default: break;
            }
            // The colour is reset per cell, or a tint would carry over to the next cell's shadow.
            SetDrawBrightness(255, 255, 255);
        }
    }
    // The placed events standing in view, in their list's order: each cell
    // then looks through these few instead of the whole list.
    std::vector<CEvent*> inView;
    if (!dark && eventList != nullptr)
        for (CEvent* event : eventList->placedEvents)
            if (event != nullptr && event->cellX >= x0 && event->cellX <= x1 && event->cellY >= y0 &&
                event->cellY <= y1)
                inView.push_back(event);
    // The roaming enemies in view likewise, the first of each cell kept.
    std::vector<CFoe*> foesInView;
    for (CFoe* foe : foes)
        if (foe != nullptr && foe->x >= x0 && foe->x <= x1 && foe->y >= y0 && foe->y <= y1)
            foesInView.push_back(foe);
    // Rows run from small to large y, which is down the screen. The party is drawn in its own
    // cell's turn, so things on later cells can overlap it.
    for (int cy = y0; cy <= y1; ++cy) {
        for (int cx = x0; cx <= x1; ++cx) {
            const int X = anchorX(cx, cy), Y = anchorY(cx, cy);
            const int v = DecorGrid[cx][cy];
            // The value is used directly as an index into decorImages; 0 and values from 10 up
            // draw nothing.
            if (OpenMask(cx, cy, 1) > 0 && v > 0 && v < 10)
                DrawImageRotated(X, Y, 1.0, 0.0, decorImages[v], 1);
            if (!dark && eventList != nullptr) {
                for (CEvent* event : inView) {
                    if (event->cellX != cx || event->cellY != cy) continue;
                    // An event that is not live stays in the list but is not drawn; the test
                    // matches the one in CheckCell.
                    if (eventList->FlagOf(event->number) != 1) continue;
                    eventList->DrawEventSymbol(event->mapSymbol, X, Y, event->extra);
                }
            }
            for (CFoe* foe : foesInView) {
                if (foe->x != cx || foe->y != cy) continue;
                // Symbol 100 marks a foe that is not chasing and 101 one that is. Other values of
                // chasing draw no symbol.
                if (eventList != nullptr && (foe->chasing == 0 || foe->chasing == 1))
                    eventList->DrawEventSymbol(foe->chasing == 0 ? 100 : 101, X, Y, 0);
                break;
            }
            if (cx == PosX && cy == PosY) {
                SetBlendMode(BLEND_ALPHA, 200);
                // Drawn at fixed coordinates without the step offset, since the floor slides
                // beneath the party.
                DrawImageRotated(400, 238, 0.4, 0.0, walkShadowImage, 1);
                SetBlendMode(BLEND_NONE, 0);
                // Walking cycles through 5 pictures and standing through 8, with 8 ticks per
                // picture.
                const int frame = walkPoseFrames > 0 ? (animClock % 40) / 8 : (animClock % 64) / 8;
                const int walking = walkPoseFrames > 0 ? 2 : 0;
                int row = -1, mirror = 0;
                // Two drawn rows serve four directions: right is the mirrored down row and left
                // the mirrored up row.
                switch (facing) {
                    case FACING_UP: row = 1; break;
                    case FACING_RIGHT: row = 0; mirror = 1; break;
                    case FACING_DOWN: row = 0; break;
                    case FACING_LEFT: row = 1; mirror = 1; break;
                    default: break;
                }
                if (row >= 0 && system != nullptr) {
                    // Each row holds 8 pictures, and the walking rows follow the two standing
                    // ones. Walking up at clock 17 gives frame 2 and picture (1 + 2) * 8 + 2 = 26.
                    const int cell = (row + walking) * 8 + frame;
                    system->DrawImageRotatedShaken(400, 206, 1.0, 0, walkImages[cell], 1, mirror, 1);
                } else {
                    DrawImageRotated(400, 206, 1.0, 0, walkImages[0], 1);
                }
            }
        }
    }
    SetDrawBrightness(255, 255, 255);
    SetBlendMode(BLEND_NONE, 0);
}

// Draws one event's small mark for the HUD's minimap and the explored map, centred near (X, Y).
// Each branch must leave white brightness and no blending, because the callers draw mark after
// mark without resetting in between.
void CDungeon::DrawEventMark(int symbol, int X, int Y, bool mapView) {
    if (system == nullptr) return;
    const int mark = miniMapImages[4], pin = miniMapImages[5], arrow = miniMapImages[6];
    const int circle = town != nullptr ? town->smallCirclePicture : -1;
    // The default scale of 1.5 fits the mark, pin and arrow pictures; branches with other pictures
    // pass their own.
    auto draw = [&](int x, int y, int handle, double scale = 1.5, double angle = 0.0) {
        system->DrawImageRotatedShaken(x, y, scale, angle, handle, 1, 0, 0);
    };
    auto picture = [&](int k) { return eventList != nullptr ? eventList->symbolImages[k] : -1; };
    // The second, additive draw brightens the base before the pin goes on top in plain white.
    auto markAddPin = [&](int r, int g, int b) {
        SetDrawBrightness(r, g, b);
        draw(X - 1, Y + 1, mark);
        SetBlendMode(BLEND_ADD, 128);
        draw(X - 1, Y + 1, mark);
        SetBlendMode(BLEND_NONE, 0);
        SetDrawBrightness(255, 255, 255);
        draw(X - 1, Y - 4, pin);
    };
    // Valid for 50 to 67 only: three neighbouring symbols share a colour, so 50 to 52 use entry 0
    // and 65 to 67 entry 5. Any other number would index outside the table.
    auto rowColour = [&](int s) {
        static const int kColours[6][3] = {{0, 255, 0},   {0, 220, 255},   {255, 0, 0},
                                           {255, 128, 0}, {255, 255, 255}, {200, 0, 255}};
        const int* c = kColours[(s - 50) / 3];
        SetDrawBrightness(c[0], c[1], c[2]);
    };
    switch (symbol) {
        case 1: case 21: case 2: case 20: {
            draw(X, Y + 1, mark);
            SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
            draw(X, Y + 1, mark);
            SetBlendMode(BLEND_NONE, 0);
            // Symbols 2 and 20 use the same arrow turned by half a circle.
            draw(X - 1, Y - 6, arrow, 1.5, (symbol == 2 || symbol == 20) ? 3.1415922 : 0.0);
            break;
        }
        case 3: case 4: case 28: case 29: case 30: case 31:
            SetDrawBrightness(0, 255, 128);
            draw(X - 1, Y + 1, mark);
            SetDrawBrightness(255, 255, 255);
            draw(X, Y - 5, pin);
            break;
        case 7: case 24:
            SetDrawBrightness(200, 0, 255);
            draw(X - 1, Y + 1, mark);
            SetDrawBrightness(255, 255, 255);
            draw(X, Y - 5, pin);
            break;
        case 8:
            SetDrawBrightness(200, 0, 255);
            draw(X - 1, Y + 1, mark);
            SetDrawBrightness(255, 255, 255);
            break;
        case 11: case 12:
            SetDrawBrightness(0, 255, 255);
            SetBlendMode(BLEND_ALPHA, 200);
            draw(X - 1, Y + 1, mark);
            // The blend mode stays on while the circle is drawn and is switched off before the
            // pin.
            SetBlendMode(BLEND_ALPHA, 255);
            system->DrawImageByMatrix(X - 1, Y - 4, 0.05, 0.05, 0.0, circle, 0);
            SetBlendMode(BLEND_NONE, 0);
            draw(X - 1, Y - 4, pin, 1.2);
            SetDrawBrightness(255, 255, 255);
            break;
        case 6: case 14: case 26: case 36: {
            // The four symbols share one layout and differ in base colour and picture; these
            // starting values are those of symbol 6.
            int r = 0, g = 255, b = 255, k = 5;
            if (symbol == 14) { r = 255; g = 180; b = 0; k = 17; }
            if (symbol == 26) { r = 200; g = 0; b = 255; k = 27; }
            if (symbol == 36) { r = 255; g = 80; b = 80; k = 37; }
            SetDrawBrightness(r, g, b);
            draw(X, Y, mark, 1.8);
            SetDrawBrightness(255, 255, 255);
            system->DrawImageByMatrix(X, Y - 3, 0.2, 0.2, 0.0, picture(k), 0);
            break;
        }
        case 15:
            system->DrawImageByMatrix(X, Y + 1, 0.14, 0.14, 0.0, picture(18), 0);
            SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
            system->DrawImageByMatrix(X, Y + 1, 0.14, 0.14, 0.0, picture(18), 0);
            SetBlendMode(BLEND_NONE, 0);
            break;
        case 22:
            SetDrawBrightness(100, 255, 255);
            draw(X - 1, Y + 1, mark);
            SetBlendMode(BLEND_ADD, 100);
            draw(X - 1, Y + 1, mark);
            SetBlendMode(BLEND_NONE, 0);
            SetDrawBrightness(255, 255, 255);
            break;
        case 23: system->DrawImageByMatrix(X + 1, Y - 2, 0.16, 0.16, 0.0, picture(26), 0); break;
        case 32: case 33: case 34: markAddPin(85, 255, 255); break;
        case 35: markAddPin(255, 255, 85); break;
        // Known symbols that deliberately get no mark; without this line they would fall to the
        // red pin of the default case.
        case 9: case 10: case 16: case 17: case 18: case 19: break;
        default:
            if (symbol >= 50 && symbol <= 67) {
                rowColour(symbol);
                // The remainder picks the shape within a colour: symbol 55 has colour entry 1 and
                // shape 2, a plain translucent mark.
                const int kindOfRow = (symbol - 50) % 3;
                if (kindOfRow == 0) {
                    SetBlendMode(BLEND_ALPHA, 150);
                    draw(X - 1, Y + 1, mark);
                    SetBlendMode(BLEND_NONE, 0);
                    draw(X - 1, Y - 3, picture(14), 0.25);
                    SetBlendMode(BLEND_ADD, 64);
                    draw(X - 1, Y - 3, picture(14), 0.25);
                    SetBlendMode(BLEND_NONE, 0);
                } else if (kindOfRow == 1) {
                    // The circles are flattened to half their height to lie on the slanted floor,
                    // and are slightly larger in the explored map. Two at different heights
                    // suggest a raised disc.
                    const double a = mapView ? 0.06 : 0.05, b = mapView ? 0.03 : 0.025;
                    for (int i = 0; i < 2; ++i) system->DrawImageByMatrix(X, Y - 2, a, b, 0.0, circle, 0);
                    for (int i = 0; i < 2; ++i) system->DrawImageByMatrix(X, Y - 5, a, b, 0.0, circle, 0);
                } else {
                    SetBlendMode(BLEND_ALPHA, 150);
                    draw(X - 1, Y + 1, mark);
                    SetBlendMode(BLEND_NONE, 0);
                }
                SetDrawBrightness(255, 255, 255);
            } else {
                // Any symbol without a case of its own still shows up, as a red pin.
                markAddPin(255, 0, 0);
            }
            break;
    }
}

// A cell is seen when it or one of its four neighbours is passable and explored.
static bool Seen(const CDungeon& d, int x, int y) {
    // The cell itself comes first, then its four neighbours. An event on an impassable cell, such
    // as one set in a wall, thus shows once the floor beside it is explored.
    static const int kStep[5][2] = {{0, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    for (const auto& s : kStep) {
        const int nx = x + s[0], ny = y + s[1];
        if (Inside(nx, ny) && d.TerrainGrid[nx][ny] >= 1 && d.ExploredGrid[nx][ny] >= 1) return true;
    }
    return false;
}

// Draws the frame, depth and encounter value, then the corridor's counters, then the minimap and
// its marks. The marks come last so that cells do not cover them.
void CDungeon::DrawHud() {
    if (system == nullptr) return;
    // As the map: the HUD only draws.
    if (DrawsUnseen()) {
        SetDrawBrightness(255, 255, 255);
        SetBlendMode(BLEND_NONE, 0);
        return;
    }
    if (mode == DUNGEON_MODE_TREE) {
        if (Floor <= 37) {
            SetDrawBrightness(255, 255, 255);
        } else {
            SetDrawBrightness(255, 150, 150);
        }
    } else {
        SetDrawBrightness(200, 128, 255);
    }
    DrawImage(0, 0, miniMapImages[0], 1);
    SetDrawBrightness(tint[0], tint[1], tint[2]);
    DrawImage(0, 0, miniMapImages[1], 1);
    SetDrawBrightness(255, 255, 255);
    // The depth plate holds two large digits or four medium ones (the
    // corridor runs to 9999), clear of the map's diamond below its left rim.
    const int depth = mode == DUNGEON_MODE_TREE && Floor >= 38 ? 51 - Floor : Floor;
    if (depth < 100) {
        system->DrawNumber(depth, 750, 40, 2, 1);
    } else {
        system->DrawNumber(depth, 768, 43, 3, 1);
    }
    // The counter is shown with one decimal: 1234 is drawn as 123 and 4, with the separating
    // picture between them.
    system->DrawNumber(encounterCounter / 10, 744, 161, 3, 1);
    DrawImage(760, 161, system->digitM[10], 1);
    system->DrawNumber(encounterCounter % 10, 767, 161, 3, 0);
    DrawImage(784, 172, system->digitS[12], 1);

    if (mode == DUNGEON_MODE_CORRIDOR || mode == DUNGEON_MODE_CORRIDOR_BASE) {
        DrawImage(0, 200, corridorHudImages[0], 1);
        system->DrawNumber(extraCharms, 784, 212, 1, 1);
        const int d = system->CountDigits(extraCharms);
        // The small digits stand 6 pixels into their cells, and the count
        // moves a pixel further left than the extra grows with each digit:
        // the plus sign goes (7 - d) / 2 pixels right of its place beside the
        // cells, so that it stands midway between the count and the extra.
        DrawFormattedText(783 - 9 * d + (7 - d) / 2, 212, 0xFFFFFF, system->font16, "+");
        system->DrawNumber(floorCharms, 768 - 10 * d, 202, 3, 1);
        SetDrawBrightness(235, 190, 255);
        system->DrawNumber(floorStepLimit, 784, 230, 1, 1);
        system->DrawNumber(runCount, 784, 248, 1, 1);
        SetDrawBrightness(255, 255, 255);
        // The thousands of FState choose the panel and the rest is the number shown: 2345 draws
        // panel 2 with 345, and 1150 draws panel 1 with 150 and its double, 300. From 3000 on
        // there is no number. The panel waits until the title is over.
        if (state != DUNGEON_FLOOR_TITLE && FState >= 1000) {
            if (FState >= 3000) {
                DrawImage(0, 270, corridorHudImages[3], 1);
            } else if (FState >= 2000) {
                DrawImage(0, 270, corridorHudImages[2], 1);
                system->DrawNumber(FState % 1000, 721, 292, 1, 1);
            } else {
                DrawImage(0, 270, corridorHudImages[1], 1);
                system->DrawNumber(FState % 1000, 719, 292, 1, 1);
                system->DrawNumber(2 * (FState % 1000), 719, 305, 1, 1);
            }
        }
        // This counter appears once flag 4021 has reached 2, even at zero; the two below are
        // hidden while their count is zero.
        if (eventList != nullptr && eventList->FlagOf(4021) >= 2 && party != nullptr) {
            DrawImage(0, 474, corridorHudImages[6], 1);
            system->DrawNumber(party->exchangeTokens, 784, 474, 1, 1);
        }
        if (remnants >= 1) {
            DrawImage(0, 454, corridorHudImages[4], 1);
            system->DrawNumber(remnants, 784, 454, 1, 1);
        }
        if (infiniteKeys >= 1) {
            DrawImage(0, 434, corridorHudImages[5], 1);
            system->DrawNumber(infiniteKeys, 784, 434, 1, 1);
        }
    }

    // The minimap reaches 12 cells to every side, further up than the floor view's 9.
    const int x0 = std::max(0, PosX - 12), x1 = std::min(127, PosX + 12);
    const int y0 = std::max(0, PosY - 12), y1 = std::min(127, PosY + 12);
    for (int cy = y0; cy <= y1; ++cy)
        for (int cx = x0; cx <= x1; ++cx) {
            if (ExploredGrid[cx][cy] < 1 || TerrainGrid[cx][cy] < 1) continue;
            const int c = IsFrontier(cx, cy) ? 150 : 255;
            // Lowering green and blue to 150 turns frontier cells reddish.
            SetDrawBrightness(255, c, c);
            const int dx = cx - PosX, dy = cy - PosY;
            // The same projection as the floor view at a smaller scale, with the party at (651,
            // 115). A cell 2 further in x and 1 in y lands at (657, 124). No step offset is
            // applied, so the minimap moves by whole cells.
            DrawImageRotated(651 + 6 * (dx - dy), 115 + 3 * (dx + dy), 1.0, 0.0, miniMapImages[2], 1);
        }
    SetDrawBrightness(255, 255, 255);
    DrawImageRotated(651, 115, 1.0, 0.0, miniMapImages[3], 1);
    if (eventList != nullptr) {
        for (CEvent* event : eventList->placedEvents) {
            if (event == nullptr || eventList->FlagOf(event->number) != 1) continue;
            const int ex = event->cellX, ey = event->cellY;
            // Marks are limited to the window, since the projection would otherwise place them
            // outside the minimap, and to places the party has come across.
            if (ex < x0 || ex > x1 || ey < y0 || ey > y1 || !Seen(*this, ex, ey)) continue;
            // Events 17 to 20 are left out of the minimap only; the explored map has no such test.
            if (event->number >= 17 && event->number <= 20) continue;
            const int dx = ex - PosX, dy = ey - PosY;
            DrawEventMark(event->mapSymbol, 651 + 6 * (dx - dy), 115 + 3 * (dx + dy), false);
        }
    }
    SetDrawBrightness(255, 255, 255);
    SetBlendMode(BLEND_NONE, 0);
}

// Draws the explored cells of the whole floor relative to an origin given by the caller, so
// panning just means passing another origin.
void CDungeon::DrawExploredMap(int originX, int originY) {
    if (system == nullptr) return;
    // Called under the map view's fade, which stays set for the cells.
    for (int cy = 1; cy < DUNGEON_GRID_SIZE; ++cy)
        for (int cx = 1; cx < DUNGEON_GRID_SIZE; ++cx) {
            if (ExploredGrid[cx][cy] < 1 || TerrainGrid[cx][cy] < 1) continue;
            const int c = IsFrontier(cx, cy) ? 150 : 255;
            SetDrawBrightness(255, c, c);
            // Positions come from the grid, not from the party: cell (70, 60) lies 60 right of and
            // 390 below the origin.
            system->DrawImageRotatedShaken(originX + 6 * (cx - cy), originY + 3 * (cx + cy), 1.0,
                                           0.0, miniMapImages[2], 1, 0, 0);
        }
    SetDrawBrightness(255, 255, 255);
    const int px = originX + 6 * (PosX - PosY), py = originY + 3 * (PosX + PosY);
    // The pulse ends by switching blending off, which would cut short the caller's fade, so it
    // waits for frame 20. Until then the plain party marker below is drawn under the fade.
    if (system->sceneTimer >= 20) {
        // The pulse grows while it fades: at frame 0 it has alpha 180 and scale 2, at frame 30
        // alpha 120 and scale 3.5.
        SetBlendMode(BLEND_ALPHA, 180 - 2 * system->frameInSecond);
        system->DrawImageRotatedShaken(px, py, 2 + system->frameInSecond / 20.0, 0.0,
                                       miniMapImages[3], 1, 0, 0);
        SetBlendMode(BLEND_NONE, 0);
    }
    system->DrawImageRotatedShaken(px, py, 1.0, 0.0, miniMapImages[3], 1, 0, 0);
    if (eventList != nullptr) {
        for (CEvent* event : eventList->placedEvents) {
            if (event == nullptr || eventList->FlagOf(event->number) != 1) continue;
            const int ex = event->cellX, ey = event->cellY;
            // Unlike the minimap there is no distance limit, so any live event on or beside
            // explored floor is marked.
            if (!Seen(*this, ex, ey)) continue;
            DrawEventMark(event->mapSymbol, originX + 6 * (ex - ey), originY + 3 * (ex + ey), true);
        }
    }
    SetDrawBrightness(255, 255, 255);
    SetBlendMode(BLEND_NONE, 0);
}
