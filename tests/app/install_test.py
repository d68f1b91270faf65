"""The installed game: the licences that the notice names ship with it, and its assets fit the budget."""

import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BUDGET = 60 * 1024 * 1024  # bytes of assets that a store download may carry


class InstallTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.prefix = Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        subprocess.run(["cmake", "--install", BUILD, "--prefix", cls.prefix], check=True, capture_output=True)
        cls.data = cls.prefix / "share" / "little-garage"

    def test_every_licence_that_the_notice_names_is_installed(self):
        notice = (ROOT / "NOTICE.md").read_text()
        named = re.findall(r"`([\w/.-]+\.txt)`", notice)
        self.assertTrue(named)
        for name in named:
            with self.subTest(name):
                self.assertTrue((self.data / name).is_file())
        self.assertTrue((self.prefix / "share" / "doc" / "little-garage" / "NOTICE.md").is_file())

    def test_the_assets_fit_the_budget(self):
        size = sum(file.stat().st_size for file in self.data.rglob("*") if file.is_file())
        self.assertLess(size, BUDGET)


if __name__ == "__main__":
    BUILD = sys.argv.pop(1)
    unittest.main()
