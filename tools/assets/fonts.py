"""Copies the typefaces out of their npm packages."""

from .build import SourceError, verbatim

FONTS = {
    "Vazirmatn-Black.ttf": "vazirmatn/fonts/ttf/Vazirmatn-Black.ttf",
    "Lalezar-Latin.woff": "@fontsource/lalezar/files/lalezar-latin-400-normal.woff",
    "Lalezar-Arabic.woff": "@fontsource/lalezar/files/lalezar-arabic-400-normal.woff",
}


def jobs(node_modules):
    for name, location in FONTS.items():
        source = node_modules / location
        if not source.is_file():
            raise SourceError(f"{source} is missing: run `npm ci`")
        yield verbatim(f"fonts/{name}", source, source.read_bytes())
