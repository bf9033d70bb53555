#!/usr/bin/env python3
"""Writes the art and the templates of the game's tip kinds
("Resources/UI/Panels/TipsPanel/Tips<Kind>.json"). Every tip shares one
frame (a dimmed screen, a rounded window with a ribbon title, a close
button, open and close animations), so the templates are made here rather
than by hand; the output is checked in.

    python3 tools/tips_templates.py [assets folder]
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from farm_templates import FULL  # noqa: E402
from farm_templates import at as rect, ui_node as ui  # noqa: E402  (the templates' anchored rectangle and UI node)

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
FOLDER = "Resources/UI/Panels/TipsPanel/"
OUT = os.path.join(ROOT, FOLDER)

ART = {
    "window.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="240" height="240" viewBox="0 0 240 240">
<rect x="6" y="6" width="228" height="228" rx="56" fill="#FFF6E5" stroke="#F0A14A" stroke-width="10"/>
<rect x="26" y="26" width="188" height="188" rx="40" fill="#FFFDF6"/>
</svg>""",
    "ribbon.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="440" height="100" viewBox="0 0 440 100">
<path d="M8 28 L80 28 L80 84 L8 84 L30 56 Z" fill="#E0663A"/><path d="M432 28 L360 28 L360 84 L432 84 L410 56 Z" fill="#E0663A"/>
<rect x="44" y="10" width="352" height="72" rx="24" fill="#FF8A4C" stroke="#FFFFFF" stroke-width="6"/>
<rect x="64" y="20" width="312" height="18" rx="9" fill="#FFB07E"/>
</svg>""",
    "close.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="80" height="80" viewBox="0 0 80 80">
<circle cx="40" cy="40" r="35" fill="#F26B4F" stroke="#FFFFFF" stroke-width="6"/>
<path d="M27 27 L53 53 M53 27 L27 53" stroke="#FFFFFF" stroke-width="9" stroke-linecap="round"/>
</svg>""",
    "btn_green.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="280" height="100" viewBox="0 0 280 100">
<rect x="4" y="8" width="272" height="88" rx="44" fill="#3E9B43"/>
<rect x="4" y="4" width="272" height="84" rx="42" fill="#6CC24A" stroke="#FFFFFF" stroke-width="4"/>
<rect x="28" y="14" width="224" height="22" rx="11" fill="#A6E07E"/>
</svg>""",
    "btn_video.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="280" height="100" viewBox="0 0 280 100">
<rect x="4" y="8" width="272" height="88" rx="44" fill="#C9661A"/>
<rect x="4" y="4" width="272" height="84" rx="42" fill="#FFA229" stroke="#FFFFFF" stroke-width="4"/>
<rect x="28" y="14" width="224" height="22" rx="11" fill="#FFD07A"/>
<circle cx="48" cy="48" r="24" fill="#FFFFFF"/><path d="M41 36 L60 48 L41 60 Z" fill="#FF8A1E"/>
</svg>""",
    "diamond.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="160" height="140" viewBox="0 0 160 140">
<path d="M40 10 L120 10 L152 48 L80 132 L8 48 Z" fill="#39B8F2" stroke="#FFFFFF" stroke-width="6" stroke-linejoin="round"/>
<path d="M8 48 L152 48 M40 10 L58 48 L80 132 L102 48 L120 10 M58 48 L80 10 L102 48" fill="none" stroke="#BDEBFF" stroke-width="4" stroke-linejoin="round"/>
<path d="M26 44 L44 18 L52 44 Z" fill="#E4F8FF"/>
</svg>""",
    "rays.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="300" height="300" viewBox="0 0 300 300">
<g fill="#FFE07A" fill-opacity="0.75">
<path d="M150 150 L135 0 L165 0 Z"/><path d="M150 150 L135 300 L165 300 Z"/><path d="M150 150 L0 135 L0 165 Z"/><path d="M150 150 L300 135 L300 165 Z"/>
<path d="M150 150 L34 45 L45 34 Z"/><path d="M150 150 L255 266 L266 255 Z"/><path d="M150 150 L255 34 L266 45 Z"/><path d="M150 150 L34 255 L45 266 Z"/>
</g><circle cx="150" cy="150" r="70" fill="#FFF3C4" fill-opacity="0.8"/>
</svg>""",
    "boost.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160" viewBox="0 0 160 160">
<circle cx="80" cy="80" r="72" fill="#FFE27A" stroke="#FFFFFF" stroke-width="6"/>
<circle cx="80" cy="80" r="56" fill="#FFF7D6"/>
<path d="M90 22 L46 90 L76 90 L66 138 L114 66 L84 66 Z" fill="#FF9A1F" stroke="#E06A00" stroke-width="4" stroke-linejoin="round"/>
</svg>""",
    "worm.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="180" height="140" viewBox="0 0 180 140">
<ellipse cx="90" cy="118" rx="78" ry="14" fill="#8BC34A" fill-opacity="0.5"/>
<circle cx="34" cy="96" r="22" fill="#9CCC65" stroke="#558B2F" stroke-width="4"/>
<circle cx="68" cy="86" r="25" fill="#AED581" stroke="#558B2F" stroke-width="4"/>
<circle cx="104" cy="78" r="27" fill="#9CCC65" stroke="#558B2F" stroke-width="4"/>
<circle cx="140" cy="62" r="30" fill="#C5E1A5" stroke="#558B2F" stroke-width="4"/>
<circle cx="130" cy="54" r="8" fill="#FFFFFF"/><circle cx="152" cy="54" r="8" fill="#FFFFFF"/>
<circle cx="132" cy="56" r="4" fill="#33691E"/><circle cx="154" cy="56" r="4" fill="#33691E"/>
<path d="M132 74 Q142 82 152 74" stroke="#33691E" stroke-width="4" fill="none" stroke-linecap="round"/>
<path d="M132 34 L124 14 M150 33 L158 13" stroke="#558B2F" stroke-width="4" stroke-linecap="round"/>
<circle cx="124" cy="12" r="5" fill="#F06292"/><circle cx="158" cy="11" r="5" fill="#F06292"/>
</svg>""",
    "packet.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="140" height="170" viewBox="0 0 140 170">
<rect x="8" y="8" width="124" height="154" rx="18" fill="#E8352B" stroke="#FFFFFF" stroke-width="5"/>
<path d="M8 52 Q70 96 132 52 L132 26 Q132 8 114 8 L26 8 Q8 8 8 26 Z" fill="#C9231C"/>
<circle cx="70" cy="74" r="24" fill="#FFC83D" stroke="#FFF1B8" stroke-width="4"/>
<path d="M60 62 L70 74 L80 62 M70 74 L70 90 M61 76 L79 76 M61 84 L79 84" stroke="#C9231C" stroke-width="4" fill="none" stroke-linecap="round"/>
</svg>""",
    "gift.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="160" height="170" viewBox="0 0 160 170">
<path d="M80 70 Q70 110 80 168" stroke="#9E9E9E" stroke-width="3" fill="none"/>
<ellipse cx="80" cy="44" rx="40" ry="42" fill="#F06292" stroke="#FFFFFF" stroke-width="5"/>
<ellipse cx="66" cy="30" rx="10" ry="14" fill="#F8BBD0"/>
<rect x="40" y="96" width="80" height="62" rx="10" fill="#7E57C2" stroke="#FFFFFF" stroke-width="4"/>
<rect x="74" y="96" width="12" height="62" fill="#FFD54F"/><rect x="40" y="116" width="80" height="12" fill="#FFD54F"/>
</svg>""",
    "hourglass.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="140" height="160" viewBox="0 0 140 160">
<rect x="18" y="8" width="104" height="18" rx="9" fill="#8D6E63"/><rect x="18" y="134" width="104" height="18" rx="9" fill="#8D6E63"/>
<path d="M32 26 L108 26 Q108 62 76 80 Q108 98 108 134 L32 134 Q32 98 64 80 Q32 62 32 26 Z" fill="#E3F2FD" stroke="#90A4AE" stroke-width="5"/>
<path d="M46 40 L94 40 Q90 60 70 72 Q50 60 46 40 Z" fill="#FFCA28"/><path d="M44 128 L96 128 Q92 104 70 98 Q48 104 44 128 Z" fill="#FFCA28"/>
</svg>""",
    "invite.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="180" height="150" viewBox="0 0 180 150">
<circle cx="62" cy="46" r="28" fill="#FFCC80" stroke="#FFFFFF" stroke-width="5"/><path d="M14 140 Q14 86 62 86 Q110 86 110 140 Z" fill="#4FC3F7" stroke="#FFFFFF" stroke-width="5"/>
<circle cx="122" cy="54" r="24" fill="#FFCC80" stroke="#FFFFFF" stroke-width="5"/><path d="M82 140 Q84 92 122 92 Q162 92 164 140 Z" fill="#81C784" stroke="#FFFFFF" stroke-width="5"/>
<circle cx="150" cy="24" r="18" fill="#FF7043" stroke="#FFFFFF" stroke-width="4"/><path d="M150 14 L150 34 M140 24 L160 24" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>
</svg>""",
    "clock.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="150" height="150" viewBox="0 0 150 150">
<rect x="14" y="22" width="122" height="116" rx="18" fill="#FFFFFF" stroke="#F0A14A" stroke-width="6"/>
<rect x="14" y="22" width="122" height="34" rx="16" fill="#FF8A4C"/><rect x="40" y="10" width="12" height="28" rx="6" fill="#8D6E63"/><rect x="98" y="10" width="12" height="28" rx="6" fill="#8D6E63"/>
<path d="M46 96 L66 116 L106 74" stroke="#4CAF50" stroke-width="12" fill="none" stroke-linecap="round" stroke-linejoin="round"/>
</svg>""",
    "order.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="150" height="160" viewBox="0 0 150 160">
<rect x="18" y="16" width="114" height="138" rx="14" fill="#FFF8E1" stroke="#A1887F" stroke-width="6"/>
<rect x="50" y="6" width="50" height="22" rx="8" fill="#8D6E63"/>
<path d="M40 62 L110 62 M40 88 L110 88 M40 114 L86 114" stroke="#BCAAA4" stroke-width="8" stroke-linecap="round"/>
<circle cx="112" cy="124" r="26" fill="#66BB6A" stroke="#FFFFFF" stroke-width="4"/><path d="M100 124 L109 133 L125 115" stroke="#FFFFFF" stroke-width="6" fill="none" stroke-linecap="round"/>
</svg>""",
    "house.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="170" height="150" viewBox="0 0 170 150">
<path d="M12 70 L85 12 L158 70 Z" fill="#E57373" stroke="#FFFFFF" stroke-width="5" stroke-linejoin="round"/>
<rect x="30" y="66" width="110" height="76" rx="6" fill="#FFE0B2" stroke="#A1887F" stroke-width="5"/>
<rect x="70" y="92" width="32" height="50" rx="4" fill="#8D6E63"/><rect x="40" y="80" width="22" height="22" rx="3" fill="#81D4FA"/><rect x="110" y="80" width="22" height="22" rx="3" fill="#81D4FA"/>
</svg>""",
    "bar_bg.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="400" height="40" viewBox="0 0 400 40">
<rect x="2" y="2" width="396" height="36" rx="18" fill="#F3DDBF" stroke="#D7A867" stroke-width="4"/>
</svg>""",
    "bar_fill.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="392" height="32" viewBox="0 0 392 32">
<rect x="0" y="0" width="392" height="32" rx="16" fill="#FF9A3C"/><rect x="10" y="5" width="372" height="9" rx="4" fill="#FFC98A"/>
</svg>""",
}



def image(file, raycast=False, **extra):
    c = {"type": "Image", "sprite": FOLDER + file, "raycastTarget": raycast}
    c.update(extra)
    return c


def text(value, size, color, name="Text", pos=(0, 0), box=(480, 60), style=None, align="MiddleCenter", rich=False):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    if style:
        c["fontStyle"] = style
    if rich:
        c["richText"] = True
    return ui(name, rect(pos, box), [c])


def button(name, label, pos, art="btn_green.svg", size=(280, 100)):
    # A video button keeps its label clear of the play mark at its left.
    video = art == "btn_video.svg"
    offset, box = ((30, 4), (size[0] - 100, 60)) if video else ((0, 4), (size[0] - 40, 60))
    return ui(name, rect(pos, size), [image(art, raycast=True), {"type": "SoundButton"}],
              [text(label, 30 if video else 34, "#FFFFFF", "Label", offset, box, "Bold")])


def close_button(height):
    return ui("BtnClose", rect((272, height / 2 - 24), (76, 76)),
              [image("close.svg", raycast=True), {"type": "SoundButton"}])


def animator():
    pop = [
        {"path": "Window", "property": "scale", "ease": "OutBack", "keys": [[0, 0.6], [0.3, 1]]},
        {"path": "Window", "property": "alpha", "keys": [[0, 0], [0.15, 1]]},
    ]
    close = [
        {"path": "Window", "property": "scale", "ease": "InBack", "keys": [[0, 1], [0.22, 0.6]]},
        {"path": "Window", "property": "alpha", "keys": [[0, 1], [0.22, 0]]},
    ]
    return {"type": "Animator", "states": [
        {"name": "PanelOpen", "length": 0.3, "tracks": pop},
        {"name": "PanelClose", "length": 0.22, "event": "OnCloseSelf", "tracks": close},
    ]}


def tip(kind, title, height, body, fields, animated=True, view=None, ad=False):
    """A full-screen tip: a dimmed background and a centred window of the height."""
    children = [ui("Ribbon", rect((0, height / 2 - 10), (440, 100)), [image("ribbon.svg")],
                   [text(title, 38, "#FFFFFF", "Title", (0, 8), (340, 60), "Bold")])]
    children += body
    window = ui("Window", rect((0, 30), (600, height)),
                [image("window.svg", raycast=True, imageType="Sliced", sliceBorder=[64, 64, 64, 64]),
                 {"type": "CanvasGroup"}], children)
    component = {"type": view or "Tips" + kind}
    component.update(fields)
    if ad:
        component["m_MixView"] = 1
        component["m_AdViewY"] = -(640 - 30 - height / 2 - 10)
    components = [{"type": "Image", "color": "#000000A6", "raycastTarget": True}, component]
    if animated:
        components.append(animator())
    return ui("Tips" + kind, FULL, components, [window])


def icon(file, pos, size, name="Icon"):
    return ui(name, rect(pos, size), [image(file)])


def desc(value, pos, box=(500, 110), size=30, color="#7A5230", name="Desc", rich=False):
    return text(value, size, color, name, pos, box, rich=rich)


W = "Window/"
TIPS = {}

TIPS["Back"] = tip("Back", "温馨提示", 520, [
    icon("house.svg", (0, 90), (170, 150)),
    desc("作物还在生长，确定要离开农场吗？", (0, -40)),
    button("BtnOK", "退出游戏", (-140, -160), "btn_video.svg", (250, 96)),
    button("BtnBack", "继续种菜", (140, -160), "btn_green.svg", (240, 96)),
    close_button(520),
], {"m_TrsScale": "Window", "m_BtnOK": W + "BtnOK", "m_BtnClose": W + "BtnClose", "m_BtnBack": W + "BtnBack"},
    animated=False)

TIPS["Boost"] = tip("Boost", "立即加速", 640, [
    icon("boost.svg", (0, 150), (160, 160)),
    desc("所有生长中的作物立即成长10分钟", (0, 30), (520, 60)),
    ui("NoDiamond", rect((0, -90), (560, 110)), None, [
        ui("BtnSpeed", rect((-140, 0), (250, 100)), [image("btn_green.svg", raycast=True), {"type": "SoundButton"}], [
            icon("diamond.svg", (-70, 4), (54, 48)),
            text("100", 36, "#FFFFFF", "Label", (26, 4), (120, 60), "Bold"),
        ]),
        button("BtnHire", "看视频", (140, 0), "btn_video.svg", (250, 100)),
    ]),
    ui("Diamond", rect((0, -90), (560, 110)), None, [desc("钻石充足，点击即可加速", (0, 0), (520, 60))], active=False),
    desc("", (0, -205), (540, 50), 24, "#A0784F", "Count"),
    close_button(640),
], {"m_TmpTitle": W + "Ribbon/Title", "m_BtnClose": W + "BtnClose", "m_BtnSpeed": W + "NoDiamond/BtnSpeed",
    "m_BtnHire": W + "NoDiamond/BtnHire", "m_TmpCount": W + "Count", "m_ObjectDiamond": W + "Diamond",
    "m_ObjectNoDiamond": W + "NoDiamond"})

TIPS["OrderReward"] = tip("OrderReward", "订单完成", 560, [
    icon("order.svg", (0, 110), (150, 160)),
    desc("", (0, -10), (520, 60), 34, "#7A5230", "Level"),
    desc("", (0, -70), (520, 60), 34, "#7A5230", "Reward", rich=True),
    button("BtnOK", "收下", (0, -180)),
    close_button(560),
], {"m_BtnClose": W + "BtnClose", "m_BtnOK": W + "BtnOK", "m_TmpLevel": W + "Level", "m_TmpReward": W + "Reward"},
    animated=False)

TIPS["DiamondReward"] = tip("DiamondReward", "恭喜获得", 600, [
    ui("Shine", rect((0, 110), (230, 230)), [image("rays.svg"), {"type": "Animator", "states": [
        {"name": "Shine", "length": 6, "loop": True,
         "tracks": [{"path": "", "property": "rotation", "keys": [[0, 0], [6, -360]]}]}]}]),
    icon("diamond.svg", (0, 110), (150, 132)),
    text("", 52, "#2E8FD0", "Reward", (0, -20), (300, 70), "Bold"),
    ui("DescBar", rect((0, -85), (520, 50)), None, [desc("", (0, 0), (520, 50), 28)]),
    button("BtnOK", "收下", (0, -190)),
    close_button(600),
], {"m_BtnClose": W + "BtnClose", "m_BtnOK": W + "BtnOK", "m_TmpReward": W + "Reward",
    "m_TmpDesc": W + "DescBar/Desc", "m_Partisystem": W + "Shine"}, ad=True)

TIPS["DiamondGet"] = tip("DiamondGet", "免费钻石", 600, [
    icon("diamond.svg", (0, 110), (160, 140)),
    desc("看一段视频，立得100钻石", (0, -10), (520, 60)),
    button("BtnGet", "免费领取", (0, -120), "btn_video.svg"),
    desc("", (0, -205), (540, 50), 24, "#A0784F", "Count"),
    close_button(600),
], {"m_BtnClose": W + "BtnClose", "m_BtnGetDiamond": W + "BtnGet", "m_TmpCount": W + "Count"}, ad=True)

TIPS["Cash"] = tip("Cash", "恭喜获得现金", 600, [
    icon("packet.svg", (0, 120), (130, 158)),
    text("", 40, "#E8352B", "Sum", (0, -20), (500, 90), "Bold", rich=True),
    desc("已存入余额，满额即可提现", (0, -90), (520, 50), 28),
    button("BtnOk", "开心收下", (0, -190)),
    close_button(600),
], {"m_TmpSum": W + "Sum", "m_BtnClose": W + "BtnClose", "m_BtnOk": W + "BtnOk"})

TIPS["Common"] = tip("Common", "", 500, [
    desc("", (0, 40), (520, 170), 32),
    button("BtnOk", "我知道了", (0, -140)),
    close_button(500),
], {"m_TmpTitle": W + "Ribbon/Title", "m_TmpDesc": W + "Desc", "m_BtnClose": W + "BtnClose", "m_BtnOk": W + "BtnOk"})

TIPS["Worm"] = tip("Worm", "作物生虫了", 600, [
    icon("worm.svg", (0, 110), (180, 140)),
    desc("害虫正在偷吃作物，快把它赶走吧！", (0, -10), (520, 60)),
    button("BtnFree", "免费除虫", (0, -130)),
    button("BtnAds", "看视频除虫", (0, -130), "btn_video.svg", (300, 100)),
    desc("每天可免费除虫一次", (0, -210), (520, 44), 24, "#A0784F", "Hint"),
    close_button(600),
], {"m_BtnClose": W + "BtnClose", "m_BtnAds": W + "BtnAds", "m_BtnFree": W + "BtnFree"}, ad=True)

TIPS["RandomReward"] = tip("RandomReward", "神秘礼物", 560, [
    icon("gift.svg", (0, 110), (150, 160)),
    desc("看一段视频，打开礼物得100钻石", (0, -20), (520, 60)),
    button("BtnAds", "看视频领取", (0, -150), "btn_video.svg", (300, 100)),
    close_button(560),
], {"m_BtnClose": W + "BtnClose", "m_BtnAds": W + "BtnAds"}, view="TipsRandomRward", ad=True)

TIPS["WithdrawWarning"] = tip("WithdrawWarning", "提现已达上限", 620, [
    icon("hourglass.svg", (0, 140), (130, 150)),
    desc("下次提现机会将在", (0, 30), (520, 50), 30),
    text("", 52, "#E8352B", "CD", (0, -35), (520, 76), "Bold", rich=True),
    desc("开放，记得回来哦~", (0, -95), (520, 44), 28),
    button("BtnClose2", "我知道了", (0, -200)),
    close_button(620),
], {"m_BtnClose": W + "BtnClose", "m_BtnClose2": W + "BtnClose2", "m_TmpCD": W + "CD"},
    view="TipsWithrawWarning")

TIPS["RipePack"] = tip("RipePack", "丰收红包", 560, [
    icon("packet.svg", (0, 110), (130, 158)),
    desc("恭喜丰收！看视频领取现金红包", (0, -20), (520, 60)),
    button("BtnAds", "看视频领红包", (0, -150), "btn_video.svg", (320, 100)),
    close_button(560),
], {"m_BtnClose": W + "BtnClose", "m_BtnAds": W + "BtnAds"})

TIPS["Invite"] = tip("Invite", "邀请好友", 640, [
    icon("invite.svg", (0, 150), (180, 150)),
    desc("", (0, 30), (520, 90), 30),
    ui("Bar", rect((0, -50), (400, 40)), [image("bar_bg.svg")], [
        ui("Fill", rect((0, 0), (392, 32)),
           [image("bar_fill.svg", imageType="Filled", fillMethod="Horizontal", fillOrigin=0, fillAmount=0)]),
    ]),
    text("", 28, "#7A5230", "Progress", (0, -95), (300, 44), "Bold"),
    button("BtnInvite", "去邀请", (0, -200)),
    close_button(640),
], {"m_BtnClose": W + "BtnClose", "m_BtnInvite": W + "BtnInvite", "m_TmpDesc": W + "Desc",
    "m_TmpProgress": W + "Progress", "m_ImgProgress": W + "Bar/Fill"}, ad=True)

RULES = ("1. 每天完成10次打卡任务，即可打卡一次\n"
         "2. 连续打卡天数越多，可提现的金额越高\n"
         "3. 中断打卡后，进度将从第1天重新开始\n"
         "4. 每晚0点刷新当天的打卡任务")
TIPS["ClockRule"] = tip("ClockRule", "打卡规则", 660, [
    icon("clock.svg", (0, 175), (120, 120)),
    text(RULES, 27, "#7A5230", "Rules", (0, -10), (520, 230), align="MiddleLeft"),
    button("BtnClose", "我知道了", (0, -220)),
], {"m_BtnClose": W + "BtnClose"})


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, svg in ART.items():
        with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
            f.write(svg + "\n")
    for kind, data in TIPS.items():
        with open(os.path.join(OUT, "Tips" + kind + ".json"), "w", encoding="utf-8") as f:
            json.dump(data, f, ensure_ascii=False, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
