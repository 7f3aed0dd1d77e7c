// Manifest rows of the content generator: one asset per data row.
//
// A manifest file is UTF-8 text with tab-separated columns; lines starting
// with '#' and empty lines are comments. Columns of an asset row:
//   path  kind  width  height  cells  style  params
// kind is png, wav or ogg; width and height are pixels (empty for sounds);
// cells is "COLSxROWS" for pictures cut into cells (empty otherwise); style
// names the generator recipe; params is a list of key=value pairs separated
// by ';' (values may hold any UTF-8 text except ';' and tabs).
//
// Picture styles (common params: col=#rrggbb, hue/sat/light in degrees and
// percent, label=UTF-8 text, size=pixel size, align=left|centre|right, seed):
//   panel bar plate frame cover button tabs rows sheet topband gauge emblem
//   (label2=a second line under label)
//   label labels labelcells grid digits icons triangle corner sides logo
//   overlay gradient backdrop (floor=1, town=1, stars=1, grey=1, place=square|
//   hall|library|office|shop|archive|gate|save; a floor backdrop's place
//   follows its floor: forest, branches, crown, roots, corridor)
//   light pictures for additive drawing, fading to black and transparent:
//   glow ring circle spark burst aura hglow beam haze slash; smoke (alpha)
//   figures: portrait_l portrait_s portrait_ss (roster=N, shadow=1), enemy
//   (id=N, hue, boss=1; roster=N for a roster character's shadow; the file's
//   display name or name=TEXT says what it is where it can), scene and face
//   (figure=NAME: the story's scene pictures and non-roster plate faces), sprites
//   (walk sheet), tile, tilesheet (open-side mask), ground (kind=rock|floor|
//   decor: a floor's under-layer, walkable ground, decoration), symbol (a map
//   symbol, thing=...), bannerarc.
// Sound styles: tone_se (notes=Hz|Hz, wave), noise_se (f0, f1, tone),
//   shimmer_se (notes, attack); music (root, minor, tempo, bars, prog,
//   lead, drums, once=1).
//
// The music table (music.tsv) has its own columns: number, path, loop start
// in milliseconds.
//
// Header-only so that tests can read the same rows.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace contentgen {

struct AssetRow {
    std::string path;
    std::string kind;
    int width = 0;
    int height = 0;
    int cellCols = 0;
    int cellRows = 0;
    std::string style;
    std::map<std::string, std::string> params;
    std::string file;  // manifest file the row came from
    int line = 0;

    std::string Param(const std::string& key, const std::string& fallback = "") const {
        auto it = params.find(key);
        return it == params.end() ? fallback : it->second;
    }
    double Num(const std::string& key, double fallback) const {
        auto it = params.find(key);
        if (it == params.end() || it->second.empty()) return fallback;
        return std::strtod(it->second.c_str(), nullptr);
    }
};

struct MusicRow {
    int number = 0;
    std::string path;
    int loopStartMs = 0;
};

inline std::vector<std::string> SplitString(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == sep) {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

inline std::vector<std::string> ReadDataLines(const std::filesystem::path& file,
                                              std::vector<int>* lineNumbers) {
    std::vector<std::string> lines;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        lines.push_back(line);
        if (lineNumbers) lineNumbers->push_back(n);
    }
    return lines;
}

// Parses one asset row; returns false with a message on a malformed row.
inline bool ParseAssetRow(const std::string& line, AssetRow& row, std::string& error) {
    std::vector<std::string> col = SplitString(line, '\t');
    if (col.size() < 6 || col.size() > 7) {
        error = "expected 6 or 7 tab-separated columns";
        return false;
    }
    row.path = col[0];
    row.kind = col[1];
    row.width = col[2].empty() ? 0 : std::atoi(col[2].c_str());
    row.height = col[3].empty() ? 0 : std::atoi(col[3].c_str());
    row.cellCols = row.cellRows = 0;
    if (!col[4].empty()) {
        auto xy = SplitString(col[4], 'x');
        if (xy.size() != 2) {
            error = "cells must be COLSxROWS";
            return false;
        }
        row.cellCols = std::atoi(xy[0].c_str());
        row.cellRows = std::atoi(xy[1].c_str());
        if (row.cellCols <= 0 || row.cellRows <= 0) {
            error = "cells must be positive";
            return false;
        }
    }
    row.style = col[5];
    row.params.clear();
    if (col.size() == 7 && !col[6].empty()) {
        for (const std::string& kv : SplitString(col[6], ';')) {
            if (kv.empty()) continue;
            size_t eq = kv.find('=');
            if (eq == std::string::npos) {
                row.params[kv] = "1";
            } else {
                row.params[kv.substr(0, eq)] = kv.substr(eq + 1);
            }
        }
    }
    if (row.path.empty() || row.path.find("..") != std::string::npos || row.path[0] == '/') {
        error = "bad path";
        return false;
    }
    if (row.kind == "png") {
        if (row.width <= 0 || row.height <= 0 || row.width > 4096 || row.height > 4096) {
            error = "png rows need a width and a height (1-4096)";
            return false;
        }
        if (row.cellCols && (row.width % row.cellCols || row.height % row.cellRows)) {
            error = "size is not a whole number of cells";
            return false;
        }
    } else if (row.kind != "wav" && row.kind != "ogg") {
        error = "kind must be png, wav or ogg";
        return false;
    }
    return true;
}

inline bool IsMusicTable(const std::filesystem::path& file) {
    return file.filename() == "music.tsv";
}

// Tables of names that other data refers to, not asset rows: the music
// table, the roster's picture names (portraits_names.tsv: number, name) and
// the people table (people.tsv, below).
inline bool IsNameTable(const std::filesystem::path& file) {
    return IsMusicTable(file) || file.filename() == "portraits_names.tsv" || file.filename() == "people.tsv";
}

// Every *.tsv of the directory in name order, the name tables excluded.
inline std::vector<std::filesystem::path> ManifestFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
        if (e.path().extension() == ".tsv" && !IsNameTable(e.path())) files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Reads all asset rows; errors collects "file:line: message" texts.
inline std::vector<AssetRow> ReadManifest(const std::filesystem::path& dir,
                                          std::vector<std::string>& errors) {
    std::vector<AssetRow> rows;
    std::map<std::string, std::string> seen;
    for (const auto& file : ManifestFiles(dir)) {
        std::vector<int> numbers;
        std::vector<std::string> lines = ReadDataLines(file, &numbers);
        for (size_t i = 0; i < lines.size(); ++i) {
            AssetRow row;
            std::string error;
            std::string where = file.filename().string() + ":" + std::to_string(numbers[i]);
            if (!ParseAssetRow(lines[i], row, error)) {
                errors.push_back(where + ": " + error);
                continue;
            }
            auto it = seen.find(row.path);
            if (it != seen.end()) {
                errors.push_back(where + ": duplicate path " + row.path + " (first at " +
                                 it->second + ")");
                continue;
            }
            seen[row.path] = where;
            row.file = file.filename().string();
            row.line = numbers[i];
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

inline std::vector<MusicRow> ReadMusicTable(const std::filesystem::path& file,
                                            std::vector<std::string>& errors) {
    std::vector<MusicRow> rows;
    std::vector<int> numbers;
    std::vector<std::string> lines = ReadDataLines(file, &numbers);
    for (size_t i = 0; i < lines.size(); ++i) {
        std::vector<std::string> col = SplitString(lines[i], '\t');
        if (col.size() != 3) {
            errors.push_back("music.tsv:" + std::to_string(numbers[i]) + ": expected 3 columns");
            continue;
        }
        MusicRow r;
        r.number = std::atoi(col[0].c_str());
        r.path = col[1];
        r.loopStartMs = std::atoi(col[2].c_str());
        rows.push_back(r);
    }
    return rows;
}

// Roster picture names by number from portraits_names.tsv (a header line
// "number<TAB>picture_name" is skipped).
inline std::map<int, std::string> ReadPictureNames(const std::filesystem::path& file) {
    std::map<int, std::string> names;
    for (const std::string& line : ReadDataLines(file, nullptr)) {
        std::vector<std::string> col = SplitString(line, '\t');
        if (col.size() < 2) continue;
        int n = std::atoi(col[0].c_str());
        if (n <= 0) continue;
        std::string name = col[1];
        while (!name.empty() && (name.back() == ' ' || name.back() == '\r')) name.pop_back();
        names[n] = name;
    }
    return names;
}

// FNV-1a, the seed of everything generated for one path.
inline uint64_t HashText(const std::string& s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// The people table (people.tsv): who each named figure with a picture is, as
// the story tells of them. Columns: picture name, the roster number the
// figure is drawn as ("-" for a creature or a thing), sex (f, m, or "-"),
// age (young, adult, old, or "-"), and the words the story says it by.
struct PersonRow {
    std::string picture;
    int roster = 0;  // 0: not drawn as a roster character
    char sex = '-';  // 'f', 'm' or '-'
    int age = -1;    // 0 young, 1 adult, 2 old, -1 none
    std::string words;
    int line = 0;
};

inline std::vector<PersonRow> ReadPeopleTable(const std::filesystem::path& file,
                                              std::vector<std::string>& errors) {
    std::vector<PersonRow> rows;
    std::vector<int> numbers;
    std::vector<std::string> lines = ReadDataLines(file, &numbers);
    for (size_t i = 0; i < lines.size(); ++i) {
        std::vector<std::string> col = SplitString(lines[i], '\t');
        std::string where = "people.tsv:" + std::to_string(numbers[i]) + ": ";
        if (col.size() != 5) {
            errors.push_back(where + "expected 5 columns");
            continue;
        }
        PersonRow r;
        r.picture = col[0];
        r.roster = col[1] == "-" ? 0 : std::atoi(col[1].c_str());
        r.sex = col[2].size() == 1 ? col[2][0] : '?';
        r.age = col[3] == "young" ? 0 : col[3] == "adult" ? 1 : col[3] == "old" ? 2 : col[3] == "-" ? -1 : -2;
        r.words = col[4];
        r.line = numbers[i];
        if (r.picture.empty() || (col[1] != "-" && (r.roster < 1 || r.roster > 56)) ||
            (r.sex != 'f' && r.sex != 'm' && r.sex != '-') || r.age == -2 || (r.roster > 0 && (r.sex == '-' || r.age < 0))) {
            errors.push_back(where + "bad row (a roster figure needs f or m and young, adult or old)");
            continue;
        }
        rows.push_back(r);
    }
    return rows;
}

// The picture name a portrait file is drawn for: "img1/Chara/Nira2_S.png"
// gives "Nira2".
inline std::string PortraitPictureName(const std::string& path) {
    std::string name = path.substr(path.rfind('/') + 1);
    name = name.substr(0, name.find('.'));
    for (const char* suffix : {"_SS", "_S", "_L"}) {
        std::string s = suffix;
        if (name.size() > s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0)
            return name.substr(0, name.size() - s.size());
    }
    return name;
}

}  // namespace contentgen
