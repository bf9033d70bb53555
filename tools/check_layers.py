#!/usr/bin/env python3
"""Fails on any #include "..." that goes up or sideways in layers.txt, or to a layer not stood on.

    tools/check_layers.py [--root DIR]

Each file of a layer gets a place: its layer, its folder within the layer, its
sub-folder within the folder. A file may include headers of its own place, of
a lower one in its own layer, and of the layers its layer stands on (a uses
line names them; without one, every layer listed before it). Files under
tests/ may include anything of the layer their path mirrors, and of any layer
listed before it. Includes that name no layer (tests/, system headers
in quotes) are not checked, except that layer code may not include tests/,
bench/ or tools/.

The one way up is a ServiceSlot port in a ports/ folder, so outside ports/
layer code may not hold a static or thread_local std::function (or Run)
member, nor a static setter of a callable (a hook that a higher floor
fills), whatever order the specifiers come in, however many names one
declaration makes, and also when the type is a callable alias the same
file declares. Project headers are
included by their path from the root, in quotes: never in angle brackets,
never with "../". Every file that layers.txt names exists.
"""
import argparse
import os
import re
import sys

# Known findings that another change mends; the lead deletes each at merge.
# (including file, included file)
EXCEPTIONS = set()

SOURCE_EXTENSIONS = (".h", ".hpp", ".cpp", ".cc")
NOT_FOR_LAYERS = ("tests/", "bench/", "tools/", "fuzz/")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
ANGLE_INCLUDE = re.compile(r'^\s*#\s*include\s*<([^>]+)>')
# A static (or thread_local) member of a callable type, or a static function
# that takes one and is named as a setter (Set..., set_..., Install...). A
# callable type is std::function or Run, or a name the same file makes one
# of (using Reader = std::function<...>; typedef std::function<...> Reader;).
CALLABLE = r'(?:std::function|(?:Morvik::)?Run)\s*<'
CALLABLE_ALIAS = [
    re.compile(r'^\s*using\s+(\w+)\s*=\s*(?:const\s+)?' + CALLABLE),
    re.compile(r'^\s*typedef\s+(?:const\s+)?' + CALLABLE + r'.*>\s*(\w+)\s*;'),
]
# The declaration's leading words (static, inline, thread_local, const, ...)
# in any order, then its type.
SPECIFIERS = re.compile(r'^\s*((?:(?:static|inline|thread_local|const|constexpr|mutable)\s+)+)(.*)$')
STORAGE = {"static", "thread_local"}
NAMED_FILE = re.compile(r'(?<![\w/.-])((?:[\w-]+/)*[\w-]+\.(?:cmake|txt|py|md|sh))(?![\w/])')


class Layers:
    def __init__(self, path):
        self.folders = []  # (folder, layer index, folder index in layer)
        self.orders = {}  # folder -> list of sub-folder names (may hold "*")
        self.names = []
        uses = {}  # layer name -> (line number, names it stands on)
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                words = line.split("#", 1)[0].split()
                if not words:
                    continue
                if words[0] == "layer" and len(words) >= 4:
                    self.names.append(words[1])
                    for i, folder in enumerate(words[3:]):
                        self.folders.append((folder.rstrip("/"), len(self.names) - 1, i))
                elif words[0] == "order" and len(words) >= 3:
                    self.orders[words[1].rstrip("/")] = words[2:]
                elif words[0] == "uses" and len(words) >= 3:
                    uses[words[1]] = (number, words[2:])
                else:
                    raise SystemExit(f"{path}:{number}: cannot read: {line.strip()}")
        # below[i]: the layers layer i stands on, and what those stand on.
        self.below = []
        for i, name in enumerate(self.names):
            if name not in uses:
                self.below.append(set(range(i)))
                continue
            number, named = uses.pop(name)
            stands = set()
            for other in named:
                if other not in self.names[:i]:
                    raise SystemExit(f"{path}:{number}: {name} uses {other}, which is not a layer listed before it")
                j = self.names.index(other)
                stands |= {j} | self.below[j]
            self.below.append(stands)
        for name, (number, _) in uses.items():
            raise SystemExit(f"{path}:{number}: uses names {name}, which is no layer")
        # Innermost folder first, so framework/credit/core wins over framework/credit.
        self.folders.sort(key=lambda entry: -entry[0].count("/"))

    def place(self, path):
        """(layer, folder index, sub-folder rank, unit) of a path, or None.

        Files with the same unit may include each other; otherwise only a
        lower (layer, folder, rank) may be included."""
        for folder, layer, index in self.folders:
            if not path.startswith(folder + "/"):
                continue
            rest = path[len(folder) + 1:].split("/")
            order = self.orders.get(folder, ["*"])
            if len(rest) == 1:  # the folder's own files sit above its sub-folders
                return (layer, index, len(order), folder)
            sub = rest[0]
            if sub in order:
                rank = order.index(sub)
            elif "*" in order:
                rank = order.index("*")
            else:
                return (layer, index, -1, folder + "/" + sub)  # unlisted
            return (layer, index, rank, folder + "/" + sub)
        return None

    def may_include(self, own, theirs):
        """Whether a file at place own may include one at place theirs (places from place())."""
        if theirs[3] == own[3]:
            return True
        if theirs[2] < 0:
            return False
        if theirs[0] == own[0]:
            return theirs[:3] < own[:3]
        return theirs[0] in self.below[own[0]]




def files_under(root, top):
    for base, dirs, files in os.walk(os.path.join(root, top)):
        dirs[:] = sorted(d for d in dirs if not d.startswith("."))
        for name in sorted(files):
            if name.endswith(SOURCE_EXTENSIONS):
                yield os.path.relpath(os.path.join(base, name), root)


def is_port(path):
    return "/ports/" in path


def callable_aliases(text):
    """The names a file makes callable types of."""
    names = set()
    for line in text.splitlines():
        for alias in CALLABLE_ALIAS:
            m = alias.match(line)
            if m:
                names.add(m.group(1))
    return names


def callable_type(aliases):
    """A pattern for a callable type: std::function<...>, Run<...> or one of the aliases."""
    kinds = [CALLABLE + r'.*>'] + [r'(?:\w+::)*' + re.escape(name) + r'\b' for name in sorted(aliases)]
    return "(?:" + "|".join(kinds) + ")"


def hook_findings(path, number, line, kind):
    """A hook a higher floor would fill, outside ports/ (kind: callable_type() of the file)."""
    m = SPECIFIERS.match(line)
    if not m:
        return []
    words = set(m.group(1).split())
    rest = m.group(2)
    # One name or several (a, b), each maybe with an initialiser.
    if STORAGE & words and re.match(kind + r'\s*\w+\s*[;={,]', rest):
        return [f"{path}:{number}: a static callable member outside ports/ (use a ServiceSlot port)"]
    if "static" in words and re.match(
            r'[\w:<>,\s*&]*?\b(?:Set\w*|set_\w+|Install\w*)\s*\(\s*(?:const\s+)?' + kind, rest):
        return [f"{path}:{number}: a static setter of a callable outside ports/ (use a ServiceSlot port)"]
    return []


def include_form_findings(path, number, line, tops):
    m = ANGLE_INCLUDE.match(line)
    if m and m.group(1).split("/")[0] in tops:
        return [f"{path}:{number}: includes the project header <{m.group(1)}> in angle brackets (use quotes)"]
    m = INCLUDE.match(line)
    if m and "../" in m.group(1):
        return [f"{path}:{number}: includes \"{m.group(1)}\" by a relative path (name it from the root)"]
    return []


def named_file_findings(root, layers_path):
    findings = []
    with open(layers_path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            for name in NAMED_FILE.findall(line.split("#", 1)[1] if "#" in line else ""):
                if not os.path.exists(os.path.join(root, name)):
                    findings.append(f"layers.txt:{number}: names {name}, which does not exist")
    return findings


def check(root, layers):
    findings = []
    tops = sorted({folder.split("/")[0] for folder, _, _ in layers.folders})
    sources = [p for top in tops + ["tests"] if os.path.isdir(os.path.join(root, top))
               for p in files_under(root, top)]
    project_tops = set(tops) | {"tests", "bench", "tools", "fuzz"}
    used_exceptions = set()
    for path in sources:
        is_test = path.startswith("tests/")
        own = layers.place(path[len("tests/"):] if is_test else path)
        if own is None:
            continue
        if own[2] == -1 and not is_test:
            findings.append(f"{path}: folder {own[3]} is not in layers.txt (add it to the folder's order line)")
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            text = f.read()
        kind = callable_type(callable_aliases(text))
        for number, line in enumerate(text.splitlines(), 1):
            findings += include_form_findings(path, number, line, project_tops)
            if not is_test and not is_port(path):
                findings += hook_findings(path, number, line, kind)
            m = INCLUDE.match(line)
            if not m:
                continue
            target = os.path.normpath(m.group(1))
            if target.startswith(NOT_FOR_LAYERS):
                if not is_test:
                    findings.append(f"{path}:{number}: layer code includes {target}")
                continue
            theirs = layers.place(target)
            if theirs is None:
                continue
            if is_test:
                ok = theirs[0] <= own[0]
            else:
                ok = layers.may_include(own, theirs)
            if ok:
                continue
            if (path, target) in EXCEPTIONS:
                used_exceptions.add((path, target))
                continue
            if theirs[0] < own[0] and theirs[2] >= 0:
                findings.append(f"{path}:{number}: includes {target}, a layer that {layers.names[own[0]]} does not "
                                f"stand on ({own[3]} -> {theirs[3]}; its uses line in layers.txt)")
                continue
            way = "up" if theirs[:3] > own[:3] else "sideways"
            findings.append(f"{path}:{number}: includes {target}, which is {way} ({own[3]} -> {theirs[3]})")
    for stale in sorted(EXCEPTIONS - used_exceptions):
        findings.append(f"tools/check_layers.py: exception no longer needed: {stale[0]} -> {stale[1]}")
    return findings, len(sources)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    layers = Layers(os.path.join(root, "layers.txt"))
    findings, count = check(root, layers)
    findings += named_file_findings(root, os.path.join(root, "layers.txt"))
    for finding in findings:
        print(finding)
    if findings:
        print(f"layers: {len(findings)} finding(s) in {count} files")
        return 1
    print(f"layers: {count} files, no include goes up or sideways, no hook outside ports/")
    return 0


if __name__ == "__main__":
    sys.exit(main())
