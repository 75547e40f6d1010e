"""SVG markup that can be coloured from the palette and stacked in layers."""

import re
from dataclasses import dataclass

from .build import SourceError

SHADES = ("light", "main", "dark")
_ROOT = re.compile(r"<svg\b([^>]*)>(.*)</svg>", re.DOTALL)
_ATTRIBUTE = re.compile(r'([\w:-]+)="([^"]*)"')
_PLACEHOLDER = re.compile(r"\{([\w-]+)(?:\.(\w+))?\}")
_NOT_INHERITED = {"xmlns", "width", "height", "viewBox", "data-slice"}


@dataclass(frozen=True)
class Drawing:
    """Markup centred on the origin. `size` and `slice` (left, top, right, bottom) are in interface units."""

    markup: str
    size: tuple
    slice: tuple = ()

    @staticmethod
    def parse(text):
        root = _ROOT.search(text)
        attributes = dict(_ATTRIBUTE.findall(root[1])) if root else {}
        if "viewBox" not in attributes:
            raise SourceError("not an <svg> with a viewBox")
        left, top, width, height = _four_numbers(attributes, "viewBox")
        inherited = "".join(f' {key}="{value}"' for key, value in attributes.items() if key not in _NOT_INHERITED)
        markup = f'<g transform="translate({-left - width / 2} {-top - height / 2})"{inherited}>{root[2]}</g>'
        return Drawing(markup, (width, height), _four_numbers(attributes, "data-slice"))

    def placed(self, prefix, at=(0, 0), turn=0, scale=1):
        """This drawing's markup as a layer, its own ids prefixed so that they cannot meet another layer's."""
        markup = self.markup
        for name in set(re.findall(r'\bid="([\w-]+)"', markup)):
            markup = re.sub(rf'(\bid="|href="#|url\(#){name}(?=[")])', rf"\g<1>{prefix}-{name}", markup)
        return f'<g transform="translate({at[0]} {at[1]}) rotate({turn}) scale({scale})">{markup}</g>'

    def document(self, palette):
        """A whole SVG file, with a top-to-bottom gradient for each palette colour used as `url(#colour)`."""
        used = set(re.findall(r"url\(#([\w-]+)\)", self.markup)) - set(re.findall(r'\bid="([\w-]+)"', self.markup))
        gradients = "".join(
            f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="{_shade(palette, name, "light")}"/>'
            f'<stop offset="1" stop-color="{_shade(palette, name, "main")}"/></linearGradient>'
            for name in sorted(used)
        )
        width, height = self.size
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{-width / 2} {-height / 2} {width} {height}">{gradients}{self.markup}</svg>'
        )


def fill_in(text, values, palette):
    """Replaces `{name}` by its value, and `{name.shade}` by that shade of the palette colour it is or names."""

    def replace(match):
        name, shade = match.groups()
        if shade:
            return _shade(palette, values.get(name, name), shade)
        if name not in values:
            raise SourceError(f"no value for {{{name}}}")
        return str(values[name])

    return _PLACEHOLDER.sub(replace, text)


def _shade(palette, colour, shade):
    if colour not in palette or shade not in SHADES:
        raise SourceError(f"the palette has no {colour}.{shade}")
    return palette[colour][SHADES.index(shade)]


def _four_numbers(attributes, key):
    if key not in attributes:
        return ()
    if not re.fullmatch(r"(-?\d+(\.\d+)? ){3}-?\d+(\.\d+)?", attributes[key]):
        raise SourceError(f"{key} must be four numbers")
    return tuple(map(float, attributes[key].split()))
