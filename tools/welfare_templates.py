#!/usr/bin/env python3
"""Writes the welfare module's content: the welfare panel (today's video
stages and the daily-welfare packet), the level ladder's info, pack and rule
panels and the ladder withdrawal's commit form, and the welfare and gift
buttons on the main screen (children of the main panel's Root, which
main_templates.py keeps). The panels borrow the sign-in panel's pictures. The output is
checked in.

    python3 tools/welfare_templates.py [assets folder]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from farm_art import atlas  # noqa: E402  (the art's packer)
from farm_templates import rect, write  # noqa: E402
from main_templates import (BROWN, PANELS, ROOT, image, outline, panel_image, put_on_main_root, stretch,  # noqa: E402
                            text, ui)

ART = "Resources/UI/Panels/SignPanel/"
RED = "#E53935"


def at(ax, ay, x, y, w, h, pivot=(0.5, 0.5)):
    return rect((ax, ay), (ax, ay), (x, y), (w, h), pivot)


def pill_button(name, r, sprite, caption, edge, size=30, color="#FFFFFF", active=True):
    return ui(name, r, [image(ART + sprite, color, raycast=True), {"type": "SoundButton"}], [
        ui("Label", stretch(pos=(0, 4)), [text(caption, size), outline(edge)])], active)


def window(width, height, title, children, y=0):
    ribbon = ui("Ribbon", at(0.5, 1, 0, 46, 460, 110), [image(ART + "ribbon.svg")], [
        ui("Title", rect((0, 0), (1, 1), (0, 8), (-100, -30)), [text(title, 40), outline("#BF360C", 3)])])
    # The close button stands out of the window's corner, but never past the screen's edge (720 wide, 8 to spare).
    close = ui("BtnClose", at(1, 1, min(18, 314 - width / 2), 18, 76, 76),
               [image(ART + "close.svg", raycast=True, preserveAspect=True), {"type": "SoundButton"}])
    return ui("Window", at(0.5, 0.5, 0, y, width, height),
              [image(ART + "window.svg", raycast=True, imageType="Sliced", sliceBorder=[60] * 4)],
              [ribbon, close] + children)


def stage_item():
    base = "Window/Stages/ItemBase/"
    return ui("ItemBase", at(0.5, 1, 0, 0, 580, 92), [
        image(ART + "card.svg", imageType="Sliced", sliceBorder=[30] * 4),
        {"type": "WelfareItem", "m_TxtDesc": base + "Desc", "m_BtnDesc": base + "BtnUnComplete/Label",
         "m_BtnUnComplete": base + "BtnUnComplete", "m_BtnEnd": base + "BtnEnd", "m_BtnComplete": base + "BtnComplete"},
    ], [
        ui("Leaf", at(0, 0.5, 50, 0, 54, 54), [image(ART + "packet.svg", preserveAspect=True)]),
        ui("Desc", at(0, 0.5, 92, 0, 270, 50, (0, 0.5)), [text("观看视频", 28, BROWN, "MiddleLeft")]),
        pill_button("BtnUnComplete", at(1, 0.5, -104, 0, 176, 66), "btn_orange.svg", "看视频", "#B5520E", 28),
        pill_button("BtnComplete", at(1, 0.5, -104, 0, 176, 66), "btn_green.svg", "领取", "#2E7D32", 28),
        pill_button("BtnEnd", at(1, 0.5, -104, 0, 176, 66), "btn_green.svg", "已完成", "#7A7A7A", 28, "#C4C4C4"),
    ])


def packet_card():
    return ui("Packet", at(0.5, 1, 0, -238, 600, 300), [panel_image("#FFF4DC"), outline("#F2C14E")], [
        ui("Icon", at(0, 0.5, 92, 52, 110, 120), [image(ART + "packet.svg", preserveAspect=True)]),
        ui("Cash", at(0, 1, 184, -62, 380, 64, (0, 0.5)), [text("0元", 46, RED, "MiddleLeft"), outline("#FFFFFF")]),
        ui("Desc", at(0, 1, 184, -122, 400, 40, (0, 0.5)), [text("0", 24, BROWN, "MiddleLeft", bold=False)]),
        ui("Bar", at(0.5, 0, 0, 124, 540, 36), [image(ART + "bar_bg.svg", imageType="Sliced", sliceBorder=[16] * 4)], [
            ui("Fill", stretch((8, 8)), [image(ART + "bar_fill.svg", imageType="Filled", fillMethod="Horizontal",
                                               fillAmount=0)]),
            ui("Progress", stretch(), [text("0/0", 22), outline("#B5520E")]),
        ]),
        pill_button("BtnWithdraw", at(0.5, 0, 0, 54, 300, 82), "btn_orange.svg", "立即提现", "#B5520E", 32),
    ])


def welfare_panel():
    stages = ui("Stages", at(0.5, 1, 0, -414, 600, 560, (0.5, 1)), [
        {"type": "VerticalLayoutGroup", "spacing": 12, "childAlignment": "UpperCenter", "childControlWidth": False,
         "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}],
        [stage_item()])
    sub = ui("Sub", at(0.5, 1, 0, -70, 600, 40), [text("每天看视频完成任务，集金叶子兑换微信红包", 24, BROWN, bold=False)])
    return ui("WelfarePanel", stretch(), [
        {"type": "Canvas"}, {"type": "GraphicRaycaster"}, image(color="#000000A0", raycast=True),
        {"type": "WelfarePanel", "m_TmpCash": "Window/Packet/Cash", "m_TmpProgress": "Window/Packet/Bar/Progress",
         "m_TmpDesc": "Window/Packet/Desc", "m_ImgProgress": "Window/Packet/Bar/Fill", "m_BtnClose": "Window/BtnClose",
         "m_BtnWithdraw": "Window/Packet/BtnWithdraw", "m_ItemBase": "Window/Stages/ItemBase",
         "m_TrsParent": "Window/Stages"},
    ], [window(660, 1010, "每日福利", [sub, packet_card(), stages], y=-20)])


def main_button():
    """The welfare button on the main screen, in the band under the diamonds, its label beside it
    (the marquee runs just below)."""
    path = "Root/Welfare"
    return ui("Welfare", rect((0, 1), (0, 1), (250, -148), (200, 76)),
              [{"type": "MainWelfareEntry", "m_Btnself": f"{path}/BtnWelfare"}], [
        ui("BtnWelfare", at(0.5, 0.5, -60, 0, 66, 66),
           [image(ART + "packet.svg", raycast=True, preserveAspect=True), {"type": "SoundButton"}], [
            ui("Label", at(1, 0.5, 4, 0, 120, 34, (0, 0.5)), [text("每日福利", 24, align="MiddleLeft"), outline("#5A3A1E")]),
        ]),
    ])


GIFT_BUTTON = "Resources/UI/Panels/GiftRedeemPanel/gift_button.svg"
GIFT_BUTTON_ART = """<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" viewBox="0 0 120 120">
<circle cx="60" cy="64" r="54" fill="#6A3FB0"/><circle cx="60" cy="58" r="54" fill="#9C6BFF" stroke="#FFFFFF" stroke-width="5"/>
<rect x="30" y="50" width="60" height="40" rx="6" fill="#FF7043"/><rect x="26" y="40" width="68" height="16" rx="5" fill="#FF8A65"/>
<rect x="54" y="40" width="12" height="50" fill="#FFD54F"/>
<path d="M60 40 C50 24 36 28 42 40 Z M60 40 C70 24 84 28 78 40 Z" fill="#FFD54F"/>
</svg>
"""


def gift_button():
    """The gift redemption's button on the main screen: at the right edge, in the gap between the first two
    rows of plots (the hub's button sits in the same gap at the left edge)."""
    path = "Root/Gift"
    return ui("Gift", rect((1, 0.5), (1, 0.5), (-54, 25), (92, 92)),
              [{"type": "MainWelfareCtrl", "m_Btnself": f"{path}/BtnGift"}], [
        ui("BtnGift", stretch(), [image(GIFT_BUTTON, raycast=True, preserveAspect=True), {"type": "Button"}], [
            ui("Label", at(0.5, 0, 0, 2, 96, 34, (0.5, 0)), [text("礼品兑换", 20, align="MiddleCenter"),
                                                               outline("#4A2A80")]),
        ]),
    ])


# ladder panels

def anim_root(name, component, children):
    """A credit panel that scales in and out with its show/hide element."""
    return ui(name, stretch(), [
        {"type": "Canvas"}, {"type": "GraphicRaycaster"}, image(color="#000000A0", raycast=True), component,
        {"type": "ShowHideElement", "elementName": name, "inDuration": 0.3, "outDuration": 0.2, "inScale": 0.6,
         "inEase": "OutBack", "outScale": 0.8, "fade": True},
    ], children)


def pack_item():
    base = "Window/Packets/ItemBase/"
    return ui("ItemBase", at(0.5, 1, 0, 0, 580, 110), [
        image(ART + "card.svg", imageType="Sliced", sliceBorder=[30] * 4),
        {"type": "CreditLadderPackItem", "m_BtnGet": base + "BtnGet", "m_BtnDisable": base + "BtnDisable",
         "m_TxtFinish": base + "Finish", "m_TxtVal": base + "Val", "m_TxtProgress": base + "Bar/Progress",
         "m_ImgFill": base + "Bar/Fill", "m_TxtLimit": base + "Limit"},
    ], [
        ui("Icon", at(0, 0.5, 54, 0, 70, 80), [image(ART + "packet.svg", preserveAspect=True)]),
        ui("Val", at(0, 1, 104, -30, 160, 40, (0, 0.5)), [text("0.3元", 32, RED, "MiddleLeft")]),
        ui("Limit", at(0, 1, 270, -30, 120, 36, (0, 0.5)), [text("进行中", 22, BROWN, "MiddleLeft", bold=False)]),
        ui("Bar", at(0, 0, 104, 32, 270, 28, (0, 0.5)), [image(ART + "bar_bg.svg", imageType="Sliced",
                                                             sliceBorder=[14] * 4)], [
            ui("Fill", stretch((6, 6)), [image(ART + "bar_fill.svg", imageType="Filled", fillMethod="Horizontal",
                                               fillAmount=0)]),
            ui("Progress", stretch(), [text("0.00%", 18), outline("#B5520E")]),
        ]),
        pill_button("BtnGet", at(1, 0.5, -96, 0, 160, 62), "btn_orange.svg", "涨进度", "#B5520E", 26),
        pill_button("BtnDisable", at(1, 0.5, -96, 0, 160, 62), "btn_green.svg", "未解锁", "#7A7A7A", 26, "#C4C4C4"),
        ui("Finish", at(1, 0.5, -96, 0, 160, 62), [text("已提现", 28, "#43A047"), outline("#FFFFFF")]),
    ])


def ladder_info_panel():
    packets = ui("Packets", at(0.5, 1, 0, -120, 600, 640, (0.5, 1)), [
        {"type": "VerticalLayoutGroup", "spacing": 12, "childAlignment": "UpperCenter", "childControlWidth": False,
         "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}], [pack_item()])
    sub = ui("Sub", at(0.5, 1, 0, -72, 600, 40), [text("看视频涨进度，进度满100%即可提现到微信", 24, BROWN, bold=False)])
    rule = pill_button("BtnRule", at(0.5, 0, 0, 60, 240, 76), "btn_green.svg", "活动规则", "#2E7D32", 30)
    return anim_root("CreditLadderInfoPanel", {
        "type": "CreditLadderInfoPanel", "m_BtnClose": "Window/BtnClose", "m_BtnRule": "Window/BtnRule",
        "m_ItemBase": "Window/Packets/ItemBase", "m_TrsParent": "Window/Packets"},
        [window(660, 940, "阶梯红包", [sub, packets, rule])])


def ladder_pack_panel():
    unopen = ui("Unopen", stretch(), [{"type": "CreditLadderPackUnopen", "m_BtnGet": "Window/Unopen/BtnGet"}], [
        ui("Packet", at(0.5, 0.5, 0, 70, 240, 280), [image(ART + "packet.svg", preserveAspect=True)]),
        ui("Tip", at(0.5, 0.5, 0, -110, 520, 44), [text("看视频拆红包，涨提现进度", 28, BROWN)]),
        pill_button("BtnGet", at(0.5, 0, 0, 80, 320, 90), "btn_orange.svg", "看视频拆红包", "#B5520E", 32),
    ])
    opened = ui("Opened", stretch(), [{"type": "CreditLadderPackOpened", "m_BtnGet": "Window/Opened/BtnGet",
                                       "m_TxtVal": "Window/Opened/Val"}], [
        ui("Packet", at(0.5, 0.5, 0, 90, 220, 240), [image(ART + "packet_open.svg", preserveAspect=True)]),
        ui("Caption", at(0.5, 0.5, 0, -60, 520, 40), [text("恭喜获得提现进度", 28, BROWN)]),
        ui("Val", at(0.5, 0.5, 0, -120, 520, 70), [text("+0%", 56, RED), outline("#FFFFFF", 3)]),
        pill_button("BtnGet", at(0.5, 0, 0, 80, 300, 90), "btn_green.svg", "开心收下", "#2E7D32", 32),
    ], active=False)
    return anim_root("CreditLadderPackPanel", {
        "type": "CreditLadderPackPanel", "m_BtnClose": "Window/BtnClose", "m_CtrllerUnopen": "Window/Unopen",
        "m_CtrllerOpened": "Window/Opened"}, [window(600, 640, "阶梯红包", [unopen, opened])])


RULES = ("1. 每次观看视频可拆开一个红包，增加当前红包的提现进度。\n"
         "2. 红包进度达到100%后即可申请提现，按顺序逐个提现。\n"
         "3. 提现需填写真实姓名、身份证号和手机号，用于实名打款。\n"
         "4. 每日提现次数有限，达到上限请明日再来。\n"
         "5. 如有疑问请联系客服。")


def ladder_rule_panel():
    body = ui("Body", at(0.5, 0.5, 0, -10, 540, 460), [text(RULES, 26, BROWN, "UpperLeft", bold=False)])
    return anim_root("CreditLadderRulePanel", {"type": "CreditLadderRulePanel", "m_BtnClose": "Window/BtnClose"},
                     [window(620, 640, "活动规则", [body])])


def input_row(name, y, caption, hint, content="Standard", limit=0):
    path = "Window/" + name + "/Input"
    field = {"type": "InputField", "textComponent": path + "/Text", "placeholder": path + "/Hint",
             "contentType": content}
    if limit:
        field["characterLimit"] = limit
    return ui(name, at(0.5, 1, 0, y, 560, 76), [], [
        ui("Caption", at(0, 0.5, 0, 0, 130, 50, (0, 0.5)), [text(caption, 28, BROWN, "MiddleLeft")]),
        ui("Input", at(1, 0.5, 0, 0, 420, 70, (1, 0.5)), [panel_image("#FFFFFF", True, 24), outline("#F2C14E"), field], [
            ui("Hint", stretch((32, 0)), [text(hint, 26, "#B9A58C", "MiddleLeft", bold=False)]),
            ui("Text", stretch((32, 0)), [text("", 26, BROWN, "MiddleLeft", bold=False)]),
        ]),
    ])


def ladder_commit_panel():
    rows = [input_row("Name", -110, "姓名", "请输入真实姓名", limit=20),
            input_row("ID", -200, "身份证号", "请输入身份证号", "Alphanumeric", 18),
            input_row("Phone", -290, "手机号", "请输入手机号", "IntegerNumber", 11)]
    note = ui("Note", at(0.5, 1, 0, -380, 560, 60), [text("信息仅用于实名打款，提交后不会保存", 22, "#9E7B55", bold=False)])
    back = pill_button("BtnBack", at(0.5, 0, -140, 62, 230, 84), "btn_green.svg", "返回", "#2E7D32", 32)
    go = pill_button("BtnWithdraw", at(0.5, 0, 140, 62, 230, 84), "btn_orange.svg", "确认提现", "#B5520E", 32)
    return anim_root("CreditLadderWithdrawCommitPanel", {
        "type": "CreditLadderWithdrawCommitPanel", "m_BtnWithdraw": "Window/BtnWithdraw", "m_BtnBack": "Window/BtnBack",
        "m_InputName": "Window/Name/Input", "m_InputID": "Window/ID/Input", "m_TrsPhone": "Window/Phone",
        "m_InputPhone": "Window/Phone/Input"}, [window(640, 600, "提现信息", rows + [note, back, go])])


# gift redemption

GIFT_SPRITES = {
    # A wrapped gift box.
    "gift_box": (110, 110, '<rect x="10" y="40" width="90" height="64" rx="10" fill="#FF7043" stroke="#D84315" '
                 'stroke-width="4"/><rect x="4" y="28" width="102" height="24" rx="8" fill="#FF8A65" stroke="#D84315" '
                 'stroke-width="4"/><rect x="47" y="28" width="16" height="76" fill="#FFD54F"/>'
                 '<path d="M55 28 C40 6 20 14 30 28 Z M55 28 C70 6 90 14 80 28 Z" fill="#FFD54F" stroke="#F9A825" '
                 'stroke-width="3"/>'),
    # A bag of rice.
    "gift_rice": (110, 110, '<path d="M30 20 L80 20 L92 100 Q55 110 18 100 Z" fill="#FFF3E0" stroke="#A1887F" '
                  'stroke-width="4"/><rect x="34" y="12" width="42" height="14" rx="6" fill="#8D6E63"/>'
                  '<ellipse cx="55" cy="64" rx="20" ry="14" fill="#AED581"/><text x="55" y="70" font-size="16" '
                  'text-anchor="middle" fill="#33691E" font-weight="bold">米</text>'),
    # A bottle of cooking oil.
    "gift_oil": (110, 110, '<rect x="44" y="6" width="22" height="16" rx="4" fill="#E53935"/>'
                 '<path d="M40 22 L70 22 L84 44 L84 100 Q55 108 26 100 L26 44 Z" fill="#FFE082" stroke="#F9A825" '
                 'stroke-width="4"/><rect x="34" y="54" width="42" height="28" rx="6" fill="#FFFFFF"/>'
                 '<circle cx="55" cy="68" r="9" fill="#FFB300"/>'),
    # A phone.
    "gift_phone": (110, 110, '<rect x="28" y="6" width="54" height="98" rx="12" fill="#455A64" stroke="#263238" '
                   'stroke-width="4"/><rect x="34" y="18" width="42" height="70" rx="4" fill="#81D4FA"/>'
                   '<circle cx="55" cy="95" r="5" fill="#B0BEC5"/>'),
}


def gift_item():
    base = "Window/Gifts/ItemBase/"
    return ui("ItemBase", at(0.5, 1, 0, 0, 270, 300), [
        image(ART + "card.svg", raycast=True, imageType="Sliced", sliceBorder=[30] * 4), {"type": "SoundButton"},
        {"type": "GiftRedeemItem", "m_BtnSelf": base[:-1], "m_TmpCash": base + "Cash/Label", "m_TmpOrder": base + "Order",
         "m_TmpDesc": base + "Desc", "m_ImgIcon": base + "Icon"},
    ], [
        ui("Icon", at(0.5, 1, 0, -76, 110, 110), [image(preserveAspect=True)]),
        ui("Desc", at(0.5, 1, 0, -156, 240, 40), [text("礼品", 26, BROWN)]),
        ui("Order", at(0.5, 1, 0, -200, 240, 32), [text("1级订单", 22, "#9E7B55", bold=False)]),
        ui("Cash", at(0.5, 0, 0, 42, 200, 56), [image(ART + "btn_orange.svg")], [
            ui("Label", stretch(pos=(0, 3)), [text("0元", 28), outline("#B5520E")])]),
    ])


def gift_panel():
    gifts = ui("Gifts", at(0.5, 1, 0, -200, 580, 640, (0.5, 1)), [
        {"type": "GridLayoutGroup", "cellSize": [270, 300], "spacing": [20, 20], "startCorner": "UpperLeft",
         "childAlignment": "UpperCenter", "constraint": "FixedColumnCount", "constraintCount": 2}], [gift_item()])
    balance = ui("Balance", at(0.5, 1, 0, -110, 560, 70), [panel_image("#FFF4DC"), outline("#F2C14E")], [
        ui("Caption", at(0, 0.5, 24, 0, 200, 44, (0, 0.5)), [text("我的红包余额", 26, BROWN, "MiddleLeft")]),
        ui("Sum", at(1, 0.5, -24, 0, 260, 50, (1, 0.5)), [text("0.00元", 34, RED, "MiddleRight"), outline("#FFFFFF")]),
    ])
    address = pill_button("BtnAddress", at(0.5, 0, 0, 60, 300, 80), "btn_green.svg", "收货地址", "#2E7D32", 30)
    return ui("GiftRedeemPanel", stretch(), [
        {"type": "Canvas"}, {"type": "GraphicRaycaster"}, image(color="#000000A0", raycast=True),
        {"type": "GiftRedeemPanel", "m_BtnClose": "Window/BtnClose", "m_BtnAddress": "Window/BtnAddress",
         "m_TMPsum": "Window/Balance/Sum", "m_ItemBase": "Window/Gifts/ItemBase", "m_TrsParent": "Window/Gifts"},
        anim_states("BigPanel"),
    ], [window(640, 1000, "礼品兑换", [balance, gifts, address])])


def gift_tips_panel():
    words = ("完成订单、攒够红包余额并邀请好友，即可兑换心仪礼品。\n兑换前请先填写收货地址，礼品将寄到您填写的地址。")
    body = ui("Body", at(0.5, 0.5, 0, 20, 500, 260), [text(words, 28, BROWN, "MiddleCenter", bold=False)])
    ok = pill_button("BtnTip", at(0.5, 0, 0, 60, 260, 80), "btn_orange.svg", "我知道了", "#B5520E", 30)
    return ui("GiftRedeemTipsPanel", stretch(), [
        {"type": "Canvas"}, {"type": "GraphicRaycaster"}, image(color="#000000A0", raycast=True),
        {"type": "GiftRedeemTipsPanel", "m_BtnClose": "Window/BtnClose", "m_BtnTip": "Window/BtnTip"},
        anim_states("Panel"),
    ], [window(580, 520, "兑换说明", [body, ok])])


def anim_states(kind):
    def state(name, a, b, ease, length, event=None):
        s = {"name": name, "length": length,
             "tracks": [{"path": "Window", "property": "scale", "ease": ease, "keys": [[0, a], [length, b]]}]}
        if event:
            s["event"] = event
        return s
    return {"type": "Animator", "states": [state(kind + "Open", 0.6, 1, "OutBack", 0.35),
                                           state(kind + "Close", 1, 0.6, "InBack", 0.2, "OnCloseSelf")]}


def main():
    atlas("redeem_sprite_altas", GIFT_SPRITES, os.path.join(ROOT, "Resources", "Atlas"), columns=2)
    gift = os.path.join(PANELS, "GiftRedeemPanel")
    write(os.path.join(gift, "GiftRedeemPanel.json"), gift_panel())
    write(os.path.join(gift, "GiftRedeemTipsPanel.json"), gift_tips_panel())
    write(os.path.join(PANELS, "WelfarePanel", "WelfarePanel.json"), welfare_panel())
    info = os.path.join(PANELS, "CreditPanels_Common", "CreditInfoPanel")
    write(os.path.join(info, "CreditLadderInfoPanel.json"), ladder_info_panel())
    write(os.path.join(info, "CreditLadderPackPanel.json"), ladder_pack_panel())
    write(os.path.join(info, "CreditLadderRulePanel.json"), ladder_rule_panel())
    write(os.path.join(PANELS, "CreditPanels_Blue", "CreditWithdrawConfirmPanel", "CreditLadderWithdrawCommitPanel.json"),
          ladder_commit_panel())
    with open(os.path.join(ROOT, GIFT_BUTTON), "w", encoding="utf-8") as f:
        f.write(GIFT_BUTTON_ART)
    put_on_main_root(PANELS, main_button(), gift_button())


if __name__ == "__main__":
    main()
