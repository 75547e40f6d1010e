"""Runs tools/check-signals on a small tree of its own."""

import subprocess
import tempfile
import unittest
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "tools" / "check-signals"

# A score crosses from battle to screens. A row's choice stays in screens. Two signals called Changed lie in different
# layers, and the rating screen's variable tells which it means.
SOURCES = {
    "battle/Match.h": "class Match {\npublic:\n    static inline Signal<int> Scored;\n};",
    "battle/Match.cpp": '#include "battle/Match.h"\nvoid Match::Score() { Scored.emit(1); }',
    "engine/Slider.h": "class Slider {\n    Signal<> Changed;\n};",
    "gui/Stars.h": '#include "engine/Slider.h"\nclass Stars final : public Widget {\n    Signal<> Changed;\n};',
    "gui/Stars.cpp": '#include "gui/Stars.h"\nvoid Stars::Set() { Changed.emit(); }',
    "screens/Row.h": "struct Row {\n    Signal<std::pair<int, int>> Chosen;\n};",
    "screens/board/Board.cpp": '#include "battle/Match.h"\n#include "screens/Row.h"\n'
    "void Board::Bind()\n{\n    Listen(\n        Match::Scored, [](int) {});\n    Listen(row.Chosen, [] {});\n}",
    "screens/Rate.h": '#include "gui/Stars.h"\nclass Rate {\n    Ref<Stars> stars;\n};',
    "screens/Rate.cpp": '#include "screens/Rate.h"\nvoid Rate::Bind() { stars->Changed.connect([] {}); }',
}
ROWS = {
    "Match::Scored":
        "| `Match::Scored` | `src/battle/Match.cpp` | `src/screens/board/Board.cpp` | `Board::ShowScore` |",
    "Stars::Changed": "| `Stars::Changed` | `src/gui/Stars.cpp` | `src/screens/Rate.cpp` | `Rate::Stars_Changed` |",
}


class CheckSignalsTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for name, text in SOURCES.items():
            (self.root / "src" / name).parent.mkdir(parents=True, exist_ok=True)
            (self.root / "src" / name).write_text(text)

    def check(self, rows):
        doc = ["# Layers", "", "## Signals between layers", "", "| signal | raised in | connected in | stands for |",
               "|---|---|---|---|", *rows, "", "## Later", "| `Row::Chosen` | | | |"]
        (self.root / "docs").mkdir(exist_ok=True)
        (self.root / "docs" / "architecture.md").write_text("\n".join(doc) + "\n")
        return subprocess.run([TOOL, self.root], capture_output=True, text=True, check=False)

    def test_the_table_must_hold_every_crossing_signal_as_the_code_has_it(self):
        self.assertEqual(self.check(ROWS.values()).returncode, 0, self.check(ROWS.values()).stderr)
        faults = [
            ([ROWS["Stars::Changed"]], "`Match::Scored` (declared in src/battle/Match.h) crosses a layer and has no row"),
            ([ROWS["Match::Scored"].replace("screens/board/Board", "screens/Rate"), ROWS["Stars::Changed"]],
             "`Match::Scored` is connected in src/screens/board/Board.cpp, not in src/screens/Rate.cpp"),
            # Paths that a reader could not open as written: one from inside src/, one that skips a folder.
            ([ROWS["Match::Scored"].replace("`src/battle/", "`battle/"), ROWS["Stars::Changed"]],
             "`Match::Scored` names `battle/Match.cpp`, which is no file from the repository root"),
            ([ROWS["Match::Scored"].replace("screens/board/", "screens/"), ROWS["Stars::Changed"]],
             "`Match::Scored` names `src/screens/Board.cpp`, which is no file from the repository root"),
            ([*ROWS.values(), "| `Row::Chosen` | | `src/screens/board/Board.cpp` | `Board::Pick` |"],
             "`Row::Chosen` has a row in the table of signals, but crosses no layer"),
            ([*ROWS.values(), "| `Slider::Moved` | | | gone |"], "`Slider::Moved` has a row in the table of signals, but is no signal"),
            ([ROWS["Match::Scored"], ROWS["Stars::Changed"].replace("`Rate::Stars_Changed`", "")],
             "`Stars::Changed` does not say what call it stands for"),
        ]
        for rows, message in faults:
            with self.subTest(message):
                result = self.check(rows)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(message, result.stderr)

    def test_a_use_it_cannot_place_is_refused_rather_than_guessed(self):
        (self.root / "src" / "screens" / "Rate.h").write_text('#include "gui/Stars.h"\nclass Rate {\n    Ref<Dial> stars;\n};')
        result = self.check(ROWS.values())
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("src/screens/Rate.cpp: cannot tell which of Slider::Changed, Stars::Changed", result.stderr)


if __name__ == "__main__":
    unittest.main()
