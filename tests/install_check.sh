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
[ -s "$prefix/share/icons/hicolor/64x64/apps/orvelle.png" ] || fail "no icon"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/orvelle.desktop" || fail "invalid desktop entry"
fi
echo "1 passed, 0 failed"
