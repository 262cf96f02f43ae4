#!/usr/bin/env python3
"""Measures the difficulty curve of the story with the playtest driver's player, and plots it.

For each seed, a fresh save plays on and spends what it earns after every run (`play 1`, `spend`) until it has won the
last chapter or played --runs runs; another save plays chapter 10 once with no upgrades. Every wave is logged with the
driver's --wave-log. The figures are those of the run that first wins each chapter, the one that opens the next:

    tools/balance/curve.py --seeds 1-20 --plot docs/balance.png

It prints a table by chapter and the figures of the whole campaign, keeps the logs in --out, and draws the life lost in
each wave of chapters 1 to 30 with gnuplot.
"""

import argparse
import json
import statistics
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CHAPTERS = 30
# Within a chapter, a wave that costs less than this share of the hero's life is not a cliff, whatever came before.
CLIFF_FLOOR = 10
BAND = (25, 80)


def seed_list(text):
    seeds = []
    for part in text.split(","):
        first, _, last = part.partition("-")
        seeds += range(int(first), int(last or first) + 1)
    return seeds


class Driver:
    """One playtest process, fed a command at a time."""

    def __init__(self, playtest, seed, wave_log):
        self.process = subprocess.Popen([playtest, "--seed", str(seed), "--wave-log", str(wave_log), "-"],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        text=True)

    def state(self, *commands):
        self.process.stdin.write("".join(command + "\n" for command in commands) + "state\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            raise RuntimeError(f"the driver stopped (exit {self.process.wait()})")
        return json.loads(line)

    def close(self):
        self.process.stdin.close()
        return self.process.wait()


def campaign(playtest, seed, runs, folder):
    wave_log = folder / f"campaign{seed}.jsonl"
    wave_log.unlink(missing_ok=True)
    driver = Driver(playtest, seed, wave_log)
    state = driver.state()
    for _ in range(runs):
        level = state.get("maxLevel", 0)
        won = state["runsWon"]
        state = driver.state("play 1", "spend")
        if level == CHAPTERS - 1 and state["runsWon"] > won:
            break
    status = driver.close()
    return {"seed": seed, "status": status, "faults": state["faults"], "runs": state["runsWon"] + state["runsLost"],
            "waves": [json.loads(line) for line in wave_log.read_text().splitlines()]}


def bare_chapter_10(playtest, seed, folder):
    wave_log = folder / f"bare{seed}.jsonl"
    wave_log.unlink(missing_ok=True)
    driver = Driver(playtest, seed, wave_log)
    state = driver.state("set level 9", "play 1")
    driver.close()
    return state["runsWon"] == 1


def runs_of(waves):
    """The waves of each run, in order, keyed by the run's number from 0."""
    runs = {}
    for wave in waves:
        runs.setdefault(wave["run"], []).append(wave)
    return runs


def won(run):
    last = run[-1]
    return last["cleared"] and last["wave"] == last["waves"] - 1


def first_wins(campaign_result):
    """By chapter from 0, the number of the run that first won it and its waves."""
    wins = {}
    for number, run in sorted(runs_of(campaign_result["waves"]).items()):
        level = run[0]["level"]
        if won(run) and level not in wins:
            wins[level] = (number, run)
    return wins


def percent(part, whole):
    return 100 * part / whole if whole else 0


def median(values):
    return statistics.median(values) if values else float("nan")


def chapter_figures(level, runs):
    """`runs` is every seed's first winning run of the chapter."""
    waves = max(len(run) for run in runs)
    loss = [statistics.mean(percent(run[index]["lifeLost"], run[index]["maxLife"]) for run in runs if index < len(run))
            for index in range(waves)]
    left = [statistics.mean(percent(run[index]["lifeAtEnd"], run[index]["maxLife"]) for run in runs if index < len(run))
            for index in range(waves)]
    lowest = [min(percent(wave["lowestLife"], wave["maxLife"]) for wave in run) for run in runs]
    cliffs = [index + 1 for index in range(1, waves - 1)
              if loss[index] >= CLIFF_FLOOR and loss[index] > 2 * max(loss[:index])]
    hardest = max(range(waves), key=lambda index: loss[index])
    fight = [sum(wave["seconds"] for wave in run) / 60 for run in runs]
    whole = [(run[-1]["frame"] - run[0]["frame"]) / 3600 + run[0]["seconds"] / 60 for run in runs]
    return {"chapter": level + 1, "seeds": len(runs), "waves": waves, "loss": loss, "left": left, "lowest": lowest,
            "inBand": sum(BAND[0] <= value <= BAND[1] for value in lowest), "cliffs": cliffs,
            "hardest": hardest + 1, "hardestLate": hardest >= waves - 3,
            "growth": statistics.correlation(range(waves), loss) if len(set(loss)) > 1 else 0,
            "fightMinutes": median(fight), "runMinutes": median(whole)}


def plot(chapters, file, folder):
    data = folder / "curve.dat"
    lines, tics, bounds, x = [], [], [], 0
    for chapter in chapters:
        start = x
        for loss, left in zip(chapter["loss"], chapter["left"]):
            lines.append(f"{x} {loss:.2f} {left:.2f} {chapter['chapter'] % 2}")
            x += 1
        tics.append(f'"{chapter["chapter"]}" {(start + x - 1) / 2:.1f}')
        bounds.append(x - 0.5)
    data.write_text("\n".join(lines) + "\n")
    arrows = "\n".join(f"set arrow from {bound},0 to {bound},100 nohead lc rgb '#d8d8d8' dt 3" for bound in bounds[:-1])
    script = f"""
set terminal pngcairo size 1600,560 font 'sans,11'
set output '{file}'
set title 'Life lost in each wave of the run that first wins each chapter (mean over seeds)'
set xlabel 'chapter'
set ylabel 'percent of the hero''s life'
set yrange [0:100]
set xrange [-1:{x}]
set xtics ({", ".join(tics)}) scale 0
set ytics 0,20,100
set grid ytics lc rgb '#e4e4e4'
set key below horizontal
set style fill solid 0.85 noborder
set boxwidth 0.8
{arrows}
plot '{data}' using 1:($4 == 0 ? $2 : 1/0) with boxes lc rgb '#c0392b' title 'life lost in the wave', \\
     '{data}' using 1:($4 == 1 ? $2 : 1/0) with boxes lc rgb '#e67e22' notitle, \\
     '{data}' using 1:3 with lines lw 1.5 lc rgb '#2c6fbb' title 'life left after the wave'
"""
    subprocess.run(["gnuplot"], input=script, text=True, check=True)


def report(campaigns, bare, seeds):
    print(f"Seeds {seeds[0]}-{seeds[-1]} ({len(seeds)}). Figures of the run that first wins each chapter; "
          f"lowest life in percent of the most; band {BAND[0]}-{BAND[1]}.")
    wins = [first_wins(result) for result in campaigns]
    chapters = []
    print("chapter  seeds  runs-to-win  lowest(min/med/max)  in-band  hardest  late  growth  cliffs      "
          "fight  run (minutes, median)")
    for level in range(CHAPTERS):
        runs = [win[level][1] for win in wins if level in win]
        if not runs:
            continue
        figures = chapter_figures(level, runs)
        chapters.append(figures)
        previous = [win[level][0] - (win[level - 1][0] if level else -1) for win in wins if level in win]
        lowest = figures["lowest"]
        print(f"{level + 1:7}  {len(runs):5}  {median(previous):11.1f}  "
              f"{min(lowest):6.0f} {median(lowest):5.0f} {max(lowest):5.0f}      "
              f"{figures['inBand']:3}/{len(runs):<3}  {figures['hardest']:4}/{figures['waves']:<2}  "
              f"{'yes' if figures['hardestLate'] else 'no':4}  {figures['growth']:6.2f}  "
              f"{','.join(map(str, figures['cliffs'])) or '-':10}  {figures['fightMinutes']:5.1f}  "
              f"{figures['runMinutes']:5.1f}")
        print("         loss by wave: " + " ".join(f"{value:.0f}" for value in figures["loss"]))
    first_run = sum(1 for win in wins if 0 in win and win[0][0] == 0)
    features = [win[11][0] + 1 for win in wins if 11 in win]
    finished = [win[CHAPTERS - 1][0] + 1 for win in wins if CHAPTERS - 1 in win]
    print(f"Chapter 1 won by a fresh save: {first_run} of {len(seeds)}")
    print(f"Chapter 10 won with no upgrades: {sum(bare)} of {len(seeds)}")
    print(f"Every feature (chapter 12 won) after runs: {sorted(features)} "
          f"(median {median(features)}; {len(features)} of {len(seeds)} seeds)")
    print(f"Chapter 30 won after runs: {sorted(finished)} (median {median(finished)}; "
          f"{len(finished)} of {len(seeds)} seeds)")
    print(f"Faults: {sum(result['faults'] for result in campaigns)}; "
          f"failed drivers: {[result['seed'] for result in campaigns if result['status']]}")
    return chapters


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--playtest", default=str(ROOT / "build" / "zolvane-playtest"))
    parser.add_argument("--seeds", default="1-20", help="as in 1-20 or 3,5,8-9")
    parser.add_argument("--runs", type=int, default=160, help="the most runs of a campaign")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--out", help="where to keep the logs (default: a temporary folder)")
    parser.add_argument("--plot", help="the PNG to draw")
    arguments = parser.parse_args()

    seeds = seed_list(arguments.seeds)
    folder = Path(arguments.out or tempfile.mkdtemp(prefix="zolvane-balance-"))
    folder.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(arguments.jobs) as pool:
        campaigns = pool.map(lambda seed: campaign(arguments.playtest, seed, arguments.runs, folder), seeds)
        bare = pool.map(lambda seed: bare_chapter_10(arguments.playtest, seed, folder), seeds)
        campaigns, bare = list(campaigns), list(bare)
    chapters = report(campaigns, bare, seeds)
    (folder / "chapters.json").write_text(json.dumps(chapters, indent=1))
    if arguments.plot:
        plot(chapters, Path(arguments.plot).resolve(), folder)
    print(f"Logs in {folder}", file=sys.stderr)


if __name__ == "__main__":
    main()
