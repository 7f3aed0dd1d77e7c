// The level-up hall's page logic: levels bought with each character's own
// EXP, bonus points, the special items, level down and the common level.
#include "app/system.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"
#include "tables/equip_list.h"
#include "town/hall_shared.h"
#include "town/town.h"

using namespace town_detail;

namespace {

// Runs the hall as a state machine: UpdateLevelHall switches on hallState, and its go() helper
// changes page while restarting sceneTimer, which the pages use for waits and for work done once.
// Levels are paid from the character's own EXP and move level, levelBonusStock and skillPoints
// together, after which the real record gets RecomputeStats(1). Planned changes are tried on a
// copy in PREVIEW_RECORD, so leaving a count page or the bonus page by cancel keeps the character
// as it was. Items pass from the item page to the target page, then through HallItemFits, before
// UseHallItem spends one.
constexpr int64_t kExpCap = 9000000000000000000LL;

// Step of a number page: 100 with the second extra button held, else 10
// with the first, else 1.
int CountStep() {
    // With both buttons held the result is 100, because PAD_BUTTON5 is tested first.
    const int pad = ReadPadState(INPUT_KEY_PAD1);
    if (pad & PAD_BUTTON5) return 100;
    if (pad & PAD_BUTTON4) return 10;
    return 1;
}

// Gives levels while the character's own EXP pays for them; returns the
// levels gained. Every level adds a skill point and a bonus point.
int LevelUpAsFarAsPaid(CCharacter& c) {
    int gained = 0;
    for (;;) {
        // The price is asked for again on every pass because it depends on the level just reached.
        // With prices of 100 and then 120, 210 EXP buys one level and leaves 110. The loop ends
        // only when a price exceeds the EXP left, so the prices must not stay at zero.
        const int64_t cost = CParty::ExpForLevel(c.level, c.expRate);
        if (c.exp < cost) break;
        c.exp -= cost;
        c.level += 1;
        c.levelBonusStock += 1;
        c.skillPoints += 1;
        gained += 1;
    }
    // Stats are still those of the old level here. A caller working on a real character must
    // follow a nonzero result with RecomputeStats(1); the menu runs this on the preview copy just
    // to learn the level reached.
    return gained;
}

}  // namespace

namespace town_detail {

// HallItemFits and UseHallItem split these same ranges into branches, so an id added here needs
// one in both. HallItemFits answers false for an id it has no branch for.
bool HallItemUsableKind(int id) {
    return (id >= 808 && id <= 816) || (id >= 827 && id <= 838) || (id >= 867 && id <= 874) ||
           (id >= 879 && id <= 894);
}

// Only reads the character, so the target page can call it for each slot while drawing, and
// UseHallItem can call it before spending anything. Each range subtracts its first id to get an
// index from 0.
bool HallItemFits(const CCharacter& m, int id) {
    // The character numbered 3 has one stage fewer: items 879-886 never fit, and 887-894 ask for
    // learnState 1 where the others need 2.
    const bool third = m.number == 3;
    if (id == 808) return m.skillItemUses < 200;
    // Items 809-816 and 867-874 share one counter per kind: 811 and 869 both use boostUses[2]. The
    // first range carries it from 0 to 10 and the second from 10 to 20, so 869 fits only after ten
    // uses of 811.
    if (id >= 809 && id <= 816) return m.boostUses[id - 809] < 10;
    if (id >= 827 && id <= 838) return m.learnState[id - 827] == 0;
    if (id >= 867 && id <= 874) return m.boostUses[id - 867] >= 10 && m.boostUses[id - 867] <= 19;
    if (id >= 879 && id <= 886) {
        const int k = id - 879;
        // Entries 12 to 19 of boostUnlocks go with skills 0 to 7, behind the twelve entries that
        // items 827-838 count in. For item 881, k is 2 and the entry is 14.
        return !third && m.boostUnlocks[12 + k] < 2 && m.learnState[k] == 1 && m.skills[k].level >= 5;
    }
    if (id >= 887 && id <= 894) {
        const int k = id - 887;
        if (m.skills[k].level < 5) return false;
        return third ? m.learnState[k] == 1 : m.learnState[k] == 2;
    }
    return false;
}

}  // namespace town_detail

void CTown::UseHallItem(int slot) {
    CSystem& sys = *system;
    // hallItemCursor counts from 1, so page 2 with cursor 5 is item 845.
    const int id = 800 + 20 * hallItemPage + hallItemCursor;
    // A slot outside 0-11 is treated like an empty one, which holds 0; the next line then ends the
    // call without a sound.
    const int n = slot >= 0 && slot < 12 ? party->formation[slot] : 0;
    if (n <= 0 || n >= CHARACTER_RECORD_COUNT || id < 0 || id >= ITEM_ID_COUNT) return;
    // The target page stays open after a use, so the last item may already be gone when decide is
    // pressed again.
    if (CEquipList::ownedCount[id] < 1) return;
    CCharacter& c = *party->characters[n];
    // The refusal comes before the count is lowered, so a refused item is kept. Restarting the
    // timer lets the message fade in from zero.
    if (!HallItemFits(c, id)) {
        sys.sceneTimer = 0;
        hallState = HALL_ITEM_REFUSED;
        sys.PlaySe(sys.seError);
        return;
    }
    CEquipList::ownedCount[id] -= 1;
    // This item changes only the skill points and its own use counter, so it leaves ahead of the
    // RecomputeStats call that the other items need.
    if (id == 808) {
        c.skillPoints += 1;
        c.skillItemUses += 1;
        return;
    }
    if (id >= 809 && id <= 816) {
        c.boostUses[id - 809] += 1;
    } else if (id >= 827 && id <= 838) {
        c.boostUnlocks[id - 827] += 1;
    } else if (id >= 867 && id <= 874) {
        c.boostUses[id - 867] += 1;
    } else if (id >= 879 && id <= 886) {
        // The entry is set to 2, not counted up, and HallItemFits wants it below 2, so the same
        // item is refused for this skill from then on.
        const int k = id - 879;
        c.boostUnlocks[12 + k] = 2;
        c.skills[k].level = 0;
        c.skillPoints += 10;
    } else {
        // No range test is needed: HallItemFits has already refused ids outside the ranges above
        // and 887-894, so k stays within 0-7. Without that check, another id would index outside
        // the skill's entries.
        const int k = id - 887;
        c.boostUnlocks[12 + k] = 3;
        c.skills[k].level = 0;
        c.skillPoints += c.number == 3 ? 30 : 50;
    }
    c.RecomputeStats(1);
}

void CTown::UpdateLevelHall() {
    CSystem& sys = *system;
    CParty& p = *party;
    // This is the timer as the frame began. go() resets sceneTimer but not t, so code after a page
    // change must not take t for the new page's time.
    const int t = sys.sceneTimer;
    auto go = [&](int page) {
        sys.sceneTimer = 0;
        hallState = page;
    };
    // Starts from a fresh copy each time, so repeated key presses do not pile up changes in the
    // preview. The level must be set after the copy, which would otherwise overwrite it.
    auto preview = [&](int n, int level) {
        p.CopyCharacter(PREVIEW_RECORD, n);
        p.characters[PREVIEW_RECORD]->level = level;
        p.RefreshCharacter();
    };
    // Record 0 stands for no character and gives null, as does an index past the end; the pages
    // that use chosen do nothing then.
    CCharacter* chosen = hallCharacter > 0 && hallCharacter < CHARACTER_RECORD_COUNT
                             ? p.characters[hallCharacter]
                             : nullptr;

    switch (hallState) {
        case HALL_ENTER:
            // The fade of the menu screen, 300 - 15 * t, reaches 0 on this same frame, so the two
            // numbers must be changed together.
            if (t == 20) go(HALL_MENU);
            break;
        case HALL_MENU: {
            // DrawHallMenuScreen makes the same scan to mark row 1, so range and test must match
            // there or the row's look and its response would differ.
            bool anyone = false;
            for (int n = 0; n <= 56; ++n)
                if (p.CanLevelUp(n) == 1) anyone = true;
            if (sys.IsPressed(KEY_UP)) {
                hallMenuCursor = hallMenuCursor <= 0 ? 6 : hallMenuCursor - 1;
                sys.PlaySe(sys.seSelect);
            } else if (sys.IsPressed(KEY_DOWN)) {
                hallMenuCursor = hallMenuCursor >= 6 ? 0 : hallMenuCursor + 1;
                sys.PlaySe(sys.seSelect);
            } else if (sys.IsPressed(KEY_DECIDE)) {
                if (hallMenuCursor == 6) {
                    go(HALL_LEAVE);
                    sys.PlaySe(sys.seCancel);
                } else if (hallMenuCursor == 1) {
                    if (!anyone) {
                        sys.PlaySe(sys.seError);
                        break;
                    }
                    go(HALL_ALL_LEVEL_UP);
                    sys.PlaySe(sys.seDecide);
                } else if (hallMenuCursor == 5) {
                    // The common level may be set as high as the best any party member could reach
                    // with their own EXP. Each member is levelled on the preview record to find
                    // that, so nobody pays yet. The strict bound on n keeps the scratch record
                    // from being copied onto itself.
                    hallReferenceLevel = p.GetMaxLevel();
                    hallReach = hallReferenceLevel;
                    for (int s = 0; s < 12; ++s) {
                        const int n = p.formation[s];
                        if (n <= 0 || n >= PREVIEW_RECORD) continue;
                        p.CopyCharacter(PREVIEW_RECORD, n);
                        CCharacter& q = *p.characters[PREVIEW_RECORD];
                        LevelUpAsFarAsPaid(q);
                        if (q.level > hallReach) hallReach = q.level;
                    }
                    go(HALL_UNIFY_LEVEL);
                    sys.PlaySe(sys.seDecide);
                } else {
                    // Rows 0, 2, 3 and 4 give states 10, 30, 40 and 50, so the pages they open
                    // must keep those values.
                    go((hallMenuCursor + 1) * 10);
                    sys.PlaySe(sys.seDecide);
                }
            } else if (sys.IsPressed(KEY_CANCEL)) {
                go(HALL_LEAVE);
                sys.PlaySe(sys.seCancel);
            }
            break;
        }
        case HALL_LEAVE:
            if (t == 30) {
                LeaveCharacterFacility(hallState, hallMenuCursor);
                p.LoadPortraits();
            }
            break;
        case HALL_PICK_LEVEL_UP:
        case HALL_PICK_BONUS:
        case HALL_PICK_LEVEL_DOWN: {
            const int n = PickFromRoster(hallState, hallListCursor, hallListRow);
            if (n == 0) break;
            CCharacter& c = *p.characters[n];
            if (hallState == HALL_PICK_LEVEL_UP) {
                // One level must be affordable, because the count page opens with a count of 1 and
                // decide pays for it at once.
                if (c.exp < CParty::ExpForLevel(c.level, c.expRate)) {
                    sys.PlaySe(sys.seError);
                    break;
                }
                go(HALL_LEVEL_COUNT);
                hallLevelCount = 1;
                hallCharacter = n;
                preview(n, c.level + hallLevelCount);
            } else if (hallState == HALL_PICK_BONUS) {
                go(HALL_BONUS);
                hallBonusCursor = 0;
                hallReferenceLevel = 0;
                hallCharacter = n;
                p.CopyCharacter(PREVIEW_RECORD, n);
                p.RefreshCharacter();
            } else {
                // The down page also opens with a count of 1, which would take a level 1 character
                // to 0.
                if (c.level <= 1) {
                    sys.PlaySe(sys.seError);
                    break;
                }
                go(HALL_LEVEL_DOWN_COUNT);
                hallLevelCount = 1;
                hallCharacter = n;
                preview(n, c.level - hallLevelCount);
            }
            p.LoadLargePortrait(n);
            sys.PlaySe(sys.seDecide);
            break;
        }
        case HALL_LEVEL_COUNT: {
            if (chosen == nullptr) break;
            CCharacter& c = *chosen;
            if (sys.IsPressed(KEY_RIGHT)) {
                const int step = CountStep();
                for (int i = 0; i < step; ++i) {
                    // Tests the whole price for one more level, always from the unchanged c.level.
                    // With EXP for four levels, a step of 10 from a count of 1 stops at 4 instead
                    // of being refused.
                    if (ExpForLevelsSaturated(c.level, hallLevelCount + 1, c.expRate) > c.exp) break;
                    hallLevelCount += 1;
                }
                preview(hallCharacter, c.level + hallLevelCount);
                sys.PlaySe(sys.seSelect);
            } else if (sys.IsPressed(KEY_LEFT) && hallLevelCount >= 2) {
                hallLevelCount -= CountStep();
                if (hallLevelCount < 1) hallLevelCount = 1;
                preview(hallCharacter, c.level + hallLevelCount);
                sys.PlaySe(sys.seSelect);
            } else if (sys.IsPressed(KEY_DECIDE)) {
                go(HALL_LEVEL_UP_RESULT);
                // The price runs from the old level, so it must be taken before c.level is raised.
                // The old level is kept in hallReferenceLevel for the header, and the preview is
                // copied last so that the bonus page starts from the new stock.
                c.exp -= ExpForLevelsSaturated(c.level, hallLevelCount, c.expRate);
                hallReferenceLevel = c.level;
                c.level += hallLevelCount;
                c.RecomputeStats(1);
                c.levelBonusStock += hallLevelCount;
                c.skillPoints += hallLevelCount;
                p.CopyCharacter(PREVIEW_RECORD, hallCharacter);
            } else if (sys.IsPressed(KEY_CANCEL)) {
                go(HALL_PICK_LEVEL_UP);
                sys.PlaySe(sys.seCancel);
            }
            break;
        }
        case HALL_LEVEL_UP_RESULT:
            if (sys.IsPressed(KEY_DECIDE) || sys.IsPressed(KEY_CANCEL)) sys.sceneTimer = 70;
            // Reads sceneTimer again instead of t, so a key press that has just set it to 70
            // leaves the page in the same frame.
            if (sys.sceneTimer >= 70) go(HALL_BONUS_AFTER_LEVEL_UP);
            break;
        case HALL_BONUS_AFTER_LEVEL_UP:
        case HALL_BONUS: {
            if (chosen == nullptr) break;
            CCharacter& q = *p.characters[PREVIEW_RECORD];
            const int line = hallBonusCursor;
            if (sys.IsPressed(KEY_UP)) {
                hallBonusCursor = line <= 0 ? 6 : line - 1;
                sys.PlaySe(sys.seSelect);
            } else if (sys.IsPressed(KEY_DOWN)) {
                hallBonusCursor = line >= 6 ? 0 : line + 1;
                sys.PlaySe(sys.seSelect);
            } else if (sys.IsPressed(KEY_RIGHT) && line <= 5 && q.levelBonusStock >= 1) {
                const int step = CountStep();
                // Moves what is there when the step is larger: a stock of 7 with a step of 10
                // moves 7. A stock made negative by levelling down fails the test above, so points
                // can then only be taken back from a line.
                const int moved = q.levelBonusStock < step ? q.levelBonusStock : step;
                q.levelBonusStock -= moved;
                q.levelBonus[line] += moved;
                p.RefreshCharacter();
                sys.PlaySe(sys.seDecide);
            } else if (sys.IsPressed(KEY_LEFT) && line <= 5 && q.levelBonus[line] >= 1) {
                const int step = CountStep();
                const int moved = q.levelBonus[line] < step ? q.levelBonus[line] : step;
                q.levelBonus[line] -= moved;
                q.levelBonusStock += moved;
                p.RefreshCharacter();
                sys.PlaySe(sys.seCancel);
            } else if (sys.IsPressed(KEY_DECIDE) && line == 6) {
                sys.sceneTimer = 0;
                // Copies just the six bonuses and the stock, then recomputes the real record.
                // After a level-up this is the only way off the page, since cancel is tested for
                // HALL_BONUS alone.
                for (int k = 0; k < 6; ++k) chosen->levelBonus[k] = q.levelBonus[k];
                chosen->levelBonusStock = q.levelBonusStock;
                chosen->RecomputeStats(1);
                hallBonusCursor = 0;
                sys.PlaySe(sys.seDecide);
                if (hallState == HALL_BONUS_AFTER_LEVEL_UP) {
                    hallState = HALL_PICK_LEVEL_UP;
                    hallReferenceLevel = 0;
                    hallLevelCount = 0;
                } else {
                    hallState = HALL_PICK_BONUS;
                }
            } else if (sys.IsPressed(KEY_CANCEL) && hallState == HALL_BONUS) {
                go(HALL_PICK_BONUS);
                hallBonusCursor = 0;
                sys.PlaySe(sys.seCancel);
            }
            break;
        }
        case HALL_ALL_LEVEL_UP:
            // go() restarted the timer, so this frame comes once per visit and EXP is spent once.
            // hallReach serves here as a flag for whether anyone gained a level; on the common
            // level pages it is a level.
            if (t == 1) {
                hallReach = 0;
                for (int& gained : hallLevelsGained) gained = 0;
                // The preview record is scratch, not a character: it gains nothing.
                for (int n = 0; n < PREVIEW_RECORD; ++n) {
                    if (p.joined[n] != 1) continue;
                    CCharacter& c = *p.characters[n];
                    const int gained = LevelUpAsFarAsPaid(c);
                    if (gained == 0) continue;
                    hallLevelsGained[n] = gained;
                    c.RecomputeStats(1);
                    hallReach = 1;
                }
            } else if ((hallReach == 0 && t >= 10) || (hallReach == 1 && t >= 100)) {
                if (sys.IsPressed(KEY_DECIDE)) {
                    go(HALL_MENU);
                    sys.PlaySe(sys.seDecide);
                } else if (sys.IsPressed(KEY_CANCEL)) {
                    go(HALL_MENU);
                    sys.PlaySe(sys.seCancel);
                }
            }
            break;
        case HALL_PICK_ITEM: {
            int& i = hallItemCursor;
            int& page = hallItemPage;
            const int id = 800 + 20 * page + i;
            if (sys.IsPressed(KEY_UP)) {
                // The cursor runs from 1 to 20 in two columns, odd on the left. Up from 1 goes to
                // 19 and down from 20 to 2, so the column is kept.
                i = i <= 2 ? i + 18 : i - 2;
                sys.PlaySe(sys.seSelect);
            } else if (sys.IsPressed(KEY_DOWN)) {
                i = i >= 19 ? i - 18 : i + 2;
                sys.PlaySe(sys.seSelect);
            } else if (sys.IsPressed(KEY_RIGHT)) {
                // Right from the left column stays on the page, as 7 to 8. From the right column
                // it goes to the same row of the next page, as 8 to 7, and page 8 wraps to 0.
                if (i % 2 == 1) {
                    i += 1;
                } else {
                    i -= 1;
                    page = page >= 8 ? 0 : page + 1;
                }
                sys.PlaySe(sys.seSelect);
            } else if (sys.IsPressed(KEY_LEFT)) {
                if (i % 2 == 0) {
                    i -= 1;
                } else {
                    i += 1;
                    page = page <= 0 ? 8 : page - 1;
                }
                sys.PlaySe(sys.seSelect);
            } else if (sys.IsPressed(KEY_DECIDE)) {
                if (!HallItemUsableKind(id) || CEquipList::ownedCount[id] < 1) {
                    sys.PlaySe(sys.seError);
                    break;
                }
                go(HALL_PICK_TARGET);
                sys.PlaySe(sys.seDecide);
            } else if (sys.IsPressed(KEY_CANCEL)) {
                go(HALL_MENU);
                hallItemCursor = 1;
                hallItemPage = 0;
                hallSlotCursor = 0;
                sys.PlaySe(sys.seCancel);
            }
            break;
        }
        case HALL_PICK_TARGET: {
            int& m = hallSlotCursor;
            const int moved = MoveFormationCursor(sys, m);
            // A negative result means no move. Restarting the timer on a move makes the rings
            // shrink onto the new slot.
            if (moved >= 0) {
                m = moved;
                sys.sceneTimer = 0;
                sys.PlaySe(sys.seSelect);
            } else if (sys.IsPressed(KEY_DECIDE)) {
                UseHallItem(m);
            } else if (sys.IsPressed(KEY_CANCEL)) {
                go(HALL_PICK_ITEM);
                hallSlotCursor = 0;
                sys.PlaySe(sys.seCancel);
            }
            break;
        }
        case HALL_ITEM_REFUSED:
            if (sys.IsPressed(KEY_DECIDE) || sys.IsPressed(KEY_CANCEL)) hallState = HALL_PICK_TARGET;
            break;
        case HALL_LEVEL_DOWN_COUNT: {
            if (chosen == nullptr) break;
            CCharacter& c = *chosen;
            const int level = c.level;
            if (sys.IsPressed(KEY_RIGHT) && hallLevelCount + 1 < level) {
                // The count stops at level - 1, which leaves level 1. At level 30 with a count of
                // 22, a step of 10 gives 29.
                const int step = CountStep();
                if (step == 1)
                    hallLevelCount += 1;
                else
                    hallLevelCount = level - hallLevelCount <= step ? level - 1 : hallLevelCount + step;
                preview(hallCharacter, level - hallLevelCount);
                sys.PlaySe(sys.seSelect);
            }
            if (sys.IsPressed(KEY_LEFT) && hallLevelCount >= 2) {
                const int step = CountStep();
                // Counts up to the step itself end at 1, so 10 less 10 gives 1 and not 0.
                hallLevelCount = hallLevelCount <= step && step > 1 ? 1 : hallLevelCount - step;
                preview(hallCharacter, level - hallLevelCount);
                sys.PlaySe(sys.seSelect);
            } else if (sys.IsPressed(KEY_DECIDE)) {
                go(HALL_LEVEL_DOWN_DONE);
                // Prices the same levels as if bought again from the lower one: going from 10 down
                // by 3 returns the prices of levels 7, 8 and 9. It must be worked out before
                // c.level changes.
                const int64_t refund =
                    ExpForLevelsSaturated(level - hallLevelCount, hallLevelCount, c.expRate);
                c.exp = AddCapped(c.exp, refund, kExpCap);
                if (c.exp > kExpCap) c.exp = kExpCap;
                c.level -= hallLevelCount;
                c.RecomputeStats(1);
                c.levelBonusStock -= hallLevelCount;
                c.skillPoints -= hallLevelCount;
                p.CopyCharacter(PREVIEW_RECORD, hallCharacter);
                // c.level is already lowered, so a count left standing would make the header
                // subtract it a second time.
                hallLevelCount = 0;
            } else if (sys.IsPressed(KEY_CANCEL)) {
                go(HALL_PICK_LEVEL_DOWN);
                sys.PlaySe(sys.seCancel);
            }
            break;
        }
        case HALL_LEVEL_DOWN_DONE:
            if (sys.IsPressed(KEY_DECIDE) || sys.IsPressed(KEY_CANCEL)) {
                sys.sceneTimer = 60;
                hallState = HALL_PICK_LEVEL_DOWN;
                hallLevelCount = 0;
                sys.PlaySe(sys.seDecide);
            }
            break;
        case HALL_UNIFY_LEVEL: {
            int& target = hallReferenceLevel;
            const int reach = hallReach;
            const int pad = ReadPadState(INPUT_KEY_PAD1);
            if (sys.IsPressed(KEY_RIGHT)) {
                if (target < reach) {
                    // PAD_BUTTON4 comes first here, so both buttons held move by 10, unlike
                    // CountStep. A target of 95 with a reach of 103 stops at 103.
                    if (pad & PAD_BUTTON4)
                        target = target + 10 > reach ? reach : target + 10;
                    else if (pad & PAD_BUTTON5)
                        target = target + 100 > reach ? reach : target + 100;
                    else
                        target += 1;
                    sys.PlaySe(sys.seSelect);
                } else {
                    sys.PlaySe(sys.seError);
                }
            }
            if (sys.IsPressed(KEY_LEFT)) {
                if (target < 2) {
                    sys.PlaySe(sys.seError);
                } else {
                    if (pad & PAD_BUTTON4)
                        target = target - 10 < 1 ? 1 : target - 10;
                    else if (pad & PAD_BUTTON5)
                        target = target - 100 < 1 ? 1 : target - 100;
                    else
                        target -= 1;
                    sys.PlaySe(sys.seSelect);
                }
            } else if (sys.IsPressed(KEY_DECIDE)) {
                go(HALL_UNIFY_DONE);
                sys.PlaySe(sys.seDecide);
            } else if (sys.IsPressed(KEY_CANCEL)) {
                go(HALL_MENU);
                sys.PlaySe(sys.seCancel);
            }
            break;
        }
        case HALL_UNIFY_DONE:
            if (t == 1) {
                const int target = hallReferenceLevel;
                for (int s = 0; s < 12; ++s) {
                    const int n = p.formation[s];
                    if (n <= 0 || n >= CHARACTER_RECORD_COUNT) continue;
                    CCharacter& c = *p.characters[n];
                    // Steps one level at a time, since each level has its own price. A member who
                    // runs out of EXP leaves this loop by the break and stays below the target,
                    // while the others go on.
                    while (c.level != target) {
                        if (c.level > target) {
                            c.level -= 1;
                            c.skillPoints -= 1;
                            c.levelBonusStock -= 1;
                            // The level is lowered first, so this returns the price of the step
                            // from the new level back up, the same amount the branch below would
                            // charge.
                            c.exp = AddCapped(c.exp, CParty::ExpForLevel(c.level, c.expRate), kExpCap);
                            if (c.exp > kExpCap) c.exp = kExpCap;
                        } else {
                            const int64_t cost = CParty::ExpForLevel(c.level, c.expRate);
                            if (c.exp < cost) break;
                            c.exp -= cost;
                            c.level += 1;
                            c.skillPoints += 1;
                            c.levelBonusStock += 1;
                        }
                    }
                }
                for (int s = 0; s < 12; ++s) {
                    const int n = p.formation[s];
                    if (n > 0 && n < CHARACTER_RECORD_COUNT) p.characters[n]->RecomputeStats(1);
                }
            }
            if (t >= 20 && (sys.IsPressed(KEY_DECIDE) || sys.IsPressed(KEY_CANCEL))) {
                go(HALL_MENU);
                sys.PlaySe(sys.seDecide);
            }
            break;
        default: break;
    }
}
