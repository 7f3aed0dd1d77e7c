// The forms of the start options: --start, --party, --cast, --flags, --items,
// --state-out, --win-battles.
#include <string>
#include <vector>

#include "app/start.h"
#include "platform/platform.h"

namespace {

constexpr int kMaxEnemies = 5;          // enemy slots 12-16
constexpr int kMaxMembers = 12;         // formation slots 0-11
constexpr int kLastRosterNumber = 56;
constexpr int kLevelCap = 9999999;
constexpr int kGridSize = 128;
constexpr int kDeepestDepth = 9999;

// Cuts the text at every separator and keeps empty pieces, so "3,,5" gives "3", "" and "5", and an
// empty text gives one empty piece. The parsers rely on both: parts[0] can be read without a size
// check, and an empty piece is refused later by ReadNumber.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t begin = 0;
    for (;;) {
        const size_t end = text.find(separator, begin);
        parts.push_back(text.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
        if (end == std::string::npos) return parts;
        begin = end + 1;
    }
}

// A plain decimal number in [low, high]: digits only, no sign or spaces.
bool ReadNumber(const std::string& text, long long low, long long high, int& value) {
    // Ten digits at most keep v below 10^10, so the sum cannot overflow a long long. Leading zeros
    // count towards the ten.
    if (text.empty() || text.size() > 10) return false;
    long long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    // The range is tested on the wide number, before the cast to int; on failure value keeps what
    // it held, which lets callers preset a default.
    if (v < low || v > high) return false;
    value = static_cast<int>(v);
    return true;
}

// Reads "12,40:3" as enemy 12 with variant 1 and enemy 40 with variant 3. An empty list still
// yields one empty entry, which fails below, so success means at least one enemy.
bool ParseBattle(const std::string& list, StartPlan& plan, std::string& error) {
    const std::vector<std::string> entries = Split(list, ',');
    if (entries.size() > kMaxEnemies) {
        error = "--start battle: takes at most 5 enemies, not " + std::to_string(entries.size());
        return false;
    }
    for (const std::string& entry : entries) {
        const std::vector<std::string> parts = Split(entry, ':');
        StartEnemy enemy;
        // Without a second part the variant keeps the default of StartEnemy, 1.
        if (parts.size() > 2 || !ReadNumber(parts[0], 1, 9999, enemy.id) ||
            (parts.size() == 2 && !ReadNumber(parts[1], 1, 99, enemy.variant))) {
            error = "--start battle: '" + entry + "' is not ID or ID:VARIANT (enemy id 1-9999, variant 1-99)";
            return false;
        }
        plan.enemies.push_back(enemy);
    }
    plan.kind = StartKind::BATTLE;
    return true;
}

bool ParseFloor(const std::string& rest, StartPlan& plan, std::string& error) {
    const std::vector<std::string> parts = Split(rest, ':');
    // Two parts, an X without its Y, are refused. The size tests come first so that parts[1] and
    // parts[2] are read only when there are three.
    const bool ok = (parts.size() == 1 || parts.size() == 3) && ReadNumber(parts[0], 1, 99, plan.floor) &&
                    (parts.size() == 1 || (ReadNumber(parts[1], 0, kGridSize - 1, plan.x) &&
                                           ReadNumber(parts[2], 0, kGridSize - 1, plan.y)));
    if (!ok) {
        error = "--start floor: needs N or N:X:Y (floor 1-99, cell 0-127), not '" + rest + "'";
        return false;
    }
    // Tells "5" from "5:0:0", which both leave x and y at 0.
    plan.cellGiven = parts.size() == 3;
    plan.kind = StartKind::FLOOR;
    return true;
}

bool ParseStart(const std::string& text, StartPlan& plan, std::string& error) {
    if (text == "town") {
        plan.kind = StartKind::TOWN;
        return true;
    }
    const size_t colon = text.find(':');
    // Without a colon, substr gets npos and takes the whole text. The colon tests below then send
    // a bare "battle" to the general message at the end, while "battle:" reaches ParseBattle and
    // fails there with the narrower one.
    const std::string kind = text.substr(0, colon);
    const std::string rest = colon == std::string::npos ? std::string() : text.substr(colon + 1);
    if (colon != std::string::npos && kind == "battle") return ParseBattle(rest, plan, error);
    if (colon != std::string::npos && kind == "floor") return ParseFloor(rest, plan, error);
    if (colon != std::string::npos && kind == "event") {
        if (!ReadNumber(rest, 1, 99999, plan.event)) {
            error = "--start event: needs an event number, not '" + rest + "'";
            return false;
        }
        plan.kind = StartKind::EVENT;
        return true;
    }
    if (colon != std::string::npos && kind == "corridor") {
        if (!ReadNumber(rest, 1, kDeepestDepth, plan.depth)) {
            error = "--start corridor: needs a depth 1-9999, not '" + rest + "'";
            return false;
        }
        plan.kind = StartKind::CORRIDOR;
        return true;
    }
    error = "--start needs battle:ID[,ID...], floor:N[:X:Y], corridor:DEPTH, event:N or town, not '" + text + "'";
    return false;
}

// Reads "3,7,12:500" as members 3, 7 and 12, with level 500 for the whole party.
bool ParseParty(const std::string& text, StartPlan& plan, std::string& error) {
    const size_t colon = text.find(':');
    const std::string list = text.substr(0, colon);
    // Everything after the first colon must be the level, so "3:5,4" fails on "5,4". With no colon
    // partyLevel stays 0, which keeps the members' own levels.
    if (colon != std::string::npos && !ReadNumber(text.substr(colon + 1), 1, kLevelCap, plan.partyLevel)) {
        error = "--party: the level after ':' must be 1-9999999, not '" + text.substr(colon + 1) + "'";
        return false;
    }
    const std::vector<std::string> numbers = Split(list, ',');
    if (numbers.size() > kMaxMembers) {
        error = "--party: at most 12 members, not " + std::to_string(numbers.size());
        return false;
    }
    for (const std::string& word : numbers) {
        int n = 0;
        if (!ReadNumber(word, 1, kLastRosterNumber, n)) {
            error = "--party: '" + word + "' is not a roster number 1-56";
            return false;
        }
        // Compares the numbers, not the words, so "7,07" is also caught as a repeat.
        for (int other : plan.party) {
            if (other == n) {
                error = "--party: roster number " + word + " named twice";
                return false;
            }
        }
        plan.party.push_back(n);
    }
    return true;
}

// "A=B,A=B..." (separator '=') or "A[:B],..." (separator ':', B optional,
// 1 when left out): pairs with A in [aLow, aHigh] and B in [0, bHigh].
bool ParsePairs(const std::string& option, const std::string& text, char separator, int aLow, int aHigh,
                int bHigh, bool bOptional, std::vector<std::pair<int, int>>& pairs, std::string& error) {
    for (const std::string& entry : Split(text, ',')) {
        const std::vector<std::string> parts = Split(entry, separator);
        // The preset 1 is the count of an entry without B: "120" gives {120, 1}, while "120:0"
        // gives {120, 0}.
        std::pair<int, int> pair{0, 1};
        const bool ok = (parts.size() == 2 || (bOptional && parts.size() == 1)) &&
                        ReadNumber(parts[0], aLow, aHigh, pair.first) &&
                        (parts.size() == 1 || ReadNumber(parts[1], 0, bHigh, pair.second));
        if (!ok) {
            // The ranges in these texts are written out by hand and must follow the limits that
            // ParseStartPlan passes in.
            error = option + ": '" + entry + "' is not " +
                    (bOptional ? "ID[:COUNT] (item 1-1999, count 0-9999)" : "N=V (flag 0-9999, value 0-2)");
            return false;
        }
        // Pairs keep the order in which they were typed, and an id named twice gives two pairs.
        pairs.push_back(pair);
    }
    return true;
}

}  // namespace

// Works on a local plan and hands it over at the very end, so a failure leaves the caller's plan
// untouched. --start is read first because the checks of the other options depend on the kind it
// sets.
bool ParseStartPlan(const RunOptions& options, StartPlan& plan, std::string& error) {
    StartPlan result;
    error.clear();
    if (!options.start.empty() && !ParseStart(options.start, result, error)) return false;
    if (!options.party.empty()) {
        if (result.kind == StartKind::NONE) {
            error = "--party needs --start";
            return false;
        }
        if (!ParseParty(options.party, result, error)) return false;
    }
    if (!options.cast.empty()) {
        if (result.kind != StartKind::BATTLE) {
            error = "--cast needs --start battle:...";
            return false;
        }
        // Action id 0 is accepted, which is why "no cast" is -1 and later tests ask for cast >= 0.
        if (!ReadNumber(options.cast, 0, 99999, result.cast)) {
            error = "--cast needs an action id, not '" + options.cast + "'";
            return false;
        }
    }
    for (const std::string* option : {&options.flags, &options.items}) {
        if (!option->empty() && result.kind == StartKind::NONE) {
            // Comparing addresses tells which of the two options the loop is at, even when both
            // hold the same text.
            error = std::string(option == &options.flags ? "--flags" : "--items") + " needs --start";
            return false;
        }
    }
    if (!options.flags.empty() &&
        !ParsePairs("--flags", options.flags, '=', 0, 9999, 2, false, result.flags, error))
        return false;
    if (!options.items.empty() &&
        !ParsePairs("--items", options.items, ':', 1, 1999, 9999, true, result.items, error))
        return false;
    if (options.winBattles && result.cast >= 0) {
        error = "--win-battles leaves --cast no battle to act in";
        return false;
    }
    result.winBattles = options.winBattles;
    result.stateOut = options.stateOut;
    plan = std::move(result);
    return true;
}
