#!/usr/bin/env python3
"""Writes the farm's art: the two sprite atlases (main and crops), the crop
skeletons with their three growth stages, the unlock effect, the farm
background and house, and the panel pieces. Everything is SVG (text, small),
so the output is checked in; run this again after changing a drawing.

    python3 tools/farm_art.py [assets folder]
"""
import json
import os
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
RES = os.path.join(ROOT, "Resources")


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'{body}\n</svg>\n')


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def leaf(x, y, dx, dy, colour, width=14):
    """A pointed leaf from (x, y) towards (x+dx, y+dy)."""
    mx, my = x + dx / 2, y + dy / 2
    nx, ny = -dy / (abs(dx) + abs(dy) + 1e-6) * width, dx / (abs(dx) + abs(dy) + 1e-6) * width
    return (f'<path d="M{x} {y} Q{mx + nx:.1f} {my + ny:.1f} {x + dx} {y + dy} '
            f'Q{mx - nx:.1f} {my - ny:.1f} {x} {y} Z" fill="{colour}"/>')


GREEN = "#4CB944"
LIGHT = "#7ED957"
DARK = "#2F7D32"

# crop icons
# The harvested produce, 120x120, used in panels and effects.
ICONS = {
    1: (  # wheat sheaf
        '<g stroke="#C98A1B" stroke-width="4" stroke-linecap="round">'
        '<path d="M60 112 L60 40"/><path d="M60 112 L38 44"/><path d="M60 112 L82 44"/></g>'
        + "".join(f'<ellipse cx="{cx}" cy="{cy}" rx="7" ry="12" fill="#F5C542" stroke="#C98A1B" stroke-width="2" '
                  f'transform="rotate({r} {cx} {cy})"/>'
                  for cx, cy, r in [(60, 22, 0), (52, 36, -25), (68, 36, 25), (38, 30, -18), (30, 44, -40),
                                    (46, 48, 10), (82, 30, 18), (90, 44, 40), (74, 48, -10)])
        + '<rect x="44" y="76" width="32" height="10" rx="4" fill="#D9534F"/>'),
    2: (  # carrot
        leaf(60, 34, -22, -26, GREEN, 8) + leaf(60, 34, 0, -30, LIGHT, 8) + leaf(60, 34, 22, -26, GREEN, 8)
        + '<path d="M40 36 Q60 28 80 36 Q74 80 62 112 Q58 116 56 110 Q46 80 40 36 Z" fill="#FF8C1A" '
          'stroke="#D96A00" stroke-width="3"/>'
          '<path d="M48 56 L58 58 M52 76 L62 78 M66 46 L74 48" stroke="#D96A00" stroke-width="3" '
          'stroke-linecap="round"/>'),
    3: (  # corn cob
        '<path d="M60 16 Q84 30 80 70 Q76 104 60 112 Q44 104 40 70 Q36 30 60 16 Z" fill="#FFD93B" '
        'stroke="#D9A400" stroke-width="3"/>'
        + "".join(f'<circle cx="{x}" cy="{y}" r="4.5" fill="#F7B500"/>'
                  for y in range(30, 104, 12) for x in (50, 60, 70))
        + '<path d="M40 60 Q20 84 44 114 Q52 100 58 112 Z" fill="' + GREEN + '"/>'
          '<path d="M80 60 Q100 84 76 114 Q68 100 62 112 Z" fill="' + LIGHT + '"/>'),
    4: (  # tomato
        '<circle cx="60" cy="68" r="42" fill="#F2433A" stroke="#C62828" stroke-width="3"/>'
        '<ellipse cx="44" cy="54" rx="10" ry="7" fill="#FF8A80"/>'
        + leaf(60, 30, -22, 6, GREEN, 6) + leaf(60, 30, 22, 6, GREEN, 6) + leaf(60, 30, -8, 14, DARK, 5)
        + leaf(60, 30, 8, 14, DARK, 5) + '<rect x="56" y="14" width="8" height="18" rx="3" fill="' + DARK + '"/>'),
    5: (  # potato
        '<path d="M22 66 Q20 32 58 30 Q100 28 102 62 Q104 98 62 100 Q24 102 22 66 Z" fill="#C8955A" '
        'stroke="#8D6234" stroke-width="3"/>'
        + "".join(f'<circle cx="{x}" cy="{y}" r="3.5" fill="#8D6234"/>'
                  for x, y in [(42, 52), (70, 46), (84, 70), (54, 80), (36, 72)])),
    6: (  # eggplant
        '<path d="M70 28 Q100 40 96 78 Q90 112 56 110 Q22 106 30 78 Q36 58 52 44 Q60 30 70 28 Z" fill="#7B3FA0" '
        'stroke="#4E2468" stroke-width="3"/>'
        '<ellipse cx="52" cy="78" rx="8" ry="14" fill="#A66BC8" transform="rotate(25 52 78)"/>'
        + leaf(72, 30, -22, 10, GREEN, 7) + leaf(72, 30, 14, 14, GREEN, 7)
        + '<path d="M72 30 Q74 18 84 12" stroke="' + DARK + '" stroke-width="6" fill="none" stroke-linecap="round"/>'),
    7: (  # pumpkin
        '<ellipse cx="36" cy="72" rx="22" ry="34" fill="#F28C28"/><ellipse cx="84" cy="72" rx="22" ry="34" '
        'fill="#F28C28"/><ellipse cx="60" cy="72" rx="26" ry="38" fill="#FFA53B" stroke="#D96A00" '
        'stroke-width="3"/>'
        '<path d="M60 36 Q58 22 68 14" stroke="#6D4C2F" stroke-width="8" fill="none" stroke-linecap="round"/>'
        + leaf(64, 32, 26, -10, GREEN, 8)),
    8: (  # strawberry
        '<path d="M60 112 Q22 80 26 52 Q30 36 60 38 Q90 36 94 52 Q98 80 60 112 Z" fill="#F2364D" '
        'stroke="#C2185B" stroke-width="3"/>'
        + "".join(f'<ellipse cx="{x}" cy="{y}" rx="2.5" ry="4" fill="#FFE082"/>'
                  for x, y in [(44, 56), (60, 54), (76, 56), (50, 72), (70, 72), (60, 88), (40, 64), (80, 64)])
        + leaf(60, 40, -26, -6, GREEN, 7) + leaf(60, 40, 26, -6, GREEN, 7) + leaf(60, 40, 0, -22, LIGHT, 7)),
    9: (  # watermelon
        '<ellipse cx="60" cy="66" rx="48" ry="40" fill="#3FA34D" stroke="#1F6B2A" stroke-width="3"/>'
        + "".join(f'<path d="M{x} 28 Q{x + 8} 66 {x} 104" stroke="#1F6B2A" stroke-width="6" fill="none"/>'
                  for x in (30, 48, 66, 84))
        + '<ellipse cx="42" cy="50" rx="10" ry="6" fill="#8BD48E" opacity="0.7"/>'),
}

# crop growth stages
# Each stage is 160x180, the plant standing on the bottom edge's centre.


def sprout(colour=GREEN):
    return ('<path d="M80 180 L80 130" stroke="' + DARK + '" stroke-width="7" stroke-linecap="round"/>'
            + leaf(80, 140, -34, -22, colour, 12) + leaf(80, 134, 34, -26, LIGHT, 12))


def bush(extra="", height=100):
    top = 180 - height
    return ('<path d="M80 180 L80 ' + str(top + 20) + '" stroke="' + DARK + '" stroke-width="8" '
            'stroke-linecap="round"/>'
            + leaf(80, 170, -50, -30, GREEN, 16) + leaf(80, 170, 50, -30, GREEN, 16)
            + leaf(80, 150, -44, -44, LIGHT, 15) + leaf(80, 150, 44, -44, LIGHT, 15)
            + leaf(80, top + 40, 0, -30, GREEN, 13) + extra)


def wheat_stalks(ripe):
    ear = "#F5C542" if ripe else "#A5D86B"
    stem = "#D9A441" if ripe else GREEN
    out = ""
    for x, lean in [(48, -10), (64, -4), (80, 0), (96, 4), (112, 10)]:
        top = 60 if ripe else 90
        out += f'<path d="M{x} 180 Q{x + lean} 130 {x + lean * 2} {top + 30}" stroke="{stem}" stroke-width="5" fill="none"/>'
        if ripe or x % 32 == 16:
            out += f'<ellipse cx="{x + lean * 2}" cy="{top + 12}" rx="9" ry="22" fill="{ear}" stroke="#C98A1B" stroke-width="2"/>'
    return out


def fruit_bush(fruit_svg):
    return bush(fruit_svg, 120)


STAGES = {
    "crop_wheat": [sprout(LIGHT) + leaf(80, 150, -10, -30, GREEN, 7), wheat_stalks(False), wheat_stalks(True)],
    "crop_carrot": [sprout(), bush("", 80),
                    bush('<path d="M64 158 Q80 150 96 158 Q90 186 80 196 Q70 186 64 158 Z" fill="#FF8C1A" '
                         'stroke="#D96A00" stroke-width="3"/>', 110)],
    "crop_corn": [sprout(),
                  '<path d="M80 180 L80 60" stroke="' + GREEN + '" stroke-width="10"/>' + leaf(80, 150, -50, -40, GREEN, 12)
                  + leaf(80, 120, 50, -40, LIGHT, 12) + leaf(80, 90, -40, -30, GREEN, 10),
                  '<path d="M80 180 L80 30" stroke="' + GREEN + '" stroke-width="10"/>' + leaf(80, 160, -54, -44, GREEN, 12)
                  + leaf(80, 130, 54, -44, LIGHT, 12) + leaf(80, 96, -44, -34, GREEN, 10)
                  + '<ellipse cx="100" cy="100" rx="13" ry="30" fill="#FFD93B" stroke="#D9A400" stroke-width="3" '
                    'transform="rotate(20 100 100)"/>'
                  + '<ellipse cx="60" cy="124" rx="12" ry="28" fill="#FFD93B" stroke="#D9A400" stroke-width="3" '
                    'transform="rotate(-20 60 124)"/>'
                  + '<path d="M80 30 L70 12 M80 30 L90 12 M80 30 L80 8" stroke="#C98A1B" stroke-width="4"/>'],
    "crop_tomato": [sprout(), bush('<circle cx="58" cy="110" r="12" fill="#8BC34A"/><circle cx="104" cy="98" r="11" '
                                   'fill="#8BC34A"/>', 110),
                    fruit_bush('<circle cx="54" cy="110" r="18" fill="#F2433A" stroke="#C62828" stroke-width="2"/>'
                               '<circle cx="106" cy="96" r="17" fill="#F2433A" stroke="#C62828" stroke-width="2"/>'
                               '<circle cx="82" cy="70" r="15" fill="#F2433A" stroke="#C62828" stroke-width="2"/>'
                               '<circle cx="48" cy="104" r="5" fill="#FF8A80"/><circle cx="100" cy="90" r="5" '
                               'fill="#FF8A80"/>')],
    "crop_potato": [sprout(), bush('<circle cx="80" cy="74" r="7" fill="#FFFFFF"/><circle cx="80" cy="74" r="3" '
                                   'fill="#FFD54F"/>', 100),
                    bush('<circle cx="66" cy="84" r="7" fill="#FFFFFF"/><circle cx="94" cy="80" r="7" fill="#FFFFFF"/>'
                         '<ellipse cx="52" cy="172" rx="18" ry="12" fill="#C8955A" stroke="#8D6234" stroke-width="3"/>'
                         '<ellipse cx="108" cy="174" rx="16" ry="11" fill="#C8955A" stroke="#8D6234" stroke-width="3"/>',
                         110)],
    "crop_eggplant": [sprout(), bush('<circle cx="62" cy="100" r="8" fill="#B388FF"/>', 110),
                      fruit_bush('<path d="M56 96 Q40 120 48 144 Q58 156 66 140 Q70 116 56 96 Z" fill="#7B3FA0" '
                                 'stroke="#4E2468" stroke-width="2"/>'
                                 '<path d="M108 90 Q96 116 104 140 Q114 150 120 134 Q124 110 108 90 Z" fill="#7B3FA0" '
                                 'stroke="#4E2468" stroke-width="2"/>')],
    "crop_pumpkin": [sprout(), bush('<circle cx="80" cy="150" r="12" fill="#FFD54F"/>', 80),
                     '<path d="M20 170 Q80 120 140 170" stroke="' + GREEN + '" stroke-width="7" fill="none"/>'
                     + leaf(30, 168, -10, -30, GREEN, 14) + leaf(130, 168, 10, -30, LIGHT, 14)
                     + '<ellipse cx="58" cy="150" rx="24" ry="28" fill="#F28C28"/><ellipse cx="102" cy="150" rx="24" '
                       'ry="28" fill="#F28C28"/><ellipse cx="80" cy="150" rx="28" ry="32" fill="#FFA53B" '
                       'stroke="#D96A00" stroke-width="3"/><path d="M80 120 Q78 106 88 100" stroke="#6D4C2F" '
                       'stroke-width="7" fill="none" stroke-linecap="round"/>'],
    "crop_strawberry": [sprout(), bush('<circle cx="60" cy="120" r="8" fill="#FFFFFF"/><circle cx="100" cy="116" r="8" '
                                       'fill="#FFFFFF"/>', 80),
                        bush('<path d="M52 170 Q34 150 38 138 Q52 130 66 138 Q70 150 52 170 Z" fill="#F2364D" '
                             'stroke="#C2185B" stroke-width="2"/>'
                             '<path d="M108 166 Q90 146 94 134 Q108 126 122 134 Q126 146 108 166 Z" fill="#F2364D" '
                             'stroke="#C2185B" stroke-width="2"/>', 90)],
    "crop_watermelon": [sprout(), bush('<circle cx="80" cy="150" r="14" fill="#8BD48E" stroke="#1F6B2A" '
                                       'stroke-width="2"/>', 80),
                        '<path d="M20 176 Q80 130 140 176" stroke="' + GREEN + '" stroke-width="7" fill="none"/>'
                        + leaf(28, 172, -10, -30, GREEN, 14) + leaf(132, 172, 10, -30, LIGHT, 14)
                        + '<ellipse cx="80" cy="146" rx="48" ry="34" fill="#3FA34D" stroke="#1F6B2A" stroke-width="3"/>'
                        + "".join(f'<path d="M{x} 114 Q{x + 6} 146 {x} 178" stroke="#1F6B2A" stroke-width="5" fill="none"/>'
                                  for x in (52, 70, 88, 106))],
}


def crop_skeleton(name):
    """Three stage slots on one swaying bone; grow1, grow2 and ripe show one stage each."""
    def only(stage):
        return {f"stage{i}": {"visible": [[0, 1 if i == stage else 0]]} for i in (1, 2, 3)}
    return {
        "asset": "SkeletonData", "name": name, "pixelsPerUnit": 120,
        "bones": [{"name": "root"}, {"name": "plant", "parent": "root"}],
        "slots": [{"name": f"stage{i}", "bone": "plant", "image": f"{name}_{i}.svg", "visible": i == 1}
                  for i in (1, 2, 3)],
        "animations": {
            "grow1": {"duration": 2, "bones": {"plant": {"rotate": [[0, -2], [1, 2], [2, -2]],
                                                         "scale": [[0, 1, 0.95], [1, 1, 1.0], [2, 1, 0.95]]}},
                      "slots": only(1)},
            "grow2": {"duration": 2, "bones": {"plant": {"rotate": [[0, -3], [1, 3], [2, -3]]}}, "slots": only(2)},
            "ripe": {"duration": 1.2, "bones": {"plant": {"scale": [[0, 1, 1], [0.3, 1.06, 0.94], [0.6, 0.97, 1.04],
                                                                   [1.2, 1, 1]]}}, "slots": only(3)},
        },
    }


def land_unlock_skeleton():
    """"PaDi": a hoe digs the plot twice and the soil puffs up."""
    return {
        "asset": "SkeletonData", "name": "eff_spin_land_lock", "pixelsPerUnit": 100,
        "bones": [{"name": "root"}, {"name": "hoe", "parent": "root", "x": 0.4, "y": 0.1},
                  {"name": "dust", "parent": "root"}],
        "slots": [{"name": "dust", "bone": "dust", "image": "unlock_dust.svg"},
                  {"name": "hoe", "bone": "hoe", "image": "unlock_hoe.svg"}],
        "animations": {"PaDi": {"duration": 1.0,
                                "bones": {"hoe": {"rotate": [[0, 0], [0.25, 50], [0.5, 0], [0.75, 50], [1.0, 0]]},
                                          "dust": {"scale": [[0, 0.3, 0.3], [0.5, 1.0, 0.8], [1.0, 1.3, 1.0]]}},
                                "slots": {"dust": {"alpha": [[0, 0], [0.3, 1], [1.0, 0]]}}}},
    }


# main atlas


def soil(fill, rows, extra=""):
    body = (f'<ellipse cx="90" cy="62" rx="86" ry="52" fill="#7A4B26"/>'
            f'<ellipse cx="90" cy="56" rx="82" ry="48" fill="{fill}"/>')
    for i in range(rows):
        y = 30 + i * 14
        half = 70 - abs(i - (rows - 1) / 2) * 12
        body += (f'<path d="M{90 - half} {y} Q90 {y + 6} {90 + half} {y}" stroke="#6B3F1D" stroke-width="5" '
                 f'fill="none" stroke-linecap="round" opacity="0.55"/>')
    return body + extra


def bubble(fill, stroke):
    return (f'<path d="M50 104 L38 84 L62 84 Z" fill="{fill}"/><circle cx="50" cy="48" r="44" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="5"/>')


def basket(x, y, s=1.0):
    """A harvest basket with fruit, its rim's left end at (x, y), 56 wide at s = 1."""
    return (f'<g transform="translate({x} {y}) scale({s})"><path d="M0 0 L56 0 L48 34 L8 34 Z" fill="#C68642" '
            'stroke="#8D5524" stroke-width="3"/><path d="M8 0 Q28 -30 48 0" stroke="#8D5524" stroke-width="5" '
            'fill="none"/><circle cx="18" cy="-4" r="9" fill="#F2433A"/><circle cx="36" cy="-6" r="9" '
            'fill="#FFD93B"/><circle cx="28" cy="-12" r="8" fill="#7ED957"/></g>')


MAIN = {
    # soil: ripe (rich, dark), idle (tilled), locked (overgrown)
    "zjm_bg_di001": (180, 120, soil("#8B5A2B", 5, '<circle cx="30" cy="40" r="5" fill="#FFF59D"/>'
                                                  '<circle cx="150" cy="70" r="4" fill="#FFF59D"/>')),
    "zjm_bg_di002": (180, 120, soil("#A86B3C", 5)),
    "zjm_bg_di003": (180, 120, '<ellipse cx="90" cy="62" rx="86" ry="52" fill="#5E9E3A"/>'
                               '<ellipse cx="90" cy="56" rx="82" ry="48" fill="#8CC152"/>'
                     + "".join(f'<path d="M{x} {y} l-5 -14 l5 6 l5 -10 l2 14 Z" fill="#4F8A2B"/>'
                               for x, y in [(40, 50), (70, 76), (110, 44), (140, 70), (90, 90), (56, 30), (128, 28)])),
    # bubble icons: worm, ripe (harvest basket), idle (seed bag)
    "zjm_icon_main001": (80, 80, '<path d="M14 54 Q22 34 34 48 Q44 62 54 44 Q60 32 68 40" stroke="#7CB342" '
                                 'stroke-width="14" fill="none" stroke-linecap="round"/>'
                                 '<circle cx="66" cy="38" r="9" fill="#9CCC65"/><circle cx="68" cy="35" r="2.5" '
                                 'fill="#1B1B1B"/>'),
    "zjm_icon_main002": (80, 80, basket(12, 36)),
    "zjm_icon_main003": (80, 80, '<path d="M20 26 Q40 16 60 26 L64 70 L16 70 Z" fill="#E8C07D" stroke="#A1743D" '
                                 'stroke-width="3"/><path d="M24 26 Q40 36 56 26" stroke="#A1743D" stroke-width="3" '
                                 'fill="none"/>' + leaf(40, 58, -10, -16, GREEN, 6) + leaf(40, 58, 10, -16, LIGHT, 6)),
    "bubble_bg": (100, 110, bubble("#FFFFFF", "#FFB74D")),
    "icon_boost": (80, 80, '<path d="M46 4 L18 44 L36 44 L30 76 L62 30 L44 30 Z" fill="#FFB300" stroke="#E65100" '
                           'stroke-width="3" stroke-linejoin="round"/>'),
    "bubble_ripe": (100, 110, bubble("#C8F7C5", "#43A047") + basket(22, 44, 0.95)),
    "finger": (90, 110, '<path d="M34 100 Q18 80 20 64 Q24 56 32 62 L36 68 L36 16 Q36 6 46 6 Q56 6 56 16 L56 50 '
                        'Q66 46 72 52 Q82 50 84 60 L84 80 Q82 96 70 104 Z" fill="#FFE0B2" stroke="#8D6E63" '
                        'stroke-width="4" stroke-linejoin="round"/>'),
    "lock": (90, 100, '<path d="M26 44 L26 32 Q26 10 45 10 Q64 10 64 32 L64 44" stroke="#9E9E9E" stroke-width="10" '
                      'fill="none"/><rect x="14" y="42" width="62" height="50" rx="12" fill="#FFC107" '
                      'stroke="#FF8F00" stroke-width="4"/><circle cx="45" cy="62" r="7" fill="#6D4C41"/>'
                      '<rect x="42" y="64" width="6" height="16" rx="3" fill="#6D4C41"/>'),
    "unlock_video": (150, 70, '<rect x="4" y="4" width="142" height="62" rx="31" fill="#FF6F61" stroke="#FFFFFF" '
                              'stroke-width="5"/><rect x="18" y="20" width="36" height="30" rx="6" fill="#FFFFFF"/>'
                              '<path d="M54 28 L68 20 L68 50 L54 42 Z" fill="#FFFFFF"/><path d="M30 27 L42 35 L30 43 Z" '
                              'fill="#FF6F61"/>'),
    "bar_bg": (120, 20, '<rect x="1" y="1" width="118" height="18" rx="9" fill="#5D4037" stroke="#FFFFFF" '
                        'stroke-width="2"/>'),
    "bar_fill": (120, 20, '<rect x="0" y="0" width="120" height="20" rx="9" fill="#7ED957"/><rect x="4" y="3" '
                          'width="112" height="5" rx="3" fill="#C5F7A8"/>'),
    "sparkle": (60, 60, '<path d="M30 2 L36 24 L58 30 L36 36 L30 58 L24 36 L2 30 L24 24 Z" fill="#FFF59D" '
                        'stroke="#FFD54F" stroke-width="2"/>'),
    "red_packet": (50, 60, '<rect x="3" y="3" width="44" height="54" rx="6" fill="#E53935"/><path d="M3 18 Q25 32 47 18" '
                           'fill="#C62828"/><circle cx="25" cy="26" r="8" fill="#FFD54F"/>'),
    "dot": (24, 24, '<circle cx="12" cy="12" r="11" fill="#FFFFFF"/>'),
}

# Sprites with a pivot other than the centre.
PIVOTS = {"bar_fill": [0, 0.5], "bar_bg": [0, 0.5], "bubble_bg": [0.5, 0.1],
          "bubble_ripe": [0.5, 0.1]}


def atlas(name, sprites, folder, columns=4, ppu=100):
    """Packs sprites (name -> (w, h, body)) into one SVG on a grid, with its index."""
    cell_w = max(w for w, _, _ in sprites.values()) + 4
    cell_h = max(h for _, h, _ in sprites.values()) + 4
    rows = (len(sprites) + columns - 1) // columns
    body, entries = "", []
    for i, (sprite, (w, h, art)) in enumerate(sprites.items()):
        x, y = (i % columns) * cell_w + 2, (i // columns) * cell_h + 2
        body += f'<g transform="translate({x} {y})">{art}</g>\n'
        entries.append({"name": sprite, "rect": [x, y, w, h], "pivot": PIVOTS.get(sprite, [0.5, 0.5])})
    write(os.path.join(folder, name + ".svg"), svg(columns * cell_w, rows * cell_h, body))
    write(os.path.join(folder, name + ".json"),
          json.dumps({"asset": "SpriteAtlas", "name": name, "image": name + ".svg", "pixelsPerUnit": ppu,
                      "sprites": entries}, indent=1) + "\n")


# the scene

BACKGROUND = svg(700, 1200, (
    '<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7FD3F7"/>'
    '<stop offset="1" stop-color="#C9F0FF"/></linearGradient>'
    '<linearGradient id="grass" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#9BE15D"/>'
    '<stop offset="1" stop-color="#5DBB46"/></linearGradient></defs>'
    '<rect width="700" height="1200" fill="url(#grass)"/>'
    '<rect width="700" height="250" fill="url(#sky)"/>'
    '<circle cx="600" cy="80" r="46" fill="#FFE66D"/>'
    '<g fill="#FFFFFF" opacity="0.9"><ellipse cx="140" cy="80" rx="60" ry="24"/><ellipse cx="180" cy="66" rx="40" '
    'ry="24"/><ellipse cx="420" cy="130" rx="50" ry="18"/></g>'
    '<path d="M0 250 Q175 190 350 240 Q525 290 700 230 L700 300 L0 300 Z" fill="#86D16B"/>'
    '<path d="M0 270 Q200 230 420 270 Q560 296 700 262 L700 320 L0 320 Z" fill="#9BE15D"/>'
    '<path d="M320 1200 Q330 900 360 640 Q380 500 350 420" stroke="#E8D3A2" stroke-width="60" fill="none" '
    'stroke-linecap="round"/>'
    + "".join(f'<rect x="{x}" y="318" width="10" height="46" rx="3" fill="#C98B4F"/>' for x in range(12, 700, 44))
    + '<rect x="0" y="326" width="700" height="8" fill="#B0733A"/><rect x="0" y="346" width="700" height="8" '
      'fill="#B0733A"/>'
    + "".join(f'<g transform="translate({x} {y})"><circle r="7" fill="{c}"/><circle r="3" fill="#FFF59D"/></g>'
              for x, y, c in [(60, 420, "#FF8A80"), (640, 470, "#FFFFFF"), (90, 1130, "#FFD54F"),
                              (620, 1100, "#FF8A80"), (40, 760, "#FFFFFF"), (670, 800, "#FFD54F")])
    + "".join(f'<ellipse cx="{x}" cy="{y}" rx="34" ry="22" fill="#4CAF50"/>'
              for x, y in [(30, 600), (680, 620), (20, 980), (690, 1000)])))

HOUSE = svg(260, 230, (
    '<ellipse cx="130" cy="216" rx="120" ry="12" fill="#000000" opacity="0.15"/>'
    '<rect x="36" y="96" width="188" height="116" rx="8" fill="#E74C3C" stroke="#A93226" stroke-width="5"/>'
    '<path d="M20 104 L130 22 L240 104 Z" fill="#8E5B3A" stroke="#5D3A22" stroke-width="6" stroke-linejoin="round"/>'
    '<path d="M40 100 L130 36 L220 100" stroke="#B07A52" stroke-width="6" fill="none"/>'
    '<rect x="100" y="136" width="60" height="76" rx="6" fill="#FFF3E0" stroke="#A93226" stroke-width="4"/>'
    '<path d="M100 136 L160 212 M160 136 L100 212" stroke="#E74C3C" stroke-width="6"/>'
    '<rect x="52" y="120" width="34" height="30" rx="4" fill="#BBDEFB" stroke="#FFFFFF" stroke-width="4"/>'
    '<rect x="174" y="120" width="34" height="30" rx="4" fill="#BBDEFB" stroke="#FFFFFF" stroke-width="4"/>'
    '<circle cx="130" cy="74" r="14" fill="#FFF3E0" stroke="#5D3A22" stroke-width="4"/>'
    '<rect x="8" y="170" width="40" height="42" rx="6" fill="#F5C542" stroke="#C98A1B" stroke-width="3"/>'
    '<path d="M12 180 L44 180 M12 192 L44 192" stroke="#C98A1B" stroke-width="3"/>'))

UNLOCK_HOE = svg(120, 120, '<path d="M20 110 L88 20" stroke="#8D6E63" stroke-width="10" stroke-linecap="round"/>'
                           '<path d="M74 12 L112 30 L100 46 L70 28 Z" fill="#B0BEC5" stroke="#607D8B" '
                           'stroke-width="4"/>')
UNLOCK_DUST = svg(200, 110, "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#D7B38A" opacity="0.85"/>'
                                    for x, y, r in [(40, 80, 26), (80, 64, 32), (124, 70, 30), (160, 84, 24),
                                                    (100, 90, 28)]))

PANEL = {
    "panel_bar.svg": svg(720, 300, '<rect x="0" y="0" width="720" height="320" rx="40" fill="#FFF8E1" '
                                   'stroke="#FFB74D" stroke-width="8"/><rect x="20" y="18" width="680" height="10" '
                                   'rx="5" fill="#FFE0B2"/>'),
    "crop_button.svg": svg(150, 180, '<rect x="4" y="4" width="142" height="172" rx="26" fill="#FFFFFF" '
                                     'stroke="#8BC34A" stroke-width="6"/><rect x="14" y="130" width="122" height="38" '
                                     'rx="16" fill="#DCEDC8"/>'),
    "red_point.svg": svg(40, 40, '<circle cx="20" cy="20" r="17" fill="#FF3B30" stroke="#FFFFFF" stroke-width="4"/>'),
    "close_button.svg": svg(80, 80, '<circle cx="40" cy="40" r="36" fill="#FF7043" stroke="#FFFFFF" '
                                    'stroke-width="6"/><path d="M26 26 L54 54 M54 26 L26 54" stroke="#FFFFFF" '
                                    'stroke-width="9" stroke-linecap="round"/>'),
    "title_ribbon.svg": svg(420, 90, '<path d="M10 20 L410 20 L390 48 L410 76 L10 76 L30 48 Z" fill="#FF8A65"/>'
                                     '<rect x="50" y="8" width="320" height="70" rx="20" fill="#FF7043" '
                                     'stroke="#FFFFFF" stroke-width="5"/>'),
    "warehouse_window.svg": svg(640, 760, '<rect x="6" y="6" width="628" height="748" rx="48" fill="#FFF3E0" '
                                          'stroke="#8D6E63" stroke-width="10"/><rect x="36" y="110" width="568" '
                                          'height="520" rx="28" fill="#FFE0B2"/>'),
    "warehouse_slot.svg": svg(160, 160, '<rect x="4" y="4" width="152" height="152" rx="24" fill="#FFFFFF" '
                                        'stroke="#FFB74D" stroke-width="6"/>'),
    "ok_button.svg": svg(280, 96, '<rect x="4" y="4" width="272" height="88" rx="44" fill="#66BB6A" '
                                  'stroke="#2E7D32" stroke-width="6"/><rect x="24" y="14" width="232" height="24" '
                                  'rx="12" fill="#A5D6A7"/>'),
}


# The effects' own parts, drawn as single images.
EFFECT_PARTS = {
    # A soft golden halo behind the rising tips.
    "tip_glow": (120, 120, '<defs><radialGradient id="g"><stop offset="0" stop-color="#FFF9C4" stop-opacity="0.95"/>'
                           '<stop offset="0.55" stop-color="#FFE082" stop-opacity="0.6"/>'
                           '<stop offset="1" stop-color="#FFD54F" stop-opacity="0"/></radialGradient></defs>'
                           '<circle cx="60" cy="60" r="58" fill="url(#g)"/>'),
    # The label plate of the boost tip.
    "tip_pill": (112, 46, '<rect x="3" y="3" width="106" height="40" rx="20" fill="#FF8F00" stroke="#FFFFFF" '
                          'stroke-width="4"/>'),
}


def main():
    atlas_dir = os.path.join(RES, "Atlas")
    atlas("sprite_atlas_main", MAIN, atlas_dir)
    atlas("sprite_atlas_crops", {f"sc_00{i}": (120, 120, art) for i, art in ICONS.items()}, atlas_dir, columns=3)
    spine = os.path.join(RES, "Spine")
    for name, stages in STAGES.items():
        for i, art in enumerate(stages, 1):
            write(os.path.join(spine, f"{name}_{i}.svg"), svg(160, 180, art))
        write(os.path.join(spine, name + ".json"), json.dumps(crop_skeleton(name), indent=1) + "\n")
    write(os.path.join(spine, "eff_spin_land_lock.json"), json.dumps(land_unlock_skeleton(), indent=1) + "\n")
    write(os.path.join(spine, "unlock_hoe.svg"), UNLOCK_HOE)
    write(os.path.join(spine, "unlock_dust.svg"), UNLOCK_DUST)
    farm = os.path.join(RES, "Farm")
    # The scene's fixed decorations and the effects' parts as single images, pivot at the centre.
    singles = {name: MAIN[name] for name in ("lock", "unlock_video", "bar_bg", "bar_fill", "bubble_bg", "icon_boost",
                                             "bubble_ripe", "finger", "sparkle", "red_packet")}
    singles.update(EFFECT_PARTS)
    for name, (w, h, art) in singles.items():
        write(os.path.join(farm, "parts", name + ".svg"), svg(w, h, art))
    write(os.path.join(farm, "farm_bg.svg"), BACKGROUND)
    write(os.path.join(farm, "farm_house.svg"), HOUSE)
    ui = os.path.join(RES, "UI", "Panels", "Farm")
    for file, text in PANEL.items():
        write(os.path.join(ui, file), text)


if __name__ == "__main__":
    main()
