"""Finds the recipes under the sounds folder and says which Ogg each one makes."""

import re
from dataclasses import dataclass
from functools import partial
from pathlib import Path
from typing import Callable

from . import effects, score, speech
from .mastering import Style
from .programs import SoundError

STYLE_LINE = re.compile(r"^[#%] sound:(.*)$", re.MULTILINE)


@dataclass
class Recipe:
    ogg: Path
    style: Style
    packages: set
    render: Callable

    def answers_to(self, name):
        folder, clip = self.ogg.parent.name.lower(), self.ogg.stem.lower()
        return name.lower() in (clip, folder, f"{folder}/{clip}")


def find(folder):
    readers = {".lines": _read_lines, ".abc": _read_score, ".fx": _read_effect}
    found = {}
    for path in sorted(path for path in folder.rglob("*") if path.suffix in readers):
        for recipe in readers[path.suffix](path, path.read_text(encoding="utf-8")):
            if found.setdefault(recipe.ogg, recipe) is not recipe:
                raise SoundError(f"{path}: a second recipe for {recipe.ogg.name}")
    return list(found.values())


def select(recipes, names):
    for name in names:
        if not any(recipe.answers_to(name) for recipe in recipes):
            raise SoundError(f"no recipe for {name}")
    return [recipe for recipe in recipes if not names or any(map(recipe.answers_to, names))]


def _read_lines(path, text):
    """A script, named after its language: one `clip: words` a line."""
    if path.stem not in speech.VOICES:
        raise SoundError(f"{path}: no voice speaks {path.stem}")
    voice = speech.VOICES[path.stem]
    for number, line in enumerate(text.splitlines(), 1):
        clip, colon, words = (piece.strip() for piece in line.partition("#")[0].partition(":"))
        if clip and not colon:
            raise SoundError(f"{path}:{number}: expected `clip: words`")
        if clip:
            yield Recipe(path.with_name(f"{clip}.ogg"), speech.STYLE, voice.packages,
                         partial(speech.render, voice, words))


def _read_score(path, text):
    style = _read_style(path, text)
    yield Recipe(path.with_suffix(".ogg"), style, score.PACKAGES,
                 partial(score.render, path, style.channels))


def _read_effect(path, text):
    style = _read_style(path, text)
    yield Recipe(path.with_suffix(".ogg"), style, set(), partial(effects.render, text, style.loop))


def _read_style(path, text):
    pairs = (word.split("=") for line in STYLE_LINE.findall(text) for word in line.split())
    try:
        return Style(**{key: Style.__annotations__[key](value) for key, value in pairs})
    except (KeyError, ValueError) as error:
        raise SoundError(f"{path}: cannot read the sound: line ({error})") from None
