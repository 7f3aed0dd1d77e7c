#!/bin/sh
# Contact sheets of the generated figures and places, to look at them side by
# side: every roster character in its three sizes, every enemy picture, every
# backdrop, every story scene picture and the plate faces of the speakers
# outside the roster.
#
#   tools/contentgen/contact_sheet.sh BUILD_DIR OUT_DIR
#
# Needs the built contentgen, ImageMagick's montage and the Japanese font the
# generator writes with (fonts-ipafont-gothic, which scripts/setup.sh
# installs): montage labels the tiles with it, since its own default font
# may not be installed.
set -eu
build=$1
out=$2
src=$(cd "$(dirname "$0")/../.." && pwd)
font=""
if command -v fc-match >/dev/null 2>&1; then font=$(fc-match -f '%{file}' 'IPAGothic:lang=ja' 2>/dev/null || true); fi
[ -f "$font" ] || font=$(dpkg -L fonts-ipafont-gothic 2>/dev/null | grep '/ipag\.ttf$' | head -1 || true)
[ -f "$font" ] || font=/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf
if [ ! -f "$font" ]; then
  echo "contact_sheet.sh: no Japanese font for the labels (install fonts-ipafont-gothic)" >&2
  exit 1
fi
tree=$out/tree
rm -rf "$tree"
mkdir -p "$out"
"$build/bin/contentgen" --manifest "$src/content/manifest" --out "$tree" --enemy-looks "$build/enemy_looks.tsv" \
  --only /Chara/ --only /Enemy/ --only BG.png --only /P1.png --only Back0 --only BackGround --only EventGraph \
  --only ADgn_Other00 --only Title/00 --only Title/03 --only GlayBack >/dev/null
bg='#1c2040'
# named_tiles DIR FILE...: copies of the files in DIR, each named by its path
# in the tree (img3_Event_EventGraph23.png), for montage to label with '%t'.
named_tiles() {
  dir=$1
  shift
  rm -rf "$dir"
  mkdir -p "$dir"
  for f in "$@"; do
    cp "$f" "$dir/$(printf '%s' "${f#"$tree"/}" | tr '/' '_')"
  done
}
# Portraits: one tile per roster character (large, small, tiny), in roster order.
tiles=$out/portrait_tiles
rm -rf "$tiles"
mkdir -p "$tiles"
tail -n +2 "$src/content/manifest/portraits_names.tsv" | while IFS="$(printf '\t')" read -r number name; do
  l=$(ls "$tree"/img*/Chara/"${name}"_L.png | head -1)
  s=$(ls "$tree"/img*/Chara/"${name}"_S.png | head -1)
  ss=$(ls "$tree"/img*/Chara/"${name}"_SS.png | head -1)
  n=$(printf '%02d' "$number")
  convert \( "$l" -crop 400x600+400+0 +repage -resize 200x300 \) \
    \( "$s" "$ss" -background "$bg" -gravity center -append \) \
    -background "$bg" -gravity center +append "$tiles/${n}_$name.png"
done
montage -font "$font" -background "$bg" -fill white -pointsize 14 -label '%t' "$tiles"/*.png -tile 8x -geometry +6+6 "$out/portraits.png"
# Enemies at their own sizes scaled to one box, with the file name.
montage -font "$font" -background "$bg" -fill white -pointsize 11 -label '%t' "$tree"/img*/Enemy/*.png \
  -resize 200x180 -tile 12x -geometry 200x196+4+4 "$out/enemies.png"
# Backdrops.
named_tiles "$out/backdrop_tiles" \
  $(find "$tree" -name 'BG.png' -o -name 'P1.png' -o -name 'Back0.png' -o -name 'BackGround*.png' -o -name 'ADgn_Other00.png' -o -name '00.png' -o -name '03.png' -o -name 'GlayBack.png' | sort)
montage -font "$font" -background "$bg" -fill white -pointsize 12 -label '%t' "$out/backdrop_tiles"/*.png \
  -resize 240x180 -tile 8x -geometry 240x196+4+4 "$out/backdrops.png"
# Story scene pictures: every EventGraph, scaled to one box.
named_tiles "$out/scene_tiles" $(find "$tree" -path '*/Event/EventGraph*.png' | sort)
montage -font "$font" -background "$bg" -fill white -pointsize 12 -label '%t' "$out/scene_tiles"/*.png \
  -resize 240x180 -tile 6x -geometry 240x196+4+4 "$out/scenes.png"
# Plate faces of the speakers outside the roster (the roster's are on the
# portrait sheet), at their own size and twice it.
faces=$out/face_tiles
rm -rf "$faces"
mkdir -p "$faces"
roster=$(tail -n +2 "$src/content/manifest/portraits_names.tsv" | cut -f2)
for f in $(find "$tree" -path '*/Chara/*_S.png' | sort); do
  name=$(basename "$f" _S.png)
  if printf '%s\n' "$roster" | grep -qx "$name"; then continue; fi
  dir=$(basename "$(dirname "$(dirname "$f")")")
  convert "$f" \( "$f" -scale 200% \) -background "$bg" -gravity south +append "$faces/${name}_S.$dir.png"
done
montage -font "$font" -background "$bg" -fill white -pointsize 12 -label '%t' "$faces"/*.png \
  -tile 6x -geometry +6+6 "$out/faces.png"
SHEET_FONT="$font" sh "$src/tools/contentgen/symbol_sheet.sh" "$build" "$out"
echo "contact sheets: $out/portraits.png $out/enemies.png $out/backdrops.png $out/scenes.png $out/faces.png and the symbol sheets"
