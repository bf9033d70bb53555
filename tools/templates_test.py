#!/usr/bin/env python3
"""The template generators write exactly the checked-in templates again.

    python3 tools/templates_test.py

Each generator runs on a copy of assets/ (the main screen's keeps the
children of its Root that other modules added); a file that comes out
different from the checked-in one fails, so a generator cannot silently
drop what was added to a template by hand since.
"""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

TOOLS = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(TOOLS, "..", "assets")
# In the order they are meant to run.
GENERATORS = ["farm_templates.py", "main_templates.py", "tips_templates.py", "online_templates.py", "credit_templates.py",
              "task_templates.py", "tong_templates.py", "credit_task_templates.py",
              "welfare_templates.py", "address_templates.py", "address_data.py", "sign_templates.py",
              "withdraw_templates.py", "hub_templates.py"]


class TemplatesTest(unittest.TestCase):
    def test_each_generator_writes_the_checked_in_templates(self):
        with tempfile.TemporaryDirectory() as scratch:
            copy = os.path.join(scratch, "assets")
            shutil.copytree(os.path.join(ASSETS, "Resources"), os.path.join(copy, "Resources"))
            for generator in GENERATORS:
                with self.subTest(generator=generator):
                    subprocess.run([sys.executable, os.path.join(TOOLS, generator), copy], check=True)
            changed = []
            for base, _, files in os.walk(copy):
                for name in files:
                    made = os.path.join(base, name)
                    shipped = os.path.join(ASSETS, os.path.relpath(made, copy))
                    if not filecmp.cmp(made, shipped, shallow=False):
                        changed.append(os.path.relpath(made, copy))
            self.assertEqual(changed, [], "generated differently from the checked-in file")


if __name__ == "__main__":
    unittest.main()
