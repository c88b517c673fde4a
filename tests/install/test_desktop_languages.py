# SPDX-FileCopyrightText: 2026 The Sparkfall developers
#
# SPDX-License-Identifier: MIT

"""The shipped desktop entry and metainfo carry every language, and the check
of desktop_languages.py finds each kind of gap in copies spoiled one way.

test_desktop_languages.py <desktop entry> <metainfo>
"""

import re
import sys
import unittest

import desktop_languages

ENTRY, METAINFO = None, None

# (what is spoiled, file, pattern, its first match's replacement (a text, or
# made from the match and the whole file), what the check must say)
GAPS = [
    ("a comment missing", "entry", r"^Comment\[pl\]=.*\n", "", "no Comment[pl]"),
    ("keywords without the last ';'", "entry", r"^(Keywords\[ja\]=.*);$", r"\1",
     "Keywords[ja] not a list ending with ';'"),
    ("the name translated", "entry", r"^Name\[it\]=.*$", "Name[it]=Scintilla",
     "Name[it] missing or not the program's name"),
    ("a generic name left in English", "entry", r"^GenericName\[de\]=.*$",
     "GenericName[de]=Gem-swapping puzzle", "GenericName[de] left in English"),
    ("a misspelt language code", "entry", r"^Comment\[pt_BR\]", "Comment[pt-BR]",
     "Comment[pt-BR] for a language not shipped"),
    ("a summary missing", "metainfo", r'^ *<summary xml:lang="zh_CN">.*\n', "",
     "not one summary for zh_CN"),
    ("a paragraph missing", "metainfo", r'^ *<p xml:lang="fr">[^<]*</p>\n', "",
     "1 of the description's 2 <p> in fr"),
    ("a paragraph left in English", "metainfo", r'(<p xml:lang="es">)[^<]*(</p>)',
     lambda match, original: match[1] + re.search(r"<p>([^<]*)</p>", original)[1] + match[2],
     "a <p> of the description in es left in English"),
    ("keywords missing", "metainfo", r'(^ *<keyword xml:lang="de">.*\n)+', "", "no keywords for de"),
    ("a misspelt language code", "metainfo", r'<summary xml:lang="pt_BR">',
     '<summary xml:lang="pt-BR">', "a translation for pt-BR, a language not shipped"),
]


def problems(entry, metainfo):
    return (desktop_languages.entry_problems(entry) +
            desktop_languages.metainfo_problems(metainfo.encode("utf-8")))


class DesktopLanguages(unittest.TestCase):
    def test_the_shipped_files_carry_every_language(self):
        self.assertEqual(problems(ENTRY, METAINFO), [])

    def test_each_gap_is_found(self):
        for what, where, pattern, replacement, said in GAPS:
            with self.subTest(what, file=where, expected=said):
                original = ENTRY if where == "entry" else METAINFO
                replace = (replacement if isinstance(replacement, str) else
                           lambda match: replacement(match, original))
                spoiled, count = re.subn(pattern, replace, original, count=1, flags=re.MULTILINE)
                self.assertGreater(count, 0, "the pattern no longer matches the file")
                found = (problems(spoiled, METAINFO) if where == "entry" else
                         problems(ENTRY, spoiled))
                self.assertIn(said, "\n".join(found))


if __name__ == "__main__":
    with open(sys.argv[1], encoding="utf-8") as e, open(sys.argv[2], encoding="utf-8") as m:
        ENTRY, METAINFO = e.read(), m.read()
    unittest.main(argv=sys.argv[:1], verbosity=2)
