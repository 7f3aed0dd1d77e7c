// Figure recipes: the roster characters' busts (from the roster tables) and
// the enemy creatures (from the enemy classes' looks table).
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "canvas.h"
#include "manifest.h"

namespace contentgen {

// What a roster character looks like, worked out from the character's own
// rows: name, class title, base parameters and resistances.
struct CharacterLook {
    bool female = false;
    int age = 1;        // 0 young, 1 adult, 2 old
    float bulk = 0.5f;  // 0 slight .. 1 heavy
    float fierce = 0.5f;  // brows and mouth: 0 gentle .. 1 stern
    float cheer = 0.5f;   // 0 sombre .. 1 smiling
    int hairStyle = 0;
    int eyeShape = 0;   // 0 round, 1 almond, 2 narrow, 3 drooping
    float eyeSize = 1, eyeGap = 1, faceLength = 1, jaw = 0.5f, chin = 0.5f;
    int headgear = 0;   // see Headgear in figure_kit.h
    int outfit = 0;     // see Outfit in figure_kit.h
    bool beard = false, glasses = false, scar = false;
    int element = 0;    // strongest resisted element: the outfit's hue
    Rgb skin, hair, eye, cloth, trim, accent;
    Rgb metal{0.62f, 0.64f, 0.7f};  // helmet and armour
    bool plume = false;             // a crest of the trim's colour on the helmet
    bool hornedHelm = false;        // two horns on the helmet's sides
    bool tears = false;
};

CharacterLook LookOf(int roster);
// Prints what each roster member shows of its hair (see figures.cpp).
void PrintHairLooks();
// Another look of the same person (look=N of a portrait row): 2 possessed,
// 3 the adversary's second form. A row's tears=1 draws the face in tears.
void TakeLook(CharacterLook& k, int look);

// Reads the people table (people.tsv): the sex and age of every roster
// character come from it. KnowsPerson tells whether a roster number has its row.
bool LoadPeople(const std::filesystem::path& file, std::string& error);
bool KnowsPerson(int roster);

// Reads the enemy looks table (without one the enemy pictures follow their
// rows' own parameters only).
bool LoadEnemyLooks(const std::filesystem::path& file, std::string& error);

// detail 0 tiny row portrait, 1 small, 2 large.
void PortraitRecipe(const AssetRow& r, Canvas& c, int detail);
void EnemyRecipe(const AssetRow& r, Canvas& c);
// A person met as an enemy: the large portrait of a frame=ROWS high frame,
// standing on the enemy's name plate as an enemy picture does.
void EnemyPortraitRecipe(const AssetRow& r, Canvas& c);
// The row of an enemy picture of h rows that its figure stands on: just
// under the top line of the name plate the battle screen lays under it.
int EnemyFeetLine(int h);
// Raises what is drawn on an enemy picture until it stands on its name
// plate: its foot at most at the feet line, little of it behind the plate
// and the state icons above it, and nothing of its upper two thirds; then
// keeps it whole on the enemy book's sheet and clear of the book's lines
// of its name and level and its HP: the longest name it is shown under
// (a row's bookname=NAME where a later form shows it under a longer one).
// Composed for the front row too: its head and face (face, moved with it)
// kept clear of the back row's plates and icon rows; a bust (cut at its
// sides) is only grown or shrunk for it, a figure that floats (a flyer, a
// ghost, a roster shadow's bust) may hover above its plate for it, and one that grows may be drawn
// larger for it. How far that fitting goes (a row's front=upright|aside):
// every move it has (Any); none that leans the figure or draws it past its
// usual sizes (Upright: a dark one, which is not grown, is fitted so too);
// none that keeps it on its place, standing it aside as it clears it
// (Aside). A row says so where a move would make the figure another's
// look-alike, or its ink hide a back-row face, or a bust's hair or a dark
// one's rim light go astray.
enum class FrontFit { Any, Upright, Aside };
FrontFit FrontFitOf(const std::string& param);
void StandOnPlate(Canvas& c, const std::string& bookName, struct EnemyFace* face = nullptr, bool bust = false,
                  bool floats = false, bool grows = true, FrontFit fit = FrontFit::Any);
// The story's scene pictures (figure=head with crest=wood|fire|earth|metal|
// water, spirit, dragon, apparition, guardian, sphere, tree; the smaller
// figures on a transparent ground: sprout, puppet with variant=0|1|2, keeper
// with aspect=fire|frost|wind|leaf|stars) and the plate faces of figures that
// are no roster character (figure=head with its crest, spirit, dragon,
// guardian, sword).
void SceneRecipe(const AssetRow& r, Canvas& c);
void FaceRecipe(const AssetRow& r, Canvas& c);

// Where a portrait's eyes lie in its picture, in pixels: each eye's box
// (the white between its lids), the one on the picture's left first, and
// the face with its ears across the rows where a neighbour's eyes lie when
// a story scene stands the portraits side by side: there the hair, hood
// and headgear keep inside the face (see the busts test); and the mouth's
// box with its lips' line, however it curves.
struct EyeBox {
    float x0, y0, x1, y1;
};
struct FaceBoxes {
    EyeBox eyes[2], face, mouth;
};
FaceBoxes PortraitFace(const AssetRow& r, int detail, int w, int h);
// Where the face of a scene picture's figure lies in it (its head with
// the eyes and the jaw): false for a picture whose figure shows no face.
bool SceneFace(const AssetRow& r, EyeBox& face);
// Where a roster portrait row's picture shows the member's hair beside
// their skin, as the hair colours are dealt to keep them apart (see
// figures.cpp), for contentgen --hair: a line of the row's path, the boxes
// of its two cheeks (x0 y0 x1 y1 in pixels), the hair's pixels above the
// eyes and those of its fringe, each as a count of runs and every run's
// row, first and last column; tab-separated.
std::string HairBesideSkinLine(const AssetRow& r);
// Where an enemy picture's face lies, in its pixels: the box of its head
// (or a person's face), and the eyes and mouth drawn in it that the
// generator knows of.
struct EnemyFace {
    EyeBox face{};
    std::vector<EyeBox> features;
    bool known = false;
    // Spots painted in the eyes' colour, in or about the head, that no
    // feature notes.
    std::vector<EyeBox> unnoted;
};
// The faces of the enemy pictures made so far, by path (from any thread).
void NoteEnemyFace(const std::string& path, const EnemyFace& face);
std::vector<std::pair<std::string, EnemyFace>> EnemyFacesNoted();

namespace figures {
// The same of a bust drawn as DrawBust draws it.
FaceBoxes FaceBoxesOf(const CharacterLook& look, float ox, float oy, float s);
// Draws a bust in figure space: the picture maps (u, v) in [0,1]^2 of a
// square box of side `s` at (ox, oy); detail 0 (tiny) .. 2 (large).
// A hat's crown keeps below row `ceiling` of the canvas, drawn lower where
// it would rise above it; above the shoulders nothing reaches more than
// `edge` pixels right of the head's middle (the side a scene's outer slots
// stand at the screen's edge).
void DrawBust(Canvas& c, const CharacterLook& look, float ox, float oy, float s, int detail, bool shadow,
              float ceiling = -1e9f, float edge = 1e9f);
}  // namespace figures

}  // namespace contentgen
