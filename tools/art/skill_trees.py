#!/usr/bin/env python3
"""Draws the buds, medals and vines of the skill trees into content/art/skills."""
import math
from pathlib import Path

OUT = Path(__file__).resolve().parents[2] / "content/art/skills"
INK = 'stroke="#2b1d2e" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"'

# name: petals (light, dark), heart
BUDS = {
    "img_inactive_upgrade_skill": ("#b9bfc4", "#7f8a92", "#d9dde0"),
    "img_active_upgrade_avai_skill_green": ("#d8f5a8", "#9be04a", "#fffaf0"),
    "img_upgraded_normal_skill": ("#9be04a", "#46a82c", "#e4f9c0"),
    "img_avtive_upgrade_avai_skill_pur": ("#d3a6f5", "#8f56d0", "#f4e8ff"),
    "img_active_upgrade_avai_skill_orange": ("#ffd9b0", "#ff9f4a", "#fffaf0"),
    "img_final_upgrade_skill": ("#ffe066", "#f7921b", "#fff3c0"),
}
MEDALS = {"ic__lowlv_sup_skill": ("#b86e0e", 1), "ic_medium_lv_sup_skill": ("#8f56d0", 2), "ic_highest_lv_sup_skill": ("#f7921b", 3)}


def write(name, width, height, *shapes):
    head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">'
    (OUT / f"{name}.svg").write_text("\n  ".join([head, *shapes]) + "\n</svg>\n")


def around(x, y, radius, turn):
    return f"{x + radius * math.sin(turn * math.tau):.1f} {y - radius * math.cos(turn * math.tau):.1f}"


def star(x, y, radius):
    corners = " L".join(around(x, y, radius * (0.5 if i % 2 else 1), i / 10) for i in range(10))
    return f'<path d="M{corners}Z" fill="#fff6b8"/>'


def draw():
    OUT.mkdir(exist_ok=True)
    petals = f"M{around(70, 70, 54, 0)}" + "".join(f" A19 19 0 0 1 {around(70, 70, 54, i / 10)}" for i in range(1, 11))
    for name, (light, dark, heart) in BUDS.items():
        write(name, 140, 140,
              '<defs><linearGradient id="petals" gradientUnits="userSpaceOnUse" x1="0" y1="10" x2="0" y2="130">'
              f'<stop offset="0" stop-color="{light}"/><stop offset="1" stop-color="{dark}"/></linearGradient></defs>',
              f'<path d="{petals}Z" fill="url(#petals)" {INK}/>',
              f'<circle cx="70" cy="70" r="45" fill="{heart}" {INK}/>')
    for name, (color, stars) in MEDALS.items():
        spots = [(32, 33, 20)] if stars == 1 else [(21, 33, 12), (43, 33, 12)] if stars == 2 else [(32, 21, 11), (21, 39, 11), (43, 39, 11)]
        write(name, 64, 64, f'<circle cx="32" cy="32" r="28" fill="{color}" {INK}/>', *(star(*spot) for spot in spots))
    write("skill_plus", 64, 64, f'<circle cx="32" cy="32" r="26" fill="#46a82c" {INK}/>',
          '<path d="M32 19V45M19 32H45" stroke="#fff" stroke-width="9" stroke-linecap="round"/>')

    stem = "M6 30 Q53 18 100 30 T194 30"
    for name, color, has_leaves in [("skill_vine_bare", "#b9a184", False), ("skill_vine", "#6cc63a", True)]:
        leaves = [f'<path d="{leaf}" fill="#9be04a" {INK}/>' for leaf in ("M84 26 Q86 3 112 5 Q108 26 84 26Z", "M98 32 Q100 57 126 55 Q122 34 98 32Z")]
        write(name, 200, 60, *(leaves if has_leaves else []),
              f'<path d="{stem}" fill="none" stroke="#2b1d2e" stroke-width="18"/>',
              f'<path d="{stem}" fill="none" stroke="{color}" stroke-width="10"/>')


if __name__ == "__main__":
    draw()
