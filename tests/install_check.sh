#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that the program, its
# translations, manual, menu entry and icon land where a desktop finds them.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
libdir=$(find "$prefix" -type d -name orvelle -path '*lib*' | head -n 1)
fail() { echo "FAIL: $*"; exit 1; }
[ -x "$libdir/orvelle" ] || fail "no executable in $libdir"
[ -L "$prefix/bin/orvelle" ] || fail "no link in bin/"
[ "$(readlink -f "$prefix/bin/orvelle")" = "$(readlink -f "$libdir/orvelle")" ] || fail "bin/orvelle points elsewhere"
for code in en_US de_DE fr_FR es_ES ru_RU it_IT pt_PT nl_NL pl_PL ja_JP ko_KR zh_CN; do
    [ -s "$libdir/$code.qm" ] || fail "no $code.qm"
done
[ -s "$libdir/Manual.pdf" ] || fail "no Manual.pdf"
# Qt's own dialogs in the interface's language.
for code in de fr es ru it pt_BR nl pl ja ko zh_CN; do
    [ -s "$libdir/qtbase_$code.qm" ] || fail "no qtbase_$code.qm"
done
[ -s "$prefix/share/applications/orvelle.desktop" ] || fail "no desktop entry"
for side in 16 22 24 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${side}x${side}/apps/orvelle.png"
    [ -s "$icon" ] || fail "no ${side} px icon"
    # Width and height from the PNG header.
    read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$icon")
    [ $(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4)) -eq "$side" ] \
        && [ $(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4)) -eq "$side" ] || fail "$icon is not $side px"
done
[ -s "$prefix/share/icons/hicolor/scalable/apps/orvelle.svg" ] || fail "no scalable icon"
# Not only no error: no warning and no hint either (a hint once told of
# the entry showing up in several menus).
report=$(desktop-file-validate "$prefix/share/applications/orvelle.desktop" 2>&1) \
    || fail "invalid desktop entry: $report"
[ -z "$report" ] || fail "desktop entry: $report"
metainfo="$prefix/share/metainfo/com.orvellepro.orvelle.metainfo.xml"
[ -s "$metainfo" ] || fail "no metainfo"
report=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "invalid metainfo: $report"
if grep -qE '^(E|W): ' <<<"$report"; then fail "metainfo: $report"; fi
echo "1 passed, 0 failed"
