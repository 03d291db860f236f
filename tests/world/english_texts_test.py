#!/usr/bin/env python3
"""Every text of the game in its two editions, read from the source as the compiler reads it.

usage: english_texts_test.py SOURCE_DIR

A text in both editions is written as {"Czech"_k, "English"_k}: two adjacent groups of
string literals in one pair of braces. Wherever the game has one, the English must have the
Czech's shape on the screen (its line breaks where it has them, its lines within 78
columns, highlights that pair up, the same printf conversions in the same order), be plain
ASCII for the game's font, and be spelt right: hunspell's English dictionary knows every
word but the names listed here.
"""
import os
import re
import shutil
import subprocess
import sys
import unittest

GAME_FOLDERS = ("model", "screen", "world", "commands", "game")

# The words of the English texts hunspell's dictionary does not know: the brands, names and
# places of the story, kept from the Czech because the reader gets them from the context.
NAMES = {
    # brands and names of the story
    "Kronobal", "Vetrov", "Cil", "Metch", "metch", "Poljot", "Megmet", "Trabant", "Favorit", "Botas", "Jawa",
    "Rychta", "tuzemak", "Spadesoft", "Gawpu", "Zevidu", "va", "zedo", "Antibuzzol", "Stingofix", "Zheimer",
    # people and peoples the dictionary lacks
    "Alexey", "Stakhanov", "Hussites", "Sherpas",
    # the computer's volts, its BASIC, the boss key's Ctrl, the menu's key capitals
    "1000V", "5V", "CLS", "GoTo", "Ctrl", "EXamine", "DOwn",
}

LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')
CONVERSION = re.compile(r"%[-0-9]*[a-z%]")


def groups(source):
    """(start, end, value) of each run of adjacent string literals ending in _k."""
    found = []
    at = 0
    while (match := LITERAL.search(source, at)) is not None:
        start, parts = match.start(), []
        while match is not None:
            parts.append(match.group(1))
            at = match.end()
            match = LITERAL.match(source, len(source) - len(source[at:].lstrip()))
        if source.startswith("_k", at):
            found.append((start, at + 2, unescape("".join(parts))))
    return found


def unescape(text):
    escapes = {"n": "\n", '"': '"', "\\": "\\", "'": "'", "t": "\t"}
    return re.sub(r"\\(.)", lambda m: escapes.get(m.group(1), "\\" + m.group(1)), text)


def text_pairs(source_dir):
    """(where, Czech, English) of every two-column text of the game."""
    pairs = []
    for folder in GAME_FOLDERS:
        for name in sorted(os.listdir(os.path.join(source_dir, folder))):
            path = os.path.join(source_dir, folder, name)
            if not name.endswith((".h", ".cpp")):
                continue
            with open(path, encoding="utf-8") as file:
                source = re.sub(r"//[^\n]*", lambda m: " " * len(m.group(0)), file.read())
            found = groups(source)
            for first, second in zip(found, found[1:]):
                between = source[first[1]:second[0]].strip()
                before = source[:first[0]].rstrip()
                after = source[second[1]:].lstrip()
                if between == "," and before.endswith("{") and after.startswith("}"):
                    line = source.count("\n", 0, first[0]) + 1
                    pairs.append((f"{folder}/{name}:{line}", first[2], second[2]))
    return pairs


def english_labels(source_dir):
    """The English edition's key labels: the menu line's, the exits' and the answers'."""
    with open(os.path.join(source_dir, "game", "command_keys.cpp"), encoding="utf-8") as file:
        source = file.read()
    block = source[source.index("Edition::english"):]
    return [value for _, _, value in groups(block[:block.index("};")])]


def shown(text):
    """A text as the player reads it: no marks, no conversions."""
    return CONVERSION.sub(" ", text.replace("~", ""))


class EnglishTexts(unittest.TestCase):
    pairs = []
    labels = []

    def test_there_are_texts_in_both_editions(self):
        # The room table alone has 40 descriptions.
        self.assertGreater(len(self.pairs), 150)

    def test_every_english_text_keeps_the_czech_shape(self):
        for where, czech, english in self.pairs:
            with self.subTest(where=where, czech=czech[:40]):
                self.assertNotEqual(english, czech, "not written in English yet")
                self.assertTrue(all(c == "\n" or " " <= c <= "~" for c in english),
                                "plain ASCII, which the game's font draws")
                self.assertEqual(english.count("\n"), czech.count("\n"), "as many line breaks")
                self.assertEqual(len(english) - len(english.lstrip("\n")), len(czech) - len(czech.lstrip("\n")),
                                 "the same breaks before it")
                self.assertEqual(len(english) - len(english.rstrip("\n")), len(czech) - len(czech.rstrip("\n")),
                                 "the same breaks after it")
                for line in english.split("\n"):
                    self.assertLessEqual(len(CONVERSION.sub("", line.replace("~", ""))), 78, line)
                self.assertEqual(english.count("~") % 2, 0, "a highlight left on")
                self.assertEqual("~" in english, "~" in czech, "highlights where the Czech has them")
                self.assertEqual(CONVERSION.findall(english), CONVERSION.findall(czech), "the same conversions")

    def test_the_english_key_labels_are_plain_ascii(self):
        self.assertEqual(len(self.labels), 15, "seven commands, six directions, yes and no")
        for label in self.labels:
            self.assertTrue(all(" " <= c <= "~" for c in label), label)

    @unittest.skipUnless(shutil.which("hunspell"), "no hunspell")
    def test_hunspell_knows_every_english_word_but_the_names(self):
        text = "\n".join([shown(english) for _, _, english in self.pairs] + [shown(label) for label in self.labels])
        unknown = subprocess.run(["hunspell", "-d", "en_US", "-l"], input=text, capture_output=True, text=True,
                                 check=True).stdout.split()
        self.assertEqual(sorted(set(unknown) - NAMES), [])


if __name__ == "__main__":
    top = sys.argv.pop(1)
    EnglishTexts.pairs = text_pairs(top)
    EnglishTexts.labels = english_labels(top)
    unittest.main()
