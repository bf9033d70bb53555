#!/usr/bin/env python3
"""Writes the delivery address form (receiver, phone, the province, city and
district pickers and the street line) and its confirmation panel, with the
pickers' arrow. The panels borrow the sign-in panel's pictures. The output
is checked in.

    python3 tools/address_templates.py [assets folder]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from farm_templates import rect  # noqa: E402
from main_templates import image, outline, panel_image, stretch, text, ui  # noqa: E402
from welfare_templates import ART, BROWN, anim_states, at, input_row, pill_button, window  # noqa: E402

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
FOLDER = os.path.join(ROOT, "Resources", "UI", "Panels", "AddressPanel")
ARROW = "Resources/UI/Panels/AddressPanel/arrow.svg"
ARROW_SVG = ('<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">'
             '<path d="M10 5 L24 16 L10 27 Z" fill="#E8833A" stroke="#B5520E" stroke-width="2" '
             'stroke-linejoin="round"/></svg>\n')
PICKER_W, PICKER_H, ITEM_H, LIST_H = 176, 70, 58, 406


def picker(name, component, x, next_name=None):
    """A drop-down of one level; its list opens below it and scrolls."""
    base = "Window/Area/" + name + "/"
    area = {"type": component, "m_Arrow": base + "Arrow", "m_DropdownCtrl": base[:-1]}
    if next_name:
        area["m_NextAdressArea"] = "Window/Area/" + next_name
    item = ui("Item", rect((0, 1), (1, 1), (0, 0), (0, ITEM_H), (0.5, 1)), [
        image(color="#FFFFFF00", raycast=True), {"type": "SoundButton"}], [
        ui("Line", rect((0, 0), (1, 0), (0, 0), (-24, 2), (0.5, 0)), [image(color="#F2DDB8")]),
        ui("Label", stretch((16, 0)), [text("", 22, BROWN, "MiddleCenter", bold=False, verticalOverflow="Overflow")]),
    ])
    content = ui("Content", rect((0, 1), (1, 1), (0, 0), (0, ITEM_H), (0.5, 1)), [], [item])
    template = ui("Template", rect((0, 0), (1, 0), (0, -4), (0, LIST_H), (0.5, 1)), [
        panel_image("#FFFFFF", True, 24), outline("#F2C14E"), {"type": "RectMask2D"},
        {"type": "ScrollRect", "content": base + "Template/Content", "horizontal": False, "vertical": True,
         "movementType": "Clamped", "inertia": False}], [content], active=False)
    return ui(name, at(0.5, 0.5, x, 0, PICKER_W, PICKER_H), [
        panel_image("#FFFFFF", True, 24), outline("#F2C14E"),
        {"type": "DropdownCtrl", "template": base + "Template", "captionText": base + "Caption",
         "item": base + "Template/Content/Item", "itemText": base + "Template/Content/Item/Label"},
        area,
    ], [
        ui("Caption", rect((0, 0), (1, 1), (-14, 0), (-44, 0)), [text("", 22, BROWN, "MiddleCenter", bold=False,
                                                                        verticalOverflow="Overflow")]),
        ui("Arrow", at(1, 0.5, -22, 0, 22, 22), [image(ARROW, preserveAspect=True)]),
        template,
    ])


def info_panel():
    rows = [input_row("Name", -124, "收货人", "请输入收货人姓名", limit=20),
            input_row("Phone", -214, "手机号", "请输入手机号码", "IntegerNumber", 11)]
    caption = ui("AreaCaption", at(0.5, 1, 0, -300, 560, 44), [text("所在地区", 28, BROWN, "MiddleLeft")])
    area = ui("Area", at(0.5, 1, 0, -370, 560, PICKER_H), [], [
        picker("Province", "AdressAreaProvince", -190, "City"),
        picker("City", "AdressAreaCity", 0, "District"),
        picker("District", "AdressAreaArea", 190),
    ])
    street = input_row("Street", -470, "详细地址", "街道、楼牌号等", limit=60)
    note = ui("Note", at(0.5, 1, 0, -550, 560, 44),
              [text("礼品将寄送到以上地址，请认真填写", 22, "#9E7B55", bold=False)])
    sure = pill_button("BtnSure", at(0.5, 0, 0, 62, 300, 86), "btn_orange.svg", "保存地址", "#B5520E", 34)
    return ui("AddressInfoPanel", stretch(), [
        {"type": "Canvas"}, {"type": "GraphicRaycaster"}, image(color="#000000A0", raycast=True),
        {"type": "AddressInfoPanel", "m_BtnClose": "Window/BtnClose", "m_BtnSure": "Window/BtnSure",
         "m_FieldName": "Window/Name/Input", "m_Phone": "Window/Phone/Input", "m_AreaDetail": "Window/Street/Input",
         "m_AreaProvince": "Window/Area/Province", "m_AreaCity": "Window/Area/City",
         "m_Area": "Window/Area/District"},
        anim_states("Panel"),
    # The pickers come before the street row in the tree, so that an open list is not hidden by what follows.
    ], [window(640, 740, "收货地址", rows + [street, caption, note, sure, area])])


def sure_panel():
    def line(name, y, height=48):
        return ui(name, at(0.5, 1, 0, y, 500, height, (0.5, 1)),
                  [text("", 28, BROWN, "UpperLeft", bold=False)])
    card = ui("Card", at(0.5, 1, 0, -104, 540, 250, (0.5, 1)), [panel_image("#FFF4DC"), outline("#F2C14E")])
    body = [line("Name", -126), line("Phone", -178), line("Adress", -230, 110)]
    tip = ui("Tip", at(0.5, 0, 0, 160, 520, 40), [text("请核对收货信息，礼品将寄到该地址", 22, "#9E7B55", bold=False)])
    sure = pill_button("BtnSure", at(0.5, 0, 0, 62, 280, 86), "btn_green.svg", "确认无误", "#2E7D32", 34)
    return ui("AddressSurePanel", stretch(), [
        {"type": "Canvas"}, {"type": "GraphicRaycaster"}, image(color="#000000A0", raycast=True),
        {"type": "AddressSurePanel", "m_BtnClose": "Window/BtnClose", "m_BtnSure": "Window/BtnSure",
         "m_TxtName": "Window/Name", "m_TxtPhone": "Window/Phone", "m_TxtAdress": "Window/Adress"},
    ], [window(600, 560, "确认地址", [card] + body + [tip, sure])])


def main():
    from farm_templates import write
    os.makedirs(FOLDER, exist_ok=True)
    with open(os.path.join(FOLDER, "arrow.svg"), "w", encoding="utf-8") as f:
        f.write(ARROW_SVG)
    write(os.path.join(FOLDER, "AddressInfoPanel.json"), info_panel())
    write(os.path.join(FOLDER, "AddressSurePanel.json"), sure_panel())


if __name__ == "__main__":
    main()
