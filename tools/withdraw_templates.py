#!/usr/bin/env python3
"""Writes the cash road's content: the game's withdrawal panel (two rows of
offers, the first unmet condition with its bar), the daily check-in panel
with its offer cell, the credit layer's withdrawal panel (the "Toggle"
offers and the settlement agreement), its invitation gate, the shared commit
form, the icons of "sprite_atlas_withdraw", and the main screen's check-in
button (a child of the main panel's Root). The panels borrow the sign-in
panel's pictures and the ladder form's input rows. The output is checked in.

    python3 tools/withdraw_templates.py [assets folder]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from farm_art import atlas  # noqa: E402  (the art's packer)
from farm_templates import rect, write  # noqa: E402
from main_templates import image, outline, panel_image, put_on_main_root, stretch, text, ui  # noqa: E402
from welfare_templates import ART, BROWN, RED, anim_root, anim_states, at, input_row, pill_button, window  # noqa: E402

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
PANELS = os.path.join(ROOT, "Resources", "UI", "Panels")
GOLD = "#F2C14E"
PALE = "#FFF4DC"

ICONS = {
    # A clipboard of orders with a tick.
    "my_order_ic_04": (96, 96, '<rect x="16" y="12" width="64" height="78" rx="10" fill="#FFFFFF" stroke="#8A5A2B" '
                       'stroke-width="5"/><rect x="32" y="4" width="32" height="16" rx="6" fill="#F4A640" '
                       'stroke="#8A5A2B" stroke-width="4"/><path d="M28 40 H68 M28 56 H60" stroke="#C9A27A" '
                       'stroke-width="6" stroke-linecap="round"/><path d="M30 72 L40 82 L64 64" fill="none" '
                       'stroke="#43A047" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>'),
    # A video screen with its play mark.
    "img_withdraw_6": (96, 96, '<rect x="6" y="16" width="84" height="62" rx="12" fill="#42A5F5" stroke="#1565C0" '
                       'stroke-width="5"/><path d="M40 32 L64 47 L40 62 Z" fill="#FFFFFF"/>'
                       '<rect x="30" y="82" width="36" height="8" rx="4" fill="#1565C0"/>'),
    # A calendar page with its day.
    "img_withdraw_3": (96, 96, '<rect x="8" y="14" width="80" height="76" rx="12" fill="#FFFFFF" stroke="#C62828" '
                       'stroke-width="5"/><rect x="8" y="14" width="80" height="24" rx="10" fill="#E53935"/>'
                       '<rect x="24" y="4" width="10" height="20" rx="4" fill="#8A3B00"/>'
                       '<rect x="62" y="4" width="10" height="20" rx="4" fill="#8A3B00"/>'
                       '<text x="48" y="78" font-size="34" font-weight="bold" text-anchor="middle" '
                       'fill="#C62828">7</text>'),
}


def caption(name, r, words, size, color=BROWN, align="MiddleCenter", bold=True):
    return ui(name, r, [text(words, size, color, align, bold=bold)])


def bar(name, r, fill_path_len=8):
    return ui(name, r, [image(ART + "bar_bg.svg", imageType="Sliced", sliceBorder=[16] * 4)], [
        ui("Fill", stretch((fill_path_len, fill_path_len)),
           [image(ART + "bar_fill.svg", imageType="Filled", fillMethod="Horizontal", fillAmount=0)]),
        ui("Progress", stretch(), [text("0/0", 22), outline("#B5520E")]),
    ])


def shown_as(panel, element):
    """The panel's show/hide element under the name its page goes by (its file's name)."""
    for component in panel["components"]:
        if component["type"] == "ShowHideElement":
            component["elementName"] = element
    return panel


# the game's withdrawal panel (21)

def withdraw_slot(row, i):
    path = f"Window/{row}/Item{i}"
    return ui(f"Item{i}", at(0, 1, 104 + i * 196, -132, 180, 150), [
        image(ART + "card.svg", raycast=True, imageType="Sliced", sliceBorder=[30] * 4), {"type": "SoundButton"},
        {"type": "WithdrawItem", "m_TxtCash": f"{path}/Cash", "m_TxtDesc": f"{path}/Desc", "m_ObjBg": f"{path}/Bg",
         "m_ObjBg2": f"{path}/Bg2", "m_BtnSelf": path},
    ], [
        ui("Bg", stretch(), [image(ART + "card_today.svg", imageType="Sliced", sliceBorder=[30] * 4)], active=False),
        ui("Cash", at(0.5, 1, 0, -52, 170, 60), [text("0元", 40, RED), outline("#FFFFFF")]),
        ui("Desc", at(0.5, 0, 0, 34, 170, 38), [text("每日提现", 22, BROWN, bold=False)]),
        ui("Bg2", at(1, 1, -18, -16, 36, 36), [image(ART + "check.svg", preserveAspect=True)], active=False),
    ])


def withdraw_row(name, y, title, count):
    return ui(name, at(0.5, 1, 0, y, 600, 220, (0.5, 1)), [], [
        ui("Title", at(0, 1, 10, -28, 300, 44, (0, 0.5)), [text(title, 28, BROWN, "MiddleLeft")]),
    ] + [withdraw_slot(name, i) for i in range(count)])


def withdraw_panel():
    w = "Window/"
    balance = ui("Balance", at(0.5, 1, 0, -110, 580, 120), [panel_image(PALE), outline(GOLD)], [
        ui("Caption", at(0, 1, 24, -30, 260, 40, (0, 0.5)), [text("我的红包余额", 26, BROWN, "MiddleLeft")]),
        ui("Coin", at(0, 0, 24, 36, 320, 60, (0, 0.5)), [text("0.00元", 44, RED, "MiddleLeft"), outline("#FFFFFF")]),
        ui("BtnBind", at(1, 0.5, -110, 0, 190, 72), [
            image(ART + "btn_green.svg", raycast=True), {"type": "SoundButton"},
            {"type": "Animator", "defaultState": "anim_bind", "states": [{"name": "anim_bind", "length": 1.2, "loop": True, "tracks": [
                {"path": "", "property": "scale", "ease": "InOutQuad",
                 "keys": [[0, 1], [0.6, 1.08], [1.2, 1]]}]}]}],
           [ui("Label", stretch(pos=(0, 4)), [text("绑定微信", 28), outline("#2E7D32")])]),
    ])
    condition = ui("Condition", at(0.5, 0, 0, 250, 580, 170), [panel_image(PALE), outline(GOLD)], [
        ui("Icon", at(0, 0.5, 66, 18, 84, 84), [image(preserveAspect=True)]),
        ui("Desc", at(0, 1, 124, -50, 450, 70, (0, 0.5)), [text("完成1级订单即可提现，当前是0级", 26, BROWN, "MiddleLeft")]),
        bar("Bar", at(0.5, 0, 40, 40, 430, 36)),
    ])
    go = pill_button("BtnWithdraw", at(0.5, 0, 0, 80, 320, 90), "btn_orange.svg", "立即提现", "#B5520E", 36)
    rows = [withdraw_row("RowOrderAds", -250, "每日提现", 3), withdraw_row("RowNormal", -480, "新人专享", 3)]
    return ui("WithdrawPanel", stretch(), [
        {"type": "Canvas"}, {"type": "GraphicRaycaster"}, image(color="#000000A0", raycast=True),
        {"type": "WithdrawPanel", "m_TxtCoin": w + "Balance/Coin", "m_TmpProgress": w + "Condition/Bar/Progress",
         "m_TmpDesc": w + "Condition/Desc", "m_AnimBind": w + "Balance/BtnBind", "m_ImgProgress": w + "Condition/Bar/Fill",
         "m_ImgIcon": w + "Condition/Icon", "m_BtnBack": w + "BtnClose", "m_BtnBind": w + "Balance/BtnBind",
         "m_BtnWithdraw": w + "BtnWithdraw",
         "m_ItemsOrderAds": [f"{w}RowOrderAds/Item{i}" for i in range(3)],
         "m_ItemsNormal": [f"{w}RowNormal/Item{i}" for i in range(3)]},
        anim_states("BigPanel"),
    ], [window(640, 1020, "提现", [balance] + rows + [condition, go], y=-20)])


# the daily check-in panel (121100)

def clock_item():
    path = "Window/List/Item"
    return ui("Item", at(0.5, 0.5, 0, 0, 580, 140), active=False, components=[
        image(ART + "card.svg", imageType="Sliced", sliceBorder=[30] * 4),
        {"type": "ClockItem", "m_TxtDesc": f"{path}/Desc", "m_TxtProgress": f"{path}/Bar/Progress",
         "m_TxtCash": [f"{path}/Packet/Cash"], "m_BtnUnComplete": f"{path}/BtnUnComplete",
         "m_BtnComplete": f"{path}/BtnComplete", "m_ImgProgress": f"{path}/Bar/Fill"},
    ], children=[
        ui("Packet", at(0, 0.5, 76, 0, 110, 120), [image(ART + "packet.svg", preserveAspect=True)], [
            ui("Cash", at(0.5, 0.5, 0, -10, 110, 40), [text("1元", 28), outline("#B71C1C")])]),
        ui("Desc", at(0, 1, 150, -36, 250, 44, (0, 0.5)), [text("打卡满3天可领取", 26, BROWN, "MiddleLeft")]),
        bar("Bar", at(0, 0, 280, 38, 250, 30), 6),
        pill_button("BtnComplete", at(1, 0.5, -88, 0, 150, 66), "btn_orange.svg", "提现", "#B5520E", 28),
        pill_button("BtnUnComplete", at(1, 0.5, -88, 0, 150, 66), "btn_green.svg", "未达成", "#7A7A7A", 28, "#C4C4C4",
                    active=False),
    ])


def clock_panel():
    w = "Window/"
    header = ui("Header", at(0.5, 1, 0, -110, 600, 190), [panel_image(PALE), outline(GOLD)], [
        ui("Caption", at(0.5, 1, -60, -40, 240, 44), [text("已连续打卡", 28, BROWN)]),
        ui("Day", at(0.5, 1, 90, -40, 90, 64), [text("0", 52, RED), outline("#FFFFFF", 3)]),
        ui("Unit", at(0.5, 1, 150, -40, 40, 44), [text("天", 28, BROWN)]),
        ui("Pill", at(0.5, 0, 0, 50, 460, 60), [image(ART + "btn_orange.svg")], [
            ui("Desc", stretch(pos=(0, 3)), [text("<color=#703614>使用全体加速0/10次</color>", 26, BROWN)])]),
    ])
    lst = ui("List", rect_list(), [
        image(color="#00000000", raycast=True), {"type": "RectMask2D"},
        {"type": "ScrollRect", "movementType": "Clamped", "inertia": False},
        {"type": "USimpleListView", "itemTemplate": w + "List/Item", "layout": 0, "padding": [0, 8], "spacing": [0, 14]},
    ], [clock_item()])
    rule = ui("Rule", at(0.5, 0, 0, 60, 580, 70),
              [text("每天使用全体加速10次完成当日打卡，连续打卡天数满足即可提现", 22, "#9E7B55", bold=False)])
    return ui("ClockPanel", stretch(), [
        {"type": "Canvas"}, {"type": "GraphicRaycaster"}, image(color="#000000A0", raycast=True),
        {"type": "ClockPanel", "m_TmpDay": w + "Header/Day", "m_TmpDesc": w + "Header/Pill/Desc",
         "m_BtnClose": w + "BtnClose", "m_IUListView": w + "List"},
        anim_states("BigPanel"),
    ], [window(640, 1000, "每日打卡", [header, lst, rule], y=-20)])


def rect_list():
    return rect((0, 0), (1, 1), (0, -90), (-40, -440))


# the credit withdrawal panel (400006)

def credit_slot(i):
    path = f"Window/Slots/Slot{i}"
    x, y = (i % 3) * 190 - 190, -(i // 3) * 170 - 90
    return ui(f"Slot{i}", at(0.5, 1, x, y, 176, 150), [
        image(ART + "card.svg", raycast=True, imageType="Sliced", sliceBorder=[30] * 4),
        {"type": "Toggle", "graphic": f"{path}/Sel", "group": "Window/Slots", "isOn": False},
        {"type": "CreditWithdrawItemBase", "m_TxtCash": f"{path}/Cash", "m_ImgNew": f"{path}/New",
         "m_TxtPt": f"{path}/Pt"},
    ], [
        ui("Sel", stretch(), [image(ART + "card_today.svg", imageType="Sliced", sliceBorder=[30] * 4)]),
        ui("Cash", at(0.5, 1, 0, -56, 170, 60), [text("20元", 42, RED), outline("#FFFFFF")]),
        ui("Pt", at(0.5, 0, 0, 34, 170, 34), [text("售价:2000金币", 20, BROWN, bold=False)]),
        ui("New", at(0, 1, 30, -16, 64, 34), [panel_image("#E53935", border=16)], [
            ui("Label", stretch(), [text("限1次", 18)])]),
    ])


def credit_withdraw_panel():
    w = "Window/"
    balance = ui("Balance", at(0.5, 1, 0, -110, 580, 150), [panel_image(PALE), outline(GOLD)], [
        ui("Caption", at(0.5, 1, 0, -28, 400, 40), [text("可提现金额", 26, BROWN)]),
        ui("Coin", at(0.5, 0.5, 0, -6, 400, 64), [text("0.00元", 52, RED), outline("#FFFFFF", 3)]),
        ui("RedCoin", at(0.5, 0, 0, 22, 400, 34), [text("（0红包券）", 22, "#9E7B55", bold=False)]),
    ])
    slots = ui("Slots", at(0.5, 1, 0, -290, 600, 360, (0.5, 1)), [{"type": "ToggleGroup", "allowSwitchOff": False}],
               [credit_slot(i) for i in range(6)])
    agree = ui("Agree", at(0.5, 0, 0, 190, 560, 56), [], [
        ui("Toggle", at(0, 0.5, 70, 0, 48, 48), [panel_image("#FFFFFF", True, 12), outline(GOLD),
                                                 {"type": "Toggle", "graphic": w + "Agree/Toggle/Mark", "isOn": False}],
           [ui("Mark", stretch((8, 8)), [image(ART + "check.svg", preserveAspect=True)])]),
        ui("Words", at(0, 0.5, 104, 0, 200, 48, (0, 0.5)), [text("我已阅读并同意", 24, BROWN, "MiddleLeft", bold=False)]),
        ui("BtnRule", at(0, 0.5, 290, 0, 180, 48, (0, 0.5)), [image(color="#00000000", raycast=True), {"type": "SoundButton"}],
           [ui("Label", stretch(), [text("《结算协议》", 24, "#2E8B57", "MiddleLeft")])]),
    ])
    go = pill_button("BtnWithdraw", at(0.5, 0, 0, 90, 320, 90), "btn_orange.svg", "立即提现", "#B5520E", 36)
    return anim_root("CreditWithdrawPanel", {
        "type": "CreditWithdrawPanel", "m_TxtCoin": w + "Balance/Coin", "m_TxtRedCoin": w + "Balance/RedCoin",
        "m_ToggleGroup": w + "Slots", "m_BtnBack": w + "BtnClose", "m_BtnWithdraw": w + "BtnWithdraw",
        "m_AcceptedToggle": w + "Agree/Toggle", "m_WithdrawRuleBtn": w + "Agree/BtnRule"},
        [window(620, 980, "提现", [balance, slots, agree, go])])


# the invitation gate (400007)

def credit_confirm_panel():
    w = "Window/"
    rule = ui("Rule", at(0.5, 1, 0, -150, 520, 150),
              [text("还差最后一步就能提现啦！邀请5个好友，且每位好友在游戏中获取500元现金", 28, BROWN, bold=False)])
    counts = ui("Counts", at(0.5, 0.5, 0, -40, 520, 100), [panel_image(PALE), outline(GOLD)], [
        ui("Invited", at(0.5, 1, 0, -28, 480, 40), [text("已邀请好友：0人", 26, BROWN)]),
        ui("Caption", at(0.5, 0, -30, 26, 200, 36), [text("有效好友：", 24, BROWN, bold=False)]),
        ui("OK", at(0.5, 0, 60, 26, 80, 36), [text("0", 28, RED)]),
    ])
    main = ui("BtnWithdraw", at(0.5, 0, 0, 70, 320, 90), [image(ART + "btn_orange.svg", raycast=True), {"type": "SoundButton"}],
              [ui("Label", stretch(pos=(0, 4)), [text("去邀请", 36), outline("#B5520E")])])
    return anim_root("CreditWithdrawConfirmPanel", {
        "type": "CreditWithdrawConfirmPanel", "m_TxtRule": w + "Rule", "m_TxtInvited": w + "Counts/Invited",
        "m_TxtOK": w + "Counts/OK", "m_TxtButton": w + "BtnWithdraw/Label", "m_BtnWithdraw": w + "BtnWithdraw",
        "m_BtnBack": w + "BtnClose"}, [window(600, 620, "提现确认", [rule, counts, main])])


# the commit form (400023)

def credit_commit_panel():
    rows = [input_row("Name", -110, "姓名", "请输入真实姓名", limit=20),
            input_row("ID", -200, "身份证号", "请输入身份证号", "Alphanumeric", 18),
            input_row("Phone", -290, "手机号", "请输入手机号", "IntegerNumber", 11)]
    note = ui("Note", at(0.5, 1, 0, -380, 560, 60), [text("信息仅用于实名打款，提交后不会保存", 22, "#9E7B55", bold=False)])
    go = pill_button("BtnWithdraw", at(0.5, 0, 0, 62, 300, 84), "btn_orange.svg", "确认提现", "#B5520E", 32)
    return anim_root("CreditWithdrawCommitPanel", {
        "type": "CreditWithdrawCommitPanel", "m_BtnWithdraw": "Window/BtnWithdraw", "m_BtnBack": "Window/BtnClose",
        "m_InputName": "Window/Name/Input", "m_InputID": "Window/ID/Input", "m_TrsPhone": "Window/Phone",
        "m_InputPhone": "Window/Phone/Input"}, [window(620, 600, "提现信息", rows + [note, go])])


# the main screen's check-in button

def main_button():
    """Today's boost-alls out of ten, on the right edge in the band between the second and the
    third row of plots, its caption to its left (the screen has no free corner left)."""
    path = "Root/Clock"
    return ui("Clock", rect((1, 0), (1, 0), (-104, 445), (190, 84)),
              [{"type": "MainClockCtrl", "m_Btnself": f"{path}/BtnClock", "m_ObjTips": f"{path}/BtnClock/Dot",
                "m_TmpProgress": f"{path}/BtnClock/Progress/Label"}], [
        ui("BtnClock", at(1, 0.5, -40, 0, 80, 80),
           [image(ART + "clock.svg", raycast=True, preserveAspect=True), {"type": "SoundButton"}], [
            ui("Dot", at(1, 1, -4, -4, 20, 20), [panel_image("#E53935", border=10)]),
            ui("Progress", at(0.5, 0, 0, 2, 76, 26), [panel_image("#00000080", border=13)], [
                ui("Label", stretch(), [text("0/10", 18), outline("#5A3A1E")])]),
        ]),
        ui("Caption", at(0, 0.5, 50, 0, 100, 32), [text("打卡提现", 22), outline("#5A3A1E")]),
    ])


def main():
    atlas("sprite_atlas_withdraw", ICONS, os.path.join(ROOT, "Resources", "Atlas"), columns=3)
    write(os.path.join(PANELS, "WithdrawPanel", "WithdrawPanel.json"), withdraw_panel())
    write(os.path.join(PANELS, "ClockPanel", "ClockPanel.json"), clock_panel())
    blue = os.path.join(PANELS, "CreditPanels_Blue")
    write(os.path.join(blue, "CreditWithdrawPanel", "CreditWithdrawPanel_Blue.json"),
          shown_as(credit_withdraw_panel(), "CreditWithdrawPanel_Blue"))
    confirm = os.path.join(blue, "CreditWithdrawConfirmPanel")
    write(os.path.join(confirm, "CreditWithdrawConfirmPanel_Blue.json"),
          shown_as(credit_confirm_panel(), "CreditWithdrawConfirmPanel_Blue"))
    write(os.path.join(confirm, "CreditWithdrawCommitPanel.json"), credit_commit_panel())
    put_on_main_root(PANELS, main_button())


if __name__ == "__main__":
    main()
