#!/usr/bin/env python3
"""Writes assets/art/achievements/: each icon is a medallion with one or two of the game's own pictures on it."""

import re
import xml.etree.ElementTree as ET
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "assets" / "art"
SVG = "http://www.w3.org/2000/svg"
SIZE = 200

# The face of the medallion and its shade.
TONES = {
    "green": ("#5fd34a", "#3aa83a"),
    "blue": ("#3d9bf0", "#2a74cc"),
    "violet": ("#8e68d6", "#6b4aa8"),
    "red": ("#f0485a", "#c22e4c"),
    "sand": ("#fff3d9", "#e8cf9e"),
    "night": ("#54406e", "#43325a"),
}

# name: tone, main picture, small picture on the rim.
ICONS = {
    "pandemic": ("violet", "icons/poison", "icons/skull"),
    "cursed_king": ("night", "icons/crown", "icons/curse"),
    "cursed_knight": ("sand", "items/cursedscythe", "icons/curse"),
    "resurrection": ("green", "enemies/skeleton", "icons/arrow_up"),
    "jedi": ("night", "items/lightsaber", "icons/merge"),
    "ice_statue": ("blue", "fx/ice_block", "icons/snowflake"),
    "specialist": ("red", "items/sword", "icons/trophy"),
    "bmovie": ("night", "items/shotgun", "gear/jewel_moon"),
    "insect_with_style": ("green", "items/glove", "icons/plus"),
    "vampire_lord": ("red", "enemies/bat", "stats/lifesteal"),
    "ninja_master": ("violet", "items/shuriken", None),
    "doctor": ("green", "items/medkit", "icons/heart"),
    "overreaction": ("red", "items/bomb", "icons/exclamation"),
    "investor": ("blue", "items/piggybank", "currency/ingame"),
    "solid_snake": ("blue", "enemies/snake", "icons/snowflake"),
    "bog_queen": ("green", "heroes/chara6", "icons/crown"),
    "ice_queen": ("blue", "heroes/chara7", "icons/crown"),
    "cool_kid": ("sand", "gear/head_rainbow", "gear/body_rainbow"),
    "culinary_delicacy": ("green", "items/roast", "icons/star"),
    "clever_counter": ("sand", "items/chip", "icons/question"),
    "one_punch_man": ("blue", "gear/book_punch", None),
    "nice": ("sand", "icons/shield", "icons/target"),
    "ratting_out": ("violet", "items/cheese", None),
    "slowmo": ("sand", "enemies/turtle_tank", "icons/clock"),
    "duel": ("sand", "items/pistol", "icons/boss"),
    "budget_spiderman": ("green", "enemies/spider", "icons/heart"),
    "perfect_defense": ("violet", "items/shield", "icons/check"),
    "sacred_duty": ("blue", "enemies/mini_boss_slime_shooter", "gear/head_angel"),
    "over_9000": ("red", "items/hammer", "icons/lightning"),
    "counter_attack": ("violet", "upgrades/dodge_kill", "icons/swords"),
    "climate_change": ("blue", "enemies/seagull", "icons/snowflake"),
    "get_lucky": ("sand", "stats/luck", "icons/reroll"),
    "acrobat": ("red", "stats/dodge", "icons/star"),
}


def placed(name, prefix, x, y, side):
    """The plain variant of a picture as a group, fitted in a square around (x, y)."""
    text = (ART / f"{name}.svg").read_text().replace(f' xmlns="{SVG}"', "")
    root = ET.fromstring(re.sub(r'(\sid="|url\(#)', rf"\1{prefix}", text))
    for parent in root.iter():
        parent[:] = [child for child in parent if "data-show" not in child.attrib]
        parent.attrib = {key: value for key, value in parent.attrib.items() if not key.startswith("data-")}

    left, top, width, height = map(float, root.get("viewBox").split())
    scale = side / max(width, height)
    # A long, thin thing fills the disc better when it leans.
    lean = 0
    if max(width, height) > 1.7 * min(width, height):
        lean, scale = (40 if height > width else -30), scale * 1.25
    group = ET.Element("g", {key: value for key, value in root.attrib.items() if key.startswith(("stroke", "fill"))})
    group.set("transform", f"translate({x} {y}) rotate({lean}) scale({scale:.3f}) "
                           f"translate({-left - width / 2:g} {-top - height / 2:g})")
    group.extend(root)
    ET.indent(group, level=1)
    return ET.tostring(group, encoding="unicode")


def icon(tone, picture, badge):
    face, shade = TONES[tone]
    shapes = [
        '<circle cx="100" cy="100" r="92" fill="#e08a12" stroke="#2b1d3a" stroke-width="8"/>',
        '<circle cx="98" cy="97" r="84" fill="#ffc531"/>',
        f'<circle cx="100" cy="100" r="75" fill="{shade}" stroke="#2b1d3a" stroke-width="5"/>',
        f'<circle cx="97" cy="95" r="66" fill="{face}"/>',
        placed(picture, "a", 100, 96, 128),
    ]
    if badge:
        shapes.append(placed(badge, "b", 160, 160, 76))
    body = "".join(f"  {shape}\n" for shape in shapes)
    return f'<svg xmlns="{SVG}" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">\n{body}</svg>\n'


if __name__ == "__main__":
    for icon_name, recipe in ICONS.items():
        (ART / "achievements" / f"{icon_name}.svg").write_text(icon(*recipe))
