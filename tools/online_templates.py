#!/usr/bin/env python3
"""Writes the online module's content: the seven-day sign-in panel with its
row of online red packets, the keep-the-red-packet pop-up, the sign atlas
("SignAltas"; the cash buttons' pictures are the task atlas's, task_templates.py), the material of a signed day, the panels' own pictures, and the online
button on the main screen (a child of the main panel's Root, which
main_templates.py keeps). The output is checked in.

    python3 tools/online_templates.py [assets folder]
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from farm_art import atlas, svg  # noqa: E402  (the art's packer and SVG frame)
from farm_templates import rect, write, write_text  # noqa: E402
from main_templates import image, outline, panel_image, put_on_main_root, stretch, text, ui  # noqa: E402

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
RES = os.path.join(ROOT, "Resources")
PANELS = os.path.join(RES, "UI", "Panels")
ART = "Resources/UI/Panels/SignPanel/"
ONLINE_ART = "Resources/UI/Panels/OnlinePanel/"
BROWN = "#8A3B00"
RED = "#E8312A"
BOXES = 4
# Where each box sits along the bar: the fill a box has reached when the next one counts.
BOX_AT = [0.2, 0.45, 0.74, 1.0]


def coin(cx, cy, r, shine=True):
    body = (f'<circle cx="{cx}" cy="{cy + 3}" r="{r}" fill="#C98A1B"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#FFC83D" stroke="#E89B14" stroke-width="4"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.68:.1f}" fill="none" stroke="#F5A623" stroke-width="4"/>'
            f'<text x="{cx}" y="{cy + r * 0.32:.1f}" font-size="{r:.0f}" font-weight="bold" text-anchor="middle" '
            f'fill="#D9822B" font-family="sans-serif">$</text>')
    if shine:
        body += f'<ellipse cx="{cx - r * 0.4:.1f}" cy="{cy - r * 0.45:.1f}" rx="{r * 0.22:.1f}" ry="{r * 0.12:.1f}" ' \
                f'fill="#FFFFFF" opacity="0.75" transform="rotate(-35 {cx - r * 0.4:.1f} {cy - r * 0.45:.1f})"/>'
    return body


def red_packet(w, h, mark="¥", seal="#FFD54F"):
    return (f'<rect x="4" y="8" width="{w - 8}" height="{h - 12}" rx="14" fill="#B71C1C"/>'
            f'<rect x="4" y="4" width="{w - 8}" height="{h - 12}" rx="14" fill="#F44336" stroke="#C62828" '
            f'stroke-width="3"/>'
            f'<path d="M4 {h * 0.34:.0f} Q{w / 2} {h * 0.52:.0f} {w - 4} {h * 0.34:.0f} L{w - 4} 18 Q{w - 4} 4 '
            f'{w - 18} 4 L18 4 Q4 4 4 18 Z" fill="#E53935"/>'
            f'<circle cx="{w / 2}" cy="{h * 0.44:.0f}" r="{min(w, h) * 0.17:.0f}" fill="{seal}" stroke="#F9A825" '
            f'stroke-width="3"/>'
            f'<text x="{w / 2}" y="{h * 0.44 + min(w, h) * 0.1:.0f}" font-size="{min(w, h) * 0.24:.0f}" '
            f'font-weight="bold" text-anchor="middle" fill="#C62828" font-family="sans-serif">{mark}</text>')


def check(size):
    r = size / 2
    return (f'<circle cx="{r}" cy="{r}" r="{r - 3}" fill="#4CAF50" stroke="#FFFFFF" stroke-width="4"/>'
            f'<path d="M{r * 0.5:.1f} {r * 1.02:.1f} L{r * 0.86:.1f} {r * 1.38:.1f} L{r * 1.5:.1f} {r * 0.66:.1f}" '
            f'stroke="#FFFFFF" stroke-width="{size * 0.12:.1f}" fill="none" stroke-linecap="round" '
            f'stroke-linejoin="round"/>')


def pill(w, h, top, bottom, edge):
    return (f'<defs><linearGradient id="p" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs>'
            f'<rect x="3" y="6" width="{w - 6}" height="{h - 8}" rx="{(h - 8) / 2}" fill="{edge}"/>'
            f'<rect x="3" y="2" width="{w - 6}" height="{h - 10}" rx="{(h - 10) / 2}" fill="url(#p)" '
            f'stroke="{edge}" stroke-width="3"/>'
            f'<rect x="{h * 0.4:.0f}" y="8" width="{w - h * 0.8:.0f}" height="{h * 0.2:.0f}" rx="{h * 0.1:.0f}" '
            f'fill="#FFFFFF" opacity="0.35"/>')


SIGN_SPRITES = {
    # Today's reward on a cash day: a big red packet.
    "ZJM_icsson001": (120, 130, red_packet(120, 130)),
    # Today's reward on a coin day: a pile of coins.
    "ZJM_icon007": (120, 110, coin(44, 66, 34, False) + coin(78, 70, 34, False) + coin(60, 44, 36)),
    # A cash day's item.
    "ZJM_sssicon001": (84, 92, red_packet(84, 92)),
    # A signed day: a coin with a tick.
    "QD_icon006": (84, 84, coin(42, 40, 34) + '<path d="M26 42 L38 54 L60 28" stroke="#FFFFFF" stroke-width="9" '
                                               'fill="none" stroke-linecap="round" stroke-linejoin="round"/>'),
    # Today, not signed yet: a bright coin with sparkles.
    "QD_icon004": (84, 84, coin(42, 44, 34) + '<path d="M70 6 L73 14 L81 17 L73 20 L70 28 L67 20 L59 17 L67 14 Z" '
                                               'fill="#FFF59D"/>'),
    # Another day, not signed yet.
    "QD_icon003": (84, 84, coin(42, 44, 34)),
}

PANEL_ART = {
    "window.svg": svg(240, 240, '<rect x="6" y="10" width="228" height="226" rx="40" fill="#E89B45"/>'
                                '<rect x="6" y="4" width="228" height="226" rx="40" fill="#FFF6DC" stroke="#F2A541" '
                                'stroke-width="8"/>'),
    "ribbon.svg": svg(460, 110, '<path d="M10 34 L70 34 L70 94 L10 94 L34 64 Z" fill="#D84315"/>'
                                '<path d="M450 34 L390 34 L390 94 L450 94 L426 64 Z" fill="#D84315"/>'
                                '<rect x="50" y="12" width="360" height="80" rx="24" fill="#FF7043" stroke="#FFFFFF" '
                                'stroke-width="6"/><rect x="70" y="22" width="320" height="14" rx="7" fill="#FFAB91" '
                                'opacity="0.8"/>'),
    "close.svg": svg(80, 80, '<circle cx="40" cy="42" r="34" fill="#C0562C"/><circle cx="40" cy="38" r="34" '
                             'fill="#FF8A50" stroke="#FFFFFF" stroke-width="5"/><path d="M27 25 L53 51 M53 25 L27 51" '
                             'stroke="#FFFFFF" stroke-width="9" stroke-linecap="round"/>'),
    "card.svg": svg(120, 120, '<rect x="4" y="8" width="112" height="108" rx="22" fill="#F2C27B"/>'
                              '<rect x="4" y="4" width="112" height="108" rx="22" fill="#FFFFFF" stroke="#F7C873" '
                              'stroke-width="5"/>'),
    "card_today.svg": svg(120, 120, '<rect x="4" y="8" width="112" height="108" rx="22" fill="#F28C28"/>'
                                    '<rect x="4" y="4" width="112" height="108" rx="22" fill="#FFF3C4" '
                                    'stroke="#FF9F1C" stroke-width="6"/>'),
    "glow.svg": svg(240, 240, '<defs><radialGradient id="g"><stop offset="0" stop-color="#FFF59D" stop-opacity="0.95"/>'
                              '<stop offset="1" stop-color="#FFD54F" stop-opacity="0"/></radialGradient></defs>'
                    + "".join(f'<path d="M120 120 L{120 + 118 * math.cos(a * 0.5236 - 0.13):.1f} '
                              f'{120 + 118 * math.sin(a * 0.5236 - 0.13):.1f} '
                              f'L{120 + 118 * math.cos(a * 0.5236 + 0.13):.1f} '
                              f'{120 + 118 * math.sin(a * 0.5236 + 0.13):.1f} Z" fill="#FFE082" '
                              f'opacity="0.8"/>' for a in range(12))
                    + '<circle cx="120" cy="120" r="80" fill="url(#g)"/>'),
    "check.svg": svg(60, 60, check(60)),
    "bar_bg.svg": svg(400, 28, '<rect x="2" y="2" width="396" height="24" rx="12" fill="#E9C9A0" stroke="#C98B4F" '
                               'stroke-width="3"/>'),
    "bar_fill.svg": svg(400, 28, '<defs><linearGradient id="f" x1="0" y1="0" x2="0" y2="1"><stop offset="0" '
                                 'stop-color="#FFE066"/><stop offset="1" stop-color="#FF9F1C"/></linearGradient></defs>'
                                 '<rect x="2" y="2" width="396" height="24" rx="12" fill="url(#f)"/>'),
    "packet.svg": svg(92, 108, red_packet(92, 108)),
    "packet_open.svg": svg(92, 108, '<rect x="4" y="30" width="84" height="74" rx="12" fill="#E57373" '
                                    'stroke="#C62828" stroke-width="3"/><path d="M4 42 L46 6 L88 42 Z" fill="#EF9A9A" '
                                    'stroke="#C62828" stroke-width="3" stroke-linejoin="round"/>'
                                    + coin(46, 44, 18)),
    "clock.svg": svg(44, 44, '<circle cx="22" cy="22" r="19" fill="#FFFFFF" stroke="#FF7043" stroke-width="4"/>'
                             '<path d="M22 11 L22 23 L30 27" stroke="#FF7043" stroke-width="4" fill="none" '
                             'stroke-linecap="round"/>'),
    "video.svg": svg(44, 36, '<rect x="2" y="4" width="30" height="28" rx="7" fill="#FFFFFF"/>'
                             '<path d="M32 14 L42 7 L42 29 L32 22 Z" fill="#FFFFFF"/>'
                             '<path d="M13 11 L23 18 L13 25 Z" fill="#FF6B2C"/>'),
    "online.svg": svg(112, 112, '<circle cx="56" cy="60" r="50" fill="#E53935"/><circle cx="56" cy="56" r="50" '
                                'fill="#FF7043" stroke="#FFFFFF" stroke-width="6"/>'
                      + '<g transform="translate(26 20) scale(0.65)">' + red_packet(92, 108) + '</g>'
                      + '<circle cx="86" cy="28" r="16" fill="#FFFFFF" stroke="#FF7043" stroke-width="4"/>'
                        '<path d="M86 18 L86 29 L93 33" stroke="#FF7043" stroke-width="4" fill="none" '
                        'stroke-linecap="round"/>'),
}

SIGNED_MATERIAL = {"asset": "Material", "shader": "UI/ProgressTint",
                   "properties": {"_Progress": 0, "_Color": "#D8CFC2"}}


def button(name, r, sprite, caption, edge="#B5520E", icon=None):
    """A picture button with its caption; an icon sits left of the caption."""
    label = ui("Label", stretch((0, 0), (22 if icon else 0, 4)), [text(caption, 34), outline(edge, 2)])
    return ui(name, r, [image(sprite, raycast=True), {"type": "SoundButton"}], ([icon] if icon else []) + [label])


def day_item(i, x, y, width):
    path = f"Window/Days/Day{i}"
    return ui(f"Day{i}", rect((0.5, 1), (0.5, 1), (x, y), (width, 172)), [
        {"type": "OnlineSignInItem", "m_TxtDay": f"{path}/Card/Day", "m_TxtReward": f"{path}/Card/Reward",
         "m_ObjRight": f"{path}/Right", "m_ObjBg2": f"{path}/Glow", "m_CoinImage": f"{path}/Card/Icon",
         "m_BtnImage": f"{path}/Card", "m_Material": ART + "SignedDay.json"},
    ], [
        ui("Glow", rect((0.5, 0.5), (0.5, 0.5), (0, 4), (220, 220)), [image(ART + "glow.svg")], active=False),
        ui("Card", stretch(), [image(ART + "card.svg", imageType="Sliced", sliceBorder=[30] * 4)], [
            ui("Day", rect((0, 1), (1, 1), (0, -8), (0, 36), (0.5, 1)), [text(f"第{i + 1}天", 24, BROWN)]),
            ui("Icon", rect((0.5, 0.5), (0.5, 0.5), (0, 4), (84, 84)), [image(preserveAspect=True)]),
            ui("Reward", rect((0, 0), (1, 0), (0, 8), (0, 34), (0.5, 0)),
               [text("+0", 24, RED if i in (1, 6) else "#D9822B")]),
        ]),
        ui("Right", rect((1, 1), (1, 1), (8, 8), (50, 50), (1, 1)), [image(ART + "check.svg")], active=False),
    ])


def days():
    width, gap = 138, 12
    first = -(4 * width + 3 * gap) / 2 + width / 2
    items = [day_item(i, first + i * (width + gap), -86, width) for i in range(4)]
    items += [day_item(4 + i, first + i * (width + gap), -86 - 172 - 14, width) for i in range(2)]
    wide = 2 * width + gap
    items.append(day_item(6, first + 2 * (width + gap) + wide / 2 - width / 2, -86 - 172 - 14, wide))
    return ui("Days", rect((0.5, 1), (0.5, 1), (0, -132), (600, 360), (0.5, 1)),
              [{"type": "OnlineSignIn", "m_ArrSignInItem": [f"Window/Days/Day{i}" for i in range(7)]}],
              items)


def box(i, x):
    path = f"Window/Online/Row/Box{i}"
    return ui(f"Box{i}", rect((0, 0.5), (0, 0.5), (x, 18), (110, 150)), [
        {"type": "OnlineBtnItem", "m_BtnMain": f"{path}/Btn", "m_TrsRot": f"{path}/Rot", "m_TrsRotGet": f"{path}/Glow",
         "m_TrsRightIcon": f"{path}/Right", "m_Txtmp": f"{path}/Txt", "m_ImgGift": f"{path}/Gift"},
    ], [
        ui("Glow", rect((0.5, 0.5), (0.5, 0.5), (0, 22), (150, 150)), [image(ART + "glow.svg")], active=False),
        ui("Btn", rect((0.5, 0.5), (0.5, 0.5), (0, 22), (78, 92)),
           [image(ART + "packet.svg", raycast=True, preserveAspect=True), {"type": "SoundButton"}]),
        ui("Gift", rect((0.5, 0.5), (0.5, 0.5), (0, 22), (78, 92)),
           [image(ART + "packet_open.svg", preserveAspect=True)], active=False),
        ui("Rot", rect((0.5, 0.5), (0.5, 0.5), (30, 58), (38, 38)), [
            image(ART + "clock.svg", preserveAspect=True),
            {"type": "Animator", "defaultState": "Tick", "states": [
                {"name": "Tick", "length": 1.0, "loop": True, "tracks": [
                    {"path": "", "property": "rotation", "ease": "InOutQuad",
                     "keys": [[0, 0], [0.25, -14], [0.5, 0], [0.75, 14], [1.0, 0]]}]}]},
        ], active=False),
        ui("Right", rect((0.5, 0.5), (0.5, 0.5), (30, -6), (42, 42)), [image(ART + "check.svg")], active=False),
        ui("Txt", rect((0.5, 0), (0.5, 0), (0, 0), (130, 34), (0.5, 0)), [text("领取", 24, BROWN)]),
    ])


def online_row():
    bar_w = 520
    left = (600 - bar_w) / 2
    xs = [left + bar_w * f - 30 for f in BOX_AT]
    path = "Window/Online/Row"
    return ui("Online", rect((0.5, 0), (0.5, 0), (0, 130), (600, 232), (0.5, 0)),
              [{"type": "OnlineReward", "m_OnlineRewardRoot": path}], [
        ui("Title", rect((0, 1), (1, 1), (0, 0), (0, 44), (0.5, 1)), [text("在线越久，红包越多", 30, BROWN)]),
        ui("Row", rect((0, 0), (1, 0), (0, 0), (0, 170), (0.5, 0)), [
            {"type": "OnlineRewardRoot", "m_ImgPro": f"{path}/Bar",
             "m_ArrOnlineBtnItem": [f"{path}/Box{i}" for i in range(BOXES)]},
        ], [
            ui("BarBg", rect((0, 0.5), (0, 0.5), (left, 10), (bar_w, 26), (0, 0.5)), [image(ART + "bar_bg.svg")]),
            ui("Bar", rect((0, 0.5), (0, 0.5), (left, 10), (bar_w, 26), (0, 0.5)),
               [image(ART + "bar_fill.svg", imageType="Filled", fillMethod="Horizontal", fillOrigin=0,
                      fillAmount=0)]),
        ] + [box(i, x) for i, x in enumerate(xs)]),
    ])


def sign_panel():
    video_icon = ui("Video", rect((0, 0.5), (0, 0.5), (34, 4), (40, 33)), [image(ART + "video.svg")])
    return ui("SignPanel", stretch(), [
        {"type": "Canvas"}, {"type": "GraphicRaycaster"}, image(color="#000000A0", raycast=True),
        {"type": "SignPanel", "m_BtnClose": "Window/BtnClose", "m_BtnGetCoin": "Window/Buttons/BtnGetCoin",
         "m_BtnGetThree": "Window/Buttons/BtnGetThree", "m_BtnGetCash": "Window/BtnGetCash",
         "m_TextCoin": "Window/Today/Amount", "m_CoinImage": "Window/Today/Icon",
         "m_ArrOnlineBase": ["Window/Days", "Window/Online"]},
        {"type": "Animator", "states": [
            {"name": "PanelOpen", "length": 0.35, "tracks": [
                {"path": "Window", "property": "scale", "ease": "OutBack", "keys": [[0, 0.6], [0.35, 1]]},
                {"path": "Window", "property": "alpha", "keys": [[0, 0], [0.15, 1]]}]},
            {"name": "PanelClose", "length": 0.25, "event": "OnCloseSelf", "tracks": [
                {"path": "Window", "property": "scale", "ease": "InBack", "keys": [[0, 1], [0.25, 0.6]]},
                {"path": "Window", "property": "alpha", "keys": [[0, 1], [0.25, 0]]}]}]},
    ], [
        ui("Window", rect((0.5, 0.5), (0.5, 0.5), (0, -20), (660, 1060)),
           [image(ART + "window.svg", raycast=True, imageType="Sliced", sliceBorder=[60] * 4), {"type": "CanvasGroup"}], [
            ui("Ribbon", rect((0.5, 1), (0.5, 1), (0, 46), (460, 110), (0.5, 1)), [image(ART + "ribbon.svg")], [
                ui("Title", rect((0, 0), (1, 1), (0, 8), (-100, -30)), [text("七日签到", 42), outline("#BF360C", 3)]),
            ]),
            ui("BtnClose", rect((1, 1), (1, 1), (18, 18), (76, 76), (1, 1)),
               [image(ART + "close.svg", raycast=True, preserveAspect=True), {"type": "SoundButton"}]),
            ui("Sub", rect((0, 1), (1, 1), (0, -76), (-40, 40), (0.5, 1)),
               [text("连续签到7天，第2天、第7天领现金", 24, "#B0723A", bold=False)]),
            days(),
            ui("Today", rect((0.5, 1), (0.5, 1), (0, -492), (420, 84), (0.5, 1)),
               [panel_image("#FFE9A8", border=30), outline("#F2C14E", 2)], [
                ui("Caption", rect((0, 0.5), (0, 0.5), (24, 0), (140, 44), (0, 0.5)),
                   [text("今日奖励", 28, BROWN, "MiddleLeft")]),
                ui("Icon", rect((0.5, 0.5), (0.5, 0.5), (20, 0), (90, 90)), [image(preserveAspect=True)],
                   scale=[0.7, 0.7, 1]),
                ui("Amount", rect((1, 0.5), (1, 0.5), (-20, 0), (170, 50), (1, 0.5)),
                   [text("+6000", 34, RED, "MiddleRight"), outline("#FFFFFF", 2)]),
            ]),
            ui("Buttons", rect((0.5, 1), (0.5, 1), (0, -588), (600, 96), (0.5, 1)), [], [
                button("BtnGetCoin", rect((0, 0.5), (0, 0.5), (0, 0), (270, 90), (0, 0.5)),
                       ART + "btn_green.svg", "直接签到", edge="#2E7D32"),
                button("BtnGetThree", rect((1, 0.5), (1, 0.5), (0, 0), (300, 90), (1, 0.5)),
                       ART + "btn_orange.svg", "三倍签到", icon=video_icon),
            ]),
            online_row(),
            ui("BtnGetCash", rect((0.5, 0), (0.5, 0), (0, 30), (320, 96), (0.5, 0)),
               [image(raycast=True), {"type": "SoundButton"}],
               [ui("Label", stretch((0, 0), (0, 6)), [text("领取红包", 36), outline("#B5520E", 2)])]),
        ]),
    ])


def online_panel():
    return ui("OnlinePanel", stretch(), [
        {"type": "Canvas"}, {"type": "GraphicRaycaster"}, image(color="#000000A0", raycast=True),
        {"type": "OnlinePanel", "m_BtnDouble": "Window/BtnDouble", "m_BtnGet": "Window/BtnGet",
         "m_TextCash": "Window/Cash"},
        {"type": "Animator", "states": [
            {"name": "PanelOpen", "length": 0.35, "tracks": [
                {"path": "Window", "property": "scale", "ease": "OutBack", "keys": [[0, 0.6], [0.35, 1]]}]},
            {"name": "PanelClose", "length": 0.2, "event": "OnCloseSelf", "tracks": [
                {"path": "Window", "property": "scale", "ease": "InBack", "keys": [[0, 1], [0.2, 0.6]]}]}]},
    ], [
        ui("Window", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (560, 640)),
           [image(ART + "window.svg", raycast=True, imageType="Sliced", sliceBorder=[60] * 4)], [
            ui("Ribbon", rect((0.5, 1), (0.5, 1), (0, 46), (460, 110), (0.5, 1)), [image(ART + "ribbon.svg")], [
                ui("Title", rect((0, 0), (1, 1), (0, 8), (-100, -30)), [text("在线红包", 42), outline("#BF360C", 3)]),
            ]),
            ui("Packet", rect((0.5, 0.5), (0.5, 0.5), (0, 60), (200, 236)),
               [image(ART + "packet.svg", preserveAspect=True)]),
            ui("Cash", rect((0, 0.5), (1, 0.5), (0, -88), (-60, 50)), [text("在线奖励红包已到账，看视频收下吧", 26, BROWN)]),
            ui("BtnDouble", rect((0.5, 0), (0.5, 0), (0, 110), (320, 96), (0.5, 0)),
               [image(ART + "btn_orange.svg", raycast=True), {"type": "SoundButton"}], [
                ui("Video", rect((0, 0.5), (0, 0.5), (34, 4), (40, 33)), [image(ART + "video.svg")]),
                ui("Label", stretch((0, 0), (22, 4)), [text("看视频收下", 34), outline("#B5520E", 2)])]),
            ui("BtnGet", rect((0.5, 0), (0.5, 0), (0, 40), (260, 50), (0.5, 0)),
               [image(color="#FFFFFF00", raycast=True), {"type": "SoundButton"}],
               [ui("Label", stretch(), [text("放弃红包", 26, "#B0723A", bold=False)])]),
        ]),
    ])


def main_button():
    """The online button on the main screen, left of the phone-fee button, above the plots."""
    path = "Root/Online"
    return ui("Online", rect((1, 0.5), (1, 0.5), (-150, 340), (140, 170), (1, 0.5)),
              [{"type": "BtnOnline", "m_BtnMain": f"{path}/BtnOnline"}], [
        ui("BtnOnline", rect((0.5, 0.5), (0.5, 0.5), (0, 20), (112, 112)),
           [image(ART + "online.svg", raycast=True, preserveAspect=True), {"type": "SoundButton"}], [
            ui("Label", rect((0.5, 0), (0.5, 0), (0, 6), (160, 40), (0.5, 1)), [text("在线红包", 26, BROWN)]),
        ]),
    ])



def main():
    atlas_dir = os.path.join(RES, "Atlas")
    atlas("SignAltas", SIGN_SPRITES, atlas_dir, columns=3)
    art = os.path.join(PANELS, "SignPanel")
    for name, body in PANEL_ART.items():
        write_text(os.path.join(art, name), body)
    write_text(os.path.join(art, "btn_green.svg"), svg(300, 96, pill(300, 96, "#8BD85B", "#4CAF50", "#2E7D32")))
    write_text(os.path.join(art, "btn_orange.svg"), svg(300, 96, pill(300, 96, "#FFB74D", "#FF7A2F", "#D9531E")))
    write(os.path.join(art, "SignedDay.json"), SIGNED_MATERIAL)
    write(os.path.join(art, "SignPanel.json"), sign_panel())
    write(os.path.join(PANELS, "OnlinePanel", "OnlinePanel.json"), online_panel())
    put_on_main_root(PANELS, main_button())


if __name__ == "__main__":
    main()
