#!/usr/bin/env python3
"""Draws the backgrounds and frames of the six tower tiers into content/art/tiers, for cards and for square slots.

All four pictures of a tier stretch to any size, so the ornaments keep to the corners.
"""
from pathlib import Path

FOLDER = Path(__file__).resolve().parents[2] / "content" / "art" / "tiers"
PLUM = "#2b1d2e"
# The ground's top and foot, the frame's top and foot, the gem (none for the plain tier), and leaves a corner.
TIERS = [
    ("#f4fbd8", "#b5e27f", "#c99a5b", "#8f5f33", None, 0),  # wood
    ("#e0faee", "#7fd9b6", "#f0a868", "#b0602a", "#5fd35a", 0),  # bronze
    ("#e2f4ff", "#86c3f5", "#f4f8fc", "#9aabc0", "#3b9cf0", 0),  # silver
    ("#fff8d0", "#ffd267", "#ffe872", "#ef9c18", "#2fc4b2", 1),  # gold
    ("#f6e8ff", "#c093f2", "#d3a2ff", "#7a3fc9", "#ffd23f", 2),  # amethyst
    ("#fff0d2", "#ff9478", "#ff7a5c", "#c01f3a", "#fff3b0", 3),  # ruby
]
SHAPES = [("background_tire_lv{}", "img_tire_lv{}_frame", 200, 260), ("bg_square_tire{}", "img_square_tire{}_frame", 140, 140)]
LEAF_ANGLES = [[], [45], [5, 85], [0, 90, 45]]


def drawing(width, height, top, foot, body):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}" data-slice="48">\n'
        f'  <defs><linearGradient id="face" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{height}">'
        f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{foot}"/></linearGradient></defs>\n'
        + "".join(f"  {line}\n" for line in body)
        + "</svg>\n"
    )


def outline(width, height, style):
    return f'<rect x="9" y="9" width="{width - 18}" height="{height - 18}" rx="20" {style}/>'


def corner(x, y, turn, gem, leaves):
    leaf = '<path d="M4 0 Q16 -9 30 0 Q16 9 4 0Z" fill="#8fd84a" transform="rotate({})"/>'
    parts = [leaf.format(angle) for angle in LEAF_ANGLES[leaves]] + [f'<circle r="9" fill="{gem}"/>']
    return f'<g transform="translate({x} {y}) rotate({turn})" stroke="{PLUM}" stroke-width="3" stroke-linejoin="round">{"".join(parts)}</g>'


def frame(width, height, gem, leaves):
    body = [
        outline(width, height, f'fill="none" stroke="{PLUM}" stroke-width="16"'),
        outline(width, height, 'fill="none" stroke="url(#face)" stroke-width="9"'),
        f'<path d="M30 8 H{width - 30}" stroke="#fff" stroke-width="3" stroke-linecap="round" opacity="0.6"/>',
    ]
    corners = [(14, 14, 0), (width - 14, 14, 90), (width - 14, height - 14, 180), (14, height - 14, 270)]
    return body + [corner(*place, gem, leaves) for place in corners if gem]


for tier, (ground_top, ground_foot, top, foot, gem, leaves) in enumerate(TIERS, 1):
    for ground_name, frame_name, *size in SHAPES:
        ground = [outline(*size, 'fill="url(#face)"')]
        (FOLDER / f"{ground_name.format(tier)}.svg").write_text(drawing(*size, ground_top, ground_foot, ground))
        (FOLDER / f"{frame_name.format(tier)}.svg").write_text(drawing(*size, top, foot, frame(*size, gem, leaves)))
