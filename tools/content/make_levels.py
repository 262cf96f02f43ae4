#!/usr/bin/env python3
"""Writes the story levels, their spawn presets and the wave rewards into assets/DefaultJsons/.

Edit LEVELS or the tuning below and run this file; docs/enemies-and-levels.md explains the result.
"""

import json
from dataclasses import dataclass
from pathlib import Path

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "DefaultJsons"

# The numbers of the game's WorldType and LevelTimeOfDay.
WORLDS = {"Plains": 1, "Beach": 2, "Swamp": 3, "IceLake": 4, "Cave": 5, "Jungle": 6,
          "CastleRuins": 7, "DesertRuins": 8, "WinterForest": 9, "Desert": 10}
TIMES = {"Morning": 1, "Sunset": 3, "Night": 4}


@dataclass
class Level:
    world: str
    time: str
    waves: int
    mix: str  # The rank and file, in the order in which they join the fight.
    elites: str  # Taken in turn by the elite waves.
    boss: str
    pressure: float = 1.0  # Scales how many enemies come, and how fast.


LEVELS = [
    Level("Plains", "Morning", 10, "Slime Mushroom", "", "MiniBossSlimeShooter", 0.75),
    Level("Beach", "Morning", 10, "Slime Crab Seagull", "SlimeElite", "BossOctopus", 1.5),
    Level("Swamp", "Morning", 12, "Mushroom Zombie Frog SlimeTank", "ZombieElite", "BossToad", 1.6),
    Level("IceLake", "Morning", 12, "Slime Penguin Seagull YetiTank", "PenguinElite", "BossWalrus", 1.45),
    Level("Cave", "Morning", 15, "Spider Bat Mole GolemTank", "SpiderElite", "SpiderQueen", 1.05),
    Level("Jungle", "Morning", 15, "Snake Spider Monkey Flytrap", "SnakeElite", "BossIdol", 1.2),
    Level("CastleRuins", "Morning", 15, "Zombie Skeleton Bat KnightTank", "SkeletonElite", "BossLich", 1.15),
    Level("DesertRuins", "Morning", 15, "Mummy Scarab Bomb GolemTank", "MummyElite", "BossSphinx", 1.05),
    Level("WinterForest", "Morning", 15, "Penguin Owl Snowman YetiTank", "SnowmanElite", "BossTreant", 1.15),
    Level("Desert", "Morning", 15, "Scarab Scorpion Cactus SandSnake", "ScorpionElite", "BossDjinn", 1.05),

    Level("Plains", "Sunset", 15, "Slime Bee SlimeShooter Mole SlimeTank", "SlimeElite", "MiniBossSlimeShooter", 1.15),
    Level("Beach", "Sunset", 15, "Crab Seagull Pufferfish TurtleTank", "CrabElite", "BossOctopus", 1.05),
    Level("Swamp", "Sunset", 15, "Zombie Frog Ghost Snake SlimeTank", "ZombieElite SnakeElite", "BossToad", 1.0),
    Level("IceLake", "Sunset", 15, "Penguin Pufferfish Snowman Seagull YetiTank", "PenguinElite", "BossWalrus", 1.05),
    Level("Cave", "Sunset", 15, "Spider Mole Bomb Bat GolemTank", "SpiderElite SlimeElite", "SpiderQueen"),
    Level("Jungle", "Sunset", 15, "Snake Bee Monkey Frog TurtleTank", "SnakeElite SpiderElite", "BossIdol", 1.05),
    Level("CastleRuins", "Sunset", 15, "Skeleton Bomb Ghost Bat KnightTank", "SkeletonElite", "BossLich", 0.95),
    Level("DesertRuins", "Sunset", 15, "Scarab Mummy SandSnake Skeleton GolemTank", "MummyElite", "BossSphinx", 0.9),
    Level("WinterForest", "Sunset", 15, "Mushroom Owl Mole Snowman YetiTank", "SnowmanElite", "BossTreant", 0.95),
    Level("Desert", "Sunset", 15, "Scorpion Cactus Monkey Bomb TurtleTank", "ScorpionElite", "BossDjinn", 0.95),

    Level("Plains", "Night", 15, "Slime Bat Zombie SlimeShooter Ghost SlimeTank", "SlimeElite ZombieElite",
          "MiniBossSlimeShooter", 1.1),
    Level("Beach", "Night", 15, "Crab Skeleton Pufferfish Seagull Ghost TurtleTank", "CrabElite SkeletonElite",
          "BossOctopus", 1.1),
    Level("Swamp", "Night", 15, "Zombie Ghost Flytrap Spider Frog SlimeTank", "ZombieElite SpiderElite",
          "BossToad", 1.0),
    Level("IceLake", "Night", 15, "Penguin Owl Crab Snowman Pufferfish YetiTank", "PenguinElite SnowmanElite",
          "BossWalrus", 1.05),
    Level("Cave", "Night", 15, "Spider Bat Skeleton Mole SlimeShooter GolemTank", "SpiderElite ScorpionElite",
          "SpiderQueen", 1.05),
    Level("Jungle", "Night", 15, "Snake Monkey Bat Flytrap Scarab GolemTank", "SnakeElite SpiderElite",
          "BossIdol", 1.05),
    Level("CastleRuins", "Night", 15, "Skeleton Ghost Zombie Owl Bomb KnightTank", "SkeletonElite ZombieElite",
          "BossLich", 0.95),
    Level("DesertRuins", "Night", 15, "Mummy Scarab Ghost SandSnake Cactus KnightTank", "MummyElite ScorpionElite",
          "BossSphinx", 1.05),
    Level("WinterForest", "Night", 15, "Penguin Owl Ghost Snowman Monkey YetiTank", "SnowmanElite PenguinElite",
          "BossTreant", 1.05),
    Level("Desert", "Night", 15, "Scorpion SandSnake Cactus Mummy Bomb GolemTank", "ScorpionElite MummyElite",
          "BossDjinn", 0.9),
]

# A factor on the pressure of each wave, by the time of day and the number of waves of a level. tools/balance/shape.py
# sets them from a sweep, so that the life lost rises about evenly from the fifth wave to the last before the boss. The
# levels of ten waves, a new player's first two, have no row and keep the plain growth from wave to wave.
WAVE_SHAPE = {
    ("Morning", 12): [1.0, 1.0, 1.0, 1.0, 1.0, 1.122, 1.088, 1.042, 0.982, 1.076, 0.95, 1.0],
    ("Morning", 15): [1.0, 1.0, 1.0, 1.0, 1.0, 1.146, 1.22, 1.112, 1.06, 1.072, 1.04, 0.93, 0.944, 0.901, 1.0],
    ("Sunset", 15): [1.0, 1.0, 1.0, 1.0, 1.0, 1.041, 1.147, 1.148, 1.08, 1.048, 0.99, 0.966, 0.961, 0.924, 1.0],
    ("Night", 15): [1.0, 1.0, 1.0, 1.0, 1.0, 1.061, 1.146, 1.056, 1.007, 1.092, 0.999, 1.003, 0.978, 0.915, 1.0],
}

# A wave's power budget, and the power that arrives each second, both growing with every wave.
FIRST_WAVE_POWER = 20
POWER_PER_WAVE = 10
FIRST_WAVE_FLOW = 3.15
FLOW_PER_WAVE = 0.38
DELAY_SPREAD = 0.3

WAVES_BETWEEN_NEWCOMERS = 2
HARD_WAVE_EVERY = 3
# A hard wave comes faster; it is also shorter, so that it is a rush and not a wall.
HARD_WAVE_SHARE = 0.57
ELITE_WAVE_EVERY = 5
ELITE_ENTERS_AT = 4.0
BOSS_ENTERS_AT = 3.0
# The share of the budget that the rank and file keep beside an elite or a boss.
ELITE_ESCORT = 0.4
BOSS_ESCORT = 0.3

# In-run coins of the paid-items mode.
STARTING_COINS = 25
FIRST_WAVE_COINS = 20
COINS_PER_WAVE = 5
MOST_COINS = 70

POWER = {row["Id"]: row["PowerLevel"] for row in json.loads((OUTPUT / "enemies.json").read_text())}


def crowd_weights(level, wave):
    """Who can come in a wave. The strong are rarer, so that each kind takes a like share of the budget."""
    present = level.mix.split()[:1 + (wave + 1) // WAVES_BETWEEN_NEWCOMERS]
    weakest = min(POWER[enemy] for enemy in present)
    return {enemy: round(weakest / POWER[enemy], 2) for enemy in present}


def mean_power(weights):
    return sum(POWER[enemy] * weight for enemy, weight in weights.items()) / sum(weights.values())


def preset(weights, delay):
    return {"m": round(delay * (1 - DELAY_SPREAD), 2), "M": round(delay * (1 + DELAY_SPREAD), 2),
            "datas": [{"t": enemy, "w": weight} for enemy, weight in weights.items()]}


class LevelBuilder:
    """Turns one row of LEVELS into a level record, adding the presets that it needs to `presets`."""

    def __init__(self, number, level, presets):
        self.number = number
        self.level = level
        self.presets = presets
        self.preset_ids = []

    def build(self):
        waves = [self.wave(index) for index in range(self.level.waves)]
        return {"w": WORLDS[self.level.world], "T": TIMES[self.level.time], "P": self.preset_ids, "W": waves}

    def wave(self, index):
        level = self.level
        weights = crowd_weights(level, index)
        pressure = level.pressure * WAVE_SHAPE.get((level.time, level.waves), [1.0] * level.waves)[index]
        budget = (FIRST_WAVE_POWER + POWER_PER_WAVE * index) * pressure
        delay = mean_power(weights) / ((FIRST_WAVE_FLOW + FLOW_PER_WAVE * index) * pressure)
        crowd = self.use(f"Level{self.number:02}Wave{index + 1:02}", preset(weights, delay))

        # Each block would get the whole of a wave's budget, so waves of two blocks go by head count.
        def escorted(leader, share):
            return {"B": [{"I": crowd, "MA": max(1, round(budget * share / mean_power(weights)))}, leader]}

        elites = level.elites.split()
        if index == level.waves - 1:
            return escorted({"I": self.use_alone(level.boss), "S": BOSS_ENTERS_AT, "B": True}, BOSS_ESCORT)
        if elites and (index + 1) % ELITE_WAVE_EVERY == 0:
            turn = index // ELITE_WAVE_EVERY
            elite = self.use_alone(elites[turn % len(elites)])
            return escorted({"I": elite, "S": ELITE_ENTERS_AT, "MA": 1}, ELITE_ESCORT)
        hard = (index + 1) % HARD_WAVE_EVERY == 0
        return {"H": hard, "mP": round(budget * (HARD_WAVE_SHARE if hard else 1)), "B": [{"I": crowd}]}

    def use_alone(self, enemy):
        return self.use(enemy, preset({enemy: 1}, ELITE_ENTERS_AT))

    def use(self, preset_id, spawn_preset):
        """Registers a preset and returns its index in this level."""
        self.presets[preset_id] = spawn_preset
        if preset_id not in self.preset_ids:
            self.preset_ids.append(preset_id)
        return self.preset_ids.index(preset_id)


def rewards_row(waves):
    coins = [STARTING_COINS] + [min(FIRST_WAVE_COINS + COINS_PER_WAVE * wave, MOST_COINS) for wave in range(waves)]
    return {"ID": f"{waves}Waves", "Waves": waves} | {f"wave_{index}": amount for index, amount in enumerate(coins)}


def write(name, opening, lines, closing):
    """One record to a line keeps the changes of a rebalance readable."""
    body = ",\n".join("  " + line for line in lines)
    (OUTPUT / f"{name}.json").write_text(f"{opening}\n{body}\n{closing}\n")


def main():
    presets = {}
    levels = [LevelBuilder(number, level, presets).build() for number, level in enumerate(LEVELS, 1)]
    rewards = [rewards_row(waves) for waves in sorted({level.waves for level in LEVELS})]
    write("legacyLevels", "[", map(json.dumps, levels), "]")
    write("spawnDataPresets", "{", (f'"{name}": {json.dumps(value)}' for name, value in presets.items()), "}")
    write("overridenRewards", '{"Version": "1", "Data": [', map(json.dumps, rewards), "]}")


if __name__ == "__main__":
    main()
