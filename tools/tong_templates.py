#!/usr/bin/env python3
"""Writes the apprentice network's panel ("TongPanel/CreditTongInfoPanel"):
the contribution card with its transform and withdraw buttons, the invite
button, the two friend tabs with their list items laid out in advance, the
help page and the hidden debug controls. The output is checked in.

    python3 tools/tong_templates.py [assets folder]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from farm_templates import rect, write  # noqa: E402
from main_templates import outline, panel_image, stretch, text, ui  # noqa: E402

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
PANELS = os.path.join(ROOT, "Resources", "UI", "Panels")
BROWN = "#8A3B00"
CREAM = "#FFF6DC"
ORANGE = "#FF8A3D"
GREEN = "#4CAF50"
RED = "#E8312A"
ITEMS = 4  # list items of each tab laid out in advance


def top(y, size, anchor_x=0.5, pivot=(0.5, 1)):
    return rect((anchor_x, 1), (anchor_x, 1), y, size, pivot)


def pill_button(name, caption, r, colour, size=30, active=True):
    return ui(name, r, [panel_image(colour, raycast=True, border=30), {"type": "Button"}],
              [ui("Label", stretch(), [text(caption, size), outline("#00000055")])], active=active)


def invite_item(index, level):
    x = -240 + index * 160
    return ui(f"Item{index}", rect((0.5, 0.5), (0.5, 0.5), (x, 0), (140, 190)), [panel_image("#FFFFFF", border=24)], [
        ui("Portrait", rect((0.5, 1), (0.5, 1), (0, -14), (96, 96), (0.5, 1)),
           [panel_image("#FFE0B2", border=40)],
           [ui("Face", stretch((30, 30)), [text("?", 44, "#F0A35E")])]),
        ui("Name", rect((0.5, 0), (0.5, 0), (0, 52), (130, 30), (0.5, 0)),
           [text("一级好友" if level == 1 else "二级好友", 20, BROWN, bold=False)]),
        pill_button("BtnInvite", "邀请", rect((0.5, 0), (0.5, 0), (0, 10), (110, 40), (0.5, 0)), ORANGE, 22),
    ])


def tab_page(level, active):
    # The page is two levels above the item root: Page / Viewport / Items.
    return ui(f"PageLevel{level}", rect((0.5, 0), (0.5, 0), (0, 150), (660, 230), (0.5, 0)),
              [panel_image("#FFE9C2", border=30)],
              [ui("Viewport", stretch((20, 20)), [], [
                  ui("Items", stretch(), [], [invite_item(i, level) for i in range(ITEMS)])])],
              active=active)


def tab(name, caption, x, on):
    return ui(name, rect((0.5, 0), (0.5, 0), (x, 390), (320, 64), (0.5, 0)), [
        panel_image(ORANGE if on else "#F4C58E", raycast=True, border=30),
        {"type": "Toggle", "isOn": on},
    ], [ui("Label", stretch(), [text(caption, 28, "#FFFFFF" if on else BROWN)])])


def help_page():
    rules = ("1. 点击邀请好友，把二维码分享给微信好友；\n"
             "2. 好友扫码下载并登录后，成为你的一级好友，好友邀请的人是你的二级好友；\n"
             "3. 好友每观看一次视频，你都能获得贡献值；\n"
             "4. 贡献值达到要求即可兑换现金，兑换的现金提现后才能进行下一次兑换。")
    return ui("HelpRoot", stretch(), [image_dim()], [
        ui("Window", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (600, 620)), [panel_image(CREAM, border=40)], [
            ui("Title", top((0, -24), (500, 56)), [text("活动规则", 36, BROWN)]),
            ui("Rules", rect((0, 0), (1, 1), (0, -20), (-60, -200)),
               [text(rules, 26, BROWN, "UpperLeft", bold=False)]),
            pill_button("BtnHelpClose", "我知道了", rect((0.5, 0), (0.5, 0), (0, 30), (260, 76), (0.5, 0)),
                        ORANGE, 30),
        ]),
    ], active=False)


def image_dim():
    return {"type": "Image", "color": "#000000A0", "raycastTarget": True}


def tong_panel():
    window = ui("Window", rect((0.5, 0.5), (0.5, 0.5), (0, -10), (680, 1140)), [panel_image(CREAM, True, 40)], [
        ui("Ribbon", top((0, 40), (460, 96)), [panel_image(RED, border=40)],
           [ui("Title", stretch(), [text("师徒好友", 44), outline("#8E1B12", 3)])]),
        ui("BtnClose", top((-10, 30), (72, 72), 1, (1, 1)),
           [panel_image("#C0562C", raycast=True, border=36), {"type": "Button"}],
           [ui("X", stretch(), [text("×", 48)])]),
        ui("BtnHelpOpen", top((16, -70), (120, 50), 0, (0, 1)),
           [panel_image("#F4C58E", raycast=True, border=25), {"type": "Button"}],
           [ui("Label", stretch(), [text("规则", 26, BROWN)])]),
        # The contribution card.
        ui("ContriCard", top((0, -130), (620, 380)), [panel_image("#FFFFFF", border=30)], [
            ui("Caption", top((0, -20), (560, 40)), [text("我的贡献值", 30, BROWN)]),
            ui("BarBg", top((0, -80), (520, 44)), [panel_image("#F1D3A8", border=22)], [
                ui("Fill", stretch((6, 6)), [panel_image(GREEN, border=16) | {
                    "imageType": "Filled", "fillMethod": "Horizontal", "fillOrigin": 0, "fillAmount": 0}]),
                ui("Contri", stretch(), [text("0/0", 26), outline("#2E7D32")]),
            ]),
            ui("StepCaption", top((-80, -146), (260, 44)), [text("本次兑换可得:", 28, BROWN, "MiddleRight")]),
            ui("StepMoney", top((110, -146), (300, 44)), [text("0元", 34, RED, "MiddleLeft")]),
            ui("Cash", top((0, -200), (560, 40)), [text("当前余额：0.00元", 28, BROWN, bold=False)]),
            pill_button("BtnTransform", "兑换现金", rect((0.5, 0), (0.5, 0), (-150, 30), (250, 84), (0.5, 0)),
                        ORANGE, 32),
            pill_button("BtnWithdraw", "立即提现", rect((0.5, 0), (0.5, 0), (150, 30), (250, 84), (0.5, 0)),
                        RED, 32),
        ]),
        pill_button("BtnInvite", "邀请好友赚现金", top((0, -530), (480, 96)), GREEN, 38),
        pill_button("BtnAllGet", "一键领取", top((0, -640), (260, 60)), ORANGE, 28),
        tab("TabLevel1", "一级好友(0)", -165, True),
        tab("TabLevel2", "二级好友(0)", 165, False),
        tab_page(1, True),
        tab_page(2, False),
        ui("Tip", rect((0.5, 0), (0.5, 0), (0, 60), (620, 70), (0.5, 0)),
           [text("好友观看视频，你就能获得贡献值", 24, "#B07A45", bold=False)]),
        # Hidden debug controls (the panel hides them when it starts).
        ui("DebugInput", rect((0, 0), (0, 0), (20, 10), (240, 44), (0, 0)), [panel_image("#FFFFFF", True, 10), {
            "type": "InputField", "textComponent": "Window/DebugInput/Text",
            "placeholder": "Window/DebugInput/Placeholder"}],
           [ui("Text", stretch(), [text("", 22, BROWN)]), ui("Placeholder", stretch(), [text("", 22, "#AAAAAA")])]),
        pill_button("BtnDebugBind", "绑定", rect((0, 0), (0, 0), (270, 10), (100, 44), (0, 0)), ORANGE, 22),
        pill_button("BtnGetReward", "领取", rect((1, 0), (1, 0), (-20, 10), (100, 44), (1, 0)), ORANGE, 22),
    ])
    items = "Window/PageLevel{0}/Viewport/Items"
    return ui("CreditTongInfoPanel", stretch(), [
        {"type": "Canvas"},
        {"type": "GraphicRaycaster"},
        image_dim(),
        {
            "type": "CreditTongInfoPanel",
            "m_BtnClose": "Window/BtnClose",
            "m_BtnAllGetContri": "Window/BtnAllGet",
            "m_BtnWithdraw": "Window/ContriCard/BtnWithdraw",
            "m_BtnTransformStar": "Window/ContriCard/BtnTransform",
            "m_BtnInvite": "Window/BtnInvite",
            "m_TxtStepMoney": "Window/ContriCard/StepMoney",
            "m_TxtContri": "Window/ContriCard/BarBg/Contri",
            "m_TxtCash": "Window/ContriCard/Cash",
            "m_ImgFillContri": "Window/ContriCard/BarBg/Fill",
            "m_ToggleOnColor": "#FFFFFF",
            "m_ToggleOffColor": BROWN,
            "m_TmpSon": "Window/TabLevel1/Label",
            "m_TmpGrondSon": "Window/TabLevel2/Label",
            "m_Level1Toggle": "Window/TabLevel1",
            "m_Level2Toggle": "Window/TabLevel2",
            "m_TrsRootLevel1": items.format(1),
            "m_TrsRootLevel2": items.format(2),
            "m_HelpRootObj": "HelpRoot",
            "m_HelpCloseBtn": "HelpRoot/Window/BtnHelpClose",
            "m_HelpOpenBtn": "Window/BtnHelpOpen",
            "m_DebugInput": "Window/DebugInput",
            "m_BtnDebugBind": "Window/BtnDebugBind",
            "m_GetRewardBtn": "Window/BtnGetReward",
        },
    ], [window, help_page()])


def main():
    write(os.path.join(PANELS, "TongPanel", "CreditTongInfoPanel.json"), tong_panel())


if __name__ == "__main__":
    main()
