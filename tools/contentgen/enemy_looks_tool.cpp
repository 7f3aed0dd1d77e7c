// enemy_looks: writes the table the picture generator shapes the enemy
// pictures by, from the enemy classes themselves: per enemy id its level,
// boss flag, race flags and element affinities.
//
//   enemy_looks OUT.tsv
//
// The build runs it before the content is generated.
#include <cstdio>

#include "battle/unit.h"
#include "enemies/enemy_factory.h"

// Goes through the id runs of the enemy blocks, builds a unit for an id, prints its fields as one
// tab-separated row and deletes it before the next. Exit status is 2 for a wrong argument count, 1
// when the output cannot be opened.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: enemy_looks OUT.tsv\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::fprintf(stderr, "enemy_looks: cannot write %s\n", argv[1]);
        return 1;
    }
    std::fprintf(out,
                 "# The enemy classes' own data the enemy pictures are shaped by (written by\n"
                 "# the enemy_looks tool from the classes).\n"
                 "# columns: id\tlevel\tboss\traces (bits: human monster ghost tree beast flyer insect\n"
                 "# aquatic inorganic oni dragon divine other)\taffinities fire|cold|wind|nature|mystic|spirit|dark|physical|void\n");
    int blockCount = 0;
    const EnemyBlock* blocks = EnemyBlocks(&blockCount);
    int written = 0;
    // Runs include both ends: first 5 and last 7 give ids 5, 6 and 7.
    for (int b = 0; b < blockCount; ++b)
        for (int r = 0; r < blocks[b].runCount; ++r)
            for (int id = blocks[b].runs[r].first; id <= blocks[b].runs[r].last; ++id) {
                CUnit* u = CreateEnemy(nullptr, 12, id, 0);
                // An id that yields no unit gets no row and is not counted, so the ids in the
                // table may have gaps.
                if (!u) continue;
                int level = u->level;
                // Only the level is taken from this second unit, built with a last argument of 1;
                // the other columns still come from u.
                if (level <= 0) {
                    CUnit* v = CreateEnemy(nullptr, 12, id, 1);
                    if (v) level = v->level;
                    DeleteUnit(v);
                }
                // Flag k becomes bit k, so flags 0 and 3 set give 9; the header's race names
                // follow this bit order.
                unsigned races = 0;
                for (int k = 0; k < UNIT_RACE_COUNT; ++k)
                    if (u->raceFlags[k]) races |= 1u << k;
                std::fprintf(out, "%d\t%d\t%d\t%u\t", id, level, u->isBoss ? 1 : 0, races);
                for (int e = 0; e < ELEMENT_COUNT; ++e)
                    std::fprintf(out, e ? "|%lld" : "%lld", (long long)u->stats[10 + e]);
                std::fprintf(out, "\n");
                DeleteUnit(u);
                ++written;
            }
    std::fclose(out);
    std::printf("enemy_looks: %d enemies\n", written);
    return 0;
}
