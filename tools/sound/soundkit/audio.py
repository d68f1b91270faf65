"""Samples in memory: 48 kHz floats, channels interleaved, and their way through sox."""

import math
import operator
from array import array
from dataclasses import dataclass

from .programs import run

RATE = 48000


def frames(seconds):
    return round(seconds * RATE)


def amplitude(decibels):
    return 10 ** (decibels / 20)


def decibels(level):
    return 20 * math.log10(max(level, 1e-9))


def peak(samples):
    return max(map(abs, samples), default=0.0)


def block_powers(samples, size):
    """The mean square of each run of `size` samples; a short last run counts as padded."""
    blocks = (samples[start:start + size] for start in range(0, len(samples), size))
    return [sum(map(operator.mul, block, block)) / size for block in blocks]


@dataclass
class Audio:
    samples: array
    channels: int = 1

    @classmethod
    def read(cls, path, channels=1, gain=1):
        return cls(array("f", run(["sox", "-v", gain, path, *_raw(channels)])), channels)

    @property
    def seconds(self):
        return len(self.samples) / self.channels / RATE

    def count(self, seconds):
        """How many samples, of all channels, make that time."""
        return frames(seconds) * self.channels

    def scaled(self, gain):
        return Audio(array("f", (sample * gain for sample in self.samples)), self.channels)

    def through(self, *effects):
        """The result of a chain of sox effects."""
        raw = _raw(self.channels)
        result = run(["sox", "-R", *raw, *raw, *effects], self.samples.tobytes())
        return Audio(array("f", result), self.channels)

    def write_ogg(self, path, quality):
        # -R makes the same samples give the same file, so a rebuild leaves no needless change.
        run(["sox", "-R", *_raw(self.channels), "-C", quality, path], self.samples.tobytes())


def _raw(channels):
    return ["-t", "f32", "-r", RATE, "-c", channels, "-"]
