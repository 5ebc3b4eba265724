#!/usr/bin/env python3
"""The browser's copy of assets/, lighter to load: each font cut to the characters the game's
own texts and most typed names use (the whole font goes to fonts/fallback/, fetched after the
first frame, for a name's other characters), each WAV sound as Ogg Vorbis. Files that did not
change are left as they are; files gone from assets/ go from the copy.

usage: stage_assets.py ASSETS_DIR OUT_DIR
"""
import shutil
import subprocess
import sys
from pathlib import Path

from fontTools import subset

# Latin with its supplements and extensions (the game's texts and most names), general
# punctuation (the game's dashes and ellipsis), the minus sign, the euro and the replacement mark.
UNICODES = "U+0020-007E,U+00A0-024F,U+2000-206F,U+20AC,U+2212,U+FFFD"
FALLBACK = "fonts/fallback"


def newer(src, dst):
    """`dst` is missing, or older than its source or than this script's way of making it."""
    return not dst.exists() or dst.stat().st_mtime < max(src.stat().st_mtime, Path(__file__).stat().st_mtime)


def cut_font(src, dst):
    options = subset.Options()
    options.layout_features = ["kern", "liga"]
    # Hinting kept: the cut draws exactly as the whole font does.
    options.name_IDs = ["*"]  # the licence and the names stay with the font
    font = subset.load_font(str(src), options)
    sub = subset.Subsetter(options)
    sub.populate(unicodes=subset.parse_unicodes(UNICODES))
    sub.subset(font)
    subset.save_font(font, str(dst), options)


def encode_sound(src, dst):
    subprocess.run(["oggenc", "-Q", "-q", "2", "-o", str(dst), str(src)], check=True)


def main():
    assets, out = Path(sys.argv[1]), Path(sys.argv[2])
    wanted = set()
    for src in sorted(p for p in assets.rglob("*") if p.is_file()):
        rel = src.relative_to(assets)
        if rel.parts[0] == "fonts" and src.suffix == ".ttf":
            targets = [(rel, cut_font), (Path(FALLBACK) / rel.name, shutil.copyfile)]
        elif rel.parts[0] == "sounds" and src.suffix == ".wav":
            targets = [(rel.with_suffix(".ogg"), encode_sound)]
        else:
            targets = [(rel, shutil.copyfile)]
        for target, make in targets:
            dst = out / target
            wanted.add(dst)
            if newer(src, dst):
                dst.parent.mkdir(parents=True, exist_ok=True)
                make(src, dst)
    for old in [p for p in out.rglob("*") if p.is_file() and p not in wanted]:
        old.unlink()


if __name__ == "__main__":
    main()
