#!/usr/bin/env python3
"""Writes the farm's templates: the farm scene (nine plots, the house, the
background and the camera), the crops panel, the warehouse and the farm
effects. The plots repeat, so they are made here rather than by hand; the
output is checked in. Run after tools/farm_art.py.

    python3 tools/farm_templates.py [assets folder]
"""
import json
import os
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
RES = os.path.join(ROOT, "Resources")
PARTS = "Resources/Farm/parts/"
PANEL_ART = "Resources/UI/Panels/Farm/"
ROUNDED = "Resources/UI/Panels/Framework/rounded.svg"


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


def write_text(path, content):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(content)


def node(name, position=None, components=None, children=None, active=True, tag=None, scale=None):
    n = {"name": name}
    if position is not None:
        n["position"] = position
    if scale is not None:
        n["scale"] = scale
    if not active:
        n["active"] = False
    if tag:
        n["tag"] = tag
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def sprite(file, order, **extra):
    c = {"type": "SpriteRenderer", "sprite": file, "sorting_order": order}
    c.update(extra)
    return c


# Plot k sits in row k // 3 (top first) and column k % 3.
COLUMNS = [-1.9, 0.0, 1.9]
ROWS = [1.15, -0.75, -2.65]


def plot(k):
    row, col = divmod(k, 3)
    base = row * 10
    path = f"Root/Lands/Land{k}"
    return node(f"Land{k}", [COLUMNS[col], ROWS[row], 0], [{
        "type": "LandCtrl",
        "m_SkeletonAnimCtrl": f"{path}/Crop",
        "m_ObjLock": f"{path}/Lock",
        "m_ObjCanUnLock": f"{path}/CanUnLock",
        "m_ObjGrow": f"{path}/Grow",
        "m_ObjRipe": f"{path}/Ripe",
        "m_LandBtnTips": f"{path}/Tips",
        "m_IconLand": f"{path}/Soil",
        "m_SpriteCdProgress": f"{path}/Grow/Bar",
        "m_TxtCD": f"{path}/Grow/CD",
    }], [
        node(str(k), [0, 0, 0], [{"type": "BoxCollider2D", "size": [1.7, 1.1]}], tag="Land"),
        node("Soil", [0, 0, 0], [{"type": "SpriteRenderer", "sorting_order": base}], scale=[0.95, 0.95, 1]),
        node("Lock", [0, 0.05, 0], [sprite(PARTS + "lock.svg", base + 2)], scale=[0.8, 0.8, 1]),
        node("CanUnLock", [0, 0.02, 0], [sprite(PARTS + "unlock_video.svg", base + 2)], [
            node("Label", [0.28, 0.0, 0], [{"type": "TextRenderer", "text": "解锁", "font_size": 26,
                                            "color": "#FFFFFF", "sorting_order": base + 3}])]),
        node("Crop", [0, -0.32, 0], [{"type": "SkeletonAnimation", "sorting_order": base + 3},
                                     {"type": "SkeletonAnimCtrl", "skeletonAnimation": f"{path}/Crop"}],
             scale=[0.82, 0.82, 1], active=False),
        node("Grow", [0, 0, 0], None, [
            node("BarBg", [-0.55, -0.52, 0], [sprite(PARTS + "bar_bg.svg", 90, size=[1.1, 0.2], pivot=[0, 0.5])]),
            node("Bar", [-0.53, -0.52, 0], [sprite(PARTS + "bar_fill.svg", 91, size=[0, 0.15], pivot=[0, 0.5])]),
            node("CD", [0, -0.76, 0], [{"type": "TextRenderer", "text": "", "font_size": 22, "color": "#FFFFFF",
                                        "sorting_order": 92}]),
        ], active=False),
        node("Ripe", [0, 0, 0], None, [
            node("Sparkle1", [-0.6, 0.55, 0], [sprite(PARTS + "sparkle.svg", base + 4)], scale=[0.6, 0.6, 1]),
            node("Sparkle2", [0.62, 0.25, 0], [sprite(PARTS + "sparkle.svg", base + 4)], scale=[0.45, 0.45, 1]),
        ], active=False),
        node("Tips", [0.42, 0.3, 0], [{
            "type": "LandBtnTips",
            "m_ObjNormal": f"{path}/Tips/Bubble/Normal",
            "m_ObjBoost": f"{path}/Tips/Bubble/Boost",
            "m_ObjRipe": f"{path}/Tips/Bubble/Ripe",
            "m_ObjFinger": f"{path}/Tips/Finger",
            "m_NormalSprite": f"{path}/Tips/Bubble/Normal",
            "m_ThisSprite": f"{path}/Tips/Bubble",
        }], [
            node("Bubble", [0, 0, 0], [sprite(PARTS + "bubble_bg.svg", 100, pivot=[0.5, 0.1])], [
                node("Normal", [0, 0.51, 0], [{"type": "SpriteRenderer", "sorting_order": 101}]),
                node("Boost", [0, 0.51, 0], [sprite(PARTS + "icon_boost.svg", 101)]),
                node("Ripe", [0, 0, 0], [sprite(PARTS + "bubble_ripe.svg", 101, pivot=[0.5, 0.1])]),
            ], active=False, scale=[0.62, 0.62, 1]),
            node("Finger", [-0.1, -0.75, 0], [sprite(PARTS + "finger.svg", 102)], active=False,
                 scale=[0.7, 0.7, 1]),
        ]),
    ])


def farm_scene():
    return node("FarmScene", [0, 0, 0], [{
        "type": "FarmMgr",
        "m_ObjParent": [f"Root/Lands/Land{k}" for k in reversed(range(9))],
        "m_TrsRoot": "Root",
        "m_TrsHouse": "Root/House",
        "m_SpriteBgRender": "Root/Background",
    }], [
        node("CameraRig", [0, 0, 0], [{"type": "GameCamMgr", "m_GamingCam": "CameraRig/FarmCamera"}], [
            node("FarmCamera", [0, 0, -10], [{"type": "Camera", "orthographicSize": 5,
                                              "backgroundColor": "#9BE15D"},
                                             {"type": "CameraShaker"}], tag="MainCamera"),
        ]),
        node("Root", [0, 0, 0], None, [
            node("Background", [0, 0, 1], [sprite("Resources/Farm/farm_bg.svg", -100)]),
            node("House", [-1.24, 3.1, 0], [sprite("Resources/Farm/farm_house.svg", -50),
                                            {"type": "BoxCollider2D", "size": [2.4, 2.1]}],
                 tag="FarmHouse", scale=[0.75, 0.75, 1]),
            node("Lands", [0, 0, 0], None, [plot(k) for k in range(9)]),
        ]),
    ])


def rect(anchor_min, anchor_max, pos, size, pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


# A rectangle that fills its parent, and one pinned to a single anchor point.
FULL = rect((0, 0), (1, 1), (0, 0), (0, 0))


def at(pos, size, anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return rect(anchor, anchor, pos, size, pivot)


# A UI node that names its components only when it has some.
def ui_node(name, r, components=None, children=None, active=True):
    n = {"name": name, "ui": True, "layer": 5, "rect": r}
    if not active:
        n["active"] = False
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def ui(name, r, components=None, children=None, active=True):
    n = node(name, None, components, children, active)
    n.update({"ui": True, "layer": 5, "rect": r})
    return n


def image(file, color="#FFFFFF", raycast=False, **extra):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if file:
        c["sprite"] = file
    c.update(extra)
    return c


def text(value, size, color, align="MiddleCenter"):
    return {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
            "raycastTarget": False}


def crops_panel():
    item = ui("CropItem", rect((0, 0), (0, 0), (0, 0), (150, 180)), [
        image(PANEL_ART + "crop_button.svg", raycast=True), {"type": "SoundButton"},
        {"type": "CropItem", "m_BtnSelf": "Bar/Scroll/Items/CropItem", "m_ImgIcon": "Bar/Scroll/Items/CropItem/Icon",
         "m_TmpName": "Bar/Scroll/Items/CropItem/Name", "m_ImgPoint": "Bar/Scroll/Items/CropItem/Point"},
    ], [
        ui("Icon", rect((0.5, 1), (0.5, 1), (0, -16), (110, 110), (0.5, 1)), [image(None)]),
        ui("Name", rect((0, 0), (1, 0), (0, 10), (0, 38), (0.5, 0)), [text("", 26, "#5D4037")]),
        ui("Point", rect((1, 1), (1, 1), (-8, -8), (36, 36)), [image(PANEL_ART + "red_point.svg")], active=False),
    ])
    return ui("CropsPanel", rect((0, 0), (1, 1), (0, 0), (0, 0)), [
        {"type": "Canvas"}, {"type": "GraphicRaycaster"},
        {"type": "CropsPanel", "m_BtnClose": "Bar/BtnClose", "m_BtnBg": "Bg", "m_TrsBottom": "Bar",
         "m_ItemBase": "Bar/Scroll/Items/CropItem", "m_TrsParent": "Bar/Scroll/Items", "m_HideMask": 0},
    ], [
        ui("Bg", rect((0, 0), (1, 1), (0, 0), (0, 0)), [image(None, "#00000000", True), {"type": "SoundButton"}]),
        ui("Bar", rect((0, 0), (1, 0), (0, -500), (0, 300), (0.5, 0)), [
            image(PANEL_ART + "panel_bar.svg", raycast=True)], [
            ui("Title", rect((0.5, 1), (0.5, 1), (0, 34), (300, 70), (0.5, 1)), [
                image(PANEL_ART + "title_ribbon.svg")], [
                ui("Text", rect((0, 0), (1, 1), (0, 0), (0, 0)), [text("选择种子", 34, "#FFFFFF")])]),
            ui("BtnClose", rect((1, 1), (1, 1), (-20, 30), (72, 72), (1, 1)), [
                image(PANEL_ART + "close_button.svg", raycast=True), {"type": "SoundButton"}]),
            ui("Scroll", rect((0, 0), (1, 1), (0, -20), (-40, -80)), [
                image(None, "#00000000", True), {"type": "RectMask2D"},
                {"type": "ScrollRect", "content": "Bar/Scroll/Items", "horizontal": True, "vertical": False}], [
                ui("Items", rect((0, 0.5), (0, 0.5), (0, 0), (1550, 190), (0, 0.5)), [
                    {"type": "HorizontalLayoutGroup", "spacing": 22, "childAlignment": "MiddleLeft",
                     "padding": [16, 16, 0, 0]}], [item]),
            ]),
        ]),
    ])


def warehouse_panel():
    slots = []
    for i in range(9):
        row, col = divmod(i, 3)
        path = f"Window/Shelf/Slot{i}"
        slots.append(ui(f"Slot{i}", rect((0.5, 0.5), (0.5, 0.5), ((col - 1) * 175, (1 - row) * 170), (160, 160)), [
            image(PANEL_ART + "warehouse_slot.svg"),
            {"type": "WareHouseItem", "m_Icon": f"{path}/Icon", "m_TxtSum": f"{path}/Sum"}], [
            ui("Icon", rect((0.5, 0.5), (0.5, 0.5), (0, 12), (100, 100)), [image(None)]),
            ui("Sum", rect((0, 0), (1, 0), (0, 8), (0, 36), (0.5, 0)), [text("0", 28, "#8D4E1A")]),
        ]))
    return ui("WareHousePanel", rect((0, 0), (1, 1), (0, 0), (0, 0)), [
        {"type": "Canvas"}, {"type": "GraphicRaycaster"}, image(None, "#00000088", True),
        {"type": "WareHousePanel", "m_BtnClose": "Window/BtnClose", "m_BtnClose2": "Window/BtnOk",
         "m_ArrHouseItem": [f"Window/Shelf/Slot{i}" for i in range(9)], "m_HideMask": 1,
         "m_ObjEmpty": "Window/Shelf/Empty"},
        {"type": "ShowHideElement", "elementName": "WareHousePanel", "inDuration": 0.35, "outDuration": 0.2,
         "inScale": 0.6, "inEase": "OutBack", "outScale": 0.8, "fade": True},
    ], [
        ui("Window", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (640, 760)), [
            image(PANEL_ART + "warehouse_window.svg", raycast=True)], [
            ui("Title", rect((0.5, 1), (0.5, 1), (0, 30), (420, 90), (0.5, 1)), [
                image(PANEL_ART + "title_ribbon.svg")], [
                ui("Text", rect((0, 0), (1, 1), (0, 0), (0, 0)), [text("仓库", 40, "#FFFFFF")])]),
            ui("BtnClose", rect((1, 1), (1, 1), (10, 10), (80, 80), (1, 1)), [
                image(PANEL_ART + "close_button.svg", raycast=True), {"type": "SoundButton"}]),
            ui("Shelf", rect((0.5, 0.5), (0.5, 0.5), (0, 10), (568, 520)), None, slots + [
                ui("Empty", rect((0.5, 0.5), (0.5, 0.5), (0, 20), (480, 220)), [
                    dict(text("仓库还是空的\n<size=28>在空地上种下种子，成熟后点一下土地收获，作物就会放进这里</size>",
                              36, "#8D4E1A"), lineSpacing=1.2)], active=False)]),
            ui("BtnOk", rect((0.5, 0), (0.5, 0), (0, 28), (280, 96), (0.5, 0)), [
                image(PANEL_ART + "ok_button.svg", raycast=True), {"type": "SoundButton"}], [
                ui("Text", rect((0, 0), (1, 1), (0, 0), (0, 0)), [text("知道了", 36, "#FFFFFF")])]),
        ]),
    ])


def burst(name, colour, end_colour, count, speed, size, gravity=0.0, angle=(0, 360), image=None, life=(0.4, 0.7)):
    effect = {"type": "ParticleEffect", "duration": 0.3, "burst": count, "lifetime": list(life),
              "speed": list(speed), "angle": list(angle), "gravity": gravity, "start_size": size,
              "end_size": size * 0.3, "start_color": colour, "end_color": end_colour, "play_on_awake": False,
              "sorting_order": 120}
    if image:
        effect["sprite"] = image
    return node(name, [0, 0, 0], [effect, {"type": "EffAutoRecycle", "m_Lifetime": 0.4}])


# The red-packet pieces live on the main panel's canvas, in canvas units.
def red_packets(count):
    pieces = [ui(f"Piece{i}", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (46, 56)),
                 [image(PARTS + "red_packet.svg")]) for i in range(count)]
    return ui("eff_ripe_redpacket_move", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (0, 0)), [
        {"type": "EffRipeRedPacketCtrl", "m_ArrTrs": [f"Piece{i}" for i in range(count)]}], pieces)


def effects():
    out = {
        "eff_crop_planting": burst("eff_crop_planting", "#C8955AFF", "#A86B3C00", 14, (0.8, 1.6), 0.22, 3.0,
                                   (30, 150)),
        "eff_crop_harvest": burst("eff_crop_harvest", "#FFE066FF", "#FFFFFF00", 22, (1.2, 2.4), 0.26, 1.0,
                                  image=PARTS + "sparkle.svg"),
        "QuickenGrowth": burst("QuickenGrowth", "#7ED957FF", "#FFFFFF00", 18, (0.6, 1.4), 0.24, -1.5, (60, 120),
                               image=PARTS + "sparkle.svg"),
        "CollectionRespose": burst("CollectionRespose", "#FFD54FFF", "#FFFFFF00", 16, (0.8, 1.8), 0.22, 0.5,
                                   image=PARTS + "sparkle.svg"),
        "eff_ripe_redpacket_move": red_packets(5),
        "eff_harvest_result_tip": node("eff_harvest_result_tip", [0, 0, 0], [
            {"type": "EffHarvestCtrl", "m_SpriteRender": "Icon"}], [
            node("Glow", [0, 0, 0], [sprite(PARTS + "tip_glow.svg", 124)]),
            node("Icon", [0, 0, 0], [{"type": "SpriteRenderer", "sorting_order": 125}], scale=[0.8, 0.8, 1])]),
        "eff_crop_boost_tip": node("eff_crop_boost_tip", [0, 0, 0], [{"type": "EffCropBoostCtrl"}], [
            node("Glow", [0, 0, 0], [sprite(PARTS + "tip_glow.svg", 124)]),
            node("Icon", [0, 0.1, 0], [sprite(PARTS + "icon_boost.svg", 125)]),
            node("Plate", [0, -0.36, 0], [sprite(PARTS + "tip_pill.svg", 126)], [
                node("Label", [0, 0, 0], [{"type": "TextRenderer", "text": "加速", "font_size": 26, "color": "#FFFFFF",
                                           "sorting_order": 127}])])]),
        "eff_crop_ripe_move": node("eff_crop_ripe_move", [0, 0, 0], [{
            "type": "EffCropsCtrl", "m_ShowSum": 3,
            "m_ArrTrs": ["Piece0", "Piece1", "Piece2"],
            "m_ArrSprite": ["Piece0", "Piece1", "Piece2"]}],
            [node(f"Piece{i}", [0, 0, 0], [{"type": "SpriteRenderer", "sorting_order": 126}]) for i in range(3)]),
        "eff_spin_land_lock": node("eff_spin_land_lock", [0, 0, 0], [
            {"type": "SkeletonAnimation", "sorting_order": 60},
            {"type": "PlaySkeletonAnim", "m_SkeletonName": "eff_spin_land_lock"}]),
    }
    return out


def main():
    write(os.path.join(RES, "Farm", "FarmScene.json"), farm_scene())
    write(os.path.join(RES, "UI", "Panels", "CropsPanel", "CropsPanel.json"), crops_panel())
    write(os.path.join(RES, "UI", "Panels", "WareHousePanel", "WareHousePanel.json"), warehouse_panel())
    for name, tree in effects().items():
        write(os.path.join(RES, "Effects", name + ".json"), tree)


if __name__ == "__main__":
    main()
