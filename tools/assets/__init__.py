"""The parts of tools/build-assets. docs/assets.md describes the source formats."""
