"""Synthesised effects: each line of a .fx recipe is a layer. docs/sounds.md lists the words."""

import math
import operator
import random
from array import array
from dataclasses import dataclass

from . import signals
from .audio import Audio, amplitude, block_powers, frames, peak
from .programs import SoundError

SETTINGS = {"at", "for", "gain", "shape", "hz", "rate", "low", "band", "high", "q",
            "throb", "depth", "wobble", "vary"}
EDGE_SECONDS = 0.003


@dataclass
class Layer:
    source: str
    settings: dict
    loop: float
    chance: random.Random

    @property
    def endless(self):
        """A layer without a duration fills the whole loop and must join up with itself."""
        return "for" not in self.settings

    @property
    def count(self):
        return frames(self.loop if self.endless else self.number("for"))

    def numbers(self, name, default=None):
        if name not in self.settings and default is None:
            raise SoundError(f"{self.source} needs {name}=")
        try:
            return [float(word) for word in self.settings.get(name, str(default)).split(",")]
        except ValueError:
            raise SoundError(f"{name}= takes numbers") from None

    def number(self, name, default=None):
        return self.numbers(name, default)[0]

    def curve(self, name, default=None):
        return signals.curve(self.numbers(name, default), self.count)


def render(text, loop):
    mix = []
    for number, line in enumerate(text.splitlines(), 1):
        words = line.partition("#")[0].split()
        try:
            if words:
                _add_layer(mix, _parse(words, loop))
        except SoundError as error:
            raise SoundError(f"line {number}: {error}") from None
    mix += [0.0] * (frames(loop) - len(mix))
    return Audio(array("f", mix)).scaled(0.5 / (peak(mix) or 1))


def _parse(words, loop):
    source, settings = words[0], dict(word.partition("=")[::2] for word in words[1:])
    if source not in SOURCES:
        raise SoundError(f"unknown source {source}")
    if unknown := settings.keys() - SETTINGS:
        raise SoundError(f"unknown setting {min(unknown)}")
    if not loop and "for" not in settings:
        raise SoundError("only a loop's layer can do without for=")
    # Seeded by its own words, a layer sounds the same whatever happens to the others.
    layer = Layer(source, settings, loop, random.Random(" ".join(words)))
    if not layer.endless and layer.number("for") <= 0:
        raise SoundError("for= must be more than 0")
    return layer


def _add_layer(mix, layer):
    for start in layer.numbers("at", 0):
        samples = _shape(layer, _filter(layer, SOURCES[layer.source](layer)))
        # Every layer starts equally loud, so that gain= reads as the balance between them.
        loudest = math.sqrt(max(block_powers(samples, frames(0.05))))
        _mix_in(mix, samples, frames(start), amplitude(layer.number("gain", 0)) / (loudest or 1))


def _mix_in(mix, samples, start, gain):
    mix += [0.0] * (start + len(samples) - len(mix))
    for index, sample in enumerate(samples, start):
        mix[index] += sample * gain


def _detune(layer):
    return 1 + layer.number("vary", 0) * layer.chance.uniform(-1, 1)


def _tone(layer):
    detune = _detune(layer)
    hertz = [frequency * detune for frequency in layer.curve("hz")]
    if "wobble" in layer.settings:
        rate, *depth = layer.numbers("wobble")
        sway = signals.oscillate("sine", [rate] * layer.count, layer.endless)
        widths = signals.curve(depth or [0.02], layer.count)
        hertz = [base * (1 + width * side) for base, width, side in zip(hertz, widths, sway)]
    return signals.oscillate(layer.source, hertz, layer.endless)


def _noise(layer):
    return [layer.chance.uniform(-1, 1) for _ in range(layer.count)]


def _ring(layer):
    detune = _detune(layer)
    return signals.struck([mode * detune for mode in layer.numbers("hz")], layer.count)


def _bubbles(layer):
    count, pitches = layer.count, layer.curve("hz")
    result = [0.0] * count
    for _ in range(round(layer.number("rate") * count / frames(1))):
        start = layer.chance.randrange(count)
        sound = signals.bubble(pitches[start] * 2 ** layer.chance.uniform(-0.7, 0.7))
        _mix_in(result, sound, start, layer.chance.uniform(0.3, 1))
    if layer.endless:
        _mix_in(result, result[count:], 0, 1)
    return result[:count]


SOURCES = {"noise": _noise, "ring": _ring, "bubbles": _bubbles, **dict.fromkeys(signals.WAVES, _tone)}


def _filter(layer, samples):
    # An endless layer goes round twice, so that the filter starts in the state it ends in.
    rounds = 2 if layer.endless else 1
    for kind in ("band", "low", "high"):
        if kind in layer.settings:
            q = layer.number("q", 1) if kind == "band" else math.sqrt(0.5)
            samples = signals.filtered(samples * rounds, kind, layer.curve(kind) * rounds, q)
            samples = samples[-layer.count:]
    return samples


def _shape(layer, samples):
    hit = layer.settings.get("shape") == "hit"
    levels = signals.dying(layer.count) if hit else layer.curve("shape", 1)
    if "throb" in layer.settings:
        depth = layer.number("depth", 0.5)
        beats = signals.oscillate("sine", layer.curve("throb"), layer.endless)
        levels = [level * (1 - depth * (1 - beat) / 2) ** 2 for level, beat in zip(levels, beats)]
    if not layer.endless:
        edge = min(frames(EDGE_SECONDS), layer.count // 2)
        for i in range(edge):
            levels[i] *= i / edge
            levels[-1 - i] *= i / edge
    return list(map(operator.mul, samples, levels))
