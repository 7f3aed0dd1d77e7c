// lookalikes: measures every two enemy pictures of a content tree as the
// look-alike test does and prints the pairs, most alike in body first.
//
//   lookalikes [--manifest DIR] [--pictures DIR] [--top N] [--only TEXT]
//              [--all] [--bodies DIR] [--write-backlog FILE]
//
// --pictures DIR is a content tree (build/content by default, or the --out
// of a contentgen run; a picture missing there is left out); --manifest
// defaults to content/manifest. Each line gives the likeness of the two
// bodies (without what they hold), of their main masses at a glance (in
// grey and hue), of the two whole figures, how the pair
// is held (apart: different kinds; kin: names of one kind; bosses or
// floor N: kin held apart as two bosses or as two enemies met on one
// floor), "!" for a pair beyond its bounds ("!!" where the two are of a
// group that must stay apart, see enemy_pairs.h), and the two pictures.
// Parts of one fight (enemy_pairs::Families) are one enemy. --only
// keeps the pairs one of whose paths holds TEXT (repeatable), --all prints
// the pairs within their bounds too, --top N the first N lines (150 by
// default, 0 for all). --bodies DIR writes each picture there with what
// its body leaves out drawn red, to look at. --write-backlog FILE writes
// every pair beyond the bounds but those of the groups that must stay
// apart to FILE as the look-alike test reads its backlog
// (tests/content/lookalike_backlog.tsv), whatever --only says.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "tools/contentgen/enemy_pairs.h"
#include "tools/contentgen/figure_likeness.h"
#include "tools/contentgen/manifest.h"

namespace {

struct Measured {
    enemy_pairs::Enemy enemy;
    figure_likeness::Figure figure;
    figure_likeness::Body body;
};

bool Wanted(const std::string& path, const std::vector<std::string>& only) {
    if (only.empty()) return true;
    for (const std::string& t : only)
        if (path.find(t) != std::string::npos) return true;
    return false;
}

// The picture with what its body leaves out drawn red.
void WriteBody(const uint32_t* px, int w, int h, const std::vector<uint8_t>& mask, const std::string& path) {
    std::vector<uint32_t> out(size_t(w) * h);
    for (size_t i = 0; i < out.size(); ++i) {
        const uint32_t q = px[i], a = q >> 24;
        auto straight = [&](int shift) { return a ? std::min(255u, ((q >> shift) & 255) * 255 / a) : 0u; };
        out[i] = mask[i] ? (a << 24) | (straight(16) << 16) | (straight(8) << 8) | straight(0) : a >= 128 ? 0xFFD02020u : 0u;
    }
    const int picture = CreateImageFromPixels(out.data(), w, h);
    if (picture > 0) SaveImagePng(picture, path.c_str()), DeleteImage(picture);
}

}  // namespace

int main(int argc, char** argv) {
    std::string manifest = "content/manifest", pictures = "build/content", bodies, backlog;
    std::vector<std::string> only;
    int top = 150;
    bool all = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--manifest" && hasValue) manifest = argv[++i];
        else if (a == "--pictures" && hasValue) pictures = argv[++i];
        else if (a == "--top" && hasValue) top = std::atoi(argv[++i]);
        else if (a == "--only" && hasValue) only.push_back(argv[++i]);
        else if (a == "--bodies" && hasValue) bodies = argv[++i];
        else if (a == "--write-backlog" && hasValue) backlog = argv[++i];
        else if (a == "--all") all = true;
        else {
            std::fprintf(stderr,
                         "usage: lookalikes [--manifest DIR] [--pictures DIR] [--top N] [--only TEXT] [--all] [--bodies DIR]\n"
                         "                  [--write-backlog FILE]\n");
            return 2;
        }
    }
    std::vector<std::string> errors;
    const auto rows = contentgen::ReadManifest(manifest, errors);
    for (const std::string& e : errors) std::fprintf(stderr, "lookalikes: %s\n", e.c_str());
    if (rows.empty()) {
        std::fprintf(stderr, "lookalikes: no rows in %s\n", manifest.c_str());
        return 1;
    }
    if (!bodies.empty()) std::filesystem::create_directories(bodies);
    std::vector<Measured> seen;
    int missing = 0;
    for (const auto& r : rows) {
        if (r.style != "enemy") continue;
        const std::string file = pictures + "/" + r.path;
        if (!std::filesystem::exists(std::filesystem::path(file))) {
            ++missing;
            continue;
        }
        const int handle = LoadImage(Utf8ToSjis(file).c_str(), 0);
        int w = 0, h = 0;
        const uint32_t* px = handle > 0 ? GetImagePixels(handle, &w, &h) : nullptr;
        if (px == nullptr || w <= 0 || h <= 0) {
            std::fprintf(stderr, "lookalikes: cannot read %s\n", file.c_str());
            if (handle > 0) DeleteImage(handle);
            continue;
        }
        h = enemy_pairs::FigureRows(h);
        std::vector<uint8_t> mask;
        seen.push_back({enemy_pairs::EnemyOf(r), figure_likeness::FigureOf(px, w, h), figure_likeness::BodyOf(px, w, h, &mask)});
        if (!bodies.empty()) {
            std::string name = r.path;
            std::replace(name.begin(), name.end(), '/', '_');
            WriteBody(px, w, h, mask, bodies + "/" + name);
        }
        DeleteImage(handle);
    }
    struct Pair {
        double body, figure, masses;
        const Measured *a, *b;
        std::string held;
        bool beyond, mustStayApart;
    };
    std::vector<Pair> pairs;
    std::vector<enemy_pairs::Listed> listed;
    int beyondCount = 0;
    for (size_t i = 0; i < seen.size(); ++i)
        for (size_t j = i + 1; j < seen.size(); ++j) {
            const Measured &a = seen[i], &b = seen[j];
            const enemy_pairs::Held held = enemy_pairs::HeldOf(a.enemy, b.enemy);
            if (held == enemy_pairs::Held::One) continue;
            const double body = figure_likeness::BodyLikeness(a.body, b.body), figure = figure_likeness::Likeness(a.figure, b.figure);
            const double masses = figure_likeness::MassLikeness(a.body.masses, b.body.masses);
            const bool beyond = enemy_pairs::Beyond(held, body, figure, masses);
            const bool mustStayApart = enemy_pairs::GroupOf(a.enemy.path, b.enemy.path) >= 0;
            beyondCount += beyond;
            const std::string why = enemy_pairs::Why(a.enemy, b.enemy);
            if (beyond && !mustStayApart) listed.push_back({body, figure, a.enemy.path, b.enemy.path, why.empty() ? "apart" : why});
            if (!Wanted(a.enemy.path, only) && !Wanted(b.enemy.path, only)) continue;
            if (beyond || all) pairs.push_back({body, figure, masses, &a, &b, why.empty() ? "apart" : why, beyond, mustStayApart});
        }
    std::sort(pairs.begin(), pairs.end(), [](const Pair& x, const Pair& y) { return x.body > y.body; });
    std::printf("# %zu pictures (%d not in %s), %d pairs beyond the bounds (body %.2f; masses %.2f; figure %.2f where held apart)\n",
                seen.size(), missing, pictures.c_str(), beyondCount, figure_likeness::kBodyBound, figure_likeness::kMassBound,
                figure_likeness::kFigureBound);
    std::printf("# body\tmasses\tfigure\theld\tbeyond\tfirst\tsecond\n");
    int printed = 0;
    for (const Pair& p : pairs) {
        if (top > 0 && printed++ >= top) break;
        std::printf("%.3f\t%.3f\t%.3f\t%s\t%s\t%s\t%s\n", p.body, p.masses, p.figure, p.held.c_str(), p.beyond ? (p.mustStayApart ? "!!" : "!") : "", p.a->enemy.path.c_str(),
                    p.b->enemy.path.c_str());
    }
    if (!backlog.empty()) {
        if (!enemy_pairs::WriteBacklog(backlog, listed, "lookalikes --write-backlog from " + pictures)) {
            std::fprintf(stderr, "lookalikes: cannot write %s\n", backlog.c_str());
            return 1;
        }
        std::fprintf(stderr, "lookalikes: %zu pairs written to %s\n", listed.size(), backlog.c_str());
    }
    return 0;
}
