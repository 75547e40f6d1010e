"""Runs skirmish on a database of its own, in which the rules refuse a card that the players may still choose.

    skirmish_test.py SKIRMISH
"""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

DATA = Path(__file__).resolve().parents[2] / "data"
SKIRMISH = None
REFUSED = "0"


def with_refused_card(database):
    """Gives the card REFUSED a unit type that the rules have no controller for, so each of its drops is refused."""
    lines = database.splitlines()
    captions = lines[lines.index("#Cards") + 1].split(",")
    for number, line in enumerate(lines[lines.index("#Cards") + 2:], lines.index("#Cards") + 2):
        cells = line.split(",")
        if cells[0] == REFUSED:
            cells[captions.index("UnitType")] = "Shapeless"
            lines[number] = ",".join(cells)
            return "\n".join(lines) + "\n"
    raise AssertionError("the database has no card " + REFUSED)


class SkirmishTest(unittest.TestCase):
    def setUp(self):
        self.data = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.data / "database.txt").write_text(with_refused_card((DATA / "database.txt").read_text()))
        (self.data / "battlefield.txt").write_text((DATA / "battlefield.txt").read_text())

    def skirmish(self, *options):
        command = [SKIRMISH, "--battles", "20", "--data", self.data, *options]
        return subprocess.run(command, capture_output=True, text=True, check=False)

    def test_a_refused_drop_is_skipped_and_the_devices_stay_in_step(self):
        cards = self.skirmish("--cards")
        self.assertEqual(cards.returncode, 0, cards.stderr)
        played = next(line.split()[3] for line in cards.stdout.splitlines() if line.startswith(f"card {REFUSED} "))
        self.assertNotEqual(played, "0", "no side ever chose the refused card")

        lockstep = self.skirmish("--lockstep")
        self.assertEqual(lockstep.returncode, 0, lockstep.stderr)
        self.assertEqual(lockstep.stdout, "battles 20 desyncs 0\n")


if __name__ == "__main__":
    SKIRMISH = sys.argv.pop(1)
    unittest.main()
