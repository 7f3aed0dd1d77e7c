#!/bin/sh
# Contact sheets of the generated figures and places, to look at them side by
# side: every roster character in its three sizes, every enemy picture and
# every backdrop.
#
#   tools/contentgen/contact_sheet.sh BUILD_DIR OUT_DIR
#
# Needs the built contentgen and ImageMagick's montage.
set -eu
build=$1
out=$2
src=$(cd "$(dirname "$0")/../.." && pwd)
tree=$out/tree
rm -rf "$tree"
mkdir -p "$out"
"$build/bin/contentgen" --manifest "$src/content/manifest" --out "$tree" --enemy-looks "$build/enemy_looks.tsv" \
  --only /Chara/ --only /Enemy/ --only BG.png --only /P1.png --only Back0 --only BackGround --only EventGraph \
  --only ADgn_Other00 --only Title/00 --only Title/03 --only GlayBack >/dev/null
bg='#1c2040'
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
montage -background "$bg" -fill white -pointsize 14 -label '%t' "$tiles"/*.png -tile 8x -geometry +6+6 "$out/portraits.png"
# Enemies at their own sizes scaled to one box, with the file name.
montage -background "$bg" -fill white -pointsize 11 -label '%t' "$tree"/img*/Enemy/*.png \
  -resize 200x180 -tile 12x -geometry 200x196+4+4 "$out/enemies.png"
# Backdrops.
montage -background "$bg" -fill white -pointsize 12 -label '%d/%t' \
  $(find "$tree" -name 'BG.png' -o -name 'P1.png' -o -name 'Back0.png' -o -name 'BackGround*.png' -o -name 'ADgn_Other00.png' -o -name '00.png' -o -name '03.png' -o -name 'GlayBack.png' -o -name 'EventGraph0[34].png' -o -name 'EventGraph2[3-9].png' -o -name 'EventGraph30.png' | sort) \
  -resize 240x180 -tile 8x -geometry 240x196+4+4 "$out/backdrops.png"
sh "$src/tools/contentgen/symbol_sheet.sh" "$build" "$out"
echo "contact sheets: $out/portraits.png $out/enemies.png $out/backdrops.png"
