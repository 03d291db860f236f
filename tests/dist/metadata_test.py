#!/usr/bin/env python3
"""What others read about the game: the AppStream metainfo as a software centre takes it
(appstreamcli), the desktop entries (desktop-file-validate), and the licences, the same
in LICENSE and in the Debian copyright file, the font with its own notice."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

BUILD = sys.argv.pop(1)
TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DIST = os.path.join(TOP, "dist")


def run(*args):
    return subprocess.run(list(args), capture_output=True, text=True, timeout=60)


def words(text):
    return " ".join(text.split())


class Metadata(unittest.TestCase):
    def metainfo(self, *definitions):
        """The metainfo as the build writes it, with these -D definitions."""
        scratch = tempfile.mkdtemp(prefix="kronobal-metainfo-")
        self.addCleanup(shutil.rmtree, scratch, True)
        output = os.path.join(scratch, "cz.kronobal.Kronobal.metainfo.xml")
        made = run("cmake", "-DSOURCE=" + os.path.join(DIST, "kronobal.metainfo.xml.in"), "-DOUTPUT=" + output,
                   "-DID=cz.kronobal.Kronobal", "-DVERSION=1.0.0", *definitions,
                   "-P", os.path.join(DIST, "write_metainfo.cmake"))
        self.assertEqual(made.returncode, 0, made.stderr)
        return output

    def test_software_centres_take_the_metainfo_with_and_without_a_home_page(self):
        if shutil.which("appstreamcli") is None:
            self.skipTest("no appstreamcli (Debian's appstream)")
        built = [os.path.join(BUILD, "dist", name) for name in os.listdir(os.path.join(BUILD, "dist"))
                 if name.endswith(".metainfo.xml")]
        self.assertEqual(len(built), 1, built)
        home = "https://kronobal.test/game"
        published = self.metainfo("-DHOMEPAGE=" + home, "-DSCREENSHOT=%s/docs/first-turn.png" % home)
        for path in built + [published]:
            with self.subTest(os.path.basename(os.path.dirname(path))):
                checked = run("appstreamcli", "validate", "--no-net", "--pedantic", path)
                self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)

        component = ET.parse(published).getroot()
        lang = "{http://www.w3.org/XML/1998/namespace}lang"
        self.assertEqual(component.findtext("project_license"), "MIT")
        self.assertEqual({e.get(lang) for e in component.findall("summary")}, {None, "cs"})
        self.assertEqual([e.text for e in component.findall("launchable")], ["kronobal.desktop", "kronobal-vga.desktop"])
        for launchable in component.findall("launchable"):
            self.assertTrue(os.path.isfile(os.path.join(DIST, launchable.text)), launchable.text)
        self.assertEqual(component.findtext("url"), home)
        image = component.findtext("screenshots/screenshot/image")
        self.assertEqual(image, home + "/docs/first-turn.png")
        self.assertTrue(os.path.isfile(os.path.join(TOP, "docs", "first-turn.png")))
        self.assertIsNotNone(component.find("content_rating"))
        with open(built[0]) as f:
            self.assertNotIn("<url", f.read(), "no home page unless one was given")

    def test_the_desktop_entries_are_valid(self):
        if shutil.which("desktop-file-validate") is None:
            self.skipTest("no desktop-file-validate (Debian's desktop-file-utils)")
        for name in ("kronobal.desktop", "kronobal-vga.desktop"):
            checked = run("desktop-file-validate", os.path.join(DIST, name))
            self.assertEqual((checked.returncode, checked.stdout + checked.stderr), (0, ""), name)

    def test_the_copyright_file_gives_the_licence_of_the_code_and_the_fonts_own(self):
        with open(os.path.join(TOP, "LICENSE")) as f:
            licence = f.read()
        with open(os.path.join(DIST, "copyright")) as f:
            copyright_file = f.read()
        with open(os.path.join(TOP, "FONT-LICENSE")) as f:
            font_notice = f.read()
        self.assertTrue(licence.startswith("MIT License\n"))
        paragraphs = copyright_file.split("\n\n")
        files = {p.split("\n", 1)[0]: p for p in paragraphs if p.startswith("Files:")}
        self.assertEqual(set(files), {"Files: *", "Files: zodid.fnt pc/builtin_font.cpp"})
        self.assertIn("\nLicense: Expat\n", files["Files: *"] + "\n")
        expat = next(p for p in paragraphs if p.startswith("License: Expat\n "))
        permission = licence[licence.index("Permission is hereby"):licence.index("SOFTWARE.\n") + 9]
        self.assertEqual(words(expat.replace("\n .\n", "\n")).replace("License: Expat ", ""), words(permission))
        font = files["Files: zodid.fnt pc/builtin_font.cpp"]
        self.assertIn("Copyright: 2000, 2001 Dmitry Bolkhovityanov", font)
        notice = font_notice[font_notice.index("Permission is hereby"):font_notice.index("Dmitry Bolkhovityanov.\n")]
        self.assertIn(words(notice), words(font.replace("\n .\n", "\n")))


if __name__ == "__main__":
    unittest.main()
