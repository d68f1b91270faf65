"""The sound tool's refusals, and that the shipped clips and their recipes agree."""

import math
import shutil
import sys
import tempfile
import unittest
from array import array
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.dont_write_bytecode = True
sys.path.insert(0, str(ROOT / "tools" / "sound"))

from soundkit import effects, mastering, recipes
from soundkit.audio import RATE, Audio
from soundkit.programs import SoundError


def tone(level, hertz=100):
    return Audio(array("f", (level * math.sin(2 * math.pi * hertz * i / RATE) for i in range(RATE))))


class SoundTest(unittest.TestCase):
    def setUp(self):
        self.ogg = Path(self.enterContext(tempfile.TemporaryDirectory())) / "clip.ogg"

    def test_every_clip_has_a_recipe_and_every_recipe_a_clip(self):
        sounds = ROOT / "assets" / "sounds"
        self.assertEqual({recipe.ogg for recipe in recipes.find(sounds)}, set(sounds.rglob("*.ogg")))

    def test_a_bad_result_is_refused_and_the_old_clip_stays(self):
        self.ogg.write_bytes(b"old")
        for fault, audio in {"empty": Audio(array("f")), "silent": tone(0), "clipped": tone(1)}.items():
            with self.subTest(fault), self.assertRaisesRegex(SoundError, fault):
                mastering.publish(audio, mastering.Style(), self.ogg)
        self.assertEqual(self.ogg.read_bytes(), b"old")

    def test_a_tone_cut_in_mid_cycle_clicks_but_a_looped_layer_does_not(self):
        with self.assertRaisesRegex(SoundError, "clicks"):
            mastering.check_seam(tone(0.5, hertz=100.25))
        mastering.check_seam(effects.render("sine hz=100.25 low=300", loop=1))

    def test_a_faulty_recipe_is_reported_with_its_line(self):
        faults = {"sine for=1 hertz=440": "line 2: unknown setting hertz",
                  "sine for=0 hz=440": "line 2: for= must be more than 0",
                  "noise for=-1": "line 2: for= must be more than 0"}
        for layer, fault in faults.items():
            with self.subTest(layer), self.assertRaisesRegex(SoundError, fault):
                effects.render(f"# beep\n{layer}", loop=0)

    @unittest.skipUnless(shutil.which("sox"), "needs sox")
    def test_a_clip_is_trimmed_and_levelled(self):
        raw = effects.render("sine at=1 for=0.5 hz=440", loop=0)
        mastering.publish(raw, mastering.Style(level=-20), self.ogg)
        heard = Audio.read(self.ogg)
        self.assertAlmostEqual(heard.seconds, 0.5, delta=0.05)
        self.assertAlmostEqual(mastering.loudness(heard), -20, delta=0.5)


if __name__ == "__main__":
    unittest.main()
