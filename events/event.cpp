/*
 * Keeps what one scripted event shows on screen and draws it frame by frame. The setters store ids
 * and text and restart a frame counter; DrawMessage and DrawPortraits work out positions, fades
 * and text length from that counter and then advance it, so each is meant to run once per frame.
 * Ids 1-99 and 1001-1099 lead through eventList to the party's roster, those from 100 to the
 * event's own imageHandles. InitEventClass must set the links before roster pictures or names can
 * be found.
 */
#include "events/event.h"

#include <cstdio>
#include <cstring>

#include "app/system.h"
#include "events/event_classes.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"

namespace {

// Name lines of the speakers of the script's own pictures.
struct FixedSpeakerName {
    int code;
    const char* name;  // nullptr: the full name of the roster character
    int roster = 0;
};
// Codes 100-226 without a row here get a plate but no name line. Code 103 shows the name of roster
// record 40.
const FixedSpeakerName kFixedSpeakerNames[] = {
    {101, "ファロ・オラクル"}, {102, "ガロット・ヴェイル"}, {103, nullptr, 40}, {105, nullptr, 33},
    {106, nullptr, 40},        {108, "喰魂の魔剣"},         {110, "竜の首"},     {112, "竜の首"},
    {114, "竜の首"},           {116, "竜の首"},             {118, "竜の首"},     {120, "古き守り人"},
    {122, "旅の剣士"},         {128, "謎の声"},
};

// Roster record n (1-99) of the event's party, or nullptr.
CCharacter* RosterRecord(const CEvent& e, int n) {
    if (n < 1 || n > 99 || e.eventList == nullptr || e.eventList->party == nullptr) return nullptr;
    return e.eventList->party->characters[n];
}

bool IsTinted(int id) { return id >= 1000; }

// Walks a message up to the reveal limit in bytes, handing each line to
// emit: "@" ends a line and counts one byte, every other byte starts a
// two-byte character. Never reads past the text array.
template <typename F>
void WalkMessage(const char* text, long limit, F emit) {
    char line[MESSAGE_TEXT_SIZE];
    int used = 0;
    int lineNumber = 0;
    int pos = 0;
    for (;;) {
        // The size test comes first, so text[pos] is not read past the array; a fresh event has no
        // terminator in its text. The limit applies to where a character starts: with limit 3, the
        // characters at bytes 0 and 2 are both copied whole. The last line is emitted even when
        // empty, so emit runs at least once.
        if (pos >= MESSAGE_TEXT_SIZE || text[pos] == '\0' || pos >= limit) {
            line[used] = '\0';
            emit(lineNumber, line);
            return;
        }
        // Tested only where a character starts, so a second byte with the value of '@' does not
        // split the line. For the same reason one-byte letters before an '@' must come in pairs,
        // or the '@' is taken as the second half of a character.
        if (text[pos] == '@') {
            line[used] = '\0';
            emit(lineNumber, line);
            ++lineNumber;
            used = 0;
            ++pos;
            continue;
        }
        // A lone byte before the terminator is copied alone; bytes beyond a
        // full line (999 bytes) are skipped.
        for (int k = 0; k < 2 && pos < MESSAGE_TEXT_SIZE; ++k) {
            if (k == 1 && text[pos] == '\0') break;
            if (used < MESSAGE_TEXT_SIZE - 1) line[used++] = text[pos];
            ++pos;
        }
    }
}

}  // namespace

CEvent::CEvent() {
    std::memset(messageText, 10, sizeof messageText);
    std::memset(scriptVars, 0, sizeof scriptVars);
    std::memset(imageHandles, 0, sizeof imageHandles);
    std::memset(soundHandles, 0, sizeof soundHandles);
}

CEvent::~CEvent() {
    DeleteImage(boxBaseImage);
    DeleteImage(boxFrameImage);
    // The event owns the handles in these slots. A script that deletes one itself must put 0 back,
    // or it is deleted again here.
    for (int handle : imageHandles) {
        if (handle != 0) DeleteImage(handle);
    }
    for (int handle : soundHandles) {
        if (handle != 0) DeleteSound(handle, 0);
    }
}

EventResult CEvent::Run() { return EventResult::EVENT_CONTINUE; }

void CEvent::SetPortraits(int id0, int id1, int id2, int id3, int id4, int id5, int id6, int id7,
                          int id8, int id9, int id10, int id11) {
    const int ids[PORTRAIT_SLOT_COUNT] = {id0, id1, id2, id3, id4, id5,
                                          id6, id7, id8, id9, id10, id11};
    for (int k = 0; k < PORTRAIT_SLOT_COUNT; ++k) {
        PortraitSlot& slot = portraits[k];
        if (slot.portraitId == ids[k]) continue;
        // An empty slot keeps its old previousId: going from 5 to 0 and then to 7 within the fade
        // still shows 5 leaving while 7 comes in. DrawPortraits clears previousId once the fade is
        // over.
        if (slot.portraitId != 0) slot.previousId = slot.portraitId;
        slot.portraitId = ids[k];
        slot.fadeFrames = 0;
    }
}

void CEvent::SetPortrait(int slot, int id) {
    if (slot < 0 || slot >= PORTRAIT_SLOT_COUNT) return;
    PortraitSlot& s = portraits[slot];
    // Unlike SetPortraits, this does not test for an unchanged id, so setting the same id again
    // replays the fade.
    s.previousId = s.portraitId;
    s.portraitId = id;
    s.fadeFrames = 0;
    if (eventList != nullptr && eventList->party != nullptr) {
        eventList->party->LoadLargePortrait(id >= 1000 ? id - 1000 : id);
    }
}

void CEvent::SetMessage(const char* text, int speakerCode) {
    if (text == nullptr) text = "";
    // Every text of the game fits; a longer one is cut rather than overrun.
    std::snprintf(messageText, sizeof messageText, "%s", text);
    speaker = speakerCode;
    messageShown = 1;
    // At frame 0 the reveal limit is 0 bytes, so the first DrawMessage shows the box without text;
    // the plate slide starts over too.
    typewriterFrames = 0;
}

int CEvent::PortraitPicture(int id) const {
    if (id >= 1 && id <= 99) {
        const CCharacter* c = RosterRecord(*this, id);
        return c ? c->portraitLarge : -1;
    }
    if (id >= 100 && id <= 227) return imageHandles[id - 100];
    if (id >= 1001 && id <= 1099) {
        const CCharacter* c = RosterRecord(*this, id - 1000);
        return c ? c->portraitLarge : -1;
    }
    return -1;
}

int CEvent::SpeakerPlatePicture(int code) const {
    if (code >= 1 && code <= 99) {
        const CCharacter* c = RosterRecord(*this, code);
        return c ? c->portraitSmall : -1;
    }
    // Plates sit one handle after the portrait of the same number: code 101 is imageHandles[2],
    // while portrait id 101 is imageHandles[1]. So this range ends at 226, which is already the
    // last handle.
    if (code >= 100 && code <= 226) return imageHandles[code - 99];
    if (code >= 1001 && code <= 1099) {
        const CCharacter* c = RosterRecord(*this, code - 1000);
        return c ? c->portraitSmall : -1;
    }
    return -1;
}

void CEvent::SpeakerName(int code, char* out, int size) const {
    if (size <= 0) return;
    out[0] = '\0';
    if (code >= 1 && code <= 99) {
        if (const CCharacter* c = RosterRecord(*this, code)) std::snprintf(out, size, "%s", c->fullName);
    } else if (code >= 100 && code <= 226) {
        for (const FixedSpeakerName& row : kFixedSpeakerNames) {
            if (row.code != code) continue;
            if (row.name != nullptr) {
                std::snprintf(out, size, "%s", row.name);
            } else if (const CCharacter* c = RosterRecord(*this, row.roster)) {
                std::snprintf(out, size, "%s", c->fullName);
            }
        }
    } else if (code >= 1001 && code <= 1099) {
        if (const CCharacter* c = RosterRecord(*this, code - 1000)) {
            std::snprintf(out, size, "%s？", c->fullName);
        }
    }
}

void CEvent::DrawMessage(int r, int g, int b) {
    const int t = typewriterFrames;
    const int font = system ? system->font16 : -1;
    const unsigned int white = MakeColour(255, 255, 255);

    // 1. Box base (tinted unless the speaker is -1) and frame.
    if (speaker != -1) SetDrawBrightness(r, g, b);
    DrawImage(3, 443, boxBaseImage, 1);
    SetDrawBrightness(255, 255, 255);
    DrawImage(3, 440, boxFrameImage, 1);

    // 2. Speaker plate and name line, sliding in over 15 frames.
    if (speaker > 0) {
        const int x = t < 15 ? 25 + t : 40;
        const int alpha = t < 15 ? 25 * t : 255;
        const int plate = SpeakerPlatePicture(speaker);
        int w = 0, h = 0;
        GetImageSize(plate, &w, &h);
        SetBlendMode(BLEND_ALPHA, alpha);
        if (speaker > 1000) SetDrawBrightness(220, 150, 220);
        DrawImage(x, 566 - h, plate, 1);
        if (speaker > 1000) SetDrawBrightness(255, 255, 255);
        char name[160];
        SpeakerName(speaker, name, sizeof name);
        if (name[0] != '\0') {
            const int nameX = t < 15 ? 90 + 2 * t : 120;
            DrawFormattedText(nameX, 570, white, font, "%s", name);
        }
        SetBlendMode(BLEND_NONE, 0);
    }

    // 3. Text revealed so far: 4 x speed x t bytes.
    const int speed = system ? system->textSpeed : 1;
    // At text speed 1, frame 10 gives a limit of 40 bytes, or 20 two-byte characters.
    WalkMessage(messageText, 4L * speed * t, [&](int lineNumber, const char* line) {
        DrawFormattedText(200, 466 + 20 * lineNumber, white, font, "%s", line);
    });

    // 4.
    ++typewriterFrames;
}

std::vector<std::string> CEvent::RevealedLines() const {
    const int speed = system ? system->textSpeed : 1;
    std::vector<std::string> lines;
    WalkMessage(messageText, 4L * speed * typewriterFrames,
                [&](int, const char* line) { lines.emplace_back(line); });
    return lines;
}

void CEvent::DrawPortraits() {
    // Later draws cover earlier ones, so where portraits overlap, slot 0 lies on top of the left
    // six and slot 11 on top of the right six.
    static const int kOrder[PORTRAIT_SLOT_COUNT] = {5, 4, 3, 2, 1, 0, 6, 7, 8, 9, 10, 11};
    for (int k : kOrder) {
        PortraitSlot& slot = portraits[k];
        if (slot.portraitId == 0 && slot.previousId == 0) continue;
        const bool left = k < 6;
        const int base = left ? 142 * k - 120 : 160 * k - 1660;
        const int f = slot.fadeFrames;
        int a = 255, previousX = base, currentX = base;
        // The new portrait slides in from 60 pixels away while the old one moves off. For a left
        // slot at frame 5, the old picture stands at base - 15 with alpha 190 and the new one at
        // base - 45 with alpha 65.
        if (f < 20) {
            a = 13 * f;
            if (left) {
                previousX = base - 3 * f;
                currentX = base + 3 * f - 60;
            } else {
                previousX = base + 3 * f;
                currentX = base + 60 - 3 * f;
            }
        }
        const int ids[2] = {slot.previousId, slot.portraitId};
        const int xs[2] = {previousX, currentX};
        const int alphas[2] = {255 - a, a};
        for (int i = 0; i < 2; ++i) {
            if (ids[i] == 0) continue;
            const int picture = PortraitPicture(ids[i]);
            SetBlendMode(BLEND_ALPHA, alphas[i]);
            if (IsTinted(ids[i])) SetDrawBrightness(220, 150, 220);
            if (left) {
                DrawImageMirrored(xs[i], 0, picture, 1);
            } else {
                DrawImage(xs[i], 0, picture, 1);
            }
            if (IsTinted(ids[i])) SetDrawBrightness(255, 255, 255);
            SetBlendMode(BLEND_NONE, 0);
        }
        ++slot.fadeFrames;
        // fadeFrames counts on past 20, so this fires once per fade. It lets a slot emptied with
        // id 0 be skipped at the top of the loop.
        if (slot.fadeFrames == 20) slot.previousId = 0;
    }
}

void InitEventClass(CEvent& event, CEventList* list, int x, int y, int number, int extra) {
    const EventClassInfo* info = FindEventClassInfo(number);
    event.number = number;
    if (info != nullptr && info->takesExtra) event.extra = extra;
    event.eventList = list;
    if (list != nullptr) {
        // Copied once: a system or dungeon set on the list later does not reach events that
        // already exist.
        event.system = list->system;
        event.dungeon = list->dungeon;
    }
    event.cellX = x;
    event.cellY = y;
    if (info != nullptr) {
        event.blocksPush = info->blocksPush;
        event.triggerKind = info->triggerKind;
        event.mapSymbol = info->mapSymbol;
    }
}
