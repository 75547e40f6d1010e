"""Rasterises every SVG file and every recipe under data/sprites, and writes their index."""

from .build import Job, SourceError, blame, read_toml, run, verbatim
from .drawing import Drawing, fill_in

PIXELS_PER_UNIT = 2
PALETTE = "palette.toml"
PARTS = "parts"
_PLACEMENT = ("at", "turn", "scale")


class Library:
    """Every drawing by name: SVG files, and recipes that stack and colour other drawings."""

    def __init__(self, folder):
        self.palette = read_toml(folder / PALETTE)
        self.sources = {}
        self._recipes = {}
        for path in sorted(folder.rglob("*.svg")):
            with blame(path, path.stem):
                self._add(path.stem, path)
        for path in sorted(set(folder.rglob("*.toml")) - {folder / PALETTE}):
            for pattern, recipe in read_toml(path).items():
                with blame(path, pattern):
                    self._add_family(pattern, dict(recipe), path)

    def draw(self, name, values, within=()):
        if name not in self.sources:
            raise SourceError(f"no drawing is named {name}")
        if name in within:
            raise SourceError(f"{name} is a layer of itself")
        if name not in self._recipes:
            return Drawing.parse(fill_in(self.sources[name].read_text(encoding="utf-8"), values, self.palette))

        values = {**values, **self._recipes[name]}
        layers, size = values.pop("layers"), values.pop("size", None)
        drawings, markup = [], ""
        for layer in layers:
            layer = {"part": layer} if isinstance(layer, str) else dict(layer)
            placement = {key: layer.pop(key) for key in _PLACEMENT if key in layer}
            layer = {key: fill_in(str(value), values, self.palette) for key, value in layer.items()}
            # A family leaves a layer out of one member by giving it an empty name.
            if part := layer.pop("part", ""):
                drawings.append(self.draw(part, {**values, **layer}, (*within, name)))
                markup += drawings[-1].placed(f"layer{len(drawings)}", **placement)
        if not drawings:
            raise SourceError("nothing to draw")
        return Drawing(markup, tuple(size)) if size else Drawing(markup, drawings[0].size, drawings[0].slice)

    def _add(self, name, path):
        if name in self.sources:
            raise SourceError(f"{name} is also in {self.sources[name]}")
        self.sources[name] = path

    def _add_family(self, pattern, recipe, path):
        for number, member in enumerate(recipe.pop("each", [{}]), recipe.pop("first", 0)):
            own = {"colour": member} if isinstance(member, str) else member
            values = {"n": number, "layers": [], **recipe, **own}
            name = fill_in(pattern, values, self.palette)
            self._add(name, path)
            self._recipes[name] = values


def jobs(folder):
    library = Library(folder)
    index = ""
    for name, source in sorted(library.sources.items()):
        if PARTS in source.relative_to(folder).parts:
            continue
        with blame(source, name):
            drawing = library.draw(name, {})
            svg = drawing.document(library.palette).encode()
        sliced = f", slice: {_listed(drawing.slice)}" if drawing.slice else ""
        index += f"{name}: {{size: {_listed(drawing.size)}{sliced}}}\n"
        yield Job(f"sprites/{name}.png", source, svg, lambda path, svg=svg: _rasterise(svg, path))
    yield verbatim("sprites/index.yaml", folder, index.encode())


def _rasterise(svg, path):
    run("rsvg-convert", "--zoom", PIXELS_PER_UNIT, "--output", path, stdin=svg)


def _listed(numbers):
    return "[" + ", ".join(f"{number:g}" for number in numbers) + "]"
