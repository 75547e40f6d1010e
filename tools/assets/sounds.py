"""Renders the recipes under data/sounds: layers of synthesis, music and speech, mixed and normalised."""

import json
import tempfile
from functools import partial
from pathlib import Path

from .build import Job, SourceError, read_toml
from .studio import Studio

_RECIPE_KEYS = {"layers", "effects", "loop", "peak"}
_PLACEMENT_KEYS = {"through", "gain", "at"}
_LAYER_KEYS = {
    "wave": {"attack", "hold", "decay", "release"},
    "notes": {"instrument", "tempo"},
    "tune": set(),
    "say": {"voice"},
}
_DEFAULT_PEAK = -3  # dB; the encoder overshoots a little


def jobs(folder):
    sources = {}
    for source in sorted(folder.rglob("*.toml")):
        for name, recipe in read_toml(source).items():
            if name in sources:
                raise SourceError(f"{source}: {name} is also in {sources[name]}")
            if fault := _fault_in(recipe):
                raise SourceError(f"{source}: {name}: {fault}")
            sources[name] = source
            for layer in recipe["layers"]:
                if "tune" in layer:
                    layer["tune"] = (source.parent / layer["tune"]).read_text(encoding="utf-8")
            yield Job(f"sounds/{name}.ogg", source, json.dumps(recipe).encode(), partial(_render, recipe))


def _fault_in(recipe):
    if not isinstance(recipe, dict) or not recipe.get("layers"):
        return "a sound needs layers"
    unknown = recipe.keys() - _RECIPE_KEYS
    for layer in recipe["layers"]:
        kinds = [kind for kind in _LAYER_KEYS if isinstance(layer, dict) and kind in layer]
        if not kinds:
            return f"a layer needs one of {', '.join(_LAYER_KEYS)}"
        unknown |= layer.keys() - {kinds[0]} - _LAYER_KEYS[kinds[0]] - _PLACEMENT_KEYS
    return f"unknown key {min(unknown)}" if unknown else None


def _render(recipe, output):
    with tempfile.TemporaryDirectory() as scratch:
        # Only mono sounds can be placed on the battlefield, so stereo is kept for whole tunes.
        studio = Studio(Path(scratch), channels=2 if any("tune" in layer for layer in recipe["layers"]) else 1)
        takes = [take for layer in recipe["layers"] for take in _record(studio, dict(layer))]
        mix = studio.mix(takes, recipe.get("effects", ""))
        mix = studio.fold(mix, recipe["loop"]) if "loop" in recipe else studio.trim_silence(mix)
        studio.encode(mix, output, recipe.get("peak", _DEFAULT_PEAK))


def _record(studio, layer):
    through, gain, at = layer.pop("through", ""), layer.pop("gain", 0), layer.pop("at", 0)
    recorders = {"wave": studio.synthesise, "notes": studio.play_notes, "tune": studio.play_tune, "say": studio.speak}
    take = next(recorders[kind] for kind in recorders if kind in layer)(**layer)
    return [studio.place(take, through, gain, start) for start in (at if isinstance(at, list) else [at])]
