// One name per thing across the game's tables, its texts and its generated
// pictures: the world's glossary (content/glossary.tsv) gives each facility,
// item category, item and scene name plate its name and the names no text may
// use any longer; and every story item is described for itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "events/event.h"
#include "events/script_kit.h"
#include "platform/platform.h"
#include "tables/equip_list.h"
#include "tests/content/game_sources.h"
#include "tools/contentgen/manifest.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSourceDir = TEST_SOURCE_DIR;

struct GlossaryRow {
    std::string kind;
    int id = 0;
    std::string name;
    std::vector<std::string> retired;
};

std::vector<GlossaryRow> ReadGlossary() {
    std::vector<GlossaryRow> rows;
    std::ifstream in(kSourceDir / "content" / "glossary.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cols = contentgen::SplitString(line, '\t');
        if (cols.size() < 3) continue;
        GlossaryRow row{cols[0], cols[1].empty() ? 0 : std::stoi(cols[1]), cols[2], {}};
        if (cols.size() > 3) {
            for (const std::string& name : contentgen::SplitString(cols[3], ',')) {
                if (!name.empty()) row.retired.push_back(name);
            }
        }
        rows.push_back(row);
    }
    return rows;
}

std::map<std::string, contentgen::AssetRow> ManifestByPath() {
    std::vector<std::string> errors;
    std::map<std::string, contentgen::AssetRow> rows;
    for (const contentgen::AssetRow& r : contentgen::ReadManifest(kSourceDir / "content" / "manifest", errors)) {
        rows[r.path] = r;
    }
    for (const std::string& e : errors) ADD_FAILURE() << e;
    return rows;
}

// The text a generated picture shows: its label (with a second line, if any),
// its cell labels and its tags.
std::vector<std::string> PictureTexts(const contentgen::AssetRow& r) {
    std::vector<std::string> texts;
    for (const char* key : {"label", "label2", "title"}) {
        if (!r.Param(key).empty()) texts.push_back(r.Param(key));
    }
    for (const char* key : {"labels", "tags", "lines"}) {
        if (r.Param(key).empty()) continue;
        for (const std::string& t : contentgen::SplitString(r.Param(key), '|')) texts.push_back(t);
    }
    return texts;
}

std::string SjisText(const char* text) { return text != nullptr ? SjisToUtf8(text) : std::string(); }

TEST(ContentNames, TheTablesThePlatesAndTheEmblemsCarryTheGlossaryNames) {
    const std::vector<GlossaryRow> glossary = ReadGlossary();
    const std::map<std::string, contentgen::AssetRow> manifest = ManifestByPath();
    CEquipList items;
    CEvent scene;
    std::map<std::string, int> kinds;
    for (const GlossaryRow& row : glossary) {
        ++kinds[row.kind];
        SCOPED_TRACE(row.kind + " " + std::to_string(row.id) + " " + row.name);
        if (row.kind == "item") {
            ASSERT_GE(row.id, 0);
            ASSERT_LT(row.id, ITEM_ID_COUNT);
            EXPECT_EQ(SjisText(items.names[row.id]), row.name);
        } else if (row.kind == "facility") {
            // The facility's arrival plate and its row of the square's list,
            // large and small.
            const std::string plate = std::string(row.id == 8 ? "img3" : "img1") + "/Town/LocationName" +
                                      std::to_string(row.id) + ".png";
            ASSERT_TRUE(manifest.count(plate)) << plate;
            EXPECT_EQ(manifest.at(plate).Param("label"), row.name) << plate;
            for (const char* list : {"img3/Town/Base_LNB.png", "img3/Town/Base_LNS.png"}) {
                ASSERT_TRUE(manifest.count(list)) << list;
                const std::vector<std::string> cells = contentgen::SplitString(manifest.at(list).Param("labels"), '|');
                ASSERT_EQ(cells.size(), 8u) << list;
                EXPECT_EQ(cells[size_t(row.id - 1)], row.name) << list;
            }
        } else if (row.kind == "category") {
            // The kind emblem reads the category's word, over one or two lines.
            const std::string emblem = "img1/Menu/Inspect_Icon" + std::to_string(row.id) + ".png";
            ASSERT_TRUE(manifest.count(emblem)) << emblem;
            const contentgen::AssetRow& r = manifest.at(emblem);
            EXPECT_EQ(r.Param("label") + r.Param("label2"), row.name) << emblem;
            // And the notice of an item found in a scene names its category so.
            const int firstIds[] = {ITEM_MAIN_FIRST, ITEM_SUB_FIRST, ITEM_MATERIAL_FIRST, ITEM_SPECIAL_FIRST};
            ASSERT_LT(row.id, 4);
            char notice[256];
            FormatItemNotice(scene, firstIds[row.id], 1, notice, sizeof notice);
            EXPECT_EQ(SjisText(notice).rfind(row.name, 0), 0u) << SjisText(notice);
        } else if (row.kind == "plate") {
            char name[128];
            scene.SpeakerName(row.id, name, sizeof name);
            EXPECT_EQ(SjisText(name), row.name) << "name plate " << row.id;
        }
    }
    EXPECT_EQ(kinds["facility"], 8);
    EXPECT_EQ(kinds["category"], 4);
    EXPECT_GE(kinds["plate"], 5);
}

// Calls visit(path, literal) for every string literal holding Japanese text
// in the sources of the game's directories.
template <class Visit>
void ForEachGameText(Visit&& visit) {
    const std::regex literal("\"((?:[^\"\\\\\\n]|\\\\.)*)\"");
    content_test::ForEachGameSource([&](const std::string& file, const std::string& text) {
        for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
            const std::string s = (*it)[1];
            if (std::any_of(s.begin(), s.end(), [](char c) { return (c & 0x80) != 0; })) visit(file, s);
        }
    });
}

TEST(ContentNames, NoTextNorPictureUsesARetiredName) {
    std::vector<std::string> retired;
    for (const GlossaryRow& row : ReadGlossary()) retired.insert(retired.end(), row.retired.begin(), row.retired.end());
    ASSERT_FALSE(retired.empty());
    int texts = 0;
    ForEachGameText([&](const std::string& file, const std::string& text) {
        ++texts;
        for (const std::string& name : retired) {
            EXPECT_EQ(text.find(name), std::string::npos) << file << ": \"" << text << "\" uses " << name;
        }
    });
    EXPECT_GT(texts, 10000);
    for (const auto& [path, row] : ManifestByPath()) {
        for (const std::string& text : PictureTexts(row)) {
            for (const std::string& name : retired) {
                EXPECT_EQ(text.find(name), std::string::npos) << path << ": \"" << text << "\" uses " << name;
            }
        }
    }
}

// Texts whose words are fixed stand as one literal each in the script that
// shows them, with the Latin names as they are written.
TEST(ContentNames, TheFixedTextsStandWordForWord) {
    const struct {
        const char* file;
        const char* text;
    } fixed[] = {
        {"events/story20_29/floor26_climax.cpp", "５つ全ての「dovez」系統バフが付与されます！"},
    };
    std::map<std::string, int> found;  // the sources are UTF-8, the literals here Shift-JIS
    ForEachGameText([&](const std::string& file, const std::string& text) {
        for (const auto& f : fixed) {
            if (file == f.file && text == SjisText(f.text)) ++found[f.text];
        }
    });
    for (const auto& f : fixed) EXPECT_EQ(found[f.text], 1) << f.file << ": " << SjisText(f.text);
}

TEST(ContentNames, EveryStoryItemIsDescribedForItself) {
    // A special item with a name of its own says what it is in words of its
    // own: no stock filler and no description shared with another special
    // item. (The ids no content uses share one placeholder name.)
    CEquipList items;
    const std::string filler = "冒険の中で手に入れた";  // Shift-JIS, as the table's texts
    std::map<std::string, int> nameCount;
    for (int id = ITEM_SPECIAL_FIRST; id <= ITEM_SPECIAL_LAST; ++id) ++nameCount[SjisText(items.names[id])];
    std::map<std::string, int> seen;
    int described = 0;
    for (int id = ITEM_SPECIAL_FIRST; id <= ITEM_SPECIAL_LAST; ++id) {
        const std::string name = SjisText(items.names[id]);
        if (name.empty() || name == " " || nameCount[name] > 1) continue;
        SCOPED_TRACE(std::to_string(id) + " " + name);
        std::string whole;
        for (int line = 0; line < 4; ++line) {
            const char* text = items.descriptionLines[line][id];
            const std::string sjis = text != nullptr ? text : "";
            EXPECT_EQ(sjis.find(filler), std::string::npos) << "stock filler";
            whole += sjis + "|";
        }
        EXPECT_NE(SjisText(items.descriptionLines[0][id]), " ") << "no description";
        auto [it, fresh] = seen.emplace(whole, id);
        EXPECT_TRUE(fresh) << "the description of item " << it->second;
        ++described;
    }
    EXPECT_GT(described, 100);
}

}  // namespace
