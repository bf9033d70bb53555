#!/usr/bin/env python3
"""Writes the art and the templates of the credit layer's small panels: the
login at first start, the privacy consent, the account deletion and the
connecting overlay. They share one look (a cream window with a green title
bar), so they are made here rather than by hand; the output is checked in.

    python3 tools/credit_templates.py [assets folder]
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from farm_templates import FULL, write_text  # noqa: E402  (the templates' one text writer)
from farm_templates import at as rect, ui_node as ui  # noqa: E402  (their anchored rectangle and UI node)

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
ART_FOLDER = "Resources/UI/Panels/CreditPanels_Common/Art/"

ART = {
    "window.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="240" height="240" viewBox="0 0 240 240">
<rect x="6" y="6" width="228" height="228" rx="48" fill="#FFF8E6" stroke="#7CC35A" stroke-width="10"/>
<rect x="24" y="24" width="192" height="192" rx="34" fill="#FFFDF5"/>
</svg>""",
    "title.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="440" height="96" viewBox="0 0 440 96">
<rect x="6" y="8" width="428" height="80" rx="40" fill="#4FA33A"/>
<rect x="6" y="4" width="428" height="76" rx="38" fill="#72C44E" stroke="#FFFFFF" stroke-width="5"/>
<rect x="36" y="14" width="368" height="18" rx="9" fill="#A7E287"/>
</svg>""",
    "btn_green.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="280" height="100" viewBox="0 0 280 100">
<rect x="4" y="8" width="272" height="88" rx="44" fill="#3E9B43"/>
<rect x="4" y="4" width="272" height="84" rx="42" fill="#6CC24A" stroke="#FFFFFF" stroke-width="4"/>
<rect x="28" y="14" width="224" height="22" rx="11" fill="#A6E07E"/>
</svg>""",
    "btn_grey.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="280" height="100" viewBox="0 0 280 100">
<rect x="4" y="8" width="272" height="88" rx="44" fill="#A39A8C"/>
<rect x="4" y="4" width="272" height="84" rx="42" fill="#D9D0C1" stroke="#FFFFFF" stroke-width="4"/>
<rect x="28" y="14" width="224" height="22" rx="11" fill="#EDE6DA"/>
</svg>""",
    "btn_wechat.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="480" height="110" viewBox="0 0 480 110">
<rect x="4" y="10" width="472" height="96" rx="48" fill="#178C3E"/>
<rect x="4" y="4" width="472" height="94" rx="47" fill="#2AAE55" stroke="#FFFFFF" stroke-width="5"/>
<rect x="40" y="16" width="400" height="20" rx="10" fill="#6ED28E"/>
<ellipse cx="86" cy="50" rx="30" ry="24" fill="#FFFFFF"/><ellipse cx="114" cy="64" rx="24" ry="19" fill="#FFFFFF" stroke="#2AAE55" stroke-width="4"/>
<circle cx="76" cy="45" r="4" fill="#2AAE55"/><circle cx="95" cy="45" r="4" fill="#2AAE55"/>
<circle cx="107" cy="61" r="3" fill="#2AAE55"/><circle cx="121" cy="61" r="3" fill="#2AAE55"/>
</svg>""",
    "btn_guest.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="480" height="110" viewBox="0 0 480 110">
<rect x="4" y="10" width="472" height="96" rx="48" fill="#C9781A"/>
<rect x="4" y="4" width="472" height="94" rx="47" fill="#FFB03B" stroke="#FFFFFF" stroke-width="5"/>
<rect x="40" y="16" width="400" height="20" rx="10" fill="#FFD88E"/>
<circle cx="96" cy="40" r="16" fill="#FFFFFF"/><path d="M68 80 Q68 58 96 58 Q124 58 124 80 Z" fill="#FFFFFF"/>
</svg>""",
    "farm.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="420" height="300" viewBox="0 0 420 300">
<ellipse cx="210" cy="262" rx="200" ry="34" fill="#8BC34A"/>
<path d="M70 150 L160 80 L250 150 Z" fill="#E57373" stroke="#FFFFFF" stroke-width="6" stroke-linejoin="round"/>
<rect x="90" y="146" width="140" height="104" rx="8" fill="#FFE0B2" stroke="#A1887F" stroke-width="6"/>
<rect x="140" y="186" width="40" height="64" rx="5" fill="#8D6E63"/>
<rect x="102" y="164" width="28" height="28" rx="4" fill="#81D4FA"/><rect x="190" y="164" width="28" height="28" rx="4" fill="#81D4FA"/>
<g fill="#FFC83D" stroke="#E0A000" stroke-width="3"><ellipse cx="300" cy="210" rx="12" ry="22"/><ellipse cx="330" cy="200" rx="12" ry="26"/><ellipse cx="360" cy="212" rx="12" ry="20"/></g>
<path d="M300 232 L300 256 M330 226 L330 256 M360 232 L360 256" stroke="#4CAF50" stroke-width="6"/>
<circle cx="350" cy="70" r="34" fill="#FFD54F"/>
</svg>""",
    "check_box.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60" viewBox="0 0 60 60">
<rect x="5" y="5" width="50" height="50" rx="12" fill="#FFFFFF" stroke="#7CC35A" stroke-width="5"/>
</svg>""",
    "check_mark.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60" viewBox="0 0 60 60">
<path d="M14 31 L26 43 L47 18" stroke="#4FA33A" stroke-width="8" fill="none" stroke-linecap="round" stroke-linejoin="round"/>
</svg>""",
    "age_tips.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="495" height="385" viewBox="0 0 495 385">
<rect x="10" y="10" width="475" height="365" rx="40" fill="#FFFFFF" stroke="#2E8B57" stroke-width="16"/>
<rect x="40" y="40" width="415" height="230" rx="24" fill="#3FA34D"/>
<circle cx="190" cy="110" r="38" fill="none" stroke="#FFFFFF" stroke-width="26"/>
<circle cx="190" cy="200" r="46" fill="none" stroke="#FFFFFF" stroke-width="26"/>
<path d="M300 155 L390 155 M345 110 L345 200" stroke="#FFFFFF" stroke-width="28" stroke-linecap="round"/>
<rect x="90" y="298" width="315" height="34" rx="17" fill="#2E8B57"/>
</svg>""",
    "spinner.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" viewBox="0 0 120 120">
<circle cx="60" cy="60" r="48" fill="none" stroke="#E6F4DA" stroke-width="14"/>
<path d="M60 12 A48 48 0 0 1 108 60" fill="none" stroke="#5DB544" stroke-width="14" stroke-linecap="round"/>
<circle cx="60" cy="60" r="18" fill="#FFC83D"/>
</svg>""",
}



def image(file, raycast=False, **extra):
    c = {"type": "Image", "sprite": ART_FOLDER + file, "raycastTarget": raycast}
    c.update(extra)
    return c


def text(value, size, color, name="Text", pos=(0, 0), box=(480, 60), style=None, align="MiddleCenter"):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    if style:
        c["fontStyle"] = style
    return ui(name, rect(pos, box), [c])


def button(name, label, pos, art="btn_green.svg", size=(260, 96), label_size=34, label_offset=(0, 4)):
    return ui(name, rect(pos, size), [image(art, raycast=True), {"type": "SoundButton"}],
              [text(label, label_size, "#FFFFFF", "Label", label_offset, (size[0] - 40, 60), "Bold")])


def link(name, label, pos, box=(220, 50), size=26):
    return ui(name, rect(pos, box), [{"type": "Image", "color": "#00000000", "raycastTarget": True},
                                     {"type": "SoundButton"}],
              [text(label, size, "#2E8B57", "Label", (0, 0), box)])


def window(height, title, children, width=600):
    bar = ui("TitleBar", rect((0, height / 2 - 6), (440, 96)), [image("title.svg")],
             [text(title, 38, "#FFFFFF", "Title", (0, 4), (400, 60), "Bold")])
    return ui("Window", rect((0, 0), (width, height)),
              [image("window.svg", raycast=True, imageType="Sliced", sliceBorder=[60, 60, 60, 60])],
              [bar] + children)


def panel(name, fields, children, dim="#00000099"):
    component = {"type": name}
    component.update(fields)
    return ui(name, FULL, [{"type": "Canvas"}, {"type": "GraphicRaycaster"},
                           {"type": "Image", "color": dim, "raycastTarget": True}, component], children)


W = "Window/"
PANELS = {}

PANELS["CreditLoginPanel/CreditLoginPanel.json"] = panel("CreditLoginPanel", {
    "m_BtnLogin": W + "BtnLogin", "m_BtnTouristLogin": W + "BtnTouristLogin", "m_BtnIcon": "BtnIcon"}, [
    window(760, "欢迎来到晴禾小筑", [
        ui("Farm", rect((0, 150), (420, 300)), [image("farm.svg")]),
        text("登录后即可种菜、接订单、领红包", 30, "#7A5230", "Desc", (0, -40), (540, 50)),
        button("BtnLogin", "微信登录", (0, -140), "btn_wechat.svg", (480, 110), 36, (30, 4)),
        button("BtnTouristLogin", "游客登录", (0, -270), "btn_guest.svg", (480, 110), 36, (30, 4)),
    ], width=620),
    ui("BtnIcon", rect((90, -70), (120, 93), (0, 1)), [image("age_tips.svg", raycast=True), {"type": "SoundButton"}],
       active=False),
    ui("Notice", rect((0, 120), (640, 40), (0.5, 0)), [
        {"type": "Text", "text": "登录即表示同意《用户协议》和《隐私政策》", "fontSize": 24, "color": "#FFFFFF",
         "alignment": "MiddleCenter", "raycastTarget": False}]),
], dim="#2E5E2ACC")

PANELS["CreditPanels_Common/CreditPrivacyPanel/CreditPrivacyPanel.json"] = panel("CreditPrivacyPanel", {
    "m_BtnAgree": W + "BtnAgree", "m_BtnDisAgree": W + "BtnDisAgree", "m_BtnUA": W + "Links/BtnUA",
    "m_BtnPA": W + "Links/BtnPA", "m_BtnCoop": W + "Links/BtnCoop"}, [
    window(700, "用户协议与隐私政策", [
        text("感谢您信任并使用晴禾小筑！\n我们依据法律法规收集、使用您的个人信息。"
             "提现等现金奖励功能需要您的账号信息，请您仔细阅读下列协议，同意后即可使用全部功能。",
             28, "#7A5230", "Content", (0, 110), (520, 260), align="UpperLeft"),
        ui("Links", rect((0, -70), (540, 60)), None, [
            link("BtnUA", "《用户协议》", (-180, 0), (180, 50), 24),
            link("BtnPA", "《隐私政策》", (0, 0), (180, 50), 24),
            link("BtnCoop", "《合作协议》", (180, 0), (180, 50), 24),
        ]),
        button("BtnDisAgree", "不同意", (-140, -220), "btn_grey.svg", (240, 96)),
        button("BtnAgree", "同意", (140, -220), "btn_green.svg", (240, 96)),
    ]),
], dim="#00000000")

PANELS["CreditPanels_Common/CreditLogoutPanel/CreditLogoutPanel.json"] = panel("CreditLogoutPanel", {
    "m_BtnAgree": W + "BtnAgree", "m_BtnDisAgree": W + "BtnDisAgree", "m_BtnUA": W + "Agree/Link",
    "m_ToggleOn": W + "Agree/Toggle", "m_TxtTitle": W + "TitleBar/Title", "m_TxtContent": W + "Content",
    "m_TxtLink": W + "Agree/Link/Label"}, [
    window(700, "注销{0}账号", [
        text("注销后，您在{0}的账号、余额、提现记录和游戏进度将被全部清除且无法恢复。"
             "尚未到账的提现也将一并取消。\n确定要注销吗？",
             28, "#7A5230", "Content", (0, 110), (520, 220), align="UpperLeft"),
        ui("Agree", rect((0, -50), (560, 60)), None, [
            ui("Toggle", rect((-245, 0), (56, 56)), [image("check_box.svg", raycast=True),
                                                     {"type": "Toggle", "graphic": "Window/Agree/Toggle/Mark",
                                                      "isOn": False}],
               [ui("Mark", rect((0, 0), (56, 56)), [image("check_mark.svg")])]),
            ui("Link", rect((35, 0), (480, 56)), [{"type": "Image", "color": "#00000000", "raycastTarget": True},
                                                  {"type": "SoundButton"}],
               [text("我已阅读并同意《{0}注销协议》", 24, "#2E8B57", "Label", (0, 0), (480, 56), align="MiddleLeft")]),
        ]),
        button("BtnDisAgree", "取消", (-140, -210), "btn_green.svg", (240, 96)),
        button("BtnAgree", "确认注销", (140, -210), "btn_grey.svg", (240, 96)),
    ]),
], dim="#00000000")
# It leaves with its hide animation (the element is named as the panel).
PANELS["CreditPanels_Common/CreditLogoutPanel/CreditLogoutPanel.json"]["components"].append({
    "type": "ShowHideElement", "elementName": "CreditLogoutPanel", "inDuration": 0.3, "outDuration": 0.2,
    "inScale": 0.6, "inEase": "OutBack", "outScale": 0.8, "fade": True})

PANELS["CreditPanels_Common/CreditServerConnectPanel/CreditServerConnectPanel.json"] = panel(
    "CreditServerConnectPanel", {"m_ImgLoading": "Box/Loading"}, [
        ui("Box", rect((0, 0), (320, 260)),
           [image("window.svg", imageType="Sliced", sliceBorder=[60, 60, 60, 60])], [
               ui("Loading", rect((0, 30), (120, 120)), [image("spinner.svg")]),
               text("正在连接服务器…", 28, "#7A5230", "Label", (0, -78), (300, 50)),
           ]),
    ], dim="#00000000")


def main():
    for name, svg in ART.items():
        write_text(os.path.join(ROOT, ART_FOLDER, name), svg + "\n")
    for path, tree in PANELS.items():
        write_text(os.path.join(ROOT, "Resources/UI/Panels", path), json.dumps(tree, ensure_ascii=False, indent=1) + "\n")


if __name__ == "__main__":
    main()
