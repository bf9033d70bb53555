#!/usr/bin/env python3
"""The layer check on scratch trees: each kind of finding, and a clean tree.

    python3 tools/check_layers_test.py
"""
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_layers.py")

LAYERS = textwrap.dedent("""\
    # Checked by tools/check_layers.py.
    layer low   low_lib   low
    order low   ports *
    layer high  high_lib  high
    """)


class CheckLayersTest(unittest.TestCase):
    def run_check(self, files, layers=LAYERS):
        with tempfile.TemporaryDirectory() as root:
            files = dict(files)
            files.setdefault("tools/check_layers.py", "")
            for path, text in files.items():
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8") as f:
                    f.write(textwrap.dedent(text))
            with open(os.path.join(root, "layers.txt"), "w", encoding="utf-8") as f:
                f.write(layers)
            done = subprocess.run([sys.executable, CHECK, "--root", root], capture_output=True, text=True)
            return done.returncode, done.stdout + done.stderr

    def assertFinds(self, files, *expected, layers=LAYERS):
        code, out = self.run_check(files, layers)
        self.assertEqual(code, 1, out)
        for text in expected:
            self.assertIn(text, out)

    def test_a_clean_tree_passes(self):
        code, out = self.run_check({
            "low/ports/Door.h": """\
                #include <functional>
                struct Door { static inline std::function<void()> hook; };
                """,
            "low/a/A.h": '#include "low/ports/Door.h"\n',
            "high/H.cpp": '#include "low/a/A.h"\n#include <vector>\n',
            "tests/high/HTest.cpp": "struct T { static inline std::function<void()> seam; };\n",
        })
        self.assertEqual(code, 0, out)

    def test_includes_that_go_up_or_sideways(self):
        self.assertFinds({
            "low/a/A.h": '#include "high/H.h"\n',
            "low/b/B.h": '#include "low/a/A.h"\n',
            "high/H.h": "",
        }, "low/a/A.h:1: includes high/H.h, which is up", "low/b/B.h:1: includes low/a/A.h, which is sideways")

    def test_a_hook_put_back_outside_ports(self):
        cases = {
            "static inline std::function<void()> onDone;": "a static callable member outside ports/",
            "static std::function<int(int)> lookup;": "a static callable member outside ports/",
            "static inline Run<> m_Callback;": "a static callable member outside ports/",
            "static void SetQuery(std::function<bool()> query);": "a static setter of a callable outside ports/",
            "static void set_source(const std::function<int()>& f);": "a static setter of a callable outside ports/",
            "static void InstallHook(Run<int> hook);": "a static setter of a callable outside ports/",
            "inline static std::function<void()> onDone;": "a static callable member outside ports/",
            "static thread_local std::function<void()> current;": "a static callable member outside ports/",
            "thread_local Morvik::Run<> t_Next;": "a static callable member outside ports/",
            "static std::function<void()> onOpen, onClose;": "a static callable member outside ports/",
            "static inline Run<int> s_A = {}, s_B;": "a static callable member outside ports/",
        }
        for line, finding in cases.items():
            with self.subTest(line=line):
                self.assertFinds({"low/a/A.h": f"struct A {{\n    {line}\n}};\n"}, f"low/a/A.h:2: {finding}")

    def test_a_hook_behind_a_callable_alias_of_the_same_file(self):
        for alias in ("using Reader = std::function<int()>;", "typedef std::function<int()> Reader;",
                      "using Reader = Morvik::Run<int>;"):
            with self.subTest(alias=alias):
                self.assertFinds({"low/a/A.h": f"""\
                    struct A {{
                        {alias}
                        static void SetReader(Reader reader);
                        static Reader s_Reader;
                        inline static A::Reader s_First, s_Second;
                    }};
                    """}, "low/a/A.h:3: a static setter of a callable outside ports/",
                    "low/a/A.h:4: a static callable member outside ports/",
                    "low/a/A.h:5: a static callable member outside ports/")

    def test_callables_that_are_no_hook_pass(self):
        code, out = self.run_check({"low/a/A.h": """\
            struct A {
                static void PlayAd(const std::string& tag, Run<bool> callBack);
                void set_action(std::function<void()> action);
                std::function<void()> m_Action;
                static int Count();
                using Reader = std::function<int()>;
                Reader m_Reader;
                static Reader MakeReader(int value);
                static int s_Low, s_High;
            };
            """,
            # Reader makes a callable only in A's own file.
            "low/b/B.h": "struct B {\n    static Reader s_Other;\n    static void SetReader(Reader r);\n};\n"})
        self.assertEqual(code, 0, out)

    def test_project_headers_in_angle_brackets_or_by_a_relative_path(self):
        self.assertFinds({
            "high/H.cpp": '#include <low/a/A.h>\n#include "../low/a/A.h"\n',
            "low/a/A.h": "",
        }, "high/H.cpp:1: includes the project header <low/a/A.h> in angle brackets",
           'high/H.cpp:2: includes "../low/a/A.h" by a relative path')

    def test_a_layer_with_a_uses_line_stands_on_what_it_names_only(self):
        layers = textwrap.dedent("""\
            layer low     low_lib     low
            layer floor   floor_lib   floor
            uses  floor   low
            layer client  client_lib  client
            layer server  server_lib  server
            uses  server  floor
            layer app     app_lib     app
            """)
        files = {
            "low/L.h": "",
            "floor/F.h": '#include "low/L.h"\n',
            "client/C.h": '#include "floor/F.h"\n',
            # What the floor stands on comes with it.
            "server/S.cpp": '#include "floor/F.h"\n#include "low/L.h"\n',
            # A layer without a uses line stands on every layer before it.
            "app/A.cpp": '#include "server/S.h"\n#include "client/C.h"\n',
            "server/S.h": "",
            # A test may include any layer listed before its own.
            "tests/server/STest.cpp": '#include "client/C.h"\n',
        }
        code, out = self.run_check(files, layers)
        self.assertEqual(code, 0, out)
        planted = dict(files, **{"server/S.cpp": '#include "floor/F.h"\n#include "client/C.h"\n'})
        self.assertFinds(planted, "server/S.cpp:2: includes client/C.h, a layer that server does not stand on",
                         layers=layers)

    def test_a_uses_line_names_only_layers_before_its_own(self):
        for line, finding in {
                "uses low high": "low uses high, which is not a layer listed before it",
                "uses high nowhere": "high uses nowhere, which is not a layer listed before it",
                "uses middle low": "uses names middle, which is no layer"}.items():
            with self.subTest(line=line):
                self.assertFinds({}, finding, layers=LAYERS + line + "\n")

    def test_layers_txt_names_a_missing_file(self):
        self.assertFinds({}, "layers.txt:1: names cmake/Missing.cmake, which does not exist",
                         layers="# Made by cmake/Missing.cmake.\n" + LAYERS)


if __name__ == "__main__":
    unittest.main()
