#!/usr/bin/env bash
# Opens the files a preview window exports in ImageJ itself (Debian's
# `imagej` package) and prints the scale ImageJ reads from each. Run by hand
# on a machine with ImageJ, not by the test suite:
#   scripts/imagej-scale-check.sh build/tests/measurements_child
# writes the files with the test's child program into a fresh folder first.
set -euo pipefail
child=${1:?path to measurements_child}
jar=${IMAGEJ_JAR:-/usr/share/java/ij.jar}
folder=$(mktemp -d)
QT_QPA_PLATFORM=offscreen "$child" "$folder" >"$folder/expected.json" 2>/dev/null
cat >"$folder/scale.ijm" <<MACRO
files = newArray("imagej.tif", "photo.ome.tif", "exported.tif", "exported.png", "photo.jpg");
for (i = 0; i < files.length; i++) {
  open("$folder/" + files[i]);
  getPixelSize(unit, width, height);
  print(files[i] + ": " + d2s(width, 9) + " " + unit + " per pixel");
  close();
}
MACRO
python3 -c 'import json, sys; print("expected: %.9f um per pixel" % (1e6 / json.load(sys.stdin)["pixelsPerMetre"]))' \
    <"$folder/expected.json"
xvfb-run -a java -jar "$jar" -batch "$folder/scale.ijm"
