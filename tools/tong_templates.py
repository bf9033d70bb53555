#!/usr/bin/env python3
"""Writes the apprentice network's panel ("TongPanel/CreditTongInfoPanel"):
the contribution card with its transform and withdraw buttons, the invite
button, the two friend tabs with their list items laid out in advance, the
item and bubble templates, the
help page and the hidden debug controls; the apprentice dialog, the
personal centre, the two invitation-code panels, and the apprentice button on the main screen (a child of
the main panel's Root, which main_templates.py keeps). The output is
checked in.

    python3 tools/tong_templates.py [assets folder]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from farm_templates import rect, write  # noqa: E402
from main_templates import BROWN, PANELS, image, outline, panel_image, put_on_main_root, stretch, text, ui  # noqa: E402

CREAM = "#FFF6DC"
ORANGE = "#FF8A3D"
GREEN = "#4CAF50"
RED = "#E8312A"
ITEMS = 4  # list items of each tab laid out in advance
ITEM_ROOT = "Window/PageLevel{0}/Viewport/Items"
TONG_ART = "Resources/UI/Panels/TongPanel"


def top(y, size, anchor_x=0.5, pivot=(0.5, 1)):
    return rect((anchor_x, 1), (anchor_x, 1), y, size, pivot)


def pill_button(name, caption, r, colour, size=30, active=True, click=True):
    """click=False: a plain button, whose panel plays the default click itself."""
    return ui(name, r, [panel_image(colour, raycast=True, border=30), {"type": "SoundButton" if click else "Button"}],
              [ui("Label", stretch(), [text(caption, size), outline("#00000055")])], active=active)


def invite_item(name, path, active=True):
    """A friend list item: portrait (a network picture over the default face), name, and the invite
    button of an empty slot or the detail button of a friend; path is its own path in the panel."""
    return ui(name, rect((0, 0.5), (0, 0.5), (0, 0), (140, 190)), [panel_image("#FFFFFF", border=24), {
        "type": "CreditTongInviteItem",
        "m_BtnInvite": f"{path}/BtnInvite",
        "m_BtnInfo": f"{path}/BtnInfo",
        "m_TxtName": f"{path}/Name",
        "m_ImgPortrait": f"{path}/Portrait/NetHead",
        "m_ImgPortraitDefualt": f"{path}/Portrait/Default",
    }], [
        ui("Portrait", rect((0.5, 1), (0.5, 1), (0, -14), (96, 96), (0.5, 1)),
           [panel_image("#FFE0B2", border=40)], [
            ui("Default", stretch((6, 6)), [image(f"{TONG_ART}/tong_friend.svg")]),
            ui("NetHead", stretch((6, 6)), [{"type": "RawImage", "color": "#FFFFFF"}, {"type": "NetImageView"}]),
        ]),
        ui("Name", rect((0.5, 0), (0.5, 0), (0, 52), (130, 30), (0.5, 0)), [text("待邀请", 20, BROWN, bold=False)]),
        pill_button("BtnInvite", "邀请", rect((0.5, 0), (0.5, 0), (0, 10), (110, 40), (0.5, 0)), ORANGE, 22),
        pill_button("BtnInfo", "详情", rect((0.5, 0), (0.5, 0), (0, 10), (110, 40), (0.5, 0)), GREEN, 22),
    ], active=active)


def tab_page(level):
    # The page is two levels above the item root: Page / Viewport / Items. Both pages start
    # shown so the panel finds their items; it hides the second tab's page itself.
    items = ITEM_ROOT.format(level)
    return ui(f"PageLevel{level}", rect((0.5, 0), (0.5, 0), (0, 140), (660, 230), (0.5, 0)),
              [panel_image("#FFE9C2", border=30)],
              [ui("Viewport", stretch((20, 20)), [
                  {"type": "RectMask2D"},
                  {"type": "ScrollRect", "content": items, "horizontal": True, "vertical": False,
                   "movementType": "Clamped", "inertia": False},
              ], [
                  ui("Items", rect((0, 0), (0, 1), (0, 0), (0, 0), (0, 0.5)), [
                      {"type": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": "MiddleLeft",
                       "padding": [18, 18, 0, 0], "childControlWidth": False, "childControlHeight": False,
                       "childForceExpandWidth": False, "childForceExpandHeight": False},
                      {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"},
                  ], [invite_item(f"Item{i}", f"{items}/Item{i}") for i in range(ITEMS)])])])


def bubble():
    """The bubble template: a gold star with its value, floated above an item."""
    path = "Window/BubbleBase"
    return ui("BubbleBase", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (80, 88)), [
        image(f"{TONG_ART}/tong_bubble.svg", raycast=True), {"type": "SoundButton"},
        {"type": "CreditTongBubbleContri", "m_BtnGet": path, "m_TxtVal": f"{path}/Val"},
    ], [ui("Val", rect((0, 0), (1, 0), (0, 4), (30, 30), (0.5, 0)),
           [text("+0", 24, "#E53935"), {"type": "Outline", "effectColor": "#FFFFFF", "effectDistance": [2, -2]}])],
        active=False)


def tab(name, caption, x, on):
    # Below the collect-all button, clear of it.
    return ui(name, rect((0.5, 0), (0.5, 0), (x, 372), (320, 64), (0.5, 0)), [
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
           [panel_image("#C0562C", raycast=True, border=36), {"type": "SoundButton"}],
           [ui("X", stretch(), [text("×", 48)])]),
        ui("BtnHelpOpen", top((16, -70), (120, 50), 0, (0, 1)),
           [panel_image("#F4C58E", raycast=True, border=25), {"type": "SoundButton"}],
           [ui("Label", stretch(), [text("规则", 26, BROWN)])]),
        # The contribution card.
        ui("ContriCard", top((0, -130), (620, 380)), [panel_image("#FFFFFF", border=30)], [
            ui("Caption", top((0, -20), (560, 40)), [text("我的贡献值", 30, BROWN)]),
            ui("BarBg", top((0, -80), (520, 44)), [panel_image("#F1D3A8", border=22)], [
                ui("Fill", stretch((6, 6)), [panel_image(GREEN, border=16) | {
                    "imageType": "Filled", "fillMethod": "Horizontal", "fillOrigin": 0, "fillAmount": 0}]),
                ui("Contri", stretch(), [text("0/0", 26), outline("#2E7D32")]),
            ]),
            ui("StepCaption", top((-90, -146), (260, 44)), [text("本次兑换可得:", 28, BROWN, "MiddleRight")]),
            ui("StepMoney", top((200, -146), (300, 44)), [text("0元", 34, RED, "MiddleLeft")]),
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
        tab_page(1),
        tab_page(2),
        ui("Tip", rect((0.5, 0), (0.5, 0), (0, 60), (620, 70), (0.5, 0)),
           [text("好友观看视频，你就能获得贡献值", 24, "#B07A45", bold=False)]),
        # Hidden debug controls (the panel hides them when it starts).
        ui("DebugInput", rect((0, 0), (0, 0), (20, 10), (240, 44), (0, 0)), [panel_image("#FFFFFF", True, 10), {
            "type": "InputField", "textComponent": "Window/DebugInput/Text",
            "placeholder": "Window/DebugInput/Placeholder"}],
           [ui("Text", stretch(), [text("", 22, BROWN)]), ui("Placeholder", stretch(), [text("", 22, "#AAAAAA")])]),
        pill_button("BtnDebugBind", "绑定", rect((0, 0), (0, 0), (270, 10), (100, 44), (0, 0)), ORANGE, 22),
        pill_button("BtnGetReward", "领取", rect((1, 0), (1, 0), (-20, 10), (100, 44), (1, 0)), ORANGE, 22),
        # Templates: a list item made for friends beyond the layout's, and the bubble.
        invite_item("InviteItemBase", "Window/InviteItemBase", active=False),
        bubble(),
    ])
    items = ITEM_ROOT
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
            "m_BubbleBase": "Window/BubbleBase",
            "m_InviteItemBase": "Window/InviteItemBase",
            "m_HelpRootObj": "HelpRoot",
            "m_HelpCloseBtn": "HelpRoot/Window/BtnHelpClose",
            "m_HelpOpenBtn": "Window/BtnHelpOpen",
            "m_DebugInput": "Window/DebugInput",
            "m_BtnDebugBind": "Window/BtnDebugBind",
            "m_GetRewardBtn": "Window/BtnGetReward",
        },
    ], [window, help_page()])


def pop_root(name, component, window):
    return ui(name, stretch(), [{"type": "Canvas"}, {"type": "GraphicRaycaster"}, component], [window])


def tong_dialog():
    window = ui("Window", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (580, 560)), [panel_image(CREAM, True, 40)], [
        ui("Ribbon", top((0, 40), (420, 90)), [panel_image(RED, border=40)],
           [ui("Title", stretch(), [text("收徒赚现金", 40), outline("#8E1B12", 3)])]),
        ui("Words", rect((0, 0), (1, 1), (0, -10), (-80, -260)),
           [text("邀请好友一起种田，好友看视频你就能获得贡献值，贡献值可以兑换现金红包！", 30, BROWN, bold=False)]),
        pill_button("BtnInvite", "去邀请", rect((0.5, 0), (0.5, 0), (0, 40), (300, 90), (0.5, 0)), GREEN, 36),
        ui("BtnClose", top((-6, 24), (68, 68), 1, (1, 1)),
           [panel_image("#C0562C", raycast=True, border=34), {"type": "SoundButton"}],
           [ui("X", stretch(), [text("×", 44)])]),
    ])
    return pop_root("TongDialogPanel", {"type": "TongDialogPanel", "m_InviteBtn": "Window/BtnInvite",
                                        "m_CloseBtn": "Window/BtnClose"}, window)


def info_line(name, y, value):
    return ui(name, top((0, y), (520, 64)), [panel_image("#FFFFFF", border=24)],
              [ui("Text", stretch((40, 0)), [text(value, 28, BROWN, "MiddleLeft", bold=False)])])


def link_button(name, caption, y):
    return ui(name, top((0, y), (520, 70)), [panel_image("#FFE9C2", raycast=True, border=24), {"type": "SoundButton"}],
              [ui("Label", stretch((40, 0)), [text(caption, 28, BROWN, "MiddleLeft")]),
               ui("Arrow", rect((1, 0.5), (1, 0.5), (-24, 0), (40, 40), (1, 0.5)), [text(">", 30, "#C98A4B")])])


def ad_view():
    """The personal centre's advert, under its window: the ad stand-in draws over it."""
    return ui("AdView", rect((0.5, 0), (0.5, 0), (0, 12), (680, 170), (0.5, 0)), [{"type": "AdMixViewView"}])


def personal_panel():
    window = ui("Window", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (600, 900)), [panel_image(CREAM, True, 40)], [
        ui("Ribbon", top((0, 40), (420, 90)), [panel_image(ORANGE, border=40)],
           [ui("Title", stretch(), [text("个人中心", 40), outline("#A4501B", 3)])]),
        ui("BtnClose", top((-6, 24), (68, 68), 1, (1, 1)),
           [panel_image("#C0562C", raycast=True, border=34), {"type": "SoundButton"}],
           [ui("X", stretch(), [text("×", 44)])]),
        ui("Head", top((0, -80), (140, 140)), [panel_image("#FFE0B2", border=60)], [
            ui("Default", stretch((30, 30)), [text("农", 64, "#F0A35E")]),
            ui("NetHead", stretch((8, 8)), [{"type": "RawImage", "color": "#FFFFFF"}, {"type": "NetImageView"}]),
        ]),
        info_line("Name", -240, "微信名："),
        info_line("UserId", -314, "用户ID："),
        ui("InviteCode", top((0, -388), (520, 64)),
           [panel_image("#FFFFFF", raycast=True, border=24), {"type": "SoundButton"}],
           [ui("Text", stretch((40, 0)), [text("邀请码：", 28, BROWN, "MiddleLeft", bold=False)])]),
        ui("Push", top((0, -462), (520, 64)), [panel_image("#FFFFFF", border=24)], [
            ui("Label", stretch((40, 0)), [text("消息推送", 28, BROWN, "MiddleLeft", bold=False)]),
            ui("Switch", rect((1, 0.5), (1, 0.5), (-20, 0), (110, 52), (1, 0.5)),
               [panel_image("#DDD3C7", raycast=True, border=26), {"type": "SoundButton"},
                {"type": "ButtonToggle", "m_oBjOpen": "Window/Push/Switch/On",
                 "m_oBjClose": "Window/Push/Switch/Off", "m_BtnSelf": "Window/Push/Switch"}], [
                ui("On", stretch(), [panel_image(GREEN, border=26)], [ui("Label", stretch(), [text("开", 26)])]),
                ui("Off", stretch(), [], [ui("Label", stretch(), [text("关", 26, "#8F877E")])]),
            ]),
        ]),
        link_button("BtnUA", "用户协议", -546),
        link_button("BtnPA", "隐私政策", -626),
        pill_button("BtnLogout", "注销账号", rect((0.5, 0), (0.5, 0), (0, 40), (300, 84), (0.5, 0)), "#B5ADA4", 32),
    ])
    return ui("PersonalCenterPanel", stretch(), [
        {"type": "Canvas"}, {"type": "GraphicRaycaster"},
        {"type": "PersonalCenterPanel", "m_BtnClose": "Window/BtnClose", "m_TxtName": "Window/Name/Text",
         "m_TxtUserId": "Window/UserId/Text", "m_TxtInviteCode": "Window/InviteCode/Text",
         "m_BtnInvite": "Window/InviteCode", "m_BtnLogout": "Window/BtnLogout", "m_BtnUA": "Window/BtnUA",
         "m_BtnPA": "Window/BtnPA", "m_ButtonToggle": "Window/Push/Switch", "m_AdView": "AdView",
         "m_MixView": 2},  # MixViewPerson
        {"type": "WechatHead", "m_ObjDefault": "Window/Head/Default", "m_NetImgHead": "Window/Head/NetHead"},
    ], [window, ad_view()])


def invitation_panel():
    window = ui("Window", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (620, 760)), [panel_image(CREAM, True, 40)], [
        ui("Ribbon", top((0, 40), (420, 90)), [panel_image(RED, border=40)],
           [ui("Title", stretch(), [text("邀请好友", 40), outline("#8E1B12", 3)])]),
        ui("BtnBack", top((-6, 24), (68, 68), 1, (1, 1)),
           [panel_image("#C0562C", raycast=True, border=34), {"type": "SoundButton"}],
           [ui("X", stretch(), [text("×", 44)])]),
        ui("Status", top((0, -90), (540, 50)), [text("已邀请人数:0人", 32, BROWN)]),
        ui("Reward", top((0, -146), (540, 50)), [text("获得奖励:0", 32, RED)]),
        ui("Code", top((-60, -230), (420, 64)), [panel_image("#FFFFFF", border=24)],
           [ui("Text", stretch((30, 0)), [text("我的邀请码:", 28, BROWN, "MiddleLeft", bold=False)])]),
        pill_button("BtnCopyCode", "复制", top((220, -230), (120, 64)), ORANGE, 28, click=False),
        # Three lines: the caption and a link that wraps once.
        ui("Link", top((-60, -320), (420, 92)), [panel_image("#FFFFFF", border=24)],
           [ui("Text", stretch((30, 0)), [text("邀请链接：", 22, BROWN, "MiddleLeft", bold=False)])]),
        pill_button("BtnCopyLink", "复制", top((220, -334), (120, 64)), ORANGE, 28, click=False),
        ui("Tip", top((0, -430), (540, 90)),
           [text("好友填写你的邀请码，你们都能获得金币奖励哦！", 26, "#B07A45", bold=False)]),
        pill_button("BtnInvite", "填写邀请码", rect((0.5, 0), (0.5, 0), (-140, 50), (250, 90), (0.5, 0)), ORANGE, 32),
        pill_button("BtnShare", "分享给好友", rect((0.5, 0), (0.5, 0), (140, 50), (250, 90), (0.5, 0)), GREEN, 32),
    ])
    return ui("CreditInvitationPanel", stretch(), [
        {"type": "Canvas"}, {"type": "GraphicRaycaster"}, image_dim(),
        {"type": "CreditInvitationPanel", "m_TxtStatus": "Window/Status", "m_TxtReward": "Window/Reward",
         "m_TxtCode": "Window/Code/Text", "m_TxtLink": "Window/Link/Text", "m_BtnCopyCode": "Window/BtnCopyCode",
         "m_BtnCopyLink": "Window/BtnCopyLink", "m_BtnInvite": "Window/BtnInvite", "m_BtnShare": "Window/BtnShare",
         "m_BtnBack": "Window/BtnBack"},
    ], [window])


def get_invitation_panel():
    window = ui("Window", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (560, 420)), [panel_image(CREAM, True, 40)], [
        ui("Title", top((0, -30), (480, 56)), [text("填写好友邀请码", 36, BROWN)]),
        ui("BtnBack", top((-6, 24), (68, 68), 1, (1, 1)),
           [panel_image("#C0562C", raycast=True, border=34), {"type": "SoundButton"}],
           [ui("X", stretch(), [text("×", 44)])]),
        ui("Input", top((0, -120), (440, 80)), [panel_image("#FFFFFF", True, 24), {
            "type": "InputField", "textComponent": "Window/Input/Text", "placeholder": "Window/Input/Placeholder"}],
           [ui("Text", stretch((30, 0)), [text("", 32, BROWN)]),
            ui("Placeholder", stretch((30, 0)), [text("请输入邀请码", 30, "#BBAA99", bold=False)])]),
        pill_button("BtnConfirm", "确定", rect((0.5, 0), (0.5, 0), (0, 40), (280, 90), (0.5, 0)), GREEN, 36,
                    click=False),
    ])
    return ui("CreditGetInvitationPanel", stretch(), [
        {"type": "Canvas"}, {"type": "GraphicRaycaster"},
        {"type": "CreditGetInvitationPanel", "m_InputCode": "Window/Input", "m_BtnConfirm": "Window/BtnConfirm",
         "m_BtnBack": "Window/BtnBack"},
    ], [window])


def main_button():
    """The apprentice button on the main screen, between the barn and the online red packets."""
    path = "Root/Tong"
    return ui("Tong", rect((0.5, 0.5), (0.5, 0.5), (20, 300), (120, 150)),
              [{"type": "MainTongCtrl", "m_BtnSelf": f"{path}/BtnTong"}], [
        ui("BtnTong", rect((0.5, 0.5), (0.5, 0.5), (0, 20), (112, 112)),
           [panel_image(GREEN, raycast=True, border=56), {"type": "SoundButton"}], [
            ui("Icon", stretch((10, 10)), [text("徒", 56), outline("#2E7D32", 3)]),
            ui("Label", rect((0.5, 0), (0.5, 0), (0, 6), (160, 40), (0.5, 1)),
               [text("收徒弟", 26, BROWN)]),
        ]),
    ])



def main():
    write(os.path.join(PANELS, "TongPanel", "CreditTongInfoPanel.json"), tong_panel())
    write(os.path.join(PANELS, "TongPanel", "TongDialogPanel.json"), tong_dialog())
    write(os.path.join(PANELS, "PersonalCenterPanel", "PersonalCenterPanel.json"), personal_panel())
    common = os.path.join(PANELS, "CreditPanels_Common")
    write(os.path.join(common, "CreditInvitationPanel", "CreditInvitationPanel.json"), invitation_panel())
    write(os.path.join(common, "CreditGetInvitationPanel", "CreditGetInvitationPanel.json"), get_invitation_panel())
    put_on_main_root(PANELS, main_button())


if __name__ == "__main__":
    main()
