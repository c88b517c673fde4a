# SPDX-FileCopyrightText: 2026 The Sparkfall developers
#
# SPDX-License-Identifier: MIT

"""The languages of the desktop entry and the metainfo.

desktop_languages.py <desktop entry> <metainfo> prints every gap and ends
with status 1 when there is one. A gap: a language the game ships without
its own name, generic name, comment or keywords in the entry, or without its
summary, keywords or every paragraph of the description in the metainfo; a
text left in English; keywords not ending with ";"; a translated name (the
name stays "Sparkfall"); a translation for a language the game does not
ship (a misspelt code such as "pt-BR" is never shown to anyone).
"""

import sys
import xml.etree.ElementTree as ET

# The languages the game ships, as the desktop and AppStream spell them.
LANGUAGES = ("de", "fr", "es", "it", "pt_BR", "pl", "ja", "zh_CN")
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def entry_keys(text):
    """The [Desktop Entry] group as {(key, locale or None): value}."""
    keys, group = {}, None
    for line in text.splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        if line.startswith("["):
            group = line.strip()
            continue
        if group != "[Desktop Entry]" or "=" not in line:
            continue
        name, value = line.split("=", 1)
        name = name.strip()
        locale = None
        if name.endswith("]") and "[" in name:
            name, locale = name[:-1].split("[", 1)
        keys[(name, locale)] = value.strip()
    return keys


def entry_problems(text):
    keys = entry_keys(text)
    problems = []
    for name, locale in keys:
        if locale is not None and locale not in LANGUAGES:
            problems.append(f"desktop entry: {name}[{locale}] for a language not shipped")
    for lang in LANGUAGES:
        if keys.get(("Name", lang)) != keys.get(("Name", None)):
            problems.append(f"desktop entry: Name[{lang}] missing or not the program's name")
        for name in ("GenericName", "Comment", "Keywords"):
            value = keys.get((name, lang), "")
            if not value:
                problems.append(f"desktop entry: no {name}[{lang}]")
            elif value == keys.get((name, None)):
                problems.append(f"desktop entry: {name}[{lang}] left in English")
        keywords = keys.get(("Keywords", lang), "")
        if keywords and (not keywords.endswith(";") or ";;" in keywords):
            problems.append(f"desktop entry: Keywords[{lang}] not a list ending with ';'")
    return problems


def words(element):
    return " ".join("".join(element.itertext()).split())


def by_language(elements):
    """{language or None: [texts]} of the given elements."""
    texts = {}
    for e in elements:
        texts.setdefault(e.get(XML_LANG), []).append(words(e))
    return texts


def metainfo_problems(text):
    root = ET.fromstring(text)
    problems = []
    summaries = by_language(root.findall("summary"))
    keywords = by_language(root.findall("keywords/keyword"))
    description = root.find("description")
    paragraphs = {}
    for child in description if description is not None else []:
        paragraphs.setdefault(child.tag, []).append(child)
    found = set(summaries) | set(keywords)
    for elements in paragraphs.values():
        found |= set(by_language(elements))
    for lang in sorted(found - {None} - set(LANGUAGES)):
        problems.append(f"metainfo: a translation for {lang}, a language not shipped")
    for lang in LANGUAGES:
        summary = summaries.get(lang, [])
        if len(summary) != 1 or not summary[0]:
            problems.append(f"metainfo: not one summary for {lang}")
        elif summary == summaries.get(None):
            problems.append(f"metainfo: the summary for {lang} left in English")
        if not keywords.get(lang):
            problems.append(f"metainfo: no keywords for {lang}")
        for tag, elements in paragraphs.items():
            texts = by_language(elements)
            english, translated = texts.get(None, []), texts.get(lang, [])
            if len(translated) != len(english) or not all(translated):
                problems.append(
                    f"metainfo: {len(translated)} of the description's {len(english)} <{tag}> in {lang}")
            elif set(translated) & set(english):
                problems.append(f"metainfo: a <{tag}> of the description in {lang} left in English")
    return problems


def main(argv):
    if len(argv) != 3:
        print("usage: desktop_languages.py <desktop entry> <metainfo>", file=sys.stderr)
        return 2
    with open(argv[1], encoding="utf-8") as entry, open(argv[2], "rb") as metainfo:
        problems = entry_problems(entry.read()) + metainfo_problems(metainfo.read())
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
