"""Runs tools/build-assets on a few small sources."""

import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "tools" / "build-assets"
PLATE = '<svg viewBox="0 0 10 6" data-slice="1 2 3 1"><rect width="10" height="6" fill="url(#{colour})"/></svg>'
SOURCES = {
    "sprites/palette.toml": 'red = ["#F88", "#F00", "#800"]\nblue = ["#88F", "#00F", "#008"]',
    "sprites/parts/plate.svg": PLATE,
    "sprites/kit.toml": '["plate-{colour}"]\nlayers = ["plate"]\neach = ["red", "blue"]',
    "sounds/hum.toml": '[hum]\nlayers = [{ wave = "sine 200", hold = 0.7 }]\nloop = 0.5',
}


class BuildAssetsTest(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data, self.out = folder / "data", folder / "out"
        for name, text in SOURCES.items():
            self.write(name, text)

    def write(self, name, text):
        (self.data / name).parent.mkdir(parents=True, exist_ok=True)
        (self.data / name).write_text(text)

    def build(self):
        return subprocess.run([TOOL, self.out, "--data", self.data], capture_output=True, text=True, check=False)

    def remade(self):
        """Builds, and returns the names of the files that this wrote."""
        stamps = lambda: {path: path.stat().st_mtime_ns for path in self.out.glob("*/*")}
        before = stamps()
        self.assertEqual(self.build().stderr, "")
        return {path.name for path, stamp in stamps().items() if before.get(path) != stamp}

    def test_recipes_become_indexed_pictures_and_loops_of_exact_length(self):
        self.remade()
        index = (self.out / "sprites/index.yaml").read_text().splitlines()
        self.assertEqual(index, [f"plate-{c}: {{size: [10, 6], slice: [1, 2, 3, 1]}}" for c in ("blue", "red")])
        self.assertEqual(struct.unpack(">II", (self.out / "sprites/plate-red.png").read_bytes()[16:24]), (20, 12))
        self.assertEqual(int(subprocess.check_output(["soxi", "-s", self.out / "sounds/hum.ogg"])), 22050)

    def test_only_what_changed_is_remade_and_what_is_gone_is_removed(self):
        self.remade()
        self.write("sprites/parts/plate.svg", PLATE)
        self.assertEqual(self.remade(), set())

        self.write("sprites/palette.toml", SOURCES["sprites/palette.toml"].replace("#F00", "#E00"))
        (self.out / "sounds/hum.ogg").unlink()
        self.assertEqual(self.remade(), {"plate-red.png", "hum.ogg"})

        self.write("sprites/kit.toml", SOURCES["sprites/kit.toml"].replace(', "blue"', ""))
        self.assertEqual(self.remade(), {"index.yaml"})
        self.assertFalse((self.out / "sprites/plate-blue.png").exists())

    def test_a_bad_source_gets_one_line_that_names_it(self):
        self.write("sounds/short-bar.abc", "X:1\nT:\nM:4/4\nL:1/4\nK:C\nCDEF|CDE|CDEF|CDEF|\n")
        cases = [
            ("sprites/bad.svg", "plain text", "viewBox"),
            ("sprites/bad.svg", '<svg viewBox="0 0 4 4"><rect</svg>', "XML"),
            ("sprites/bad.svg", '<svg viewBox="0 0 4 4" data-slice="1 2"></svg>', "data-slice"),
            ("sprites/bad.toml", "[unclosed", "Expected"),
            ("sprites/bad.toml", '[x]\nlayers = ["plate"]\ncolour = "mauve"', "mauve"),
            ("sprites/bad.toml", '[x]\nlayers = ["nothing"]', "nothing"),
            ("sprites/bad.toml", '[x]\nlayers = ["x"]', "itself"),
            ("sprites/bad.toml", '[x]\nlayers = ["plate-red"]\nsize = 3', "x"),
            ("sprites/bad.toml", '[plate-red]\nlayers = ["plate"]', "also in"),
            ("sounds/bad.toml", '[x]\nlayers = [{ wave = "sine 1", decey = 1 }]', "decey"),
            ("sounds/bad.toml", '[x]\nlayers = [{ wave = "sine 1", decay = "long" }]', "x"),
            ("sounds/bad.toml", '[x]\nlayers = [{ wave = "kazoo", decay = 1 }]', "sox"),
            ("sounds/bad.toml", '[x]\nlayers = [{ tune = "short-bar.abc" }]', "Bar"),
        ]
        for name, text, expected in cases:
            with self.subTest(text):
                self.write(name, text)
                result = self.build()
                (self.data / name).unlink()
                self.assertEqual(result.returncode, 2)
                self.assertRegex(result.stderr, rf"\Abuild-assets: .*{name}.*\n\Z")
                self.assertIn(expected, result.stderr)


if __name__ == "__main__":
    unittest.main()
