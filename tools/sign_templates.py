#!/usr/bin/env python3
"""Writes the sign-in module's content: the seven-day task panel (seven day
tabs, the task rows, the task-cash bar), the phone-fee sign-in panel with
its eight day cards and their atlas ("PhoneSignAtlas": "qd_kp_01@2x" for the
day to sign, "qd_kp_02@2x" for the others; day 7 has a background of its
own), the phone-fee exchange panel, the sign tips pop-up, and the main
screen's seven-day and phone-fee buttons. The windows
share the sign-in panel's frame and buttons (online_templates.py). The
output is checked in.

    python3 tools/sign_templates.py [assets folder]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from farm_art import atlas, svg  # noqa: E402  (the art's packer and SVG frame)
from farm_templates import rect, write, write_text  # noqa: E402
from main_templates import (button_label, image, outline, panel_image, put_on_main_root, round_button, side,  # noqa: E402
                            stretch, text, ui)
from online_templates import check, coin  # noqa: E402

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
RES = os.path.join(ROOT, "Resources")
PANELS = os.path.join(RES, "UI", "Panels")
FRAME = "Resources/UI/Panels/SignPanel/"  # the shared window, ribbon, close and buttons
ART = "Resources/UI/Panels/DailySign/"
PHONE_ART = "Resources/UI/Panels/DailyPhoneSignPanel/"
BROWN = "#8A3B00"
RED = "#E8312A"
DAYS = 7
PHONE_DAYS = 8
ROW_W, ROW_H = 600, 132


def phone(cx, cy, s):
    """A small phone with a "¥" on its screen."""
    w, h = 0.56 * s, s
    x, y = cx - w / 2, cy - h / 2
    return (f'<rect x="{x:.1f}" y="{y + 3:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{s * 0.1:.1f}" fill="#1E5AA8"/>'
            f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{s * 0.1:.1f}" fill="#3D8BFD" '
            f'stroke="#FFFFFF" stroke-width="3"/>'
            f'<rect x="{x + w * 0.12:.1f}" y="{y + h * 0.12:.1f}" width="{w * 0.76:.1f}" height="{h * 0.66:.1f}" '
            f'rx="{s * 0.05:.1f}" fill="#E3F2FD"/>'
            f'<text x="{cx:.1f}" y="{cy + s * 0.1:.1f}" font-size="{s * 0.34:.0f}" font-weight="bold" '
            f'text-anchor="middle" fill="#E8312A" font-family="sans-serif">¥</text>'
            f'<circle cx="{cx:.1f}" cy="{y + h * 0.9:.1f}" r="{s * 0.04:.1f}" fill="#FFFFFF"/>')


def card(w, h, top, bottom, edge):
    return (f'<defs><linearGradient id="c" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs>'
            f'<rect x="3" y="7" width="{w - 6}" height="{h - 9}" rx="20" fill="{edge}"/>'
            f'<rect x="3" y="3" width="{w - 6}" height="{h - 9}" rx="20" fill="url(#c)" stroke="{edge}" '
            f'stroke-width="4"/>')


PHONE_SPRITES = {
    # The day to sign: bright orange.
    "qd_kp_01@2x": (130, 170, card(130, 170, "#FFE082", "#FFB300", "#F57C00")),
    # Any other day: soft cream.
    "qd_kp_02@2x": (130, 170, card(130, 170, "#FFFFFF", "#FFF1D6", "#E9C18A")),
}

PANEL_ART = {
    "day7.svg": svg(280, 170, card(280, 170, "#FF8A65", "#E53935", "#B71C1C")
                    + '<path d="M30 20 L36 34 L50 36 L39 45 L42 59 L30 51 L18 59 L21 45 L10 36 L24 34 Z" '
                      'fill="#FFF59D"/>'),
    "phone.svg": svg(80, 100, phone(40, 50, 90)),
    "badge.svg": svg(56, 56, '<circle cx="28" cy="30" r="24" fill="#C0562C"/><circle cx="28" cy="27" r="24" '
                             'fill="#FF7043" stroke="#FFFFFF" stroke-width="4"/>'),
    "check.svg": svg(60, 60, check(60)),
    "coupon.svg": svg(120, 80, '<rect x="4" y="8" width="112" height="68" rx="12" fill="#C62828"/>'
                               '<rect x="4" y="4" width="112" height="68" rx="12" fill="#FF5252" stroke="#FFFFFF" '
                               'stroke-width="4"/><circle cx="4" cy="38" r="10" fill="#FFF6DC"/>'
                               '<circle cx="116" cy="38" r="10" fill="#FFF6DC"/>'
                               '<path d="M40 12 L40 64" stroke="#FFCDD2" stroke-width="3" stroke-dasharray="6 5"/>'
                               '<text x="78" y="48" font-size="30" font-weight="bold" text-anchor="middle" '
                               'fill="#FFFFFF" font-family="sans-serif">¥</text>'),
    "input.svg": svg(200, 80, '<rect x="2" y="2" width="196" height="76" rx="20" fill="#FFFFFF" stroke="#E9C18A" '
                              'stroke-width="4"/>'),
}

DAILY_ART = {
    "tab_on.svg": svg(88, 120, card(88, 120, "#FFB74D", "#FF7A2F", "#D9531E")),
    "tab_off.svg": svg(88, 120, card(88, 120, "#FFFFFF", "#FFF1D6", "#E9C18A")),
    "row.svg": svg(200, 150, '<rect x="3" y="7" width="194" height="140" rx="24" fill="#EBCB8B"/>'
                             '<rect x="3" y="3" width="194" height="140" rx="24" fill="#FFFFFF" stroke="#EBCB8B" '
                             'stroke-width="3"/>'),
    "done.svg": svg(150, 64, '<rect x="3" y="3" width="144" height="58" rx="29" fill="#E0E0E0" stroke="#BDBDBD" '
                             'stroke-width="3"/>'),
    "cash.svg": svg(80, 80, coin(40, 38, 32)),
    "lock.svg": svg(40, 44, '<rect x="6" y="18" width="28" height="22" rx="5" fill="#B0A08A"/>'
                            '<path d="M12 18 L12 12 Q20 2 28 12 L28 18" stroke="#B0A08A" stroke-width="5" '
                            'fill="none"/>'),
}


# shared pieces

def button(name, r, sprite, caption, size=32, edge="#B5520E", icon=None, active=True):
    label = ui("Label", stretch((0, 0), (22 if icon else 0, 4)), [text(caption, size), outline(edge, 2)])
    return ui(name, r, [image(sprite, raycast=True), {"type": "SoundButton"}], ([icon] if icon else []) + [label],
              active=active)


def video_icon(x=30):
    return ui("Video", rect((0, 0.5), (0, 0.5), (x, 4), (36, 30)), [image(FRAME + "video.svg")])


def window(size, title, children, y=-10):
    return ui("Window", rect((0.5, 0.5), (0.5, 0.5), (0, y), size),
              [image(FRAME + "window.svg", raycast=True, imageType="Sliced", sliceBorder=[60] * 4)], [
        ui("Ribbon", rect((0.5, 1), (0.5, 1), (0, 46), (460, 110), (0.5, 1)), [image(FRAME + "ribbon.svg")], [
            ui("Title", rect((0, 0), (1, 1), (0, 8), (-100, -30)), [text(title, 42), outline("#BF360C", 3)]),
        ]),
        ui("BtnClose", rect((1, 1), (1, 1), (18, 18), (76, 76), (1, 1)),
           [image(FRAME + "close.svg", raycast=True, preserveAspect=True), {"type": "SoundButton"}]),
    ] + children)


def panel(name, component, win):
    return ui(name, stretch(), [{"type": "Canvas"}, {"type": "GraphicRaycaster"},
                                image(color="#00000000", raycast=True), component], [win])


def bar(path, width, height):
    return [
        ui("BarBg", rect((0, 0.5), (0, 0.5), (0, 0), (width, height), (0, 0.5)), [image(FRAME + "bar_bg.svg")]),
        ui("Bar", rect((0, 0.5), (0, 0.5), (0, 0), (width, height), (0, 0.5)),
           [image(FRAME + "bar_fill.svg", imageType="Filled", fillMethod="Horizontal", fillOrigin=0, fillAmount=0)]),
    ]


# the sign tips pop-up

def sign_tips_panel():
    return panel("SignTipsPanel", {"type": "SignTipsPanel", "m_CloseBtn": "Window/BtnClose",
                                   "m_ConfirmButton": "Window/BtnConfirm", "m_TipsLabel": "Window/Tips"},
                 window((540, 420), "温馨提示", [
                     ui("Tips", rect((0, 0.5), (1, 0.5), (0, 30), (-80, 140)),
                        [text("", 32, BROWN, bold=False)]),
                     button("BtnConfirm", rect((0.5, 0), (0.5, 0), (0, 46), (280, 90), (0.5, 0)),
                            FRAME + "btn_orange.svg", "知道了"),
                 ]))


# the seven-day task panel

def day_tab(i, x):
    path = f"Window/Tabs/Day{i}"

    def look(name, sprite, day_color, cash_color, active):
        return ui(name, stretch(), [image(ART + sprite, imageType="Sliced", sliceBorder=[24] * 4)], [
            ui("Day", rect((0, 1), (1, 1), (0, -12), (0, 34), (0.5, 1)), [text(f"第{i + 1}天", 24, day_color)]),
            ui("Icon", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (42, 42)), [image(ART + "cash.svg", preserveAspect=True)]),
            ui("Cash", rect((0, 0), (1, 0), (0, 10), (0, 30), (0.5, 0)), [text("0元", 22, cash_color)]),
        ], active=active)

    return ui(f"Day{i}", rect((0, 0.5), (0, 0.5), (x, 0), (84, 120)), [
        image(color="#FFFFFF00", raycast=True), {"type": "SoundButton", "transition": "None"},
        {"type": "DayToggleItem", "m_SelectRoot": f"{path}/On", "m_UnselectRoot": f"{path}/Off",
         "m_SelectDayLabel": f"{path}/On/Day", "m_UnSelectDayLabel": f"{path}/Off/Day",
         "m_SelectCashLabel": f"{path}/On/Cash", "m_UnSelectCashLabel": f"{path}/Off/Cash", "m_Button": path},
    ], [look("On", "tab_on.svg", "#FFFFFF", "#FFF59D", False), look("Off", "tab_off.svg", BROWN, RED, True)])


def task_row():
    path = "Window/List/Item"
    return ui("Item", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (ROW_W, ROW_H)), [
        {"type": "TaskItem", "m_TitleLabel": f"{path}/Title", "m_Prizelabel": f"{path}/Prize/Label",
         "m_GotoBtn": f"{path}/BtnGo", "m_WatchAdBtn": f"{path}/BtnClaim", "m_CompleteBtn": f"{path}/Done",
         "m_ProgressFillImg": f"{path}/Progress/Bar", "m_TaskProgressLabel": f"{path}/Progress/Value"},
    ], [
        ui("Bg", stretch(), [image(ART + "row.svg", imageType="Sliced", sliceBorder=[30] * 4)]),
        ui("Prize", rect((0, 0.5), (0, 0.5), (20, 2), (100, 100), (0, 0.5)),
           [panel_image("#FFE9A8", border=24), outline("#F2C14E", 2)], [
            ui("Icon", rect((0.5, 1), (0.5, 1), (0, -8), (54, 54), (0.5, 1)),
               [image(ART + "cash.svg", preserveAspect=True)]),
            ui("Label", rect((0, 0), (1, 0), (0, 6), (0, 34), (0.5, 0)), [text("0元", 26, RED)]),
        ]),
        ui("Title", rect((0, 1), (0, 1), (140, -20), (270, 44), (0, 1)), [text("", 28, BROWN, "MiddleLeft")]),
        ui("Progress", rect((0, 0), (0, 0), (140, 28), (240, 26), (0, 0)), [], bar(f"{path}/Progress", 240, 26) + [
            ui("Value", stretch(), [text("0/0", 20, BROWN)]),
        ]),
        button("BtnGo", rect((1, 0.5), (1, 0.5), (-20, 0), (156, 70), (1, 0.5)), FRAME + "btn_green.svg", "去完成",
               28, "#2E7D32"),
        button("BtnClaim", rect((1, 0.5), (1, 0.5), (-20, 0), (156, 70), (1, 0.5)), FRAME + "btn_orange.svg", "领取",
               28, icon=video_icon(26), active=False),
        ui("Done", rect((1, 0.5), (1, 0.5), (-20, 0), (156, 70), (1, 0.5)),
           [image(ART + "done.svg")], [ui("Label", stretch(), [text("已完成", 28, "#8F857A")])], active=False),
    ], active=False)  # the list's template: only its copies show


def daily_sign_panel():
    tab_w, gap = 84, 4
    first = (ROW_W - DAYS * tab_w - (DAYS - 1) * gap) / 2 + tab_w / 2
    return panel("DailySignPanel", {
        "type": "DailySignPanel", "m_CloseBtn": "Window/BtnClose", "m_WithDrawBtn": "Window/Cash/BtnWithdraw",
        "m_CashProgressFillImg": "Window/Cash/Progress/Bar", "m_TaskListview": "Window/List",
        "m_TabControl": "Window/Tabs", "m_DayToggleItemList": [f"Window/Tabs/Day{i}" for i in range(DAYS)]},
        window((660, 1080), "七日任务", [
            ui("Sub", rect((0, 1), (1, 1), (0, -76), (-40, 40), (0.5, 1)),
               [text("新人专享，七天任务领现金", 26, "#B0723A", bold=False)]),
            ui("Cash", rect((0.5, 1), (0.5, 1), (0, -126), (ROW_W, 150), (0.5, 1)),
               [panel_image("#FFE9A8", border=30), outline("#F2C14E", 2)], [
                ui("Caption", rect((0, 1), (0, 1), (24, -16), (360, 40), (0, 1)),
                   [text("累计任务现金", 28, BROWN, "MiddleLeft")]),
                ui("Goal", rect((0, 1), (0, 1), (24, -58), (360, 34), (0, 1)),
                   [text("满12元即可提现", 22, "#B0723A", "MiddleLeft", bold=False)]),
                ui("Progress", rect((0, 0), (0, 0), (24, 34), (380, 28), (0, 0)), [], bar("", 380, 28)),
                button("BtnWithdraw", rect((1, 0.5), (1, 0.5), (-20, 0), (150, 76), (1, 0.5)),
                       FRAME + "btn_orange.svg", "提现", 30),
            ]),
            ui("Tabs", rect((0.5, 1), (0.5, 1), (0, -296), (ROW_W, 124), (0.5, 1)), [{"type": "TabControl"}],
               [day_tab(i, first + i * (tab_w + gap)) for i in range(DAYS)]),
            ui("List", rect((0, 0), (1, 1), (0, -218), (-40, -500)),
               [image(color="#00000000", raycast=True), {"type": "RectMask2D"},
                {"type": "ScrollRect", "movementType": "Clamped", "inertia": False},
                {"type": "USimpleListView", "itemTemplate": "Window/List/Item", "layout": 0, "padding": [0, 8],
                 "spacing": [0, 10]}],
               [task_row()]),
        ]))


# the phone-fee sign-in panel

def phone_day(i, x, y, width):
    path = f"Window/Days/Day{i}"
    own = i == 6  # day 7 keeps its own background
    bg = image(PHONE_ART + "day7.svg") if own else image()
    return ui(f"Day{i}", rect((0.5, 1), (0.5, 1), (x, y), (width, 170), (0.5, 1)), [
        {"type": "PhoneSignItemBase", "m_Atlas": "PhoneSignAtlas", "m_ImgCheck": f"{path}/Check",
         "m_ImgBg": f"{path}/Bg", "m_BtnSign": f"{path}/Bg", "m_TxtDayVal": f"{path}/Badge/Day",
         "m_ObjEffect": f"{path}/Glow"},
    ], [
        ui("Glow", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (width + 70, 230)), [image(FRAME + "glow.svg")],
           active=False),
        ui("Bg", stretch(), [dict(bg, raycastTarget=True), {"type": "SoundButton"}], [
            ui("Phone", rect((0.5, 0.5), (0.5, 0.5), (0, 4), (56, 70)),
               [image(PHONE_ART + "phone.svg", preserveAspect=True)]),
            ui("Reward", rect((0, 0), (1, 0), (0, 10), (0, 32), (0.5, 0)),
               [text("大额话费" if own else "话费券", 22, "#FFFFFF" if own else BROWN)]),
        ]),
        ui("Badge", rect((0, 1), (0, 1), (-6, 10), (50, 50), (0, 1)), [image(PHONE_ART + "badge.svg")], [
            ui("Day", stretch(), [text(str(i + 1), 24)]),
        ]),
        ui("Check", rect((1, 1), (1, 1), (8, 8), (50, 50), (1, 1)), [image(PHONE_ART + "check.svg")], active=False),
    ])


def phone_days():
    width, gap = 130, 12
    first = -(4 * width + 3 * gap) / 2 + width / 2
    items = [phone_day(i, first + i * (width + gap), -14, width) for i in range(4)]
    items += [phone_day(4 + i, first + i * (width + gap), -14 - 170 - 24, width) for i in range(2)]
    wide = 2 * width + gap
    items.append(phone_day(6, first + 2 * (width + gap) + wide / 2 - width / 2, -14 - 170 - 24, wide))
    # The eighth day closes the row under the others.
    items.append(phone_day(7, 0, -14 - 2 * (170 + 24), width))
    return ui("Days", rect((0.5, 1), (0.5, 1), (0, -200), (600, 600), (0.5, 1)),
              [{"type": "PhoneFeeSignContainer"}], items)


def daily_phone_sign_panel():
    return panel("DailyPhoneSignPanel", {
        "type": "DailyPhoneSignPanel", "m_BtnClose": "Window/BtnClose", "m_BtnSign": "Window/BtnSign",
        "m_BtnSignDone": "Window/SignDone", "m_PhoneFeeLabel": "Window/Balance/Amount",
        "m_SignContainer": "Window/Days", "m_WithdrawButton": "Window/Balance/BtnExchange"},
        window((660, 1020), "话费签到", [
            ui("Sub", rect((0, 1), (1, 1), (0, -76), (-40, 40), (0.5, 1)),
               [text("每天签到领话费，连签8天领大额话费", 24, "#B0723A", bold=False)]),
            ui("Balance", rect((0.5, 1), (0.5, 1), (0, -124), (600, 80), (0.5, 1)),
               [panel_image("#FFE9A8", border=30), outline("#F2C14E", 2)], [
                ui("Icon", rect((0, 0.5), (0, 0.5), (20, 0), (70, 48), (0, 0.5)),
                   [image(PHONE_ART + "coupon.svg", preserveAspect=True)]),
                ui("Caption", rect((0, 0.5), (0, 0.5), (100, 0), (160, 44), (0, 0.5)),
                   [text("我的话费", 28, BROWN, "MiddleLeft")]),
                ui("Amount", rect((0, 0.5), (0, 0.5), (236, 0), (170, 50), (0, 0.5)),
                   [text("0元", 34, RED, "MiddleLeft")]),
                button("BtnExchange", rect((1, 0.5), (1, 0.5), (-14, 0), (150, 64), (1, 0.5)),
                       FRAME + "btn_green.svg", "去兑换", 28, "#2E7D32"),
            ]),
            phone_days(),
            button("BtnSign", rect((0.5, 0), (0.5, 0), (0, 56), (360, 100), (0.5, 0)), FRAME + "btn_orange.svg",
                   "看视频签到", 36, icon=video_icon(34)),
            ui("SignDone", rect((0.5, 0), (0.5, 0), (0, 56), (360, 100), (0.5, 0)),
               [image(ART + "done.svg")], [ui("Label", stretch(), [text("今日已签到", 34, "#8F857A")])], active=False),
        ]))


# the phone-fee exchange panel

def exchange_row(i, amount):
    return ui(f"Row{i}", rect((0.5, 1), (0.5, 1), (0, -344 - i * 124), (600, 110), (0.5, 1)),
              [image(ART + "row.svg", imageType="Sliced", sliceBorder=[30] * 4)], [
        ui("Icon", rect((0, 0.5), (0, 0.5), (20, 0), (96, 64), (0, 0.5)),
           [image(PHONE_ART + "coupon.svg", preserveAspect=True)]),
        ui("Name", rect((0, 0.5), (0, 0.5), (134, 14), (260, 44), (0, 0.5)),
           [text(f"{amount}元话费", 30, BROWN, "MiddleLeft")]),
        ui("Cost", rect((0, 0.5), (0, 0.5), (134, -22), (260, 34), (0, 0.5)),
           [text(f"需{amount}元话费券", 22, "#B0723A", "MiddleLeft", bold=False)]),
        button(f"BtnExchange{i + 1:02d}", rect((1, 0.5), (1, 0.5), (-18, 0), (150, 70), (1, 0.5)),
               FRAME + "btn_orange.svg", "兑换", 30),
    ])


def phone_fee_exchange_panel():
    amounts = [10, 30, 50]
    return panel("PhoneFeeExchangePanel", {
        "type": "PhoneFeeExchangePanel", "m_BindPhoneNumBtn": "Window/Bind/BtnBind",
        "m_BindPhoneNumInput": "Window/Bind/Input", "m_PhoneFeeLabel": "Window/Balance/Amount",
        "m_CloseButton": "Window/BtnClose",
        "m_ExchangeBtn01": "Window/Row0/BtnExchange01", "m_ExchangeBtn02": "Window/Row1/BtnExchange02",
        "m_ExchangeBtn03": "Window/Row2/BtnExchange03"},
        window((660, 800), "话费兑换", [
            ui("Balance", rect((0.5, 1), (0.5, 1), (0, -84), (600, 80), (0.5, 1)),
               [panel_image("#FFE9A8", border=30), outline("#F2C14E", 2)], [
                ui("Caption", rect((0, 0.5), (0, 0.5), (24, 0), (200, 44), (0, 0.5)),
                   [text("我的话费券", 28, BROWN, "MiddleLeft")]),
                ui("Amount", rect((1, 0.5), (1, 0.5), (-24, 0), (200, 50), (1, 0.5)),
                   [text("0元", 34, RED, "MiddleRight")]),
            ]),
            ui("Bind", rect((0.5, 1), (0.5, 1), (0, -184), (600, 140), (0.5, 1)), [], [
                ui("Caption", rect((0, 1), (1, 1), (0, 0), (0, 40), (0.5, 1)),
                   [text("充值手机号（话费到账号码）", 24, "#B0723A", "MiddleLeft", bold=False)]),
                ui("Input", rect((0, 0), (0, 0), (0, 4), (420, 80), (0, 0)), [
                    image(PHONE_ART + "input.svg", raycast=True, imageType="Sliced", sliceBorder=[24] * 4),
                    {"type": "InputField", "textComponent": "Window/Bind/Input/Text",
                     "placeholder": "Window/Bind/Input/Hint", "characterLimit": 20},
                ], [
                    ui("Hint", stretch((40, 0)), [text("请输入手机号码", 28, "#C8B8A0", "MiddleLeft", bold=False)]),
                    ui("Text", stretch((40, 0)), [text("", 30, BROWN, "MiddleLeft", bold=False)]),
                ]),
                button("BtnBind", rect((1, 0), (1, 0), (0, 8), (160, 74), (1, 0)), FRAME + "btn_green.svg", "绑定",
                       30, "#2E7D32"),
            ]),
        ] + [exchange_row(i, a) for i, a in enumerate(amounts)], y=0))


# the main screen's buttons

def main_buttons():
    """The seven-day button at the left edge, clear of the barn, above the daily tasks; the phone-fee
    button at the right edge, above the lucky wheel."""
    seven = ui("Left", rect((0, 0.5), (0, 0.5), (2, 398), (100, 130), (0, 0.5)), [], [
        round_button("BtnSeven", "seven.svg", rect((0.5, 1), (0.5, 1), (0, 0), (84, 84), (0.5, 1)), [
            button_label("七日任务", 22, (0, 4), 100)]),
    ])
    return [seven, side("Right", "BtnPhone", "phone.svg", "话费签到", 1, -20)]


def main():
    atlas("PhoneSignAtlas", PHONE_SPRITES, os.path.join(RES, "Atlas"), columns=2)
    for name, body in DAILY_ART.items():
        write_text(os.path.join(PANELS, "DailySign", name), body)
    for name, body in PANEL_ART.items():
        write_text(os.path.join(PANELS, "DailyPhoneSignPanel", name), body)
    write(os.path.join(PANELS, "DailySign", "SignTipsPanel.json"), sign_tips_panel())
    write(os.path.join(PANELS, "DailySign", "DailySignPanel.json"), daily_sign_panel())
    write(os.path.join(PANELS, "DailySign", "PhoneFeeExchangePanel.json"), phone_fee_exchange_panel())
    write(os.path.join(PANELS, "DailyPhoneSignPanel", "DailyPhoneSignPanel.json"), daily_phone_sign_panel())
    put_on_main_root(PANELS, *main_buttons())


if __name__ == "__main__":
    main()
