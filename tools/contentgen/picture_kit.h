// The picture recipes' shared kit: the house colours, the row parameter
// readers, panels, frames and labels, and the recipes drawn in
// picture_effects.cpp and picture_scenery.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"
#include "manifest.h"
#include "text.h"

namespace contentgen {
namespace pictures {

const Rgb kIndigoDeep{0x10 / 255.f, 0x14 / 255.f, 0x2a / 255.f};
const Rgb kIndigo{0x23 / 255.f, 0x2a / 255.f, 0x4d / 255.f};
const Rgb kGold{0xe8 / 255.f, 0xc7 / 255.f, 0x7a / 255.f};
const Rgb kCyan{0x9f / 255.f, 0xe3 / 255.f, 0xff / 255.f};
const Rgb kWhite{0xf4 / 255.f, 0xf1 / 255.f, 0xea / 255.f};
const Rgb kEdge{0.04f, 0.05f, 0.12f};
constexpr float kPi = 3.14159265f;

std::vector<std::string> List(const AssetRow& r, const std::string& key);
std::vector<float> Nums(const AssetRow& r, const std::string& key);
Rgb Col(const AssetRow& r, const std::string& key, Rgb fallback);
Align AlignOf(const AssetRow& r);
// Base colour of panels: hue, saturation %, lightness %.
Rgb PanelColour(const AssetRow& r);
// Rounded panel: vertical gradient (12 % lighter at the top, 10 % darker at
// the bottom), 1 px dark outer and 1 px light inner border. With tabW above
// 0 it is a strip from tabH below its top to its foot with a tab over its
// left tabW pixels rising to the top, one outline round both.
void Panel(Canvas& c, float x0, float y0, float x1, float y1, float radius, Rgb base, float alpha,
           bool borders = true, bool goldGlow = false, float tabW = 0, float tabH = 0);
void Frame(Canvas& c, float x0, float y0, float x1, float y1, float radius, Rgb col, float alpha);
void Label(Canvas& c, const AssetRow& r, float x, float y, float w, float h, Rgb def,
           const std::string& key = "label");
// tags=A|B;tagys=Y|Y;tagx=X (or tagxs=X|X);tagh=H: small gold labels,
// left-aligned, each in a row of height H from its y: the captions of the
// values a page draws at those places.
void Tags(const AssetRow& r, Canvas& c);
// Small pictograms of the elements, drawn into a cell of size s at (x, y).
void Pictogram(Canvas& c, const std::string& kind, float x, float y, float s);

// Light, glow and effect pictures and the party's walk sheets
// (picture_effects.cpp).
void HGlowRecipe(const AssetRow& r, Canvas& c);
void VGradRecipe(const AssetRow& r, Canvas& c);
void GlowRecipe(const AssetRow& r, Canvas& c);
void RingRecipe(const AssetRow& r, Canvas& c);
void CircleRecipe(const AssetRow& r, Canvas& c);
void SparkRecipe(const AssetRow& r, Canvas& c);
void ShardRecipe(const AssetRow& r, Canvas& c);
void BurstRecipe(const AssetRow& r, Canvas& c);
void AuraRecipe(const AssetRow& r, Canvas& c);
void GradientRecipe(const AssetRow& r, Canvas& c);
void BeamRecipe(const AssetRow& r, Canvas& c);
void BubbleRecipe(const AssetRow& r, Canvas& c);
void HazeRecipe(const AssetRow& r, Canvas& c, uint64_t seed);
void LeafRecipe(const AssetRow& r, Canvas& c);
void SpritesRecipe(const AssetRow& r, Canvas& c);
void SlashRecipe(const AssetRow& r, Canvas& c);
void SmokeRecipe(const AssetRow& r, Canvas& c, uint64_t seed);

// Backdrops, floor tiles and the objects events show (picture_scenery.cpp).
void BackdropRecipe(const AssetRow& r, Canvas& c, uint64_t seed);
void PanoramaRecipe(const AssetRow& r, Canvas& c, uint64_t seed);
void TileRecipe(const AssetRow& r, Canvas& c, uint64_t seed);
void TileSheetRecipe(const AssetRow& r, Canvas& c, uint64_t seed);
void PoolRecipe(const AssetRow& r, Canvas& c);
void ChestRecipe(const AssetRow& r, Canvas& c);
void UmbrellaRecipe(const AssetRow& r, Canvas& c);

// The map's symbols (thing=...), the floors' ground (kind=rock|floor|decor)
// and the recruit banner's arcs (picture_symbols.cpp).
void SymbolRecipe(const AssetRow& r, Canvas& c);
void GroundRecipe(const AssetRow& r, Canvas& c, uint64_t seed);
void BannerArcRecipe(const AssetRow& r, Canvas& c);

// The explored map's cell, marks and the HUD's plate (picture_map.cpp).
void MapCellRecipe(const AssetRow& r, Canvas& c);
void MapMarkRecipe(const AssetRow& r, Canvas& c);
void MapPlateRecipe(const AssetRow& r, Canvas& c);

}  // namespace pictures
}  // namespace contentgen
