#!/usr/bin/env python3
"""Writes the main screen's templates: the main panel (counters, the seven
buttons, the music switch, the order widget and the chat button) and the
order information panel. The line views repeat, so they are made here rather
than by hand; the output is checked in.

Children of the main panel's Root that this script does not make (another
module's strip, for example) are kept, after the ones it makes.

    python3 tools/main_templates.py [assets folder]
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from farm_templates import rect, write  # noqa: E402  (the templates' one writer and rectangle)

# The assets folder and the colours the feature modules' generators share with the main screen.
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
PANELS = os.path.join(ROOT, "Resources", "UI", "Panels")
ART = "Resources/UI/Panels/MainPanel/"
INFO_ART = "Resources/UI/Panels/OrderInfoPanel/"
ROUNDED = "Resources/UI/Panels/Framework/rounded.svg"
FINGER = "Resources/Farm/parts/finger.svg"
LINE_VIEWS = 5  # the longest order of the table has five crops
BROWN = "#8A3B00"


def ui(name, r, components=None, children=None, active=True, scale=None):
    n = {"name": name, "ui": True, "layer": 5, "rect": r}
    if not active:
        n["active"] = False
    if scale is not None:
        n["scale"] = scale
    n["components"] = components or []
    if children:
        n["children"] = children
    return n


def stretch(inset=(0, 0), pos=(0, 0)):
    return rect((0, 0), (1, 1), pos, (-inset[0], -inset[1]))


def image(sprite=None, color="#FFFFFF", raycast=False, **extra):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    c.update(extra)
    return c


def panel_image(color, raycast=False, border=40):
    return image(ROUNDED, color, raycast, imageType="Sliced", sliceBorder=[border] * 4)


def text(value, size, color="#FFFFFF", align="MiddleCenter", bold=True, **extra):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
         "raycastTarget": False, "fontStyle": "Bold" if bold else "Normal"}
    c.update(extra)
    return c


def outline(color, distance=2):
    return {"type": "Outline", "effectColor": color, "effectDistance": [distance, distance]}


def label(value, size, r, color="#FFFFFF", edge="#5A3A1E", align="MiddleCenter"):
    comps = [text(value, size, color, align)]
    if edge:
        comps.append(outline(edge))
    return ui("Label", r, comps)


def button_label(value, size, pos=(0, 8), width=170):
    return label(value, size, rect((0.5, 0), (0.5, 0), pos, (width, 40), (0.5, 1)))


def round_button(name, sprite, r, children=None):
    return ui(name, r, [image(ART + sprite, raycast=True, preserveAspect=True), {"type": "SoundButton"}], children)


def bar(width, height, value_size):
    """The "S/N" text over the bar, the bar's background and the filled bar of one line view."""
    return [
        ui("Progress", rect((0.5, 0), (0.5, 0), (0, height + 4), (width + 24, value_size + 4), (0.5, 0)),
           [text("0/0", value_size, BROWN)]),
        ui("BarBg", rect((0.5, 0), (0.5, 0), (0, 2), (width, height), (0.5, 0)), [image(ART + "bar_bg.svg")]),
        ui("Bar", rect((0.5, 0), (0.5, 0), (0, 3), (width - 2, height - 2), (0.5, 0)),
           [image(ART + "bar_fill.svg", imageType="Filled", fillMethod="Horizontal", fillOrigin=0, fillAmount=0)]),
    ]


def line_view(path, index, width, icon_scale, icon_y, bar_height, value_size, start=0):
    node_path = f"{path}/Item{index}"
    x = start + width / 2 + index * (width + 4)
    return ui(f"Item{index}", rect((0, 0), (0, 0), (x, 0), (width, 100), (0.5, 0)),
              [image(color="#FFFFFF00", raycast=True), {"type": "SoundButton", "transition": "None"},
               {"type": "OrderItem", "m_BtnSelf": node_path, "m_ImgIcon": f"{node_path}/Icon",
                "m_ImgProgress": f"{node_path}/Bar", "m_TmpProgress": f"{node_path}/Progress"}],
              [ui("Icon", rect((0.5, 1), (0.5, 1), (0, icon_y), (120, 120), (0.5, 1)), [image(preserveAspect=True)],
                  scale=[icon_scale, icon_scale, 1])] + bar(width - 8, bar_height, value_size),
              active=False)


# The main panel

CLICK = "Resources/Sounds/Sound_Button"


def tap_counting(node):
    """The main screen's buttons are toolkit buttons with the click: each tap on one also counts for the
    advert pacing, as a tap on the farm does."""
    for c in node.get("components", []):
        if c.get("type") in ("Button", "SoundButton"):
            c["type"] = "GButton"
            c["AudioClipName"] = CLICK
    for child in node.get("children", []):
        tap_counting(child)
    return node


def put_on_main_root(panels, *nodes):
    """Puts each node on the main panel's Root, in place of the child of its name or after the others
    (the feature modules' generators add their buttons so)."""
    path = os.path.join(panels, "MainPanel", "MainPanel.json")
    with open(path, encoding="utf-8") as f:
        panel = json.load(f)
    root = next(c for c in panel.get("children", []) if c.get("name") == "Root")
    kids = root.setdefault("children", [])
    for node in nodes:
        for i, kid in enumerate(kids):
            if kid.get("name") == node["name"]:
                kids[i] = node
                break
        else:
            kids.append(node)
    write(path, tap_counting(panel))


def top():
    return ui("Top", rect((0, 1), (1, 1), (0, -20), (0, 150), (0.5, 1)), [], [
        round_button("BtnPerson", "avatar.svg", rect((0, 1), (0, 1), (20, -6), (112, 112), (0, 1)), [
            ui("Name", rect((0.5, 0), (0.5, 0), (0, 4), (120, 36), (0.5, 1)),
               [text("我的农场", 24), outline("#5A3A1E")])]),
        ui("Diamond", rect((0, 1), (0, 1), (148, -24), (212, 64), (0, 1)), [panel_image("#2D6A4FB0")], [
            ui("Icon", rect((0, 0.5), (0, 0.5), (34, 2), (60, 60)),
               [image(ART + "diamond.svg", preserveAspect=True)]),
            ui("TmpDiamond", rect((0, 0), (1, 1), (6, 0), (-110, 0)),
               [text("0", 32), outline("#1B4332")]),
            round_button("BtnDiamond", "plus.svg", rect((1, 0.5), (1, 0.5), (-30, 0), (56, 56))),
        ]),
        ui("Cash", rect((0, 1), (0, 1), (490, -56), (236, 64)), [
            panel_image("#C0392BC8"),
            {"type": "Animator", "states": [
                {"name": "anim_cash_btn", "length": 0.36, "tracks": [
                    {"path": "", "property": "scale", "ease": "OutQuad",
                     "keys": [[0, 1], [0.1, 1.16], [0.22, 0.95], [0.36, 1]]},
                    {"path": "Icon", "property": "rotation",
                     "keys": [[0, 0], [0.08, -14], [0.18, 12], [0.28, -6], [0.36, 0]]}]}]},
        ], [
            ui("Icon", rect((0, 0.5), (0, 0.5), (30, 4), (52, 60)),
               [image(ART + "redpacket.svg", preserveAspect=True)]),
            ui("TmpServerCoin", rect((0, 0), (1, 1), (28, 0), (-60, 0)),
               [text("0.00元", 28, "#FFF3C4"), outline("#7B1E14")]),
        ]),
        ui("BtnWithdraw", rect((0, 1), (0, 1), (420, -96), (140, 56), (0, 1)),
           [panel_image("#FFC247", raycast=True), outline("#E08A1E", 3), {"type": "SoundButton"}],
           [ui("Label", stretch(), [text("提现", 30, BROWN)])]),
        ui("ToggleMusic", rect((1, 1), (1, 1), (-20, -22), (84, 84), (1, 1)),
           [image(ART + "music.svg", raycast=True, preserveAspect=True),
            {"type": "Toggle", "graphic": "Root/Top/ToggleMusic/Off", "isOn": False}],
           [ui("Off", stretch(), [image(ART + "music_off.svg", preserveAspect=True)])]),
        # The rising "+现金" starts below the cash counter, right of the withdraw
        # button, and ends still clear of both; beside the counter rather than in
        # it, so the counter's pulse does not carry it off the screen.
        ui("FlowAnchor", rect((0, 1), (0, 1), (640, -190), (0, 0)), [], [
            ui("Flow", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (150, 48)), [], [
                ui("Coin", rect((0, 0.5), (0, 0.5), (22, 0), (44, 44)),
                   [image(ART + "flow.svg", preserveAspect=True)]),
                ui("Label", rect((0, 0), (1, 1), (22, 0), (-44, 0)),
                   [text("+现金", 28, "#FFE066"), outline("#B5520E", 3)]),
            ], active=False),
        ]),
    ])


def side(name, button, sprite, caption, x_anchor, x):
    return ui(name, rect((x_anchor, 0.5), (x_anchor, 0.5), (x, 372), (140, 200), (x_anchor, 0.5)), [], [
        round_button(button, sprite, rect((0.5, 0.5), (0.5, 0.5), (0, 20), (112, 112)), [
            button_label(caption, 26, (0, 6), 160)]),
    ])


def tip_bubble(name, words, width=310):
    return ui(name, rect((0, 1), (0, 1), (-14, 62), (width, 62), (0, 0)),
              [panel_image("#FFFFFF", border=24), outline("#F2A541", 3)],
              [ui("Tail", rect((0, 0), (0, 0), (60, -14), (28, 28), (0.5, 0)),
                  [image(ART + "bubble_tail.svg", preserveAspect=True)]),
               ui("Words", stretch((20, 0)), [text(words, 22, BROWN)])],
              active=False)


def chat_ctrl():
    path = "Root/Bottom/ChatCtrl"
    return ui("ChatCtrl", rect((0, 0), (0, 0), (130, 44), (92, 92), (0, 0)), [
        {"type": "MainChatCtrl", "m_BtnSelf": f"{path}/Face", "m_ObjFinger": f"{path}/Finger",
         "m_ObjTips0": f"{path}/Tips0", "m_ObjTips1": f"{path}/Tips1"},
    ], [
        ui("Face", stretch(), [image(ART + "customer.svg", raycast=True, preserveAspect=True), {"type": "SoundButton"}], [
            ui("Dot", rect((1, 1), (1, 1), (4, 4), (30, 30), (1, 1)), [image(ART + "dot.svg", preserveAspect=True)]),
        ]),
        tip_bubble("Tips0", "有新订单啦，快来看看！"),
        tip_bubble("Tips1", "订单完成，快来交货领红包！", width=340),
        ui("Finger", rect((1, 0), (1, 0), (-20, -24), (54, 66), (0.5, 0.5)),
           [image(FINGER, preserveAspect=True),
            {"type": "Animator", "defaultState": "Tap", "states": [
                {"name": "Tap", "length": 0.8, "loop": True, "tracks": [
                    {"path": "", "property": "anchoredPosition", "ease": "InOutQuad",
                     "keys": [[0, -20, -24], [0.4, -12, -12], [0.8, -20, -24]]}]}]}], active=False),
    ])


def orders_root():
    path = "Root/Bottom/Orders"
    lines = f"{path}/Content/Lines"
    return ui("Orders", rect((0, 0), (0, 0), (230, 14), (358, 166), (0, 0)), [
        panel_image("#FFFFFF", border=36), outline("#F2A541", 3),
        {"type": "OrdersRoot", "m_Animator": path, "m_ObjContent": f"{path}/Content", "m_ObjTips": f"{path}/OrderTip",
         "m_BtnOk": f"{path}/Content/BtnOk", "m_TxtDesc": f"{path}/Content/Desc",
         "m_TxtBtn": f"{path}/Content/BtnOk/Label", "m_arrItems": [f"{lines}/Item{i}" for i in range(LINE_VIEWS)]},
        {"type": "Animator", "states": [
            {"name": "PanelOpen", "length": 0.45, "tracks": [
                {"path": "", "property": "scale", "ease": "OutQuad",
                 "keys": [[0, 0.7], [0.18, 1.1], [0.32, 0.96], [0.45, 1]]}]}]},
    ], [
        ui("Content", stretch(), [], [
            ui("Desc", rect((0, 1), (0, 1), (14, -8), (190, 44), (0, 1)), [text("完成1级订单", 24, BROWN, "MiddleLeft")]),
            ui("BtnOk", rect((1, 1), (1, 1), (-10, -8), (140, 44), (1, 1)),
               [panel_image("#FF8A3D", raycast=True, border=22), outline("#D9622B", 2), {"type": "SoundButton"}],
               [ui("Label", stretch(), [text("获得1元", 22), outline("#B5520E")])]),
            ui("Lines", rect((0, 0), (1, 0), (0, 6), (-14, 106), (0.5, 0)), [],
               [line_view(lines, i, 64, 0.4, 0, 12, 18) for i in range(LINE_VIEWS)]),
        ]),
        ui("OrderTip", stretch(), [], [
            ui("Title", rect((0, 0.5), (1, 1), (0, -6), (0, 0)), [text("今日订单", 30, BROWN)]),
            ui("Hint", rect((0, 0), (1, 0.5), (0, 10), (-20, 0)), [text("点左边的客人，接下新订单", 22, "#B0723A", bold=False)]),
        ], active=False),
    ])


def bottom():
    return ui("Bottom", rect((0, 0), (1, 0), (0, 24), (0, 190), (0.5, 0)), [], [
        ui("Bar", rect((0, 0), (1, 0), (0, 0), (-20, 194), (0.5, 0)), [panel_image("#FFF6DCE8"), outline("#E0A44A", 4)]),
        round_button("BtnRootChat", "chat.svg", rect((0, 0), (0, 0), (20, 52), (104, 104), (0, 0)), [
            label("消息", 26, rect((0.5, 0), (0.5, 0), (0, 4), (140, 40), (0.5, 1)), BROWN, None)]),
        chat_ctrl(),
        orders_root(),
        round_button("BtnBoost", "boost.svg", rect((1, 0), (1, 0), (-22, 52), (104, 104), (1, 0)), [
            label("一键加速", 26, rect((0.5, 0), (0.5, 0), (0, 4), (124, 40), (0.5, 1)), BROWN, None)]),
    ])


def main_panel(existing):
    # The seven-day and phone-fee buttons ("Left", "Right") are the sign-in module's (sign_templates.py).
    made = [top(), bottom()]
    names = {n["name"] for n in made}
    kept = [n for n in existing if n.get("name") not in names]
    return ui("MainPanel", stretch(), [
        {"type": "Canvas"}, {"type": "GraphicRaycaster"},
        {"type": "MainPanel", "m_TrsRoot": "Root", "m_TrsFlow": "Root/Top/FlowAnchor/Flow", "m_Anim": "Root/Top/Cash",
         "m_BtnPerson": "Root/Top/BtnPerson", "m_BtnWithdraw": "Root/Top/BtnWithdraw",
         "m_BtnBoost": "Root/Bottom/BtnBoost", "m_BtnDiamond": "Root/Top/Diamond/BtnDiamond",
         "m_toggleMusic": "Root/Top/ToggleMusic", "m_TmpDiamond": "Root/Top/Diamond/TmpDiamond",
         "m_TmpServerCoin": "Root/Top/Cash/TmpServerCoin", "m_BtnPhone": "Root/Right/BtnPhone",
         "m_BtnSeven": "Root/Left/BtnSeven", "m_BtnRootChat": "Root/Bottom/BtnRootChat",
         "localoOrigin": [0, 0, 0]},
    ], [ui("Root", stretch(), [], made + kept)])


# The order information panel

BADGES = [("BtnFinish", "已完成", "#5DBB4B", "#3E8E2F", "badge_done.svg"),
          ("BtnContinue", "进行中", "#FF8A3D", "#D9622B", "badge_now.svg"),
          ("BtnUnReceive", "未开始", "#B8AEA2", "#8F857A", "badge_later.svg")]


def info_item():
    path = "Window/List/Item"
    lines = f"{path}/Lines"
    return ui("Item", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (590, 176)), [
        {"type": "OrderInfoItem", "m_BtnFinish": f"{path}/BtnFinish", "m_BtnContinue": f"{path}/BtnContinue",
         "m_BtnUnReceive": f"{path}/BtnUnReceive", "m_TmpRewardSum": f"{path}/Reward/Sum",
         "m_TmpOrderSum": f"{path}/Title", "m_Items": [f"{lines}/Item{i}" for i in range(LINE_VIEWS)]},
    ], [
        ui("Bg", stretch(), [panel_image("#FFFFFF", border=30), outline("#EBCB8B", 2)]),
        ui("Title", rect((0, 1), (0, 1), (22, -10), (200, 40), (0, 1)), [text("一级订单", 23, BROWN, "MiddleLeft")]),
        ui("Reward", rect((0, 1), (0, 1), (196, -10), (150, 40), (0, 1)), [], [
            ui("Icon", rect((0, 0.5), (0, 0.5), (14, 0), (28, 34)), [image(ART + "redpacket.svg", preserveAspect=True)]),
            ui("Sum", rect((0, 0), (1, 1), (20, 0), (-40, 0)), [text("1元", 26, "#E8312A", "MiddleLeft")]),
        ]),
    ] + [ui(name, rect((1, 1), (1, 1), (-14, -10), (128, 44), (1, 1)),
            [panel_image(color, raycast=True, border=22), outline(edge, 2), {"type": "SoundButton", "transition": "None"}],
            [ui("Icon", rect((0, 0.5), (0, 0.5), (22, 0), (30, 30)), [image(INFO_ART + icon, preserveAspect=True)]),
             ui("Label", stretch((30, 0), (14, 0)), [text(words, 22)])], active=False)
         for name, words, color, edge, icon in BADGES] + [
        ui("Lines", rect((0, 0), (1, 0), (0, 10), (-30, 112), (0.5, 0)), [],
           [line_view(lines, i, 100, 0.46, 0, 14, 20, 12) for i in range(LINE_VIEWS)]),
    ], active=False)  # the list's template: only its copies are shown


def info_panel():
    return ui("OrderInfoPanel", stretch(), [
        {"type": "Canvas"}, {"type": "GraphicRaycaster"}, image(color="#00000099", raycast=True),
        {"type": "OrderInfoPanel", "m_BtnClose": "Window/BtnClose", "m_TmpCurReward": "Window/Header/Cur/Sum",
         "m_TmpAllReward": "Window/Header/All/Sum", "m_TmpCurLevel": "Window/Header/Level",
         "listView": "Window/List"},
        {"type": "Animator", "states": [
            {"name": "PanelOpen", "length": 0.35, "tracks": [
                {"path": "Window", "property": "scale", "ease": "OutBack", "keys": [[0, 0.6], [0.35, 1]]},
                {"path": "Window", "property": "alpha", "keys": [[0, 0], [0.15, 1]]}]},
            {"name": "PanelClose", "length": 0.25, "tracks": [
                {"path": "Window", "property": "scale", "ease": "InBack", "keys": [[0, 1], [0.25, 0.6]]},
                {"path": "Window", "property": "alpha", "keys": [[0, 1], [0.25, 0]]}]}]},
    ], [
        ui("Window", rect((0.5, 0.5), (0.5, 0.5), (0, -10), (640, 1060)),
           [panel_image("#FFF6DC", raycast=True), outline("#E0A44A", 4), {"type": "CanvasGroup"}], [
            ui("TitleBar", rect((0, 1), (1, 1), (0, 0), (0, 110), (0.5, 1)), [panel_image("#7BC950")]),
            ui("Title", rect((0, 1), (1, 1), (0, -16), (-40, 80), (0.5, 1)),
               [text("订单详情", 44), outline("#4E8A2E", 3)]),
            ui("BtnClose", rect((1, 1), (1, 1), (16, 16), (76, 76), (1, 1)),
               [image(INFO_ART + "close.svg", raycast=True, preserveAspect=True), {"type": "SoundButton"}]),
            ui("Header", rect((0, 1), (1, 1), (0, -126), (-40, 170), (0.5, 1)),
               [panel_image("#FFE9A8", border=30), outline("#F2C14E", 2)], [
                ui("Level", rect((0, 1), (1, 1), (0, -10), (-40, 48), (0.5, 1)),
                   [text("当前订单：1级", 32, BROWN)]),
                ui("Cur", rect((0, 0), (0.5, 0), (0, 14), (0, 100), (0.5, 0)), [], [
                    ui("Caption", rect((0, 1), (1, 1), (0, 0), (0, 34), (0.5, 1)),
                       [text("本单奖励", 24, "#B0723A", bold=False)]),
                    ui("Sum", rect((0.5, 0), (0.5, 0), (-14, 0), (150, 66), (1, 0)),
                       [text("1", 56, "#E8312A", "MiddleRight")]),
                    ui("Unit", rect((0.5, 0), (0.5, 0), (-12, 6), (60, 44), (0, 0)),
                       [text("元", 30, "#E8312A", "MiddleLeft")]),
                ]),
                ui("All", rect((0.5, 0), (1, 0), (0, 14), (0, 100), (0.5, 0)), [], [
                    ui("Caption", rect((0, 1), (1, 1), (0, 0), (0, 34), (0.5, 1)),
                       [text("全部订单可得", 24, "#B0723A", bold=False)]),
                    ui("Sum", rect((0, 0), (1, 0), (0, 0), (-20, 64), (0.5, 0)), [text("0元", 44, "#E8312A")]),
                ]),
            ]),
            ui("List", rect((0, 0), (1, 1), (0, -160), (-30, -350)),
               [image(color="#00000000", raycast=True), {"type": "RectMask2D"},
                {"type": "ScrollRect", "movementType": "Clamped", "inertia": False},
                {"type": "USimpleListView", "itemTemplate": "Window/List/Item", "layout": 0, "padding": [0, 8],
                 "spacing": [0, 12]}],
               [info_item()]),
        ]),
    ])


def main():
    main_path = os.path.join(PANELS, "MainPanel", "MainPanel.json")
    existing = []
    if os.path.exists(main_path):
        with open(main_path, encoding="utf-8") as f:
            old = json.load(f)
        for child in old.get("children", []):
            if child.get("name") == "Root":
                existing = child.get("children", [])
    write(main_path, tap_counting(main_panel(existing)))
    write(os.path.join(PANELS, "OrderInfoPanel", "OrderInfoPanel.json"), info_panel())


if __name__ == "__main__":
    main()
