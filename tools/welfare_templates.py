#!/usr/bin/env python3
"""Writes the welfare module's content: the welfare panel (today's video
stages and the daily-welfare packet) and its button on the main screen (a
child of the main panel's Root, which main_templates.py keeps). The panel
borrows the sign-in panel's pictures. The output is checked in.

    python3 tools/welfare_templates.py [assets folder]
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from farm_templates import rect, write  # noqa: E402
from main_templates import image, outline, panel_image, stretch, text, ui  # noqa: E402

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
PANELS = os.path.join(ROOT, "Resources", "UI", "Panels")
ART = "Resources/UI/Panels/SignPanel/"
BROWN = "#8A3B00"
RED = "#E53935"


def at(ax, ay, x, y, w, h, pivot=(0.5, 0.5)):
    return rect((ax, ay), (ax, ay), (x, y), (w, h), pivot)


def pill_button(name, r, sprite, caption, edge, size=30, color="#FFFFFF", active=True):
    return ui(name, r, [image(ART + sprite, color, raycast=True), {"type": "Button"}], [
        ui("Label", stretch(pos=(0, 4)), [text(caption, size), outline(edge)])], active)


def window(width, height, title, children, y=0):
    ribbon = ui("Ribbon", at(0.5, 1, 0, 46, 460, 110), [image(ART + "ribbon.svg")], [
        ui("Title", rect((0, 0), (1, 1), (0, 8), (-100, -30)), [text(title, 40), outline("#BF360C", 3)])])
    close = ui("BtnClose", at(1, 1, 18, 18, 76, 76),
               [image(ART + "close.svg", raycast=True, preserveAspect=True), {"type": "Button"}])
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
        ui("Icon", at(0, 0.5, 92, 28, 130, 150), [image(ART + "packet.svg", preserveAspect=True)]),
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
    ], [window(660, 1090, "每日福利", [sub, packet_card(), stages], y=-20)])


def main_button():
    """The welfare button on the main screen, in the top band between the avatar and the withdraw button."""
    path = "Root/Welfare"
    return ui("Welfare", rect((0, 1), (0, 1), (270, -150), (120, 130)),
              [{"type": "MainWelfareEntry", "m_Btnself": f"{path}/BtnWelfare"}], [
        ui("BtnWelfare", at(0.5, 0.5, 0, 14, 86, 86),
           [image(ART + "packet.svg", raycast=True, preserveAspect=True), {"type": "Button"}], [
            ui("Label", at(0.5, 0, 0, 4, 140, 34, (0.5, 1)), [text("每日福利", 24), outline("#5A3A1E")]),
        ]),
    ])


def add_to_main_panel():
    path = os.path.join(PANELS, "MainPanel", "MainPanel.json")
    with open(path, encoding="utf-8") as f:
        panel = json.load(f)
    for child in panel.get("children", []):
        if child.get("name") == "Root":
            kids = child.setdefault("children", [])
            made = main_button()
            for i, kid in enumerate(kids):
                if kid.get("name") == made["name"]:
                    kids[i] = made
                    break
            else:
                kids.append(made)
    write(path, panel)


def main():
    write(os.path.join(PANELS, "WelfarePanel", "WelfarePanel.json"), welfare_panel())
    add_to_main_panel()


if __name__ == "__main__":
    main()
