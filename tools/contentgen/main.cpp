// contentgen: makes every picture, sound effect and music file of the game
// from the manifest rows, deterministically.
//
//   contentgen --manifest DIR --out DIR [--clean] [--only TEXT]... [--jobs N] [--list]
//              [--enemy-looks FILE] [--eyes] [--looks] [--hair]
//
// Each row becomes OUT/<path>. --clean removes OUT's eight archive folders
// first (so a removed row leaves no stale file); --only keeps the rows whose
// path contains one of the texts; --list prints the rows and exits;
// --enemy-looks names the table of the enemy classes' looks (written by the
// enemy_looks tool) the enemy pictures are shaped by; --eyes prints where
// the eyes lie in each kept portrait row's picture (the busts test keeps
// every bust of a story scene off its neighbours' eyes), and the face of
// each kept scene picture's figure that shows one, and exits; --looks
// prints what each roster member shows of its hair (the busts test holds
// those alike to hair colours apart) and exits; --hair prints where each
// kept roster portrait row's picture shows the member's hair and cheeks
// (the busts test holds the hair's colour off the skin's) and exits. Where
// the faces of the enemy
// pictures made lie goes to OUT/enemy_faces.tsv, the spots they paint in the
// eyes' colour that no eye, eye hole or mouth notes to OUT/enemy_unnoted_eyes.tsv.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "canvas.h"
#include "figures.h"
#include "generator.h"
#include "manifest.h"
#include "text.h"

namespace fs = std::filesystem;
using namespace contentgen;

namespace {

const char* kTops[] = {"img1", "img2", "img3", "img4", "bgm1", "bgm2", "bgm3", "bgm4"};

bool KnownTop(const std::string& path) {
    std::string top = path.substr(0, path.find('/'));
    return std::find(std::begin(kTops), std::end(kTops), top) != std::end(kTops);
}

// Rough cost, so the slow rows start first and the threads finish together.
double Cost(const AssetRow& r) {
    if (r.kind == "ogg") return 1e9 + r.Num("bars", 16) * 4 * 60 / r.Num("tempo", 100);
    if (r.kind == "wav") return 1e5;
    return double(r.width) * r.height;
}

bool Generate(const AssetRow& row, const fs::path& out, std::string& error) {
    std::string path = (out / fs::u8path(row.path)).string();
    if (row.kind == "png") {
        Canvas c(row.width, row.height);
        if (!MakePicture(row, c, error)) return false;
        if (!c.WritePng(path)) {
            error = "cannot write " + path;
            return false;
        }
        return true;
    }
    return MakeSound(row, path, error);
}

// Writes where the faces of the enemy pictures made lie (EnemyFace), one
// line each: the path, then the face's box and each feature's, x0 y0 x1 y1
// in pixels (unnoted: the spots painted in the eyes' colour that no feature
// notes); the lines of other pictures already in the file are kept.
bool WriteEnemyFaces(const fs::path& file, bool unnoted = false) {
    const auto faces = EnemyFacesNoted();
    if (faces.empty()) return true;
    std::map<std::string, std::string> lines;
    if (FILE* in = std::fopen(file.string().c_str(), "r")) {
        char line[4096];
        while (std::fgets(line, sizeof line, in) != nullptr) {
            const std::string l = line;
            if (l.find('\t') != std::string::npos) lines[l.substr(0, l.find('\t'))] = l;
        }
        std::fclose(in);
    }
    for (const auto& [path, f] : faces) {
        std::string l = path;
        const auto add = [&](const EyeBox& b) {
            char box[128];
            std::snprintf(box, sizeof box, "\t%.1f %.1f %.1f %.1f", b.x0, b.y0, b.x1, b.y1);
            l += box;
        };
        if (!unnoted) add(f.face);
        for (const EyeBox& b : unnoted ? f.unnoted : f.features) add(b);
        lines[path] = l + "\n";
    }
    FILE* out = std::fopen(file.string().c_str(), "w");
    if (out == nullptr) return false;
    for (const auto& [path, l] : lines) std::fputs(l.c_str(), out);
    return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path manifestDir, outDir, enemyLooks;
    std::vector<std::string> only;
    bool clean = false, list = false, eyes = false, looks = false, hair = false;
    int jobs = int(std::min(4u, std::max(1u, std::thread::hardware_concurrency())));
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--manifest") manifestDir = next();
        else if (a == "--out") outDir = next();
        else if (a == "--only") only.push_back(next());
        else if (a == "--enemy-looks") enemyLooks = next();
        else if (a == "--jobs") jobs = std::max(1, std::atoi(next().c_str()));
        else if (a == "--clean") clean = true;
        else if (a == "--list") list = true;
        else if (a == "--eyes") eyes = true;
        else if (a == "--looks") looks = true;
        else if (a == "--hair") hair = true;
        else {
            std::fprintf(stderr, "usage: contentgen --manifest DIR --out DIR [--clean] [--only TEXT]... [--jobs N] [--list] [--enemy-looks FILE] [--eyes] [--looks] [--hair]\n");
            return 2;
        }
    }
    if (manifestDir.empty() || (outDir.empty() && !list && !eyes && !looks && !hair)) {
        std::fprintf(stderr, "contentgen: --manifest and --out are required\n");
        return 2;
    }
    std::vector<std::string> errors;
    std::vector<AssetRow> rows = ReadManifest(manifestDir, errors);
    for (const AssetRow& r : rows)
        if (!KnownTop(r.path)) errors.push_back(r.file + ":" + std::to_string(r.line) + ": path outside img1-4/bgm1-4: " + r.path);
    // The music table and the music rows must name the same files.
    fs::path musicTable = manifestDir / "music.tsv";
    if (fs::exists(musicTable)) {
        std::set<std::string> oggs;
        for (const AssetRow& r : rows)
            if (r.kind == "ogg") oggs.insert(r.path);
        std::set<std::string> listed;
        for (const MusicRow& m : ReadMusicTable(musicTable, errors)) {
            listed.insert(m.path);
            if (!oggs.count(m.path)) errors.push_back("music.tsv: no manifest row makes " + m.path);
        }
        for (const std::string& p : oggs)
            if (!listed.count(p)) errors.push_back("music.tsv: music file " + p + " is not in the music table");
    }
    // Each roster picture name has its three portraits.
    fs::path nameTable = manifestDir / "portraits_names.tsv";
    if (fs::exists(nameTable)) {
        std::set<std::string> paths;
        for (const AssetRow& r : rows) paths.insert(r.path);
        for (const auto& [number, name] : ReadPictureNames(nameTable)) {
            bool img1 = number == 6 || number == 10 || number == 19 || number == 20 || number == 28 || number == 41;
            std::string s = img1 ? "img1" : "img4";
            std::string ss = (number == 27 || number == 30 || number == 31) ? "img2"
                             : (number >= 49 && number <= 55)               ? "img3"
                                                                            : "img1";
            for (const std::string& p : {s + "/Chara/" + name + "_L.png", s + "/Chara/" + name + "_S.png",
                                         ss + "/Chara/" + name + "_SS.png"})
                if (!paths.count(p)) errors.push_back("portraits_names.tsv: no manifest row makes " + p);
        }
    }
    if (!errors.empty()) {
        for (const std::string& e : errors) std::fprintf(stderr, "contentgen: %s\n", e.c_str());
        return 1;
    }
    if (!only.empty()) {
        std::vector<AssetRow> kept;
        for (AssetRow& r : rows)
            for (const std::string& o : only)
                if (r.path.find(o) != std::string::npos) {
                    kept.push_back(std::move(r));
                    break;
                }
        rows = std::move(kept);
    }
    if (list) {
        for (const AssetRow& r : rows)
            std::printf("%s\t%s\t%d\t%d\t%s\n", r.path.c_str(), r.kind.c_str(), r.width, r.height, r.style.c_str());
        return 0;
    }
    std::string looksError;
    if (!enemyLooks.empty() && !LoadEnemyLooks(enemyLooks, looksError)) {
        std::fprintf(stderr, "contentgen: %s\n", looksError.c_str());
        return 1;
    }
    std::string peopleError;
    if (!LoadPeople(manifestDir / "people.tsv", peopleError)) {
        std::fprintf(stderr, "contentgen: %s\n", peopleError.c_str());
        return 1;
    }
    if (looks) {
        PrintHairLooks();
        return 0;
    }
    if (eyes) {  // path, then the boxes of the left eye, the right eye, the face and the mouth: x0 y0 x1 y1 in pixels
        for (const AssetRow& r : rows) {
            EyeBox figure{};
            if (SceneFace(r, figure)) {  // a scene's figure: its face for eyes, face and mouth alike
                std::printf("%s", r.path.c_str());
                for (int i = 0; i < 4; ++i) std::printf("\t%.1f %.1f %.1f %.1f", figure.x0, figure.y0, figure.x1, figure.y1);
                std::printf("\n");
                continue;
            }
            const int detail = r.style == "portrait_l" ? 2 : r.style == "portrait_s" ? 1 : r.style == "portrait_ss" ? 0 : -1;
            if (detail < 0 || r.Param("roster").empty()) continue;
            const FaceBoxes f = PortraitFace(r, detail, r.width, r.height);
            std::printf("%s", r.path.c_str());
            for (const EyeBox& e : {f.eyes[0], f.eyes[1], f.face, f.mouth}) std::printf("\t%.1f %.1f %.1f %.1f", e.x0, e.y0, e.x1, e.y1);
            std::printf("\n");
        }
        return 0;
    }
    std::string fontError;
    if (!InitFont(fontError)) {
        std::fprintf(stderr, "contentgen: %s\n", fontError.c_str());
        return 1;
    }
    if (hair) {  // each roster portrait's line, in the rows' order (see HairBesideSkinLine)
        std::vector<const AssetRow*> portraits;
        for (const AssetRow& r : rows)
            if (r.style.rfind("portrait_", 0) == 0 && !r.Param("roster").empty()) portraits.push_back(&r);
        std::vector<std::string> lines(portraits.size());
        std::atomic<size_t> next{0};
        std::vector<std::thread> threads;
        for (int i = 0; i < jobs; ++i)
            threads.emplace_back([&] {
                for (size_t k; (k = next.fetch_add(1)) < portraits.size();) lines[k] = HairBesideSkinLine(*portraits[k]);
            });
        for (auto& t : threads) t.join();
        for (const std::string& l : lines) std::fputs(l.c_str(), stdout);
        return 0;
    }
    std::error_code ec;
    if (clean)
        for (const char* top : kTops) fs::remove_all(outDir / top, ec);
    for (const char* top : kTops) fs::create_directories(outDir / top, ec);
    for (const AssetRow& r : rows) fs::create_directories((outDir / fs::u8path(r.path)).parent_path(), ec);

    std::vector<size_t> order(rows.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return Cost(rows[a]) > Cost(rows[b]); });

    auto start = std::chrono::steady_clock::now();
    std::atomic<size_t> next{0};
    std::mutex errorLock;
    auto worker = [&]() {
        for (;;) {
            size_t k = next.fetch_add(1);
            if (k >= order.size()) return;
            const AssetRow& r = rows[order[k]];
            std::string error;
            if (!Generate(r, outDir, error)) {
                std::lock_guard<std::mutex> g(errorLock);
                errors.push_back(r.file + ":" + std::to_string(r.line) + ": " + r.path + ": " + error);
            }
        }
    };
    std::vector<std::thread> threads;
    for (int i = 0; i < jobs; ++i) threads.emplace_back(worker);
    for (auto& t : threads) t.join();
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!errors.empty()) {
        std::sort(errors.begin(), errors.end());
        for (const std::string& e : errors) std::fprintf(stderr, "contentgen: %s\n", e.c_str());
        return 1;
    }
    for (const bool unnoted : {false, true}) {
        const fs::path file = outDir / (unnoted ? "enemy_unnoted_eyes.tsv" : "enemy_faces.tsv");
        if (!WriteEnemyFaces(file, unnoted)) {
            std::fprintf(stderr, "contentgen: cannot write %s\n", file.string().c_str());
            return 1;
        }
    }
    std::printf("contentgen: %zu files in %.1f s (%d threads)\n", rows.size(), secs, jobs);
    return 0;
}
