#!/usr/bin/env python3
"""The Debian package, made by cpack from the same install: its files where Debian puts a
game's, its dependencies read from the libraries the programs link, its manual page
rendered by man without a warning, and lintian with nothing to say but information."""
import gzip
import os
import re
import subprocess
import sys
import tempfile
import shutil
import unittest

BUILD = sys.argv.pop(1)
TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# Whoever makes the package names themselves, as a distribution's packager would.
MAINTAINER = "Jana Balíčková <jana@packager.test>"


def run(*args, **kwargs):
    return subprocess.run(list(args), capture_output=True, text=True, timeout=120, **kwargs)


class Package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="kronobal-package-")
        made = run("cpack", "--config", os.path.join(BUILD, "CPackConfig.cmake"), "-G", "DEB", "-B", cls.scratch,
                   "-D", "CPACK_DEBIAN_PACKAGE_MAINTAINER=" + MAINTAINER)
        if made.returncode != 0:
            raise AssertionError("cpack failed:\n" + made.stdout + made.stderr)
        debs = [name for name in os.listdir(cls.scratch) if name.endswith(".deb")]
        assert len(debs) == 1, debs
        cls.deb = os.path.join(cls.scratch, debs[0])

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch, ignore_errors=True)

    def field(self, name):
        return run("dpkg-deb", "--field", self.deb, name).stdout.strip()

    def test_the_package_is_named_and_filed_as_a_game(self):
        self.assertRegex(os.path.basename(self.deb), r"^kronobal_\d+\.\d+\.\d+_[a-z0-9]+\.deb$")
        self.assertEqual(self.field("Package"), "kronobal")
        self.assertEqual(self.field("Section"), "games")
        self.assertEqual(self.field("Maintainer"), MAINTAINER)
        control = run("dpkg-deb", "--info", self.deb).stdout
        self.assertNotIn("example.org", control, "no placeholder address or home page")

    def test_the_changelog_is_signed_by_the_maintainer(self):
        unpacked = os.path.join(self.scratch, "changelog")
        run("dpkg-deb", "--extract", self.deb, unpacked)
        with gzip.open(os.path.join(unpacked, "usr/share/doc/kronobal/changelog.gz"), "rt") as f:
            last = f.read().splitlines()[-1]
        self.assertRegex(last, r"^ -- %s  \w{3}, \d\d \w{3} \d{4} " % re.escape(MAINTAINER))

    def test_lintian_finds_no_error_and_no_warning(self):
        if shutil.which("lintian") is None:
            self.skipTest("no lintian")
        checked = run("lintian", "--fail-on", "error,warning", self.deb)
        tags = [line for line in checked.stdout.splitlines() if line[:2] in ("E:", "W:")]
        self.assertEqual((checked.returncode, tags), (0, []), checked.stdout + checked.stderr)

    def test_the_files_lie_where_debian_puts_a_games(self):
        listing = run("dpkg-deb", "--contents", self.deb).stdout
        files = {line.split()[-1].lstrip(".") for line in listing.splitlines() if not line.startswith("d")}
        self.assertEqual(files, {
            "/usr/games/kronobal", "/usr/games/kronobal-vga", "/usr/games/kronobal-script",
            "/usr/share/games/kronobal/zodid.fnt",
            "/usr/share/man/man6/kronobal.6.gz", "/usr/share/man/man6/kronobal-vga.6.gz",
            "/usr/share/man/man6/kronobal-script.6.gz",
            "/usr/share/applications/kronobal.desktop", "/usr/share/applications/kronobal-vga.desktop",
            "/usr/share/icons/hicolor/64x64/apps/kronobal.png",
            "/usr/share/metainfo/cz.kronobal.Kronobal.metainfo.xml",
            "/usr/share/doc/kronobal/copyright", "/usr/share/doc/kronobal/changelog.gz",
            "/usr/lib/kronobal/kronobal-ssh-shell", "/usr/share/doc/kronobal/examples/kronobal.conf"})
        for line in listing.splitlines():
            self.assertIn(" root/root ", line)
            if ("/usr/games/" in line or "/usr/lib/" in line) and not line.startswith("d"):
                self.assertTrue(line.startswith("-rwxr-xr-x"), line)

    def test_the_ssh_recipe_names_the_packaged_programs(self):
        unpacked = os.path.join(self.scratch, "ssh")
        run("dpkg-deb", "--extract", self.deb, unpacked)
        with open(os.path.join(unpacked, "usr/lib/kronobal/kronobal-ssh-shell")) as f:
            self.assertIn(" /usr/games/kronobal \"$@\"\n", f.read())
        with open(os.path.join(unpacked, "usr/share/doc/kronobal/examples/kronobal.conf")) as f:
            self.assertIn("\n    ForceCommand /usr/lib/kronobal/kronobal-ssh-shell\n", f.read())

    def test_the_programs_are_stripped(self):
        unpacked = os.path.join(self.scratch, "root")
        run("dpkg-deb", "--extract", self.deb, unpacked)
        for name in ("kronobal", "kronobal-vga", "kronobal-script"):
            described = run("file", os.path.join(unpacked, "usr/games", name)).stdout
            self.assertIn("ELF", described)
            self.assertIn(", stripped", described, described)

    def test_the_dependencies_are_the_libraries_the_programs_link(self):
        depends = {re.sub(r" \(.*\)", "", part.strip()) for part in self.field("Depends").split(",")}
        for library in ("libc6", "libstdc++6", "libncursesw6", "libsdl2-2.0-0", "libpng16-16"):
            self.assertIn(library, depends)
        self.assertNotIn("libgtest-dev", depends)

    def test_the_manual_page_renders_without_a_warning(self):
        unpacked = os.path.join(self.scratch, "man")
        run("dpkg-deb", "--extract", self.deb, unpacked)
        env = dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8")
        for page in (os.path.join(TOP, "dist", "kronobal.6"),
                     os.path.join(unpacked, "usr/share/man/man6/kronobal.6.gz")):
            shown = run("man", "--warnings", "-l", page, env=env)
            self.assertEqual((shown.returncode, shown.stderr), (0, ""), page)
            for heading in ("NAME", "SYNOPSIS", "DESCRIPTION", "KEYS", "OPTIONS", "FILES", "EXIT STATUS"):
                self.assertIn("\n" + heading + "\n", shown.stdout)
            words = " ".join(shown.stdout.split())
            self.assertIn("kronobal --record game.keys", words)
            self.assertIn("Kronobal je česká textová hra", words)
        with open(os.path.join(TOP, "dist", "kronobal.6")) as f:
            title = f.readline()
        self.assertIn('"Kronobal %s"' % self.field("Version"), title, "the page names the packaged version")
        # The other two programs' pages are the same page.
        vga = run("man", "--warnings", "-l", os.path.join(unpacked, "usr/share/man/man6/kronobal-vga.6.gz"),
                  cwd=os.path.join(unpacked, "usr/share/man"), env=env)
        self.assertEqual(vga.stderr, "")
        self.assertIn("kronobal-vga", vga.stdout)


if __name__ == "__main__":
    unittest.main()
