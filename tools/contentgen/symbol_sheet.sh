#!/bin/sh
# A contact sheet of every map symbol picture at the size and place the
# dungeon view draws it, on the ground of a few floors: each cell shows a
# floor's rock, a line of its walkable ground, the explored tile of the
# symbol's cell and the picture at its drawn offset and scale (the spinning
# rings the map draws under some symbols are left out). One sheet per floor,
# each cell labelled with the picture's number.
#
#   tools/contentgen/symbol_sheet.sh BUILD_DIR OUT_DIR
#
# Needs the built contentgen and ImageMagick's convert and montage.
set -eu
build=$1
out=$2
src=$(cd "$(dirname "$0")/../.." && pwd)
tree=$out/symbol_tree
rm -rf "$tree"
mkdir -p "$out"
"$build/bin/contentgen" --manifest "$src/content/manifest" --out "$tree" \
  --only EventSymbol --only /G0.png --only /G1.png --only WalkBase.png --only NumberS.png >/dev/null
# SHEET_FONT: the font file the labels are drawn in (contact_sheet.sh passes
# the one it found); otherwise the system's sans font, or montage's default.
font=${SHEET_FONT:-$(fc-match -f '%{file}' 'sans' 2>/dev/null || true)}
fontopt=""
[ -n "$font" ] && [ -f "$font" ] && fontopt="-font $font"
cells=$out/symbol_cells
# number: file, x and y of the picture's centre from the cell's anchor, scale
# in percent, compose (Over, or Screen for the pictures drawn adding light).
table='00 img1/Event/EventSymbol00.png 0 -10 100 Over
01 img1/Event/EventSymbol01.png 0 -10 100 Over
02 img1/Event/EventSymbol02.png -2 -44 100 Over
03 img1/Event/EventSymbol03.png -2 -44 100 Over
04 img1/Event/EventSymbol04.png -2 -44 100 Over
05 img1/Event/EventSymbol05.png -1 -30 100 Over
06 img1/Event/EventSymbol06.png -2 -44 100 Over
07 img1/Event/EventSymbol07.png -2 -44 100 Over
08 img1/Event/EventSymbol08.png -2 -44 100 Over
09 img1/Event/EventSymbol09.png -2 -42 20 Screen
10 img1/Event/EventSymbol10.png -2 -42 24 Screen
12 img1/Event/EventSymbol12.png 0 -12 100 Over
13 img1/Event/EventSymbol13.png 0 -12 100 Screen
14 img1/Event/EventSymbol14.png 0 -30 100 Over
15 img1/Event/EventSymbol15.png 0 -28 100 Over
16 img1/Event/EventSymbol16.png -1 -30 100 Over
17 img3/Event/EventSymbol17.png -1 -12 100 Over
18 img3/Event/EventSymbol18.png -1 -12 100 Over
19 img3/Event/EventSymbol19.png -1 -12 100 Over
20 img3/Event/EventSymbol20.png -1 -12 100 Over
21 img3/Event/EventSymbol21.png 0 -51 80 Over
22 img3/Event/EventSymbol22.png 0 -35 100 Over
23 img3/Event/EventSymbol23.png -1 -30 100 Over
24 img3/Event/EventSymbol24.png -2 -44 100 Over
25 img3/Event/EventSymbol25.png -2 -44 100 Over
26 img3/Event/EventSymbol26.png -2 -44 100 Over
27 img3/Event/EventSymbol27.png -2 -44 100 Over
28 img3/Event/EventSymbol28.png -2 -44 100 Over
29 img3/Event/EventSymbol29.png -2 -44 100 Over
30 img3/Event/EventSymbol30.png -2 -44 100 Over
31 img3/Event/EventSymbol31.png -2 -44 100 Over
32 img3/Event/EventSymbol32.png -2 -62 100 Over
33 img4/Event/EventSymbol33.png -1 -30 100 Over
34 img4/Event/EventSymbol34.png -9 -202 100 Screen'
size=170
ax=85
ay=125
sheets=""
for floor in img1/Dungeon/F1 img1/Dungeon/F13 img3/Dungeon/F22 img3/Dungeon/F44 img3/Dungeon/F99; do
  name=$(basename "$floor")
  rm -rf "$cells"
  mkdir -p "$cells"
  # The ground: rock round the cell, a way of walkable ground through it and
  # the explored tile (open up and down) of the cell itself.
  ground=$cells/ground.png
  set -- -size ${size}x${size} xc:'#0a0d16'
  for d in "-1 -1" "0 -1" "1 -1" "-1 0" "0 0" "1 0" "-1 1" "0 1" "1 1"; do
    dx=${d% *}
    dy=${d#* }
    x=$((ax + 50 * (dx - dy) - 50))
    y=$((ay + 25 * (dx + dy) - 25))
    if [ -f "$tree/$floor/G0.png" ]; then
      set -- "$@" "$tree/$floor/G0.png" -geometry +$x+$y -composite
    fi
    if [ "$dx" = 0 ]; then
      set -- "$@" "$tree/$floor/G1.png" -geometry +$x+$y -composite
    fi
  done
  set -- "$@" \( "$tree/img1/Dungeon/WalkBase.png" -crop 100x50+0+250 +repage \) \
    -geometry +$((ax - 50))+$((ay - 35)) -composite
  convert "$@" "$ground"
  echo "$table" | while read -r number file px py scale compose; do
    pic=$tree/$file
    w=$(identify -format '%w' "$pic")
    h=$(identify -format '%h' "$pic")
    sw=$((w * scale / 100))
    sh=$((h * scale / 100))
    x=$((ax + px - sw / 2))
    y=$((ay + py - sh / 2))
    set -- "$ground" \( "$pic" -resize "${scale}%" \) -geometry "+$x+$y" -compose "$compose" -composite -compose Over
    if [ "$number" = 06 ]; then
      # A challenge level of 25 in the small digits, as the map writes it.
      digits=$tree/img3/System/NumberS.png
      top=$((ay - 44))
      set -- "$@" \( "$digits" -crop 15x18+30+0 +repage \) -geometry +$((ax + 15))+$top -composite \
        \( "$digits" -crop 15x18+75+0 +repage \) -geometry +$((ax + 24))+$top -composite
    fi
    convert "$@" "$cells/$number.png"
  done
  rm "$ground"
  # shellcheck disable=SC2086
  montage -background '#1c2040' -fill white -pointsize 14 $fontopt -label '%t' "$cells"/*.png \
    -tile 12x -geometry +4+4 "$out/symbols_$name.png"
  sheets="$sheets $out/symbols_$name.png"
done
rm -rf "$cells"
echo "symbol sheets:$sheets"
