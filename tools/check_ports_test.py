#!/usr/bin/env python3
"""The ports check on scratch trees: each kind of finding, and a clean tree.

    python3 tools/check_ports_test.py
"""
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

TOOLS = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, TOOLS)
import check_ports  # noqa: E402
from check_layers import Layers  # noqa: E402

LAYERS = textwrap.dedent("""\
    layer low    low_lib    low
    order low    ports *
    layer mid    mid_lib    mid
    layer start  start_lib  game/start
    layer app    app_lib    app
    """)

# A port of the low floor: its interface and its slot.
DOOR = """\
    #pragma once
    #include "framework/core/ports/ServiceSlot.h"
    class IDoor {
    public:
        virtual ~IDoor() = default;
        virtual void Open() = 0;
    };
    using DoorSlot = Morvik::ServiceSlot<IDoor>;
    """
# What the mid floor does behind the door, and the composition root that fills it.
MID_DOOR = """\
    #pragma once
    #include "low/ports/Door.h"
    #include "mid/Hall.h"
    class HallDoor final : public IDoor {
    public:
        void Open() override;
    };
    """
ROOT = """\
    #include "mid/HallDoor.h"
    void compose(Morvik::SlotFills& fills) {
        fills.Fill<IDoor>(std::make_shared<HallDoor>());
    }
    """
CLEAN = {
    "low/ports/Door.h": DOOR,
    "low/a/Caller.cpp": '#include "low/ports/Door.h"\nvoid Knock() { if (auto d = DoorSlot::Get()) d->Open(); }\n',
    "mid/Hall.h": "struct Hall {};\n",
    "mid/HallDoor.h": MID_DOOR,
    "game/start/GameComposition.cpp": ROOT,
}


def write_tree(root, files, layers=LAYERS):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(textwrap.dedent(text))
    with open(os.path.join(root, "layers.txt"), "w", encoding="utf-8") as f:
        f.write(layers)
    return Layers(os.path.join(root, "layers.txt"))


class CheckPortsTest(unittest.TestCase):
    def check(self, files, empty_by_design=None, layers=LAYERS):
        with tempfile.TemporaryDirectory() as root:
            findings, _ = check_ports.check(root, write_tree(root, files, layers),
                                            {} if empty_by_design is None else empty_by_design)
            return findings

    def assertFinds(self, files, *expected, empty_by_design=None):
        findings = self.check(files, empty_by_design)
        text = "\n".join(findings)
        for finding in expected:
            self.assertIn(finding, text)
        self.assertEqual(len(findings), len(expected), text)

    def test_a_clean_tree_passes(self):
        self.assertEqual(self.check(CLEAN), [])

    def test_a_port_filled_by_the_platforms_list_passes(self):
        files = dict(CLEAN)
        files["game/start/GameComposition.cpp"] = "void compose() {}\n"
        files["app/App.cpp"] = "auto platform = {SlotFill::Of<IDoor>(std::make_shared<DesktopDoor>())};\n"
        self.assertEqual(self.check(files), [])

    def test_a_planted_port_that_nothing_fills(self):
        files = dict(CLEAN)
        files["low/ports/Bell.h"] = """\
            class IBell {
            public:
                virtual void Ring() = 0;
            };
            using BellSlot = Morvik::ServiceSlot<IBell>;
            """
        # A fill in a comment or outside the root fills nothing.
        files["game/start/GameComposition.cpp"] = ROOT + "// fills.Fill<IBell>(bell);\n"
        files["mid/Elsewhere.cpp"] = "void f(Morvik::SlotFills& fills) { fills.Fill<IBell>(bell); }\n"
        self.assertFinds(files, "low/ports/Bell.h: the port IBell is filled neither in compose()")

    def test_an_empty_port_on_the_list_passes_and_a_stale_entry_fails(self):
        files = dict(CLEAN)
        files["low/ports/Bell.h"] = "class IBell {};\nusing BellSlot = Morvik::ServiceSlot<IBell>;\n"
        self.assertEqual(self.check(files, {"IBell": "the house has no bell"}), [])
        self.assertFinds(CLEAN, "IBell is on the empty-by-design list but is no port",
                         empty_by_design={"IBell": "the house has no bell"})
        self.assertFinds(CLEAN, "IDoor is filled, so it is not empty by design",
                         empty_by_design={"IDoor": "no door"})

    def test_a_planted_port_outside_ports(self):
        files = dict(CLEAN)
        files["low/a/Window.h"] = """\
            #include "framework/core/ports/ServiceSlot.h"
            class IWindow {
            public:
                virtual void Shut() = 0;
            };
            using WindowSlot = Morvik::ServiceSlot<IWindow>;
            """
        files["game/start/GameComposition.cpp"] = ROOT + "void more(F& fills) { fills.Fill<IWindow>(w); }\n"
        self.assertFinds(files, "low/a/Window.h: the port IWindow is declared outside a ports/ folder",
                         "low/a/Window.h:6: the slot WindowSlot of IWindow is declared outside a ports/ folder")

    def test_a_port_that_forwards_to_what_its_callers_may_include(self):
        cases = {
            # Filled from the caller's own folder.
            "low/a/LowDoor.h": ('#include "low/ports/Door.h"\n#include "low/a/Lock.h"\n'
                                "class LowDoor : public IDoor {};\n"),
            # Filled by an adapter beside the composition root whose only work is in the caller's floor.
            "game/start/DoorForward.h": ('#include "low/ports/Door.h"\n#include "low/a/Lock.h"\n'
                                         "class DoorForward final\n    : public Base,\n      public IDoor {};\n"),
        }
        for path, text in cases.items():
            with self.subTest(path=path):
                files = dict(CLEAN)
                files["low/a/Lock.h"] = "struct Lock {};\n"
                files[path] = text
                cls = os.path.splitext(os.path.basename(path))[0]
                self.assertFinds(files, f"{path}: {cls} fills the port IDoor with code that its callers "
                                 "(low/a/Caller.cpp) may include already: a plain call, not a door")

    def test_doors_to_code_the_callers_may_not_include_pass(self):
        cases = {
            # low/a and low/b sit side by side: a may not include b, so b's work comes through the door.
            "low/b/KeeperDoor.h": ('#include "low/ports/Door.h"\n#include "low/a/Lock.h"\n'
                                   "class KeeperDoor : public IDoor {};\n"),
            # A module above does the work in its own file, with the lower floor's tools.
            "mid/HallPop.h": '#include "low/ports/Door.h"\n#include "low/a/Lock.h"\nclass HallPop : public IDoor {};\n',
        }
        for path, text in cases.items():
            with self.subTest(path=path):
                files = dict(CLEAN)
                files["low/a/Lock.h"] = "struct Lock {};\n"
                files[path] = text
                self.assertEqual(self.check(files), [])

    def test_fallbacks_and_stand_ins_are_no_fill_and_templates_no_port(self):
        files = dict(CLEAN)
        files["low/ports/DoorDefault.h"] = '#include "low/ports/Door.h"\nclass ShutDoor : public IDoor {};\n'
        files["bridges/door/DesktopDoor.h"] = '#include "low/ports/Door.h"\nclass DesktopDoor : public IDoor {};\n'
        files["low/a/Slots.h"] = "template <typename I>\nauto Get() { return Morvik::ServiceSlot<I>::Get(); }\n"
        # The caller's folder keeps its own answer for while the slot is empty.
        files["low/a/Knocker.h"] = '#include "low/ports/Door.h"\nclass Knocker : public IDoor {};\n'
        files["low/a/Caller.cpp"] += "auto fallback = std::make_shared<Knocker>();\n"
        with tempfile.TemporaryDirectory() as root:
            findings, tree = check_ports.check(
                root, write_tree(root, files, LAYERS + "layer bridges bridges_lib bridges\n"), {})
        self.assertEqual(findings, [])
        self.assertEqual(sorted(tree.ports), ["IDoor"])

    def test_the_command_line_says_what_it_found(self):
        with tempfile.TemporaryDirectory() as root:
            files = dict(CLEAN)
            files["low/a/Window.h"] = "class IWindow {};\nusing WindowSlot = Morvik::ServiceSlot<IWindow>;\n"
            write_tree(root, files)
            done = subprocess.run([sys.executable, os.path.join(TOOLS, "check_ports.py"), "--root", root],
                                  capture_output=True, text=True)
        self.assertEqual(done.returncode, 1, done.stdout)
        self.assertIn("low/a/Window.h: the port IWindow is declared outside a ports/ folder", done.stdout)
        self.assertIn("finding(s) among 2 ports", done.stdout)


if __name__ == "__main__":
    unittest.main()
