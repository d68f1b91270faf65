"""The raw material of effects: curves, oscillators, struck objects, bubbles and filters."""

import math
from itertools import accumulate

from .audio import RATE, frames

TAU = 2 * math.pi
SIXTY_DB = math.log(1000)

# Each takes the phase in [0, 1).
WAVES = {
    "sine": lambda phase: math.sin(TAU * phase),
    "triangle": lambda phase: 1 - 4 * abs(phase - 0.5),
    # The edges are rounded, which keeps aliasing and harshness down.
    "square": lambda phase: math.tanh(5 * math.sin(TAU * phase)),
    "saw": lambda phase: math.atan2(0.9 * math.sin(TAU * phase), 1 - 0.9 * math.cos(TAU * phase)),
}


def curve(points, count):
    """`count` values along straight lines through evenly spaced points."""
    if len(points) == 1:
        return [points[0]] * count
    places = (divmod(i * (len(points) - 1) / count, 1) for i in range(count))
    return [points[int(at)] * (1 - part) + points[int(at) + 1] * part for at, part in places]


def oscillate(wave, hertz, whole_cycles):
    """A wave of the given frequency at each sample; `whole_cycles` detunes it so that it loops."""
    cycles = list(accumulate(frequency / RATE for frequency in hertz))
    stretch = max(1, round(cycles[-1])) / cycles[-1] if whole_cycles else 1
    return [WAVES[wave](cycle * stretch % 1) for cycle in cycles]


def dying(count):
    """An envelope that falls by 60 dB."""
    return [math.exp(-SIXTY_DB * i / count) for i in range(count)]


def struck(modes, count):
    """An object that rings at several frequencies; each further one is weaker and dies sooner."""
    result = [0.0] * count
    for rank, hertz in enumerate(modes):
        for i, level in enumerate(dying(int(count / (1 + 0.4 * rank)))):
            result[i] += level * math.sin(TAU * hertz * i / RATE) / (1 + 0.6 * rank)
    return result


def bubble(hertz):
    """A bubble rings for some forty cycles and rises in pitch as it nears the surface."""
    count = frames(40 / hertz)
    tone = oscillate("sine", curve([hertz, 1.9 * hertz], count), False)
    onset = frames(0.001)
    return [tone[i] * level * min(1, i / onset) for i, level in enumerate(dying(count))]


def filtered(samples, kind, hertz, q):
    """A "low", "band" or "high" pass (state variable) whose frequency may move with each sample."""
    output = ("low", "band", "high").index(kind)
    result, first, second = [], 0.0, 0.0
    for sample, frequency in zip(samples, hertz):
        g = math.tan(math.pi * frequency / RATE)
        band = (first + g * (sample - second)) / (1 + g * (g + 1 / q))
        low = second + g * band
        first, second = 2 * band - first, 2 * low - second
        result.append((low, band, sample - band / q - low)[output])
    return result
