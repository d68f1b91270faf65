"""Music and chimes: ABC notation, played on a General MIDI sound font."""

import tempfile
from pathlib import Path

from .audio import RATE, Audio
from .programs import SoundError, run

PACKAGES = {"abcmidi", "fluidsynth", "musescore-general-soundfont-small"}
SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"


def render(abc, channels):
    with tempfile.TemporaryDirectory() as folder:
        midi, wave = Path(folder) / "score.mid", Path(folder) / "score.wav"
        # abc2midi succeeds even on a bar of the wrong length, which would put a loop out of step.
        said = run(["abc2midi", abc, "-o", midi]).decode().splitlines()
        complaints = [line for line in said if line.startswith(("Error", "Warning"))]
        if complaints:
            raise SoundError("; ".join(complaints))
        run(["fluidsynth", "-ni", "--reverb=0", "--chorus=0", "--gain=0.3", f"--sample-rate={RATE}",
             "--audio-file-format=float", "-o", "synth.dynamic-sample-loading=1",
             f"--fast-render={wave}", SOUND_FONT, midi])
        return Audio.read(wave, channels)
