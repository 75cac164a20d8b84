#!/usr/bin/env python3
"""Writes the "Default" dictionaries (one per accepted language) and the built-in default
dictionary from content/i18n/keys.tsv. Languages without their own column get the English
text, so every file carries the same keys. Run after changing keys.tsv."""
import os
from xml.sax.saxutils import quoteattr

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content")
LANGUAGES = ["ChineseSimplified", "ChineseTraditional", "English", "French", "German", "Italian", "Korean",
             "PortuguesePortugal", "Russian", "Spanish"]
# Keys of the built-in dictionary, parsed at launch before the "Default" one; kept apart.
BUILTIN = [("error_code_100", "The version check failed. Please try again.", "版本检查失败，请重试。"),
           ("error_code_101", "The resource check failed. Please try again.", "资源检查失败，请重试。")]


def write(path, language_texts):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<Dictionaries>"]
    for language, entries in language_texts:
        lines.append(f"  <Dictionary Language={quoteattr(language)}>")
        for key, value in entries:
            lines.append(f"    <String Key={quoteattr(key)} Value={quoteattr(value)} />")
        lines.append("  </Dictionary>")
    lines.append("</Dictionaries>")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main():
    rows = []
    with open(os.path.join(ROOT, "i18n", "keys.tsv"), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            key, en, zh = line.split("\t")
            rows.append((key, en, zh))
    keys = [r[0] for r in rows]
    assert len(keys) == len(set(keys)), "a key twice stops the dictionary load"
    assert not set(keys) & {b[0] for b in BUILTIN}, "built-in keys must stay out of Default"
    for language in LANGUAGES:
        pick = 2 if language == "ChineseSimplified" else 1
        entries = [(r[0], r[pick]) for r in rows]
        write(os.path.join(ROOT, "Assets", "GameMain", "Localization", language, "Dictionaries", "Default.xml"),
              [(language, entries)])
    write(os.path.join(ROOT, "Assets", "GameMain", "Configs", "BuiltinDictionary.xml"),
          [(language, [(b[0], b[2] if language == "ChineseSimplified" else b[1]) for b in BUILTIN])
           for language in LANGUAGES])


if __name__ == "__main__":
    main()
