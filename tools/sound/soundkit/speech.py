"""Voice lines, spoken by Festival."""

import tempfile
from dataclasses import dataclass
from pathlib import Path

from .audio import Audio
from .mastering import Style
from .programs import SoundError, run

STYLE = Style(level=-20)


@dataclass(frozen=True)
class Voice:
    package: str
    setup: str  # Scheme that selects and tunes the voice

    @property
    def packages(self):
        return {"festival", self.package}


# Both keep their own pitch: raised, they are much harder to understand.
VOICES = {
    "English": Voice("festvox-us-slt-hts",
                     "(begin (voice_cmu_us_slt_arctic_hts)"
                     " (set! hts_engine_params (cons '(\"-r\" 0.92) hts_engine_params)))"),
    "Russian": Voice("festvox-ru", "(voice_msu_ru_nsh_clunits)"),
}


def render(voice, text):
    if any(dash in text for dash in "–—") or " - " in text:
        raise SoundError("Festival says nothing when a line has a dash; use a comma")
    with tempfile.TemporaryDirectory() as folder:
        wave = Path(folder) / "line.wav"
        run(["text2wave", "-eval", voice.setup, "-o", wave], text.encode())
        if not wave.exists() or wave.stat().st_size == 0:
            raise SoundError("empty")
        return Audio.read(wave, gain=0.5)
