"""Renders the recipes under data/sounds: layers of synthesis, tunes and speech, mixed and normalised."""

import json
import tempfile
from functools import partial
from pathlib import Path

from .build import Job, SourceError, read_toml, run

SAMPLE_RATE = 44100
SOUND_FONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")
DEFAULT_PEAK = -3  # dB; the encoder overshoots a little
_KEYS = {"synth", "tune", "say", "voice", "effects", "loop", "peak"}
_SOX = ("sox", "-R", "-V1")  # -R: the same noise on every run


def jobs(folder):
    sources = {}
    for source in sorted(folder.rglob("*.toml")):
        for name, recipe in read_toml(source).items():
            if name in sources:
                raise SourceError(f"{source}: {name} is also in {sources[name]}")
            if not isinstance(recipe, dict) or recipe.keys() - _KEYS or not recipe.keys() & {"synth", "tune", "say"}:
                raise SourceError(f"{source}: {name}: a sound has synth, tune or say, and no keys but {sorted(_KEYS)}")
            sources[name] = source
            if "tune" in recipe:
                recipe["tune"] = (source.parent / recipe["tune"]).read_text(encoding="utf-8")
            yield Job(f"sounds/{name}.ogg", source, json.dumps(recipe).encode(), partial(_render, recipe))


def _render(recipe, output):
    with tempfile.TemporaryDirectory() as scratch:
        studio = _Studio(Path(scratch), channels=2 if "tune" in recipe else 1)
        layers = [studio.process(["-n"], "synth " + layer) for layer in recipe.get("synth", [])]
        if "tune" in recipe:
            layers.append(studio.perform(recipe["tune"]))
        if "say" in recipe:
            layers.append(studio.speak(recipe["say"], recipe.get("voice", "")))

        take = studio.mix(layers, recipe.get("effects", ""))
        if length := recipe.get("loop"):
            # What rings on past the end is laid over the start, so the join cannot be heard.
            padded = studio.process([take], f"pad 0 {length}")
            laps = [studio.process([padded], f"trim {start} {length}") for start in (0, length)]
            take = studio.mix(laps, "")
        else:
            take = studio.process([take], "norm -6 reverse silence 1 0.002 -60d fade t 0.01 reverse")
        run(*_SOX, take, "--compression", 4, output, "norm", recipe.get("peak", DEFAULT_PEAK))


class _Studio:
    """The steps of one recipe; each writes a new take into a scratch folder and returns its path."""

    def __init__(self, folder, channels):
        self._folder = folder
        self._channels = channels
        self._takes = 0

    def process(self, inputs, effects):
        take = self._new_take("wav")
        if inputs == ["-n"]:
            inputs = ["-r", SAMPLE_RATE, "-n"]
        run(*_SOX, *inputs, "-r", SAMPLE_RATE, "-c", self._channels, "-b", 32, take, *effects.split())
        return take

    def mix(self, layers, effects):
        # Half the level leaves the effects room to add to it.
        return self.process(["--combine", "mix", *layers] if len(layers) > 1 else layers, "norm -6 " + effects)

    def perform(self, tune):
        score, midi, take = self._new_take("abc"), self._new_take("mid"), self._new_take("wav")
        score.write_text(tune, encoding="utf-8")
        # abc2midi exits with success whatever it finds, and only warns of a bar of the wrong length.
        for line in run("abc2midi", score, "-o", midi).decode(errors="replace").splitlines():
            if line.startswith(("Error", "Warning")):
                raise SourceError(line)
        if not SOUND_FONT.is_file():
            raise SourceError(f"{SOUND_FONT} is not installed")
        run("fluidsynth", "-niq", "-g", 0.3, "-r", SAMPLE_RATE, "-O", "s32", "-F", take, SOUND_FONT, midi)
        return take

    def speak(self, words, voice):
        take = self._new_take("wav")
        run("espeak-ng", *voice.split(), "-w", take, words)
        return self.process([take], "gain -6")

    def _new_take(self, extension):
        self._takes += 1
        return self._folder / f"{self._takes}.{extension}"
