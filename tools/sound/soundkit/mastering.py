"""From a raw rendering to a shipped file: soften, trim or close the loop, level, check, encode."""

import math
import shutil
import tempfile
from array import array
from dataclasses import dataclass
from pathlib import Path

from .audio import Audio, amplitude, block_powers, decibels, peak
from .programs import SoundError

PACKAGES = {"sox", "libsox-fmt-base"}

SILENT_DB = -60
CLIPPED_DB = -0.1
CEILING_DB = -2  # leaves room for the encoder's overshoot
WORKING_PEAK = 0.25  # sox clips at 1, and filters and reverb add to the peak
TRIM_BELOW_PEAK_DB = -46
SHORTEST_SECONDS = 0.03
TAIL_SECONDS = 3
VORBIS_QUALITY = 4


@dataclass(frozen=True)
class Style:
    """What a recipe's `sound:` line may set."""

    level: float = -22  # loudness, dB
    loop: float = 0  # seconds after which the clip starts again; 0 plays once
    room: float = 0  # reverberance, percent
    channels: int = 1


def publish(raw, style, ogg):
    """Writes `ogg` and describes it. A refused result leaves the old file in place."""
    check(raw)
    audio = _soften(raw.scaled(WORKING_PEAK / peak(raw.samples)), style.room)
    audio = _close_loop(audio, style.loop) if style.loop else _trim(audio)
    audio = _level(audio, style.level)
    with tempfile.TemporaryDirectory() as folder:
        draft = Path(folder) / "draft.ogg"
        audio.write_ogg(draft, VORBIS_QUALITY)
        heard = Audio.read(draft, audio.channels)
        check(heard)
        if style.loop:
            check_seam(heard)
        shutil.copyfile(draft, ogg)
    return (f"{heard.seconds:6.2f} s {loudness(heard):6.1f} dB, "
            f"peak {decibels(peak(heard.samples)):5.1f}{'  loop' if style.loop else ''}")


def check(audio):
    if audio.seconds < SHORTEST_SECONDS:
        raise SoundError("empty")
    top = decibels(peak(audio.samples))
    if top < SILENT_DB:
        raise SoundError("silent")
    if top > CLIPPED_DB:
        raise SoundError("clipped")


def check_seam(audio):
    """Refuses a loop whose step from end to start stands out from the steps around it."""
    for channel in range(audio.channels):
        samples = audio.samples[channel::audio.channels]
        around = (samples[-500:], samples[:500])
        usual = max(abs(b - a) for side in around for a, b in zip(side, side[1:]))
        if abs(samples[0] - samples[-1]) > 1.5 * usual + 0.002:
            raise SoundError("clicks where it loops")


def loudness(audio):
    """RMS in dB of the stretches that sound, without the bass that a tablet cannot play."""
    powers = block_powers(audio.through("highpass", 120).samples, audio.count(0.1))
    gate = max(powers) * amplitude(-15) ** 2
    sounding = [power for power in powers if power >= gate]
    return decibels(math.sqrt(sum(sounding) / len(sounding)))


def _soften(audio, room):
    reverb = ["reverb", room, 60, 50, 100 if audio.channels > 1 else 0, 8, -5] if room else []
    return audio.through("pad", 0, TAIL_SECONDS, "highpass", 55, "lowpass", 9000, *reverb)


def _trim(audio):
    """Cuts the silence off both ends: the stations wait for as long as a clip lasts."""
    floor = peak(audio.samples) * amplitude(TRIM_BELOW_PEAK_DB)
    loud = [i // audio.channels for i, sample in enumerate(audio.samples) if abs(sample) > floor]
    start = max(0, loud[0] * audio.channels - audio.count(0.005))
    end = loud[-1] * audio.channels + audio.count(0.02)
    cut = Audio(audio.samples[start:end], audio.channels)
    return cut.through("fade", "h", 0.002, f"{len(cut.samples) // cut.channels}s", 0.02)


def _close_loop(audio, seconds):
    """Mixes whatever rings on past the end into the start."""
    size = audio.count(seconds)
    if len(audio.samples) < size:
        raise SoundError(f"shorter than its loop of {seconds} s")
    loop = array("f", audio.samples[:size])
    for index in range(size, len(audio.samples)):
        loop[index % size] += audio.samples[index]
    return Audio(loop, audio.channels)


def _level(audio, level):
    wanted = amplitude(level - loudness(audio))
    return audio.scaled(min(wanted, amplitude(CEILING_DB) / peak(audio.samples)))
