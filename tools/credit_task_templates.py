#!/usr/bin/env python3
"""Writes the templates and the art of the credit mission panels and the work
panel: the task panel with its daily and achievement tabs (400011), the
achievement panel (400009) and the work panel (400022) with its atlas
("pigwork", "workingPig", "statecan", "stategrey" and the job icons). The
output is checked in.

    python3 tools/credit_task_templates.py [assets folder]
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from farm_templates import at, rect, write_text  # noqa: E402  (the templates' rectangles and text writer)
from main_templates import stretch, ui  # noqa: E402  (the UI nodes' helpers)

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
PANELS = "Resources/UI/Panels/CreditPanels_Blue/"
ART = PANELS + "CreditTaskPanel/Art/"
COMMON = PANELS + "Common/"
BROWN = "#7A4A1E"

SVG = {
    "bg.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="720" height="1280" viewBox="0 0 720 1280">
<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#6FC3FF"/><stop offset="1" stop-color="#2F86E0"/></linearGradient></defs>
<rect width="720" height="1280" fill="url(#g)"/>
<circle cx="90" cy="150" r="60" fill="#FFFFFF" opacity="0.18"/><circle cx="640" cy="260" r="90" fill="#FFFFFF" opacity="0.12"/>
<circle cx="600" cy="1120" r="120" fill="#FFFFFF" opacity="0.10"/>
</svg>""",
    "card.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">
<rect x="4" y="8" width="192" height="188" rx="36" fill="#D9B98A"/>
<rect x="4" y="4" width="192" height="186" rx="36" fill="#FFF8EA"/>
</svg>""",
    "row.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="160" height="120" viewBox="0 0 160 120">
<rect x="3" y="6" width="154" height="112" rx="26" fill="#E6CFA4"/>
<rect x="3" y="3" width="154" height="110" rx="26" fill="#FFFFFF"/>
</svg>""",
    "tab_on.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="240" height="80" viewBox="0 0 240 80">
<rect x="4" y="6" width="232" height="70" rx="35" fill="#D46A12"/><rect x="4" y="4" width="232" height="68" rx="34" fill="#FFA53A"/>
<rect x="24" y="12" width="192" height="16" rx="8" fill="#FFD08A"/></svg>""",
    "tab_off.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="240" height="80" viewBox="0 0 240 80">
<rect x="4" y="6" width="232" height="70" rx="35" fill="#B9A58A"/><rect x="4" y="4" width="232" height="68" rx="34" fill="#EFE3CF"/></svg>""",
    "bar_bg.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="120" height="28" viewBox="0 0 120 28">
<rect x="1" y="1" width="118" height="26" rx="13" fill="#EADBC4"/></svg>""",
    "bar_fill.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="120" height="28" viewBox="0 0 120 28">
<rect x="1" y="1" width="118" height="26" rx="13" fill="#57C254"/><rect x="8" y="5" width="104" height="7" rx="3.5" fill="#A9E89A"/></svg>""",
    "coin.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
<circle cx="32" cy="34" r="28" fill="#D9901A"/><circle cx="32" cy="31" r="28" fill="#FFC83D"/>
<circle cx="32" cy="31" r="19" fill="#FFD966" stroke="#E8A21C" stroke-width="3"/>
<path d="M24 22 L32 31 L40 22 M32 31 L32 42 M25 33 L39 33" stroke="#C77A0A" stroke-width="4" fill="none" stroke-linecap="round"/></svg>""",
    "clover.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
<g fill="#4CAF50"><circle cx="24" cy="24" r="12"/><circle cx="40" cy="24" r="12"/><circle cx="24" cy="40" r="12"/><circle cx="40" cy="40" r="12"/></g>
<circle cx="32" cy="32" r="6" fill="#8BE07A"/><path d="M36 42 Q44 54 52 58" stroke="#2E7D32" stroke-width="4" fill="none"/></svg>""",
}

# The work atlas: one picture, a rectangle per sprite.
ATLAS = [
    ("pigwork", 260, 260, """<ellipse cx="130" cy="238" rx="90" ry="14" fill="#000000" opacity="0.15"/>
<ellipse cx="130" cy="150" rx="92" ry="80" fill="#FFB6C8"/><circle cx="70" cy="80" r="26" fill="#FF9DB5"/><circle cx="190" cy="80" r="26" fill="#FF9DB5"/>
<circle cx="98" cy="132" r="10" fill="#3B2A2A"/><circle cx="162" cy="132" r="10" fill="#3B2A2A"/>
<ellipse cx="130" cy="170" rx="34" ry="24" fill="#FF8FAB"/><circle cx="118" cy="170" r="6" fill="#C85A78"/><circle cx="142" cy="170" r="6" fill="#C85A78"/>
<path d="M108 204 Q130 214 152 204" stroke="#C85A78" stroke-width="5" fill="none" stroke-linecap="round"/>
<path d="M200 60 q14 -10 24 2 M214 40 q14 -8 22 4" stroke="#FFFFFF" stroke-width="6" fill="none" stroke-linecap="round"/>"""),
    ("workingPig", 260, 260, """<ellipse cx="130" cy="238" rx="90" ry="14" fill="#000000" opacity="0.15"/>
<ellipse cx="130" cy="150" rx="92" ry="80" fill="#FFB6C8"/><circle cx="70" cy="80" r="26" fill="#FF9DB5"/><circle cx="190" cy="80" r="26" fill="#FF9DB5"/>
<path d="M56 92 Q130 20 204 92 Z" fill="#FFD23F" stroke="#D9A400" stroke-width="5"/><rect x="50" y="86" width="160" height="14" rx="7" fill="#F2B705"/>
<path d="M88 134 q10 -10 20 0 M152 134 q10 -10 20 0" stroke="#3B2A2A" stroke-width="6" fill="none" stroke-linecap="round"/>
<ellipse cx="130" cy="170" rx="34" ry="24" fill="#FF8FAB"/><circle cx="118" cy="170" r="6" fill="#C85A78"/><circle cx="142" cy="170" r="6" fill="#C85A78"/>
<circle cx="214" cy="150" r="10" fill="#7FD3FF"/><circle cx="46" cy="160" r="8" fill="#7FD3FF"/>
<rect x="196" y="170" width="14" height="70" rx="6" fill="#9C6B3D" transform="rotate(-20 203 205)"/>"""),
    ("statecan", 150, 150, """<circle cx="75" cy="80" r="66" fill="#E8902A"/><circle cx="75" cy="75" r="66" fill="#FFC93C" stroke="#FFFFFF" stroke-width="6"/>
<circle cx="75" cy="75" r="50" fill="#FFE07A"/>"""),
    ("stategrey", 150, 150, """<circle cx="75" cy="80" r="66" fill="#9E9E9E"/><circle cx="75" cy="75" r="66" fill="#D6D6D6" stroke="#FFFFFF" stroke-width="6"/>
<circle cx="75" cy="75" r="50" fill="#ECECEC"/>"""),
    ("work_water", 120, 120, """<rect x="4" y="4" width="112" height="112" rx="28" fill="#DFF3FF"/>
<path d="M30 56 h46 v34 a10 10 0 0 1 -10 10 h-26 a10 10 0 0 1 -10 -10 z" fill="#4FA3E0"/><path d="M76 64 l22 -14" stroke="#4FA3E0" stroke-width="8" stroke-linecap="round"/>
<path d="M40 56 q13 -22 26 0" stroke="#2F7FBF" stroke-width="6" fill="none"/><circle cx="100" cy="62" r="5" fill="#7FD3FF"/><circle cx="104" cy="78" r="4" fill="#7FD3FF"/>"""),
    ("work_harvest", 120, 120, """<rect x="4" y="4" width="112" height="112" rx="28" fill="#FFF1D6"/>
<path d="M24 70 h72 l-8 32 h-56 z" fill="#C9883E"/><path d="M24 70 h72" stroke="#8D5A22" stroke-width="6"/>
<circle cx="44" cy="58" r="14" fill="#F05545"/><circle cx="66" cy="54" r="14" fill="#FF7B39"/><circle cx="84" cy="60" r="12" fill="#F05545"/>
<path d="M44 44 l4 -8 M66 40 l3 -8" stroke="#4CAF50" stroke-width="4" stroke-linecap="round"/>"""),
    ("work_market", 120, 120, """<rect x="4" y="4" width="112" height="112" rx="28" fill="#E8F7E0"/>
<path d="M18 44 h84 l-8 -18 h-68 z" fill="#F25C54"/><path d="M18 44 h84" stroke="#FFFFFF" stroke-width="4" stroke-dasharray="12 8"/>
<rect x="26" y="44" width="68" height="50" fill="#FFE4B8"/><rect x="40" y="62" width="40" height="32" fill="#A0724A"/>
<circle cx="50" cy="58" r="7" fill="#7BC043"/><circle cx="70" cy="58" r="7" fill="#FFB400"/>"""),
]


def atlas():
    x, y, row_h, width = 2, 2, 0, 560
    parts, sprites = [], []
    for name, w, h, body in ATLAS:
        if x + w > width:
            x, y, row_h = 2, y + row_h + 2, 0
        parts.append(f'<g transform="translate({x} {y})">{body}</g>')
        sprites.append({"name": name, "rect": [x, y, w, h], "pivot": [0.5, 0.5]})
        x += w + 2
        row_h = max(row_h, h)
    height = y + row_h + 2
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'viewBox="0 0 {width} {height}">\n' + "\n".join(parts) + "\n</svg>")
    index = {"asset": "SpriteAtlas", "name": "CreditWorkAtlas", "image": "CreditWorkAtlas.svg",
             "pixelsPerUnit": 100, "sprites": sprites}
    return svg, index


def image(sprite, raycast=False, color="#FFFFFF", **extra):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    c.update(extra)
    return c


def sliced(sprite, border, raycast=False, color="#FFFFFF"):
    return image(sprite, raycast, color, imageType="Sliced", sliceBorder=[border] * 4)


def text(value, size, color, align="MiddleCenter", bold=False, outline=None):
    c = [{"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}]
    if bold:
        c[0]["fontStyle"] = "Bold"
    if outline:
        c.append({"type": "Outline", "effectColor": outline, "effectDistance": [3, 3]})
    return c


def label(name, value, size, r, color="#FFFFFF", align="MiddleCenter", bold=True, outline=None):
    return ui(name, r, text(value, size, color, align, bold, outline))


def button(name, sprite, r, children=None, active=True, border=None):
    img = sliced(sprite, border, True) if border else image(sprite, True)
    return ui(name, r, [img, {"type": "SoundButton"}], children, active)


def title(value):
    return ui("Title", at((0, -40), (460, 104), (0.5, 1), (0.5, 1)), [image(COMMON + "title_blue.svg")],
              [label("Text", value, 44, stretch(pos=(0, 6)), "#FFFFFF", outline="#1F5FB8")])


def task_item(name, base, kind):
    p = base + "/" + name
    comp = {"type": kind, "m_BtnBg": p, "m_TxtPt": p + "/Reward/Amount", "m_TxtTitle": p + "/Title",
            "m_BtnUnfinish": p + "/BtnUnfinish", "m_BtnFinish": p + "/BtnFinish",
            "m_TxtBtnFinish": p + "/BtnFinish/Label", "m_TxtProgress": p + "/Bar/Count",
            "m_ImgProgressFill": p + "/Bar/Fill"}
    left = (0, 0.5)
    children = [
        ui("Reward", at((18, 0), (96, 96), left, left), [sliced(ART + "row.svg", 26, color="#FFF4D6")], [
            ui("Coin", at((0, 12), (54, 54)), [image(ART + "coin.svg", preserveAspect=True)]),
            label("Amount", "0", 24, at((0, -30), (96, 32)), "#E07B00", bold=True),
        ]),
        label("Title", "", 28, at((132, 22), (330, 40), left, left), BROWN, "MiddleLeft"),
        ui("Bar", at((132, -22), (250, 28), left, left), [sliced(ART + "bar_bg.svg", 13)], [
            ui("Fill", stretch(), [image(ART + "bar_fill.svg", imageType="Filled", fillMethod="Horizontal",
                                         fillAmount=0)]),
            label("Count", "0/0", 20, stretch(), "#5A3A1A"),
        ]),
        button("BtnUnfinish", COMMON + "btn_blue.svg", at((-18, 0), (150, 70), (1, 0.5), (1, 0.5)),
               [label("Label", "未完成", 28, stretch(pos=(0, 3)), "#FFFFFF", outline="#1F5FB8")]),
        button("BtnFinish", COMMON + "btn_gold.svg", at((-18, 0), (150, 70), (1, 0.5), (1, 0.5)),
               [label("Label", "领取", 30, stretch(pos=(0, 3)), "#FFFFFF", outline="#C9661A")], active=False),
    ]
    return ui(name, rect((0, 1), (1, 1), (0, 0), (0, 124), (0.5, 1)),
              [sliced(ART + "row.svg", 26, True), {"type": "SoundButton"},
               {"type": "LayoutElement", "preferredHeight": 124}, comp], children)


def scroll_list(base, item, r):
    items = ui("Items", rect((0, 1), (1, 1), (0, 0), (0, 0), (0.5, 1)), [
        {"type": "VerticalLayoutGroup", "spacing": 14, "childAlignment": "UpperCenter", "padding": [8, 8, 8, 8],
         "childControlWidth": True, "childControlHeight": False, "childForceExpandWidth": True,
         "childForceExpandHeight": False},
        {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}], [item])
    return ui("Scroll", r, [image(None, True, "#00000000"), {"type": "RectMask2D"},
                            {"type": "ScrollRect", "content": base, "horizontal": False, "vertical": True,
                             "movementType": "Clamped", "inertia": False}], [items])


def group(name, kind, item_kind, active):
    base = f"Window/{name}/Scroll/Items"
    comp = {"type": kind, "m_ItemBase": base + "/Item", "m_Scroll": f"Window/{name}/Scroll"}
    return ui(name, stretch((40, 0), (0, -60)), [comp],
              [scroll_list(base, task_item("Item", base, item_kind), rect((0, 0), (1, 1), (0, -96), (0, -232)))],
              active)


def tab(name, value, x, on):
    path = f"Window/Tabs/{name}"
    return ui(name, at((x, 0), (240, 80)), [image(ART + "tab_off.svg", True),
                                            {"type": "Toggle", "graphic": path + "/On", "group": "Window/Tabs",
                                             "isOn": on}],
              [ui("On", stretch(), [image(ART + "tab_on.svg")]),
               label("Label", value, 30, stretch(pos=(0, 3)), "#FFFFFF", outline="#9A6A2A")])


def task_panel():
    window = ui("Window", at((0, -20), (660, 1080)), [sliced(ART + "card.svg", 60, True)], [
        title("赚钱任务"),
        ui("Tabs", at((0, -156), (560, 80), (0.5, 1), (0.5, 1)), [{"type": "ToggleGroup"}], [
            tab("TabDaily", "每日任务", -130, True), tab("TabAchieve", "成就任务", 130, False)]),
        group("Daily", "CreditDailyTaskGroup", "CreditTaskItemBase", True),
        group("Achievement", "CreditAchievementGroup", "CreditTaskItemBase", False),
        label("Hint", "完成任务领取金币，金币可以提现哦", 24, at((0, 40), (560, 40), (0.5, 0), (0.5, 0)), "#B08A64",
              bold=False),
        button("BtnClose", COMMON + "close.svg", at((10, 10), (80, 80), (1, 1), (1, 1))),
    ])
    comp = {"type": "CreditTaskPanel", "m_TxtTitle": "Window/Title/Text", "m_BtnClose": "Window/BtnClose",
            "m_ToggleDaily": "Window/Tabs/TabDaily", "m_ToggleAchieve": "Window/Tabs/TabAchieve",
            "m_GroupDaily": "Window/Daily", "m_GroupAchievement": "Window/Achievement"}
    return ui("CreditTaskPanel", stretch(), [{"type": "Canvas"}, {"type": "GraphicRaycaster"},
                                             image(None, True, "#00000000"), comp], [window])


def achievement_panel():
    base = "Window/Scroll/Items"
    window = ui("Window", at((0, -20), (660, 1040)), [sliced(ART + "card.svg", 60, True)], [
        title("成就奖励"),
        scroll_list(base, task_item("Item", base, "CreditAchieveItemBase"), rect((0, 0), (1, 1), (0, -40), (-40, -220))),
        button("BtnBack", COMMON + "back.svg", at((-10, 10), (80, 80), (0, 1), (0, 1))),
    ])
    comp = {"type": "CreditAchievementPanel", "m_TxtTitle": "Window/Title/Text", "m_BtnBack": "Window/BtnBack",
            "m_ItemBase": base + "/Item", "m_Scroll": "Window/Scroll"}
    return ui("CreditAchievementPanel", stretch(), [{"type": "Canvas"}, {"type": "GraphicRaycaster"},
                                                    image(None, True, "#000000AA"), comp], [window])


def work_item(base):
    p = base + "/Item"
    left = (0, 0.5)
    comp = {"type": "CreditWorkItemBase", "m_TitleTxt": p + "/Title", "m_TimeTxt": p + "/Time",
            "m_ProfitTxt": p + "/Profit", "m_GoWorkBtnTxt": p + "/BtnGo/Label", "m_GoWorkBtn": p + "/BtnGo",
            "m_WorkIcon": p + "/Icon"}
    return ui("Item", rect((0, 1), (1, 1), (0, 0), (0, 130), (0.5, 1)),
              [sliced(ART + "row.svg", 26), {"type": "LayoutElement", "preferredHeight": 130}, comp], [
        ui("Icon", at((18, 0), (100, 100), left, left), [image(None, preserveAspect=True)]),
        label("Title", "", 30, at((134, 24), (250, 40), left, left), BROWN, "MiddleLeft"),
        label("Time", "", 24, at((134, -22), (120, 34), left, left), "#2F86E0", "MiddleLeft", bold=False),
        label("Profit", "", 24, at((256, -22), (160, 34), left, left), "#E07B00", "MiddleLeft"),
        button("BtnGo", COMMON + "btn_orange.svg", at((-18, 0), (156, 72), (1, 0.5), (1, 0.5)),
               [label("Label", "去挣钱", 30, stretch(pos=(0, 3)), "#FFFFFF", outline="#C9661A")]),
    ])


def work_panel():
    base = "Window/Jobs/Scroll/Items"
    pop = ui("PopBase", at((0, 0), (130, 130)), [
        {"type": "CreditWorkItemPop", "m_GetButton": "PopBase", "m_WorkPrizeBg": "PopBase",
         "m_PrizeIcon": "PopBase/Coin", "m_CoinIcon": "PopBase/Coin", "m_GameTokenIcon": "PopBase/Token",
         "m_PrizeTxt": "PopBase/Amount"},
        image(None, True), {"type": "SoundButton"}], [
        ui("Coin", at((0, 14), (60, 60)), [image(ART + "coin.svg", preserveAspect=True)]),
        ui("Token", at((0, 14), (60, 60)), [image(ART + "clover.svg", preserveAspect=True)], active=False),
        label("Amount", "", 26, at((0, -32), (120, 34)), "#8A4B00"),
    ], active=False)
    top = ui("Stage", at((0, -150), (640, 440), (0.5, 1), (0.5, 1)), [sliced(ART + "card.svg", 60, color="#FFFFFFCC")], [
        ui("Pig", at((0, 20), (260, 260)), [image(None, preserveAspect=True)]),
        ui("CoinPos", at((-220, 90), (10, 10))),
        ui("GameRePos", at((220, 90), (10, 10))),
        ui("StateBar", at((0, -170), (420, 80)), [sliced(ART + "bar_bg.svg", 13, color="#2F86E0")], [
            label("State", "空闲中...", 28, at((0, 16), (400, 36)), "#C0C0C0"),
            label("Timer", "00:00:00", 30, at((0, -18), (400, 36)), "#C0C0C0"),
        ]),
    ])
    jobs = ui("Jobs", rect((0, 0), (1, 1), (0, -330), (-40, -700)), [
        {"type": "CreditWorkGroup", "m_ItemBase": base + "/Item", "m_ScrollRectContent": base}],
        [scroll_list(base, work_item(base), stretch())])
    window = ui("Window", stretch(), [image(ART + "bg.svg", True)], [
        title("打工赚金币"),
        top,
        label("Hint", "选一份工作，干完就能领金币", 26, at((0, -612), (600, 40), (0.5, 1), (0.5, 1)), "#FFFFFF"),
        jobs,
        button("BtnClose", COMMON + "close.svg", at((-20, -40), (80, 80), (1, 1), (1, 1))),
    ])
    comp = {"type": "CreditWorkPanel", "m_PopBase": "PopBase", "m_TimerTxt": "Window/Stage/StateBar/Timer",
            "m_StateTxt": "Window/Stage/StateBar/State", "m_StateBarGo": "Window/Stage/StateBar",
            "m_WorkGroup": "Window/Jobs", "m_CoinPos": "Window/Stage/CoinPos",
            "m_GameRePos": "Window/Stage/GameRePos", "m_CloseBtn": "Window/BtnClose",
            "m_PigStateImg": "Window/Stage/Pig", "m_SpritesData": ["Atlas/CreditWorkAtlas"]}
    return ui("CreditWorkPanel", stretch(), [{"type": "Canvas"}, {"type": "GraphicRaycaster"}, comp],
              [window, pop])


def main():
    for name, svg in SVG.items():
        write_text(os.path.join(ROOT, ART, name), svg + "\n")
    svg, index = atlas()
    write_text(os.path.join(ROOT, "Resources/Atlas/CreditWorkAtlas.svg"), svg + "\n")
    write_text(os.path.join(ROOT, "Resources/Atlas/CreditWorkAtlas.json"), json.dumps(index, indent=1) + "\n")
    for path, tree in (("CreditTaskPanel/CreditTaskPanel_Blue.json", task_panel()),
                       ("CreditAchievementPanel/CreditAchievementPanel.json", achievement_panel()),
                       ("CreditWorkPanel/CreditWorkPanel.json", work_panel())):
        write_text(os.path.join(ROOT, PANELS, path), json.dumps(tree, ensure_ascii=False, indent=1) + "\n")


if __name__ == "__main__":
    main()
