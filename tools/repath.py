#!/usr/bin/env python3
"""Rewrites the paths of moved files (tools/moved_paths.txt) in sources.

    tools/repath.py [FILE ...]     default: every tracked .h/.cpp/CMakeLists.txt/.cmake file

Replaces an old path wherever it stands as a whole path: in #include lines,
in CMake source lists and in docs. Prints each file it changed.
"""
import os
import re
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))


def moves():
    pairs = []
    with open(os.path.join(ROOT, "tools", "moved_paths.txt"), encoding="utf-8") as f:
        for line in f:
            words = line.split("#", 1)[0].split()
            if len(words) == 2:
                pairs.append((words[0], words[1]))
    return [(re.compile(r"(?<![\w.-])" + re.escape(old) + r"(?![\w.-])"), new) for old, new in pairs]


def main(args):
    os.chdir(ROOT)
    files = args or [f for f in subprocess.check_output(["git", "ls-files"], text=True).split()
                     if f.endswith((".h", ".hpp", ".cpp", ".cmake", "CMakeLists.txt"))]
    patterns = moves()
    for path in files:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        changed = text
        for pattern, new in patterns:
            changed = pattern.sub(new, changed)
        if changed != text:
            with open(path, "w", encoding="utf-8") as f:
                f.write(changed)
            print(path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
