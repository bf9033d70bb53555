#!/usr/bin/env python3
"""tools/tour.sh reads its folder and its options in either order of need:
OUT first or left out, the options after it passed on to the tour.

    python3 tools/tour_script_test.py

The script runs in a scratch tree whose set-up, cmake and tour program are
stand-ins that write down what they were given.
"""
import os
import shutil
import stat
import subprocess
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "tour.sh")

RECORDER = "#!/bin/sh\necho \"$0 $*\" >> \"$TOUR_CALLS\"\n"


def executable(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)


class TourScriptTest(unittest.TestCase):
    def run_script(self, *args):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "tools"))
            shutil.copy(SCRIPT, os.path.join(root, "tools", "tour.sh"))
            executable(os.path.join(root, "tools", "setup.sh"), "#!/bin/sh\n")
            executable(os.path.join(root, "bin", "cmake"), "#!/bin/sh\n")
            executable(os.path.join(root, "build", "tools", "tallowin_tour"), RECORDER)
            stale = os.path.join(root, "build", "tour", "day1")
            os.makedirs(stale)
            env = dict(os.environ, PATH=os.path.join(root, "bin") + os.pathsep + os.environ["PATH"],
                       TOUR_CALLS=os.path.join(root, "calls"))
            done = subprocess.run(["bash", os.path.join(root, "tools", "tour.sh"), *args], cwd=root, env=env,
                                  capture_output=True, text=True)
            self.assertEqual(done.returncode, 0, done.stderr)
            with open(os.path.join(root, "calls"), encoding="utf-8") as f:
                call = f.read().split(None, 1)[1].split()
            return call, os.path.exists(stale)

    def test_options_with_or_without_the_folder(self):
        cases = [
            ((), ["--out", "build/tour"]),
            (("--days", "1"), ["--out", "build/tour", "--days", "1"]),
            (("shots",), ["--out", "shots"]),
            (("shots", "--days", "1", "--settings", "s.json"),
             ["--out", "shots", "--days", "1", "--settings", "s.json"]),
        ]
        for args, expected in cases:
            with self.subTest(args=args):
                call, _ = self.run_script(*args)
                self.assertEqual(call, expected)

    def test_only_the_folder_it_writes_is_emptied(self):
        _, stale_left = self.run_script("--days", "1")
        self.assertFalse(stale_left, "the default folder starts empty")
        _, stale_left = self.run_script("shots")
        self.assertTrue(stale_left, "another folder was asked for")


if __name__ == "__main__":
    unittest.main()
