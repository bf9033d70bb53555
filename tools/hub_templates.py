#!/usr/bin/env python3
"""Writes the art and the templates of the credit hub and its small panels:
the entry button over the main screen, the hub, the account card, the common
pop-up, the pop tip, the record pop-up, the floating coins and the
full-screen mixed-view advert; and the two ad test panels (native advert and
the "Reward0" list). They share the blue credit look; the output is checked in.

    python3 tools/hub_templates.py [assets folder]
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from farm_templates import FULL, write_text  # noqa: E402  (the templates' one text writer)
from farm_templates import at as rect, ui_node as ui  # noqa: E402  (their anchored rectangle and UI node)

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
PANELS = "Resources/UI/Panels/"
COMMON = PANELS + "CreditPanels_Blue/Common/"
HUB = PANELS + "CreditPanels_Blue/CreditMainPanel/"
ADS = PANELS + "Ads/"

ART = {
    HUB + "header.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="640" height="300" viewBox="0 0 640 300">
<rect x="6" y="14" width="628" height="280" rx="44" fill="#1F5FB8"/>
<rect x="6" y="6" width="628" height="280" rx="44" fill="#3D8BFF"/>
<circle cx="560" cy="110" r="62" fill="#5AA2FF"/><circle cx="600" cy="220" r="30" fill="#5AA2FF"/>
<path d="M500 40 L506 54 L520 56 L509 65 L512 79 L500 72 L488 79 L491 65 L480 56 L494 54 Z" fill="#FFE08A"/>
</svg>""",
    HUB + "coin.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<circle cx="50" cy="54" r="42" fill="#C98A12"/><circle cx="50" cy="48" r="42" fill="#FFC83D" stroke="#FFFFFF" stroke-width="4"/>
<circle cx="50" cy="48" r="30" fill="#FFB020"/>
<text x="50" y="62" font-size="40" font-weight="bold" text-anchor="middle" fill="#FFFFFF" font-family="sans-serif">¥</text>
</svg>""",
    HUB + "avatar.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" viewBox="0 0 120 120">
<circle cx="60" cy="60" r="56" fill="#FFFFFF"/><circle cx="60" cy="60" r="50" fill="#BFE3A5"/>
<circle cx="60" cy="48" r="20" fill="#FFE0B2"/><path d="M24 98 Q24 70 60 70 Q96 70 96 98 Z" fill="#6CC24A"/>
<path d="M36 40 Q60 10 84 40 L84 34 Q60 20 36 34 Z" fill="#F2B134"/>
</svg>""",
    HUB + "tile.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">
<rect x="4" y="10" width="192" height="186" rx="34" fill="#C9DCF7"/>
<rect x="4" y="4" width="192" height="186" rx="34" fill="#FFFFFF" stroke="#9CC3FF" stroke-width="4"/>
</svg>""",
    HUB + "icon_task.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">
<rect x="16" y="10" width="64" height="78" rx="10" fill="#4C9BFF"/><rect x="24" y="22" width="48" height="58" rx="6" fill="#FFFFFF"/>
<rect x="34" y="4" width="28" height="16" rx="6" fill="#2563C9"/>
<path d="M32 42 L40 50 L54 34" stroke="#43B047" stroke-width="6" fill="none" stroke-linecap="round"/>
<rect x="32" y="60" width="32" height="6" rx="3" fill="#9CC3FF"/>
</svg>""",
    HUB + "icon_work.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">
<rect x="10" y="30" width="76" height="54" rx="10" fill="#E08A2E"/><rect x="34" y="16" width="28" height="18" rx="5" fill="none" stroke="#B8741A" stroke-width="6"/>
<rect x="10" y="48" width="76" height="8" fill="#B8741A"/><rect x="40" y="44" width="16" height="16" rx="3" fill="#FFC83D"/>
</svg>""",
    HUB + "icon_wheel.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">
<circle cx="48" cy="50" r="38" fill="#FF6B6B"/><path d="M48 50 L48 12 A38 38 0 0 1 84 40 Z" fill="#FFC83D"/>
<path d="M48 50 L80 70 A38 38 0 0 1 30 84 Z" fill="#4C9BFF"/><path d="M48 50 L16 62 A38 38 0 0 1 22 24 Z" fill="#6CC24A"/>
<circle cx="48" cy="50" r="9" fill="#FFFFFF"/><path d="M40 4 L56 4 L48 18 Z" fill="#C0392B"/>
</svg>""",
    HUB + "icon_achieve.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">
<path d="M26 10 H70 V36 Q70 60 48 60 Q26 60 26 36 Z" fill="#FFC83D" stroke="#C98A12" stroke-width="4"/>
<path d="M26 18 H12 Q12 40 28 42 M70 18 H84 Q84 40 68 42" stroke="#C98A12" stroke-width="5" fill="none"/>
<rect x="42" y="60" width="12" height="14" fill="#C98A12"/><rect x="28" y="74" width="40" height="12" rx="4" fill="#8D6E63"/>
</svg>""",
    HUB + "icon_ladder.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">
<rect x="10" y="62" width="22" height="24" rx="4" fill="#9CC3FF"/><rect x="37" y="42" width="22" height="44" rx="4" fill="#4C9BFF"/>
<rect x="64" y="20" width="22" height="66" rx="4" fill="#2563C9"/>
<path d="M14 44 L40 24 L54 32 L80 8" stroke="#FF6B6B" stroke-width="6" fill="none" stroke-linecap="round"/>
</svg>""",
    HUB + "icon_share.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">
<rect x="14" y="36" width="68" height="50" rx="8" fill="#FF6B6B"/><rect x="10" y="26" width="76" height="18" rx="6" fill="#E04848"/>
<rect x="42" y="26" width="12" height="60" fill="#FFC83D"/>
<path d="M48 26 Q30 4 22 16 Q18 26 48 26 Q78 26 74 16 Q66 4 48 26" fill="#FFC83D"/>
</svg>""",
    HUB + "icon_jackpot.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">
<rect x="8" y="8" width="80" height="80" rx="14" fill="#8E44AD"/>
<rect x="16" y="16" width="18" height="18" rx="4" fill="#FFC83D"/><rect x="39" y="16" width="18" height="18" rx="4" fill="#FFFFFF"/>
<rect x="62" y="16" width="18" height="18" rx="4" fill="#FFFFFF"/><rect x="62" y="39" width="18" height="18" rx="4" fill="#FFFFFF"/>
<rect x="62" y="62" width="18" height="18" rx="4" fill="#FFFFFF"/><rect x="39" y="62" width="18" height="18" rx="4" fill="#FFFFFF"/>
<rect x="16" y="62" width="18" height="18" rx="4" fill="#FFFFFF"/><rect x="16" y="39" width="18" height="18" rx="4" fill="#FFFFFF"/>
<rect x="13" y="13" width="24" height="24" rx="6" fill="none" stroke="#FF4D4F" stroke-width="4"/>
<circle cx="48" cy="48" r="9" fill="#FF4D4F"/>
</svg>""",
    HUB + "icon_coupon.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">
<path d="M8 24 H88 V40 A8 8 0 0 0 88 56 V72 H8 V56 A8 8 0 0 0 8 40 Z" fill="#FF6550"/>
<path d="M30 28 V68" stroke="#FFE0B2" stroke-width="3" stroke-dasharray="5 4"/>
<text x="60" y="58" font-size="26" font-weight="bold" text-anchor="middle" fill="#FFFFFF" font-family="sans-serif">¥</text>
</svg>""",
    HUB + "icon_video.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">
<rect x="8" y="20" width="80" height="58" rx="12" fill="#43B047"/><path d="M40 34 L62 49 L40 64 Z" fill="#FFFFFF"/>
<circle cx="78" cy="22" r="14" fill="#FF4D4F"/><text x="78" y="28" font-size="16" font-weight="bold" text-anchor="middle" fill="#FFFFFF" font-family="sans-serif">¥</text>
</svg>""",
    HUB + "entry.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" viewBox="0 0 120 120">
<circle cx="60" cy="64" r="54" fill="#B23A2E"/><circle cx="60" cy="58" r="54" fill="#FF5A4E" stroke="#FFFFFF" stroke-width="5"/>
<rect x="34" y="30" width="52" height="58" rx="8" fill="#E53935"/><path d="M34 42 Q60 60 86 42 L86 36 Q86 30 80 30 H40 Q34 30 34 36 Z" fill="#C62828"/>
<circle cx="60" cy="52" r="11" fill="#FFC83D"/>
</svg>""",
    HUB + "banner.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="520" height="130" viewBox="0 0 520 130">
<path d="M20 20 H500 L480 65 L500 110 H20 L40 65 Z" fill="#E53935"/><path d="M30 14 H490 L472 60 L490 104 H30 L48 60 Z" fill="#FF5A4E" stroke="#FFD54F" stroke-width="5"/>
</svg>""",
    HUB + "toggle_on.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="110" height="60" viewBox="0 0 110 60">
<rect x="4" y="6" width="102" height="48" rx="24" fill="#43B047"/><circle cx="80" cy="30" r="20" fill="#FFFFFF"/>
</svg>""",
    HUB + "toggle_off.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="110" height="60" viewBox="0 0 110 60">
<rect x="4" y="6" width="102" height="48" rx="24" fill="#C9CED6"/><circle cx="30" cy="30" r="20" fill="#FFFFFF"/>
</svg>""",
}

BLUE = "#2563C9"
BROWN = "#5A4632"


def image(path, raycast=False, **extra):
    c = {"type": "Image", "sprite": path, "raycastTarget": raycast}
    c.update(extra)
    return c


def sliced(path, raycast=False, border=60):
    return image(path, raycast, imageType="Sliced", sliceBorder=[border] * 4)


def label(value, size, color, name="Text", pos=(0, 0), box=(480, 60), bold=False, align="MiddleCenter",
          anchor=(0.5, 0.5)):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    if bold:
        c["fontStyle"] = "Bold"
    return ui(name, rect(pos, box, anchor), [c])


def button(name, text, pos, art="btn_blue.svg", size=(260, 90), size_text=32, anchor=(0.5, 0.5), active=True):
    return ui(name, rect(pos, size, anchor), [sliced(COMMON + art, True, 40), {"type": "SoundButton"}],
              [label(text, size_text, "#FFFFFF", "Label", (0, 4), (size[0] - 30, 56), True)], active)


def close_button(name, pos, anchor=(1, 1)):
    return ui(name, rect(pos, (76, 76), anchor), [image(COMMON + "close.svg", True), {"type": "SoundButton"}])


def window(width, height, title, children, pos=(0, 0)):
    bar = ui("TitleBar", rect((0, -4), (400, 92), (0.5, 1)), [sliced(COMMON + "title_blue.svg", False, 44)],
             [label(title, 36, "#FFFFFF", "Title", (0, 4), (360, 60), True)])
    return ui("Window", rect(pos, (width, height)), [sliced(COMMON + "window_blue.svg", True)], [bar] + children)


def panel(name, fields, children, dim="#0A1A3ACC"):
    component = {"type": name}
    component.update(fields)
    comps = [{"type": "Canvas"}, {"type": "GraphicRaycaster"}]
    kids = []
    if dim:
        kids.append(ui("Dim", FULL, [{"type": "Image", "color": dim, "raycastTarget": True}]))
    return ui(name, FULL, comps + [component], kids + children)


def mix_view(name, pos, size, anchor=(0.5, 1), pivot=(0.5, 1)):
    """A mixed-view advert's place: the ad stand-in draws over it; the background shows under a shown advert."""
    # Paths in a template start at its root: the view stands on the panel's root.
    return ui(name, rect(pos, size, anchor, pivot), [{"type": "AdMixViewView", "m_ObjViewbg": name + "/Bg"}], [
        ui("Bg", FULL, [{"type": "Image", "color": "#FFFFFF80", "raycastTarget": False}], active=False)])


OUT = {}

# Entry button over the main screen
OUT["CreditPanels_Common/CreditTopEntryPanel/CreditTopEntryPanel.json"] = panel(
    "CreditTopEntryPanel", {"m_BtnEnter": "BtnEnter"}, [
        # In the gap between the first two rows of plots, at the screen's left edge.
        ui("BtnEnter", rect((54, 25), (92, 92), (0, 0.5)), [image(HUB + "entry.svg", True), {"type": "SoundButton"}], [
            ui("Name", rect((0, 2), (100, 34), (0.5, 0), (0.5, 0)), [
                {"type": "Text", "text": "现金中心", "fontSize": 20, "color": "#FFFFFF", "alignment": "MiddleCenter",
                 "fontStyle": "Bold", "raycastTarget": False},
                {"type": "Outline", "effectColor": "#8E1F16", "effectDistance": [2, -2]}]),
        ]),
    ], dim=None)


def tile(name, text, icon, pos, active=True, size=(196, 196)):
    return ui(name, rect(pos, size), [sliced(HUB + "tile.svg", True, 40), {"type": "SoundButton"}], [
        ui("Icon", rect((0, 22), (96, 96)), [image(HUB + icon)]),
        label(text, 28, BROWN, "Label", (0, -62), (190, 44), True),
    ], active)


TILES = [("BtnTask", "每日任务", "icon_task.svg"), ("BtnWork", "打工赚钱", "icon_work.svg"),
         ("BtnWheel", "幸运转盘", "icon_wheel.svg"), ("BtnJackpot", "碎片抽奖", "icon_jackpot.svg"),
         ("BtnAchieve", "成就奖励", "icon_achieve.svg"), ("BtnLadder", "阶梯提现", "icon_ladder.svg"),
         ("BtnCoupon", "提现券", "icon_coupon.svg"), ("BtnShare", "分享有礼", "icon_share.svg")]
grid = []
for i, (name, text, icon) in enumerate(TILES):
    grid.append(tile(name, text, icon, (-237 + 158 * (i % 4), 110 - 220 * (i // 4)), size=(150, 196)))

OUT["CreditPanels_Blue/CreditMainPanel/CreditMainPanel_Blue.json"] = panel("CreditMainPanel", {
    "m_BtnBack": "Top/BtnBack", "m_BtnInfo": "Header/BtnInfo", "m_TxtName": "Header/TxtName",
    "m_TxtTokens": "Header/Tokens/TxtTokens", "m_BtnWithdraw": "Header/BtnWithdraw",
    "m_BtnMoreAd": "BtnMoreAd", "m_BtnReport": "Header/BtnReport",
    **{"m_" + name: "Grid/" + name for name, _, _ in TILES}}, [
    ui("Top", rect((0, -10), (720, 100), (0.5, 1), (0.5, 1)), None, [
        ui("BtnBack", rect((60, 0), (76, 76), (0, 0.5)), [image(COMMON + "back.svg", True), {"type": "SoundButton"}]),
        label("现金中心", 40, BLUE, "Title", (0, 0), (400, 70), True),
    ]),
    ui("Header", rect((0, -120), (640, 300), (0.5, 1), (0.5, 1)), [image(HUB + "header.svg")], [
        ui("BtnInfo", rect((80, -70), (104, 104), (0, 1)), [image(HUB + "avatar.svg", True), {"type": "SoundButton"}]),
        label("用户", 30, "#FFFFFF", "TxtName", (300, -60), (300, 50), True, "MiddleLeft", (0, 1)),
        label("点击头像查看账号", 22, "#DCEBFF", "Hint", (300, -98), (300, 36), False, "MiddleLeft", (0, 1)),
        ui("Tokens", rect((-110, -20), (360, 90), (0.5, 0.5)), None, [
            ui("Coin", rect((-150, 0), (70, 70)), [image(HUB + "coin.svg")]),
            label("0", 56, "#FFFFFF", "TxtTokens", (30, 0), (280, 80), True, "MiddleLeft"),
        ]),
        label("我的金币", 24, "#DCEBFF", "TokensLabel", (-150, -80), (300, 36), False, "MiddleLeft"),
        button("BtnWithdraw", "去提现", (190, -40), "btn_gold.svg", (200, 84), 32),
        button("BtnReport", "记录", (190, 60), "btn_orange.svg", (140, 60), 24, active=False),
    ]),
    ui("Grid", rect((0, -10), (640, 440)), None, grid),
    ui("BtnMoreAd", rect((0, 250), (600, 120), (0.5, 0)), [sliced(COMMON + "btn_orange.svg", True, 40),
                                                          {"type": "SoundButton"}], [
        ui("Icon", rect((-220, 4), (80, 80)), [image(HUB + "icon_video.svg")]),
        label("看视频领红包", 36, "#FFFFFF", "Label", (30, 18), (380, 50), True),
        label("每天最多5次，金币立即到账", 22, "#FFF3D6", "Desc", (30, -22), (380, 36)),
    ]),
], dim="#EAF2FF")


def toggle(name, text, pos):
    return ui(name, rect(pos, (260, 70)), None, [
        label(text, 28, BROWN, "Label", (-60, 0), (140, 50), False, "MiddleLeft"),
        ui("Toggle", rect((70, 0), (110, 60)), [image(HUB + "toggle_off.svg", True),
                                                {"type": "Toggle", "graphic": "Window/" + name + "/Toggle/On",
                                                 "isOn": True}],
           [ui("On", FULL, [image(HUB + "toggle_on.svg")])]),
    ])


def link(name, text, pos):
    return ui(name, rect(pos, (200, 50)), [{"type": "Image", "color": "#00000000", "raycastTarget": True},
                                           {"type": "SoundButton"}],
              [label(text, 26, BLUE, "Label", (0, 0), (200, 50))])


# Account card
OUT["CreditPanels_Common/CreditInfoPanel/CreditInfoPanel.json"] = panel("CreditInfoPanel", {
    "m_BtnClose": "Window/BtnClose", "m_BtnCopy": "Window/Invite/BtnCopy", "m_BtnUA": "Window/Links/BtnUA",
    "m_BtnPA": "Window/Links/BtnPA", "m_BtnService": "Window/BtnService", "m_BtnLogout": "Window/BtnLogout",
    "m_ToggleSound": "Window/Sound/Toggle", "m_ToggleMusic": "Window/Music/Toggle",
    "m_ImgPortrait": "Window/Portrait/Net", "m_ImgPortraitDefualt": "Window/Portrait/Default",
    "m_TxtName": "Window/TxtName", "m_TxtUserId": "Window/TxtUserId", "m_TxtInviteCode": "Window/Invite/TxtInviteCode",
    "m_AdView": "AdView"}, [
    window(620, 820, "个人信息", [
        close_button("BtnClose", (-10, -10)),
        ui("Portrait", rect((0, 230), (140, 140)), None, [
            ui("Default", FULL, [image(HUB + "avatar.svg")]),
            ui("Net", FULL, [{"type": "RawImage", "raycastTarget": False},
                             {"type": "NetImageView", "m_Image": "Window/Portrait/Net"}], active=False),
        ]),
        label("用户", 34, BROWN, "TxtName", (0, 130), (520, 50), True),
        label("ID:", 26, "#8A7A66", "TxtUserId", (0, 86), (520, 40)),
        ui("Invite", rect((0, 36), (520, 56)), None, [
            label("邀请码:", 26, "#8A7A66", "TxtInviteCode", (-60, 0), (360, 50), False, "MiddleRight"),
            button("BtnCopy", "复制", (180, 0), "btn_blue.svg", (120, 52), 24),
        ]),
        toggle("Sound", "音效", (-140, -40)),
        toggle("Music", "音乐", (140, -40)),
        button("BtnService", "联系客服", (-140, -140), "btn_blue.svg", (240, 84), 30),
        button("BtnLogout", "注销账号", (140, -140), "btn_orange.svg", (240, 84), 30),
        ui("Links", rect((0, -240), (520, 56)), None, [
            link("BtnUA", "《用户协议》", (-120, 0)),
            link("BtnPA", "《隐私政策》", (120, 0)),
        ]),
        label("游戏内现金奖励以实际到账为准", 22, "#A89A88", "Notice", (0, -300), (520, 36)),
    ], pos=(0, 120)),
    mix_view("AdView", (0, -1000), (640, 260)),
], dim=None)

# Common pop-up
OUT["CreditPanels_Blue/CreditCommonPopPanel/CreditCommonPopPanel_Blue.json"] = panel("CreditCommonPopPanel", {
    "m_BtnBack": "Window/BtnBack", "m_TxtWarning": "Window/TxtWarning"}, [
    window(560, 420, "提示", [
        label("", 30, BROWN, "TxtWarning", (0, 30), (480, 180)),
        button("BtnBack", "知道了", (0, -130), "btn_blue.svg", (260, 90)),
    ]),
], dim=None)

# Pop tip
OUT["CreditPanels_Blue/CreditPoptipPanel/CreditPoptipPanel.json"] = panel("CreditPoptipPanel", {
    "m_BtnBg": "BtnBg", "m_TxtTitle": "Window/TitleBar/Title", "m_TxtDesc": "Window/TxtDesc",
    "m_TextBtn": "Window/BtnConfirm/Label", "m_BtnConfirm": "Window/BtnConfirm", "m_BtnClose": "Window/BtnClose"}, [
    ui("BtnBg", FULL, [{"type": "Image", "color": "#00000000", "raycastTarget": True}, {"type": "SoundButton"}]),
    window(560, 460, "提示", [
        close_button("BtnClose", (-10, -10)),
        label("", 30, BROWN, "TxtDesc", (0, 30), (480, 200)),
        button("BtnConfirm", "确定", (0, -150), "btn_gold.svg", (280, 90)),
    ]),
], dim=None)

OUT["CreditPanels_Blue/CreditPopRecordPanel/CreditPopRecordPanel_Blue.json"] = panel("CreditPopRecordPanel", {
    "m_BtnBack": "Window/BtnBack"}, [
    window(580, 640, "提现记录", [
        ui("Empty", rect((0, 90), (120, 120)), [image(HUB + "coin.svg")]),
        label("暂无提现记录\n攒够金币就能提现啦", 28, "#8A7A66", "TxtEmpty", (0, -40), (480, 100)),
        button("BtnBack", "返回", (0, -230), "btn_blue.svg", (260, 90)),
    ]),
], dim=None)


def coin(i, x):
    name = "Coin%d" % (i + 1)
    return ui(name, rect((x, -300), (120, 120), (0.5, 1)),
              [{"type": "CreditPopPrizeItemBase", "m_BtnCoin": "Coins/%s" % name,
                "m_TxtGas": "Coins/%s/TxtGas" % name},
               {"type": "Image", "color": "#00000000", "raycastTarget": True}, {"type": "SoundButton"}], [
        ui("Icon", rect((0, 8), (100, 100)), [image(HUB + "coin.svg")]),
        ui("TxtGas", rect((0, -58), (140, 40)), [
            {"type": "Text", "text": "+10", "fontSize": 28, "color": "#FFFFFF", "alignment": "MiddleCenter",
             "fontStyle": "Bold", "raycastTarget": False},
            {"type": "Outline", "effectColor": "#A0522D", "effectDistance": [2, -2]}]),
    ])


# Floating coins
COIN_X = [-270, -160, -50, 60, 170, 270, 0]
COINS_TOP = 130  # the hub's top bar ends 110 below the screen's top
OUT["CreditPanels_Common/CreditPopPrizePanel/CreditPopPrizePanel.json"] = panel("CreditPopPrizePanel", {
    "m_Coins": ["Coins/Coin%d" % (i + 1) for i in range(len(COIN_X))], "m_ImgShow": "Banner", "m_PopCount": 5}, [
    ui("Banner", rect((0, -200), (520, 130), (0.5, 1)), [image(HUB + "banner.svg")], [
        label("天降金币，点击领取！", 38, "#FFFFFF", "Text", (0, 0), (460, 70), True)]),
    # The coins' heights count from below the hub's top bar, so that none covers its back arrow.
    ui("Coins", {**FULL, "anchoredPosition": [0, -COINS_TOP / 2], "sizeDelta": [0, -COINS_TOP]}, None,
       [coin(i, x) for i, x in enumerate(COIN_X)]),
], dim=None)

# Full-screen mixed view
OUT["CreditPanels_Common/CreditMixAdDisplayPanel/CreditMixAdDisplayPanel.json"] = panel(
    "CreditMixAdDisplayPanel", {"m_BtnBack": "BtnBack", "m_AdView": "AdView"}, [
        mix_view("AdView", (0, 0), (680, 1000), (0.5, 0.5), (0.5, 0.5)),
        close_button("BtnBack", (-50, -50)),
    ])

# Ad test panels
OUT["Ads/NativeAdPanel.json"] = panel("NativeAdPanel", {"m_View": "Window/View"}, [
    window(620, 720, "原生广告", [
        ui("View", rect((0, -20), (560, 560)), [{
            "type": "NativeAdView", "m_TxtTitle": "Window/View/Root/Title", "m_TxtSocial": "Window/View/Root/Social",
            "m_TxtAction": "Window/View/Root/BtnAction/Label", "m_ImgIcon": "Window/View/Root/Icon",
            "m_ImgCover": "Window/View/Root/Cover", "m_BtnAction": "Window/View/Root/BtnAction",
            "m_Root": "Window/View/Root", "m_Loading": "Window/View/Loading", "m_AutoShowOnEnable": False}], [
            ui("Root", FULL, None, [
                ui("Icon", rect((-220, 220), (90, 90)), [{"type": "Image", "raycastTarget": False}]),
                label("", 30, BROWN, "Title", (40, 236), (420, 44), True, "MiddleLeft"),
                label("", 24, "#8A7A66", "Social", (40, 196), (420, 36), False, "MiddleLeft"),
                ui("Cover", rect((0, 0), (540, 300)), [{"type": "Image", "raycastTarget": False}]),
                button("BtnAction", "", (0, -220), "btn_gold.svg", (300, 90)),
            ], active=False),
            ui("Loading", rect((0, 0), (120, 120)), [image(ADS + "spinner.svg")]),
        ]),
    ]),
])

OUT["Ads/ADVideoPanel.json"] = panel("ADVideoPanel", {
    "m_ListContent": "Window/List", "m_ItemTemplate": "Window/List/Item", "m_BtnProgress": "Window/BtnProgress",
    "m_BtnBack": "Window/BtnBack", "m_TxtProgress": "Window/TxtProgress"}, [
    window(660, 1040, "激励视频测试", [
        ui("List", rect((0, 150), (600, 600)), [{"type": "VerticalLayoutGroup", "spacing": 10,
                                                  "childAlignment": "UpperCenter"}], [
            ui("Item", rect((0, 0), (600, 90)), [{"type": "Image", "color": "#E3EEFF", "raycastTarget": False},
                                                 {"type": "VideoItem", "m_TxtPlatform": "Platform",
                                                  "m_TxtState": "State", "m_BtnRequest": "BtnRequest",
                                                  "m_BtnShow": "BtnShow"}], [
                label("", 26, BROWN, "Platform", (-200, 0), (180, 50), True, "MiddleLeft"),
                label("", 22, "#8A7A66", "State", (-30, 0), (160, 50)),
                button("BtnRequest", "加载", (130, 0), "btn_blue.svg", (120, 64), 24),
                button("BtnShow", "展示", (240, 0), "btn_gold.svg", (100, 64), 24),
            ]),
        ]),
        label("", 24, BROWN, "TxtProgress", (0, -260), (600, 140)),
        button("BtnProgress", "观看进度", (-150, -420), "btn_blue.svg", (240, 84), 28),
        button("BtnBack", "返回", (150, -420), "btn_orange.svg", (240, 84), 28),
    ]),
])


def main():
    for path, svg in ART.items():
        write_text(os.path.join(ROOT, path), svg + "\n")
    for path, tree in OUT.items():
        write_text(os.path.join(ROOT, PANELS, path), json.dumps(tree, ensure_ascii=False, indent=1) + "\n")


if __name__ == "__main__":
    main()
