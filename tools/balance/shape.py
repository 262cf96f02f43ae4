#!/usr/bin/env python3
"""Moves WAVE_SHAPE in tools/content/make_levels.py one step toward an even rise of the life lost, from a sweep's figures.

A round is a sweep, then this file on its folder, which rewrites WAVE_SHAPE and writes the levels again:

    ./zolvane balance --seeds 1-40 --jobs 6 --out /tmp/sweep
    tools/balance/shape.py /tmp/sweep

Each row of WAVE_SHAPE serves the levels of one time of day and one number of waves; a level without a row is left
alone. For a row, the life lost in each wave is averaged over its chapters. From wave START on to the last before the
boss, the aim is a straight rise from what the wave START costs now, with the same total; the first waves and the boss
keep their factor. A wave's loss answers its pressure steeply, so each factor moves by GAIN of the log of aim over loss,
by at most STEP.
"""

import json
import math
import re
import runpy
import statistics
import subprocess
import sys
from collections import defaultdict
from pathlib import Path

MAKE_LEVELS = Path(__file__).resolve().parents[2] / "tools" / "content" / "make_levels.py"

START = 4  # The fifth wave, from 0.
GAIN = 0.22
STEP = 0.15
# Aim and loss are read as at least this, so that a wave that costs next to nothing does not swing its factor.
LOSS_FLOOR = 1.0


def even_rise(loss):
    """The aim for a row's mean loss by wave."""
    last = len(loss) - 2
    count = last - START + 1
    slope = (sum(loss[START : last + 1]) - count * loss[START]) / (count * (count - 1) / 2)
    return loss[:START] + [loss[START] + slope * rise for rise in range(count)] + loss[last + 1 :]


def moved(factor, aim, loss):
    """The factor one step toward the aim."""
    ratio = math.log(max(aim, LOSS_FLOOR) / max(loss, LOSS_FLOOR))
    return round(factor * math.exp(min(max(GAIN * ratio, -STEP), STEP)), 3)


def main():
    sys.dont_write_bytecode = True
    chapters = {chapter["chapter"]: chapter for chapter in json.loads((Path(sys.argv[1]) / "chapters.json").read_text())}
    make_levels = runpy.run_path(str(MAKE_LEVELS))

    shape = {key: list(factors) for key, factors in make_levels["WAVE_SHAPE"].items()}
    rows = defaultdict(list)
    for number, level in enumerate(make_levels["LEVELS"], 1):
        if (level.time, level.waves) in shape:
            rows[level.time, level.waves].append(chapters[number]["loss"])
    for key, losses in rows.items():
        loss = [statistics.mean(chapter[wave] for chapter in losses) for wave in range(key[1])]
        aim = even_rise(loss)
        shape[key] = [moved(factor, aim[wave], loss[wave]) if START <= wave < key[1] - 1 else factor
                      for wave, factor in enumerate(shape[key])]
        print(f"{key[0]}, {key[1]} waves ({len(losses)} chapters)")
        print("  loss   " + " ".join(f"{value:5.1f}" for value in loss))
        print("  aim    " + " ".join(f"{value:5.1f}" for value in aim))
        print("  factor " + " ".join(f"{value:5.3f}" for value in shape[key]))

    table = "".join(f'    ("{time}", {waves}): [{", ".join(map(str, shape[time, waves]))}],\n' for time, waves in shape)
    text = MAKE_LEVELS.read_text()
    text, count = re.subn(r"^WAVE_SHAPE = \{\n.*?^\}\n", lambda _: f"WAVE_SHAPE = {{\n{table}}}\n", text,
                          flags=re.MULTILINE | re.DOTALL)
    if count != 1:
        sys.exit(f"{MAKE_LEVELS}: no WAVE_SHAPE table to rewrite")
    MAKE_LEVELS.write_text(text)
    subprocess.run([sys.executable, MAKE_LEVELS], check=True)


if __name__ == "__main__":
    main()
