#!/usr/bin/env python3
"""Writes the daily tasks' and the lucky wheel's art and templates: the task
panel with its daily and achievement rows, the wheel panel with its disc and
segment, the wheel's bonus pop-up, the atlases "sprite_atlas_task",
"TaskIconAltas", "TaskAltas" and "sprite_atlas_wheel", and the main screen's
task and wheel buttons (two children of the main panel's Root, replaced in
place when present). The rows repeat, so they are made here rather than by
hand; the output is checked in. Run it after main_templates.py.

    python3 tools/task_templates.py [assets folder]
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from farm_templates import rect, write, write_text  # noqa: E402  (the templates' writers and rectangle)
from main_templates import image, outline, put_on_main_root, stretch, text, ui  # noqa: E402  (the UI nodes' helpers)

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
RES = os.path.join(ROOT, "Resources")
TASK_ART = "Resources/UI/Panels/TaskPanel/"
WHEEL_ART = "Resources/UI/Panels/WheelPanel/"
TIPS_ART = "Resources/UI/Panels/TipsPanel/"
ROUNDED = "Resources/UI/Panels/Framework/rounded.svg"
BROWN = "#7A3E12"
DAILY_ROWS = 8


def center(pos, size):
    return rect((0.5, 0.5), (0.5, 0.5), pos, size)


def rounded(color, raycast=False, border=30):
    return image(ROUNDED, color, raycast, imageType="Sliced", sliceBorder=[border] * 4)


def label(name, value, size, r, color="#FFFFFF", edge=None, align="MiddleCenter", bold=True):
    comps = [text(value, size, color, align, bold)]
    if edge:
        comps.append(outline(edge))
    return ui(name, r, comps)


def button(name, sprite, r, children=None, active=True, sliced=False):
    img = image(sprite, raycast=True)
    if sliced:
        img.update(imageType="Sliced", sliceBorder=[40, 40, 40, 40])
    return ui(name, r, [img, {"type": "SoundButton"}], children, active)


def pop_animator(path="Window"):
    def track(prop, ease, keys):
        t = {"path": path, "property": prop, "keys": keys}
        if ease:
            t["ease"] = ease
        return t
    return {"type": "Animator", "states": [
        {"name": "PanelOpen", "length": 0.35, "tracks": [
            track("scale", "OutBack", [[0, 0.6], [0.35, 1]]), track("alpha", None, [[0, 0], [0.15, 1]])]},
        {"name": "PanelClose", "length": 0.25, "event": "OnCloseSelf", "tracks": [
            track("scale", "InBack", [[0, 1], [0.25, 0.6]]), track("alpha", None, [[0, 1], [0.25, 0]])]},
    ]}


def svg(w, h, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}\n</svg>\n'


def write_atlas(name, cell, sprites, extra=None):
    """sprites: list of (sprite name, svg body drawn in a cell x cell box at 0,0)."""
    per_row = 4
    rows = (len(sprites) + per_row - 1) // per_row
    body, index = [], []
    for i, (sprite, art) in enumerate(sprites):
        x, y = (i % per_row) * cell, (i // per_row) * cell
        body.append(f'<g transform="translate({x} {y})">{art}</g>')
        index.append({"name": sprite, "rect": [x, y, cell, cell]})
    for sprite, r, art in extra or []:
        body.append(f'<g transform="translate({r[0]} {r[1]})">{art}</g>')
        index.append({"name": sprite, "rect": r})
    height = max(rows * cell, max([r[1] + r[3] for _, r, _ in extra or []] + [0]))
    write_text(os.path.join(RES, "Atlas", name + ".svg"), svg(per_row * cell, height, "\n".join(body)))
    write(os.path.join(RES, "Atlas", name + ".json"), {
        "asset": "SpriteAtlas", "name": name, "image": name + ".svg", "pixelsPerUnit": 100, "sprites": index})


def badge(cx, cy, r, fill, stroke="#FFFFFF"):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{stroke}" stroke-width="5"/>'


DIAMOND = ('<path d="M{a} L{b} L{c} L{d} L{e} Z" fill="#39B8F2" stroke="#FFFFFF" stroke-width="4" '
           'stroke-linejoin="round"/>')


def diamond(x, y, s):
    pts = [(x + 0.25 * s, y), (x + 0.75 * s, y), (x + s, y + 0.3 * s), (x + 0.5 * s, y + 0.9 * s), (x, y + 0.3 * s)]
    p = [f"{px:.0f} {py:.0f}" for px, py in pts]
    shine = (f'<path d="M{x + 0.12 * s:.0f} {y + 0.3 * s:.0f} L{x + 0.3 * s:.0f} {y + 0.08 * s:.0f} '
             f'L{x + 0.38 * s:.0f} {y + 0.3 * s:.0f} Z" fill="#E4F8FF"/>')
    return DIAMOND.format(a=p[0], b=p[1], c=p[2], d=p[3], e=p[4]) + shine


def red_packet(x, y, w, h):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{w * 0.16:.0f}" fill="#E8372F" stroke="#FFFFFF" '
            f'stroke-width="4"/><path d="M{x} {y + h * 0.3:.0f} Q{x + w / 2:.0f} {y + h * 0.52:.0f} {x + w} '
            f'{y + h * 0.3:.0f}" fill="none" stroke="#B81E1E" stroke-width="4"/>'
            f'<circle cx="{x + w / 2:.0f}" cy="{y + h * 0.45:.0f}" r="{w * 0.16:.0f}" fill="#FFD23F" '
            f'stroke="#E89B00" stroke-width="3"/>')


TASK_ICONS = {
    1: ("#FF9F43", '<rect x="26" y="22" width="44" height="52" rx="8" fill="#FFFFFF"/>'
                   '<path d="M36 48 L46 58 L62 38" fill="none" stroke="#FF9F43" stroke-width="7" '
                   'stroke-linecap="round" stroke-linejoin="round"/>'),
    2: ("#5BB8FF", diamond(22, 24, 52)),
    3: ("#FF6B6B", '<rect x="20" y="28" width="56" height="40" rx="10" fill="#FFFFFF"/>'
                   '<path d="M42 38 L58 48 L42 58 Z" fill="#FF6B6B"/>'),
    4: ("#6CC24A", '<rect x="24" y="26" width="48" height="46" rx="8" fill="#FFFFFF"/>'
                   '<path d="M32 40 H64 M32 52 H64 M32 64 H52" stroke="#6CC24A" stroke-width="6" '
                   'stroke-linecap="round"/>'),
    5: ("#FFC93C", '<path d="M54 18 L30 54 L46 54 L40 80 L66 42 L50 42 Z" fill="#FFFFFF" stroke="#E89B00" '
                   'stroke-width="3" stroke-linejoin="round"/>'),
    6: ("#A36BFF", '<path d="M40 18 L22 48 L34 48 L28 72 L50 40 L38 40 Z M64 26 L50 52 L60 52 L54 76 L74 46 '
                   'L64 46 Z" fill="#FFFFFF"/>'),
    7: ("#FF7AB8", '<circle cx="48" cy="50" r="26" fill="#FFFFFF"/><path d="M48 50 L48 24 A26 26 0 0 1 74 50 Z '
                   'M48 50 L48 76 A26 26 0 0 1 22 50 Z" fill="#FFC2DE"/><circle cx="48" cy="50" r="7" '
                   'fill="#FF7AB8"/><path d="M42 16 L54 16 L48 28 Z" fill="#FFD23F"/>'),
    8: ("#3ECF8E", '<circle cx="36" cy="40" r="13" fill="#FFFFFF"/><circle cx="62" cy="56" r="11" fill="#FFFFFF"/>'
                   '<path d="M26 68 Q36 54 48 66 Q58 78 72 70" fill="none" stroke="#FFFFFF" stroke-width="6" '
                   'stroke-linecap="round"/>'),
}

ACH_ICONS = {
    "ach_order": ("#FF9F43", '<rect x="26" y="24" width="44" height="50" rx="8" fill="#FFFFFF"/>'
                             '<path d="M34 40 H62 M34 52 H62 M34 64 H50" stroke="#FF9F43" stroke-width="6" '
                             'stroke-linecap="round"/>'),
    "ach_harvest": ("#6CC24A", '<ellipse cx="48" cy="56" rx="18" ry="22" fill="#FFB23F"/>'
                               '<path d="M48 34 Q40 18 30 20 Q38 30 48 34 Q56 18 68 20 Q60 30 48 34" '
                               'fill="#FFFFFF"/>'),
    "ach_video": ("#FF6B6B", '<rect x="20" y="28" width="56" height="40" rx="10" fill="#FFFFFF"/>'
                             '<path d="M42 38 L58 48 L42 58 Z" fill="#FF6B6B"/>'),
    "ach_wheel": ("#FF7AB8", '<circle cx="48" cy="50" r="26" fill="#FFFFFF"/><path d="M48 50 L48 24 A26 26 0 0 1 '
                             '74 50 Z M48 50 L48 76 A26 26 0 0 1 22 50 Z" fill="#FFC2DE"/>'
                             '<circle cx="48" cy="50" r="7" fill="#FF7AB8"/>'),
}


def icon_cell(color, body):
    return badge(48, 48, 42, color) + body


def pill(w, h, top, bottom, shine):
    return (f'<rect x="4" y="8" width="{w - 8}" height="{h - 10}" rx="{(h - 10) / 2:.0f}" fill="{bottom}"/>'
            f'<rect x="4" y="4" width="{w - 8}" height="{h - 12}" rx="{(h - 12) / 2:.0f}" fill="{top}" '
            f'stroke="#FFFFFF" stroke-width="4"/>'
            f'<rect x="22" y="12" width="{w - 44}" height="{h * 0.2:.0f}" rx="{h * 0.1:.0f}" fill="{shine}"/>')


def write_task_atlases():
    write_atlas("sprite_atlas_task", 96,
                [(f"icon_task_{i}", icon_cell(*TASK_ICONS[i])) for i in range(1, DAILY_ROWS + 1)])
    write_atlas("TaskIconAltas", 96, [(name, icon_cell(*art)) for name, art in ACH_ICONS.items()])
    # The achievement button's three looks: claim, go, done.
    looks = [("TY_anniu002", "#FFA229", "#C9661A", "#FFD07A"), ("TY_anniu003", "#6CC24A", "#3E9B43", "#A6E07E"),
             ("TY_anniu004", "#C9C2B8", "#9A938A", "#E4DED6")]
    extra = [(name, [0, i * 72, 168, 72], pill(168, 72, top, bottom, shine))
             for i, (name, top, bottom, shine) in enumerate(looks)]
    write_atlas("TaskAltas", 168, [], extra)


def write_task_art():
    out = os.path.join(RES, "UI", "Panels", "TaskPanel")
    write_text(os.path.join(out, "row.svg"), svg(120, 120, '<rect x="2" y="6" width="116" height="112" rx="28" '
                                                             'fill="#EED9B8"/><rect x="2" y="2" width="116" '
                                                             'height="110" rx="28" fill="#FFFBF2" stroke="#F3D9AE" '
                                                             'stroke-width="4"/>'))
    write_text(os.path.join(out, "section.svg"), svg(300, 56, '<rect x="0" y="4" width="300" height="48" rx="24" '
                                                               'fill="#FFB347"/><circle cx="30" cy="28" r="10" '
                                                               'fill="#FFFFFF"/><circle cx="270" cy="28" r="10" '
                                                               'fill="#FFFFFF"/>'))
    write_text(os.path.join(out, "btn_go.svg"), svg(160, 72, pill(160, 72, "#6CC24A", "#3E9B43", "#A6E07E")))
    write_text(os.path.join(out, "btn_claim.svg"), svg(160, 72, pill(160, 72, "#FFA229", "#C9661A", "#FFD07A")))
    write_text(os.path.join(out, "done.svg"), svg(150, 72, '<rect x="6" y="8" width="138" height="56" rx="28" '
                                                           'fill="none" stroke="#B9AFA2" stroke-width="5" '
                                                           'stroke-dasharray="10 6"/><path d="M30 36 L42 48 L60 26" '
                                                           'fill="none" stroke="#9ACD32" stroke-width="7" '
                                                           'stroke-linecap="round" stroke-linejoin="round"/>'))
    write_text(os.path.join(out, "gift.svg"), svg(64, 72, red_packet(6, 4, 52, 64)))
    write_text(os.path.join(out, "btn_task.svg"), svg(112, 112, badge(56, 56, 52, "#4FB3FF") +
                                                      '<rect x="30" y="26" width="52" height="62" rx="10" '
                                                      'fill="#FFFFFF"/><rect x="42" y="20" width="28" height="14" '
                                                      'rx="6" fill="#FFD23F"/><path d="M40 50 L48 58 L62 42 M40 '
                                                      '74 H72" fill="none" stroke="#4FB3FF" stroke-width="6" '
                                                      'stroke-linecap="round" stroke-linejoin="round"/>'))


# the task panel

W = "Window"


def progress_line(x, width, bar_width):
    """A bar with its count beside it, as the rows show progress."""
    return ui("Progress", rect((0, 0.5), (0, 0.5), (x, -20), (width, 30), (0, 0.5)), [], [
        ui("Bar", rect((0, 0.5), (0, 0.5), (0, 0), (bar_width, 22), (0, 0.5)),
           [image(TIPS_ART + "bar_bg.svg", imageType="Sliced", sliceBorder=[18, 18, 18, 18])], [
            ui("Fill", stretch((8, 8)), [image(TIPS_ART + "bar_fill.svg", imageType="Filled",
                                               fillMethod="Horizontal", fillAmount=0)])]),
        label("Count", "0/1", 20, rect((0, 0.5), (0, 0.5), (bar_width + 10, 0), (width - bar_width - 10, 30),
                                       (0, 0.5)), "#C0702A", align="MiddleLeft"),
    ])


def daily_row(base):
    p = base + "/DailyItem"
    comp = {"type": "TaskDailyItem",
            "m_TxtDiamond": p + "/Reward/Amount",
            "m_TxtDesc": [p + "/Desc0", p + "/Desc1"],
            "m_TxtProgress": p + "/Progress/Count",
            "m_BtnDesc": p + "/BtnGo/Label",
            "m_ImgProgress": p + "/Progress/Bar/Fill",
            "m_BtnUnComplete": p + "/BtnGo",
            "m_BtnEnd": p + "/End",
            "m_BtnComplete": p + "/BtnClaim",
            "m_TaskIcon": p + "/Icon"}

    def at(x, y, w, h, pivot=(0, 0.5)):
        return rect((0, 0.5), (0, 0.5), (x, y), (w, h), pivot)
    children = [
        ui("Icon", at(16, 0, 80, 80), [image(None, raycast=False, preserveAspect=True)]),
        label("Desc0", "", 26, at(108, 18, 260, 36), BROWN, align="MiddleLeft"),
        label("Desc1", "", 20, at(108, -20, 260, 30), "#B08A64", align="MiddleLeft", bold=False),
        progress_line(108, 260, 170),
        ui("Reward", at(356, 0, 90, 80, (0, 0.5)), [], [
            ui("Diamond", rect((0.5, 1), (0.5, 1), (0, -4), (46, 40), (0.5, 1)),
               [image(TIPS_ART + "diamond.svg", preserveAspect=True)]),
            label("Amount", "x0", 22, rect((0, 0), (1, 0), (0, 4), (0, 30), (0.5, 0)), "#2E8BD6", "#FFFFFF"),
        ]),
        button("BtnGo", TASK_ART + "btn_go.svg", rect((1, 0.5), (1, 0.5), (-16, 0), (150, 64), (1, 0.5)),
               [label("Label", "去完成", 26, stretch(pos=(0, 2)), "#FFFFFF", "#3E9B43")]),
        button("BtnClaim", TASK_ART + "btn_claim.svg", rect((1, 0.5), (1, 0.5), (-16, 0), (150, 64), (1, 0.5)),
               [label("Label", "领取", 28, stretch(pos=(0, 2)), "#FFFFFF", "#C9661A")], active=False),
        ui("End", rect((1, 0.5), (1, 0.5), (-16, 0), (150, 64), (1, 0.5)),
           [image(TASK_ART + "done.svg"), {"type": "SoundButton", "interactable": False}],
           [label("Label", "已完成", 24, rect((0, 0), (1, 1), (14, 0), (-30, 0)), "#9A938A")], active=False),
    ]
    return ui("DailyItem", rect((0, 1), (1, 1), (0, 0), (0, 104), (0.5, 1)),
              [image(TASK_ART + "row.svg", imageType="Sliced", sliceBorder=[30, 30, 30, 30]),
               {"type": "LayoutElement", "preferredHeight": 104}, comp], children)


def once_row(base):
    p = base + "/OnceItem"
    comp = {"type": "TaskOnceItem",
            "m_TxtTitle": p + "/Title",
            "m_TxtProgress": p + "/Progress/Count",
            "m_BtnDesc": p + "/BtnMain/Label",
            "m_ImgProgress": p + "/Progress/Bar/Fill",
            "m_BtnMain": p + "/BtnMain",
            "m_TaskIcon": p + "/Icon",
            "m_TxtDesc": p + "/Gift/Desc",
            "m_TaskIconGift": p + "/Gift"}

    def at(x, y, w, h, pivot=(0, 0.5)):
        return rect((0, 0.5), (0, 0.5), (x, y), (w, h), pivot)
    children = [
        ui("Icon", at(16, 0, 80, 80), [image(None, preserveAspect=True)]),
        label("Title", "", 26, at(108, 18, 250, 36), BROWN, align="MiddleLeft"),
        progress_line(108, 260, 160),
        ui("Gift", at(366, 4, 56, 64), [image(TASK_ART + "gift.svg", preserveAspect=True)], [
            label("Desc", "红包", 18, rect((0.5, 0), (0.5, 0), (0, -2), (80, 24), (0.5, 1)), "#E8372F")]),
        button("BtnMain", None, rect((1, 0.5), (1, 0.5), (-16, 0), (150, 64), (1, 0.5)),
               [label("Label", "前往", 26, stretch(pos=(0, 2)), "#FFFFFF", "#7A5A2A")]),
    ]
    return ui("OnceItem", rect((0, 1), (1, 1), (0, 0), (0, 104), (0.5, 1)),
              [image(TASK_ART + "row.svg", imageType="Sliced", sliceBorder=[30, 30, 30, 30]),
               {"type": "LayoutElement", "preferredHeight": 104}, comp], children)


def group(name, title, top, height, row_maker, kind):
    base = f"{W}/{name}/Scroll/Items"
    items = ui("Items", rect((0, 1), (1, 1), (0, 0), (0, 0), (0.5, 1)), [
        {"type": "VerticalLayoutGroup", "spacing": 10, "childAlignment": "UpperCenter", "padding": [0, 0, 4, 4],
         "childControlWidth": True, "childControlHeight": False, "childForceExpandWidth": True,
         "childForceExpandHeight": False},
        {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"},
    ], [row_maker(base)])
    scroll = ui("Scroll", rect((0, 0), (1, 1), (0, -24), (0, -48)), [
        image(None, "#00000000", raycast=True), {"type": "RectMask2D"},
        {"type": "ScrollRect", "content": base, "horizontal": False, "vertical": True,
         "movementType": "Clamped", "inertia": False}], [items])
    header = ui("Header", rect((0.5, 1), (0.5, 1), (0, 0), (300, 48), (0.5, 1)),
                [image(TASK_ART + "section.svg")], [label("Label", title, 26, stretch(), "#FFFFFF", "#D0701A")])
    comp = {"type": kind, "m_ItemBase": base + ("/DailyItem" if kind == "TaskDailyGroup" else "/OnceItem"),
            "m_TrsParent": base}
    return ui(name, rect((0, 1), (1, 1), (0, -top), (-40, height), (0.5, 1)), [comp], [header, scroll])


def write_task_panel():
    window = ui(W, center((0, -10), (660, 1100)), [
        image(TIPS_ART + "window.svg", raycast=True, imageType="Sliced", sliceBorder=[70, 70, 70, 70]),
        {"type": "CanvasGroup"}], [
        ui("Ribbon", rect((0.5, 1), (0.5, 1), (0, 40), (460, 104), (0.5, 1)), [image(TIPS_ART + "ribbon.svg")],
           [label("Title", "任务中心", 40, rect((0, 0), (1, 1), (0, 10), (0, -20)), "#FFFFFF", "#C2502A")]),
        group("Daily", "每日任务", 90, 610, daily_row, "TaskDailyGroup"),
        group("Once", "成就红包", 716, 340, once_row, "TaskOnceGroup"),
        button("BtnClose", TIPS_ART + "close.svg", rect((1, 1), (1, 1), (14, 14), (76, 76), (1, 1))),
    ])
    panel = ui("TaskPanel", stretch(), [
        {"type": "Canvas"}, {"type": "GraphicRaycaster"},
        {"type": "TaskPanel", "m_BtnClose": W + "/BtnClose", "m_BtnBG": "Background",
         "m_ArrTaskBase": [W + "/Daily", W + "/Once"]},
        pop_animator()], [
        button("Background", None, stretch()),
        window,
    ])
    panel["children"][0]["components"][0]["color"] = "#00000099"
    write(os.path.join(RES, "UI", "Panels", "TaskPanel", "TaskPanel.json"), panel)


# the wheel

SLICE_COLORS = ["#FFE08A", "#FF8A65", "#FFF3C4", "#FF6F61", "#FFE08A", "#FF8A65", "#FFF3C4", "#FF6F61"]


def write_wheel_art():
    out = os.path.join(RES, "UI", "Panels", "WheelPanel")
    size, c, r = 600, 300, 270
    slices = []
    for i in range(8):
        # Segment i is centred on 45 * i degrees from the top; the slices are symmetric about it.
        a0, a1 = math.radians(45 * i - 22.5), math.radians(45 * i + 22.5)
        x0, y0 = c + r * math.sin(a0), c - r * math.cos(a0)
        x1, y1 = c + r * math.sin(a1), c - r * math.cos(a1)
        slices.append(f'<path d="M{c} {c} L{x0:.1f} {y0:.1f} A{r} {r} 0 0 1 {x1:.1f} {y1:.1f} Z" '
                      f'fill="{SLICE_COLORS[i]}" stroke="#FFFFFF" stroke-width="4"/>')
    bulbs = []
    for i in range(24):
        a = math.radians(15 * i)
        fill = "#FFF7C2" if i % 2 == 0 else "#FFD23F"
        bulbs.append(f'<circle cx="{c + 286 * math.sin(a):.1f}" cy="{c - 286 * math.cos(a):.1f}" r="8" '
                     f'fill="{fill}" stroke="#E0A000" stroke-width="2"/>')
    disc = (f'<circle cx="{c}" cy="{c}" r="298" fill="#E8452F"/><circle cx="{c}" cy="{c}" r="276" fill="#C0311F"/>'
            + "".join(slices) + "".join(bulbs))
    write_text(os.path.join(out, "disc.svg"), svg(size, size, disc))
    write_text(os.path.join(out, "pointer.svg"), svg(90, 110, '<path d="M45 104 L10 34 A38 38 0 1 1 80 34 Z" '
                                                              'fill="#FFD23F" stroke="#FFFFFF" stroke-width="6" '
                                                              'stroke-linejoin="round"/><circle cx="45" cy="38" '
                                                              'r="14" fill="#E8452F"/>'))
    write_text(os.path.join(out, "go.svg"), svg(180, 180, '<circle cx="90" cy="94" r="80" fill="#B8231A"/>'
                                                          '<circle cx="90" cy="88" r="80" fill="#FF5A3C" '
                                                          'stroke="#FFFFFF" stroke-width="8"/><ellipse cx="90" '
                                                          'cy="52" rx="50" ry="18" fill="#FF9A7E"/>'))
    write_text(os.path.join(out, "go_video.svg"), svg(180, 180, '<circle cx="90" cy="94" r="80" fill="#C9661A"/>'
                                                                '<circle cx="90" cy="88" r="80" fill="#FFA229" '
                                                                'stroke="#FFFFFF" stroke-width="8"/><ellipse '
                                                                'cx="90" cy="52" rx="50" ry="18" fill="#FFD07A"/>'
                                                                '<rect x="58" y="70" width="64" height="46" rx="10" '
                                                                'fill="#FFFFFF"/><path d="M82 80 L102 93 L82 106 Z" '
                                                                'fill="#FFA229"/>'))
    write_text(os.path.join(out, "stage.svg"), svg(240, 240, '<rect x="6" y="6" width="228" height="228" rx="60" '
                                                             'fill="#8E2DE2"/><rect x="20" y="20" width="200" '
                                                             'height="200" rx="48" fill="#A74BF2"/>'))
    write_text(os.path.join(out, "btn_wheel.svg"), svg(112, 112, badge(56, 56, 52, "#FF7AB8") +
                                                       '<circle cx="56" cy="58" r="32" fill="#FFFFFF"/><path '
                                                       'd="M56 58 L56 26 A32 32 0 0 1 88 58 Z M56 58 L56 90 A32 32 '
                                                       '0 0 1 24 58 Z" fill="#FFC2DE"/><circle cx="56" cy="58" '
                                                       'r="9" fill="#FF7AB8"/><path d="M48 16 L64 16 L56 32 Z" '
                                                       'fill="#FFD23F" stroke="#FFFFFF" stroke-width="2"/>'))
    write_text(os.path.join(out, "bonus.svg"), svg(200, 200, red_packet(36, 20, 128, 160)))


def write_wheel_atlas():
    lights = [(f"wheel_light_{i}", f'<circle cx="32" cy="32" r="28" fill="{a}"/><circle cx="32" cy="32" r="14" '
               f'fill="{b}"/>') for i, (a, b) in enumerate([("#FFD24A", "#FFF3B0"), ("#FF7A5C", "#FFE0D6"),
                                                            ("#6FD16B", "#E2F9DC"), ("#5BB8FF", "#DDF0FF")])]
    extra = [(name, [x, 64, 96, 96], art) for name, x, art in [
        ("wheel_diamond_s", 0, diamond(24, 26, 48)),
        ("wheel_diamond_m", 96, diamond(14, 20, 68)),
        ("wheel_diamond_l", 192, diamond(18, 30, 60) + diamond(4, 6, 40) + diamond(52, 4, 40)),
        ("wheel_redpacket", 288, red_packet(24, 12, 48, 64)),
        ("wheel_redpacket_big", 384, red_packet(10, 20, 44, 58) + red_packet(42, 10, 48, 66)),
        ("wheel_thanks", 480, '<circle cx="48" cy="48" r="34" fill="#FFE08A" stroke="#FFFFFF" stroke-width="5"/>'
                              '<circle cx="36" cy="42" r="5" fill="#7A3E12"/><circle cx="60" cy="42" r="5" '
                              'fill="#7A3E12"/><path d="M34 58 Q48 70 62 58" fill="none" stroke="#7A3E12" '
                              'stroke-width="5" stroke-linecap="round"/>'),
    ]]
    body = [f'<g transform="translate({i * 64} 0)">{art}</g>' for i, (_, art) in enumerate(lights)]
    index = [{"name": n, "rect": [i * 64, 0, 64, 64]} for i, (n, _) in enumerate(lights)]
    for name, r, art in extra:
        body.append(f'<g transform="translate({r[0]} {r[1]})">{art}</g>')
        index.append({"name": name, "rect": r})
    write_text(os.path.join(RES, "Atlas", "sprite_atlas_wheel.svg"), svg(576, 160, "\n".join(body)))
    write(os.path.join(RES, "Atlas", "sprite_atlas_wheel.json"), {
        "asset": "SpriteAtlas", "name": "sprite_atlas_wheel", "image": "sprite_atlas_wheel.svg",
        "pixelsPerUnit": 100, "sprites": index})


def write_wheel_panel():
    disc = "Window/Stage/Disc"
    segment = ui("Segment", stretch(), [{"type": "WheelNode", "m_ImgIcon": disc + "/Segment/Icon",
                                         "m_TMPTitle": disc + "/Segment/Title"}], [
        label("Title", "", 24, rect((0.5, 0.5), (0.5, 0.5), (0, 222), (130, 34)), "#8A2A12", "#FFFFFF"),
        ui("Icon", rect((0.5, 0.5), (0.5, 0.5), (0, 158), (80, 80)), [image(None, preserveAspect=True)]),
    ])
    go_children = [
        ui("Normal", stretch(), [], [label("Label", "抽奖", 44, stretch(pos=(0, 6)), "#FFFFFF", "#B8231A")]),
        ui("Ads", stretch(), [image(WHEEL_ART + "go_video.svg")], [
            label("Label", "看视频", 26, rect((0, 0), (1, 0), (0, 30), (0, 34), (0.5, 0)), "#FFFFFF", "#C9661A")],
           active=False),
    ]
    window = ui("Window", center((0, 20), (680, 1000)), [], [
        ui("Ribbon", rect((0.5, 1), (0.5, 1), (0, 0), (520, 118), (0.5, 1)), [image(TIPS_ART + "ribbon.svg")],
           [label("Title", "幸运大转盘", 46, rect((0, 0), (1, 1), (0, 12), (0, -22)), "#FFFFFF", "#C2502A")]),
        label("Hint", "每天免费5次，转到红包领现金", 26, rect((0.5, 1), (0.5, 1), (0, -124), (600, 40), (0.5, 1)),
              "#FFF3C4", "#6A2A9A"),
        ui("Stage", rect((0.5, 0.5), (0.5, 0.5), (0, -20), (640, 640)), [], [
            ui("Disc", center((0, 0), (600, 600)), [image(WHEEL_ART + "disc.svg")], [segment]),
            ui("Pointer", rect((0.5, 1), (0.5, 1), (0, 40), (90, 110), (0.5, 1)), [image(WHEEL_ART + "pointer.svg")]),
            button("BtnWheel", WHEEL_ART + "go.svg", center((0, 0), (180, 180)), go_children),
        ]),
        ui("Count", rect((0.5, 0), (0.5, 0), (0, 30), (360, 64), (0.5, 0)), [rounded("#5A1F8A")], [
            label("Label", "剩余次数", 28, rect((0, 0), (0.5, 1), (0, 0), (40, 0)), "#FFE9A8"),
            label("Value", "x0", 34, rect((0.5, 0), (1, 1), (20, 0), (-40, 0)), "#FFD23F", "#5A1F8A"),
        ]),
        button("BtnClose", TIPS_ART + "close.svg", rect((1, 1), (1, 1), (0, -10), (76, 76), (1, 1))),
    ])
    panel = ui("WheelPanel", stretch(), [
        {"type": "Canvas"}, {"type": "GraphicRaycaster"}, image(None, "#2A0F45E6", raycast=True),
        {"type": "WheelPanel", "m_BtnClose": "Window/BtnClose", "m_BtnWheel": "Window/Stage/BtnWheel",
         "m_TMPCount": "Window/Count/Value", "m_WheelNode": disc + "/Segment", "m_WheelRoot": disc,
         "m_ObjBtnAds": "Window/Stage/BtnWheel/Ads", "m_ObjBtnNormal": "Window/Stage/BtnWheel/Normal",
         "m_Count": 8}], [window])
    write(os.path.join(RES, "UI", "Panels", "WheelPanel", "WheelPanel.json"), panel)

    bonus = ui("WheelBounsPanel", stretch(), [
        {"type": "Canvas"}, {"type": "GraphicRaycaster"}, image(None, "#00000099", raycast=True),
        {"type": "WheelBounsPanel", "m_BtnClose": "Window/BtnClose"}, pop_animator()], [
        ui("Window", center((0, 0), (520, 560)), [
            image(TIPS_ART + "window.svg", raycast=True, imageType="Sliced", sliceBorder=[70, 70, 70, 70]),
            {"type": "CanvasGroup"}], [
            ui("Ribbon", rect((0.5, 1), (0.5, 1), (0, 40), (440, 100), (0.5, 1)), [image(TIPS_ART + "ribbon.svg")],
               [label("Title", "额外奖励", 38, rect((0, 0), (1, 1), (0, 10), (0, -20)), "#FFFFFF", "#C2502A")]),
            ui("Gift", center((0, 30), (200, 200)), [image(WHEEL_ART + "bonus.svg")]),
            label("Desc", "幸运加倍，奖励翻十倍！", 30, rect((0.5, 0), (0.5, 0), (0, 150), (460, 44), (0.5, 0)), BROWN),
            button("BtnClose", TIPS_ART + "close.svg", rect((1, 1), (1, 1), (14, 14), (76, 76), (1, 1))),
        ])])
    write(os.path.join(RES, "UI", "Panels", "WheelPanel", "WheelBounsPanel.json"), bonus)


# the main screen's buttons

def side_button(name, side, y, sprite, caption, component, badge_dot):
    # A small round button in the free band between the sign-in buttons and the farm's first row.
    anchor = (0, 0.5) if side == "left" else (1, 0.5)
    # The left one lines up under the seven-day button, clear of the barn.
    x, width = (2, 100) if side == "left" else (-20, 140)
    btn_path = f"Root/{name}/Btn"
    comp = {"type": component, "m_Btnself": btn_path}
    # The caption's box no wider than the button's column, so it stays on the screen.
    children = [label("Label", caption, 22, rect((0.5, 0), (0.5, 0), (0, 4), (width - 4, 32), (0.5, 1)), "#FFFFFF",
                      "#5A3A1E")]
    if badge_dot:
        comp["m_ObjTips"] = btn_path + "/Tips"
        children.append(ui("Tips", rect((1, 1), (1, 1), (6, 6), (30, 30), (1, 1)),
                           [image("Resources/UI/Panels/MainPanel/dot.svg")], active=False))
    return ui(name, rect(anchor, anchor, (x, y), (width, 120), anchor), [comp], [
        ui("Btn", rect((0.5, 1), (0.5, 1), (0, 0), (84, 84), (0.5, 1)),
           [image(sprite, raycast=True, preserveAspect=True), {"type": "SoundButton"}], children)])


def write_main_buttons():
    made = [side_button("TaskCtrl", "left", 238, TASK_ART + "btn_task.svg", "每日任务", "TaskCtrl", True),
            side_button("WheelCtrl", "right", 238, WHEEL_ART + "btn_wheel.svg", "幸运转盘", "MainWheelCtrl", False)]
    put_on_main_root(os.path.join(RES, "UI", "Panels"), *made)


if __name__ == "__main__":
    write_task_art()
    write_task_atlases()
    write_task_panel()
    write_wheel_art()
    write_wheel_atlas()
    write_wheel_panel()
    write_main_buttons()
