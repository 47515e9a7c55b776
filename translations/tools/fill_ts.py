#!/usr/bin/env python3
"""Fills the translation sources from phrasebook.txt.

Run from the repository root after lupdate has brought the .ts files up to
date with the code:

    lupdate -no-obsolete app capture gallery preview scene player platform \
        -ts translations/*.ts
    python3 translations/tools/fill_ts.py

Texts that are the same in every language (capture sizes, the product name)
are copied; any other text missing from the phrasebook is reported and left
unfinished, so lrelease shows it.
"""
import html
import pathlib
import re
import sys

LANGUAGES = ["de_DE", "fr_FR", "es_ES", "ru_RU", "it_IT", "pt_PT", "nl_NL", "pl_PL",
             "ja_JP", "ko_KR", "zh_CN"]
ROOT = pathlib.Path(__file__).resolve().parents[2]
SAME_EVERYWHERE = re.compile(r"^\d+\*\d+( \(\w+\))?$")


def load_phrasebook():
    book = {}
    for line in (ROOT / "translations/tools/phrasebook.txt").read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        fields = [f.replace("\\n", "\n") for f in line.split(" | ")]
        if len(fields) != len(LANGUAGES) + 1:
            sys.exit(f"phrasebook: {len(fields)} fields in: {line[:60]}")
        book[fields[0]] = dict(zip(LANGUAGES, fields[1:]))
    return book


def escape(text):
    return html.escape(text, quote=False).replace("'", "&apos;").replace('"', "&quot;")


def fill(ts, language, book):
    text = ts.read_text(encoding="utf-8")
    missing = []

    def translate(match):
        source = html.unescape(match.group(2))
        if language == "en_US" or SAME_EVERYWHERE.match(source) or source == "Kestrane Pro":
            target = source
        elif source in book:
            target = book[source][language]
        else:
            missing.append(source)
            return match.group(0)
        return f"{match.group(1)}<translation>{escape(target)}</translation>"

    pattern = re.compile(r"(<source>(.*?)</source>\s*(?:<comment>.*?</comment>\s*)?)"
                         r"<translation[^>]*>.*?</translation>", re.S)
    ts.write_text(pattern.sub(translate, text), encoding="utf-8")
    return missing


def main():
    book = load_phrasebook()
    failed = False
    for language in ["en_US"] + LANGUAGES:
        missing = fill(ROOT / "translations" / f"{language}.ts", language, book)
        for source in missing:
            print(f"{language}: no translation for {source!r}")
            failed = True
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
