"""The brush that the picture scripts share: shapes as SVG text, the palette, and saving.

Only what the game's rasteriser knows is written: paths, basic shapes, transforms, opacity and user-space gradients.
A paint is a colour, or a tuple of colours shaded from the top of the shape to its bottom.
"""
import hashlib
import math
import re
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"

INK = "#2b1d2e"
WHITE = ("#ffffff", "#dfe6f0")
CREAM = ("#fffaf0", "#f6e2b4")
GOLD = ("#ffe872", "#f5a81c")
ORANGE = ("#ffb648", "#e8641c")
RED = ("#ff7a5c", "#c8242e")
PINK = ("#ffb3d1", "#ee5596")
PURPLE = ("#c79bff", "#7040c0")
BLUE = ("#7fd4ff", "#2a78d8")
ICE = ("#f0fdff", "#86d4f5")
TEAL = ("#4fd0c0", "#176b73")
GREEN = ("#9be04a", "#3c9c2c")
FOREST = ("#56b858", "#22703c")
WOOD = ("#cf9558", "#8a5530")
BARK = ("#96623c", "#5c3826")
STEEL = ("#eef3f8", "#8e9bb4")
SLATE = ("#77688a", "#3c3050")

_gradients = {}
_ARGUMENT_COUNTS = {"m": 2, "l": 2, "t": 2, "q": 4, "s": 4, "c": 6, "a": 7, "h": 1, "v": 1}


def number(value):
    return f"{value:.1f}".removesuffix(".0")


def mix(first, second, share):
    """The colour `share` of the way from the first to the second."""
    channels = [(int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def tint(paint, colour, share):
    return tuple(mix(stop, colour, share) for stop in paint)


def _gradient(tag, geometry, stops):
    body = ""
    for index, stop in enumerate(stops):
        colour, opacity = stop if isinstance(stop, tuple) else (stop, 1)
        faded = f' stop-opacity="{opacity:g}"' if opacity != 1 else ""
        body += f'<stop offset="{index / (len(stops) - 1):.2g}" stop-color="{colour}"{faded}/>'
    name = "g" + hashlib.sha1((geometry + body).encode()).hexdigest()[:7]
    _gradients[name] = f'<{tag} id="{name}" gradientUnits="userSpaceOnUse" {geometry}>{body}</{tag}>'
    return f"url(#{name})"


def linear(x1, y1, x2, y2, *stops):
    """A stop is a colour or (colour, opacity); stops are evenly spaced."""
    return _gradient("linearGradient", f'x1="{x1:.0f}" y1="{y1:.0f}" x2="{x2:.0f}" y2="{y2:.0f}"', stops)


def radial(x, y, radius, *stops):
    return _gradient("radialGradient", f'cx="{x:.0f}" cy="{y:.0f}" r="{radius:.0f}"', stops)


def _vertical_span(outline):
    """The least and greatest y of a path, near enough for shading it."""
    y, levels = 0, []
    for command, text in re.findall(r"([a-zA-Z])([^a-zA-Z]*)", outline):
        kind = command.lower()
        values = [float(value) for value in re.findall(r"-?(?:\d+\.?\d*|\.\d+)", text)]
        if kind in "zh":
            continue
        count = _ARGUMENT_COUNTS[kind]
        for start in range(0, len(values), count):
            origin = y if command.islower() else 0
            end = origin + values[start + count - 1]
            if kind in "qsc":
                levels.append((origin + values[start + 1] + end) / 2)
            y = end
            levels.append(y)
    return min(levels), max(max(levels), min(levels) + 2)


def _attributes(style):
    """`stroke=None` drops the outline; `width` is the outline's."""
    names = {"width": "stroke-width", "dashes": "stroke-dasharray"}
    values = {name: f"{value:.3g}" if isinstance(value, float) else value for name, value in style.items()}
    return "".join(f' {names.get(name, name.replace("_", "-"))}="{"none" if value is None else value}"'
                   for name, value in values.items())


def _shape(tag, geometry, paint, top, bottom, style):
    fill = linear(0, top, 0, bottom, *paint) if isinstance(paint, tuple) else paint
    return f'<{tag} {geometry} fill="{fill}"{_attributes(style)}/>'


def path(outline, paint, **style):
    top, bottom = _vertical_span(outline) if isinstance(paint, tuple) else (0, 0)
    return _shape("path", f'd="{outline}"', paint, top, bottom, style)


def ellipse(x, y, rx, ry, paint, **style):
    geometry = f'cx="{number(x)}" cy="{number(y)}" rx="{number(rx)}" ry="{number(ry)}"'
    return _shape("ellipse", geometry, paint, y - ry, y + ry, style)


def circle(x, y, radius, paint, **style):
    geometry = f'cx="{number(x)}" cy="{number(y)}" r="{number(radius)}"'
    return _shape("circle", geometry, paint, y - radius, y + radius, style)


def box(x, y, w, h, corner, paint, **style):
    geometry = f'x="{number(x)}" y="{number(y)}" width="{number(w)}" height="{number(h)}" rx="{number(corner)}"'
    return _shape("rect", geometry, paint, y, y + h, style)


def dot(x, y, radius, paint=INK, **style):
    return circle(x, y, radius, paint, stroke=None, **style)


def patch(outline, paint, **style):
    return path(outline, paint, stroke=None, **style)


def line(outline, colour=INK, width=4, **style):
    return path(outline, "none", stroke=colour, width=width, **style)


def cord(outline, colour, width, edge=INK, rim=5):
    """A thick line with an outline of its own."""
    return line(outline, edge, width + 2 * rim) + line(outline, colour, width)


def shine(outline, width=6):
    return line(outline, "#ffffff", width, stroke_opacity=0.7)


def glow(x, y, radius, colour, strength=0.7):
    return dot(x, y, radius, radial(x, y, radius, (colour, strength), (colour, round(strength * 0.35, 2)), (colour, 0)))


def shadow(x, y, rx, ry):
    return ellipse(x, y, rx, ry, INK, stroke=None, fill_opacity=0.18)


def _join(parts):
    return "\n".join(part if isinstance(part, str) else _join(part) for part in parts)


def group(*parts, **style):
    return f"<g{_attributes(style)}>{_join(parts)}</g>"


def at(x, y, *parts, scale=1, turn=0, flip=False, **style):
    """Places shapes that were drawn about the origin. `turn` is in degrees, clockwise."""
    transform = f"translate({number(x)} {number(y)})"
    if turn:
        transform += f" rotate({turn:.0f})"
    if scale != 1 or flip:
        transform += f" scale({-scale if flip else scale:.3g} {scale:.3g})"
    return group(*parts, transform=transform, **style)


def polar(radius, degrees):
    """A point about the origin; 0 degrees is up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def polyline(points):
    return "M" + "L".join(f"{number(x)} {number(y)}" for x, y in points)


def smooth_loop(points):
    """A closed, rounded outline that leans towards each point in turn."""
    middles = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in zip(points, points[1:] + points[:1])]
    curves = (f"Q{p[0]:.0f} {p[1]:.0f} {m[0]:.0f} {m[1]:.0f}" for p, m in zip(points, middles))
    return f"M{middles[-1][0]:.0f} {middles[-1][1]:.0f}{''.join(curves)}z"


def star(x, y, outer, inner, paint, points=5, **style):
    corners = [polar(inner if i % 2 else outer, 180 * i / points) for i in range(2 * points)]
    return path(polyline((x + dx, y + dy) for dx, dy in corners) + "z", paint, **style)


def sparkle(x, y, size, colour="#ffffff"):
    return at(x, y, patch("M0-10Q2-2 10 0Q2 2 0 10Q-2 2-10 0Q-2-2 0-10z", colour), scale=size / 10)


def leaf(x, y, length, turn, paint=GREEN, edge=INK, width=4):
    """A leaf whose stalk is at (x, y); unturned, it points up."""
    scale = length / 100
    blade = path("M0 0C-36-22-30-70 0-100C30-70 36-22 0 0z", paint)
    vein = line("M0-6V-68", mix(paint[-1], INK, 0.25), width * 0.7 / scale)
    return at(x, y, blade + vein, scale=scale, turn=turn, stroke=edge, width=width / scale)


def blossom(x, y, radius, paint=PINK, heart=GOLD, petals=5, edge=INK, width=4):
    scale = radius / 50
    petal = ellipse(0, -28, min(21, 108 / petals), 22, paint)
    ring = "".join(at(0, 0, petal, turn=360 * i / petals) for i in range(petals))
    return at(x, y, ring + circle(0, 0, 16, heart), scale=scale, stroke=edge, width=width / scale)


def save(name, w, h, *parts, outline=INK, width=5, slice=None, origin=None):
    """Writes content/art/NAME.svg. `slice` is the borders that keep their size when it is stretched (one number or four);
    `origin` the point (x, y) that a world sprite puts on its node."""
    body = _join(parts)
    used = "\n".join(_gradients[gradient] for gradient in dict.fromkeys(re.findall(r"url\(#(\w+)\)", body)))
    style = _attributes({"stroke": outline, "width": width, "stroke_linejoin": "round", "stroke_linecap": "round"})
    extra = ""
    if slice is not None:
        extra += f' data-slice="{" ".join(number(side) for side in (slice if isinstance(slice, tuple) else (slice,)))}"'
    if origin is not None:
        extra += f' data-origin="{number(origin[0])} {number(origin[1])}"'
    file = CONTENT / "art" / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}"{extra}>\n'
                    f"<defs>{used}</defs>\n<g{style}>\n{body}\n</g>\n</svg>\n")
