#!/usr/bin/env python3
"""Fails on a door up that is not where it belongs, not opened, or not a door.

    tools/check_ports.py [--root DIR]

A port is an interface I that layer code names in ServiceSlot<I>. For each:

- I, and every alias of its slot (using XSlot = ServiceSlot<I>), is declared
  in a ports/ folder;
- I is filled by the composition root (Fill<I>(...) in compose()) or by the
  platform's list (SlotFill::Of<I>(...) under app/), or stands in
  EMPTY_BY_DESIGN below with the reason it stays empty;
- no class that implements I reaches only code that every caller of the
  slot may include already: such a port forwards down, and its callers
  should make the plain call instead.

A class reaches its own file and what its header and source include,
ports/ left out (a file that holds several classes speaks for all of them).
An adapter beside the composition root (game/start) is only the modules it
calls, so its own file counts only when it includes nothing else. Not
asked: classes in ports/, those that a caller's own folder makes (a port's
answer while it is empty), and the platform's stand-ins (bridges/, app/),
which no layer may include.
"""
import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_layers import INCLUDE, Layers, files_under, is_port  # noqa: E402

# Ports that nothing fills on purpose: what an empty slot means, and why
# that is right here.
EMPTY_BY_DESIGN = {
    "IAndroidMobrainHelper": "the mediation stand-in's line items come from network 1, never the pre-bid "
                             "network 48 that asks the Android helper; a test fills it",
    "IDisplayMetricsReader": "the desktop is no Android, so nothing reads the Android display metrics; "
                             "a test fills it",
    "IMemoryReadings": "empty, the memory monitor reads the process's own figures; a test fills its own",
    "IOpenUdidClient": "the desktop has no analytics SDK's open device id: the id stays an empty text",
    "IProcessControl": "empty, the running engine is asked to quit and the process ends; a test fills it",
}

COMPOSITION_ROOT = "game/start/GameComposition.cpp"
# The root's own folder, whose classes only adapt the modules they call.
ADAPTERS = os.path.dirname(COMPOSITION_ROOT) + "/"
PLATFORM_LIST = "app"
PLATFORM = ("bridges/", "app/")
# The slot itself.
MACHINERY = {"framework/core/ports/ServiceSlot.h"}

SLOT = re.compile(r'\bServiceSlot\s*<\s*((?:\w+::)*\w+)\s*>')
SLOT_ALIAS = re.compile(r'^\s*using\s+(\w+)\s*=\s*(?:\w+::)*ServiceSlot\s*<\s*(?:\w+::)*(\w+)\s*>')
COMPOSED_FILL = re.compile(r'\bFill\s*<\s*(?:\w+::)*(\w+)\s*>\s*\(')
PLATFORM_FILL = re.compile(r'\bSlotFill::Of\s*<\s*(?:\w+::)*(\w+)\s*>\s*\(')
# A class with a body: its name, then its bases up to the opening brace.
CLASS = re.compile(r'\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?(?::([^;{}()]*))?\{')
BASE = re.compile(r'^\s*(?:(?:public|protected|private|virtual)\s+)*(?:\w+::)*(\w+)')
# ServiceSlot<I> of a template's own parameter names no port.
TEMPLATE_PARAMETER = re.compile(r'\b(?:typename|class)\s+(\w+)\s*[,>=]')
COMMENT = re.compile(r'//.*$', re.M)
WORD = re.compile(r'\w+')


def last_name(qualified):
    return qualified.split("::")[-1]


def read(root, path):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        return COMMENT.sub("", f.read())


def layer_sources(root, layers):
    tops = sorted({folder.split("/")[0] for folder, _, _ in layers.folders})
    return [p for top in tops if os.path.isdir(os.path.join(root, top)) for p in files_under(root, top)
            if layers.place(p) is not None]


def pair(root, path):
    """The file and its header or source beside it."""
    stem, ext = os.path.splitext(path)
    others = [".cpp", ".cc"] if ext in (".h", ".hpp") else [".h", ".hpp"]
    return [path] + [stem + e for e in others if os.path.exists(os.path.join(root, stem + e))]


class Tree:
    def __init__(self, root, layers):
        self.root = root
        self.layers = layers
        self.sources = layer_sources(root, layers)
        self.texts = {path: read(root, path) for path in self.sources}
        self.words = {path: set(WORD.findall(text)) for path, text in self.texts.items()}
        self.ports = {}  # name -> files that name ServiceSlot<name>
        self.declared = {}  # name -> files that declare the class
        self.aliases = []  # (file, line, alias, port)
        self.bases = {}  # class name -> [(file, class)] of its implementing classes, by base name
        for path, text in self.texts.items():
            if path not in MACHINERY:
                parameters = set(TEMPLATE_PARAMETER.findall(text))
                for m in SLOT.finditer(text):
                    if m.group(1) not in parameters:
                        self.ports.setdefault(last_name(m.group(1)), set()).add(path)
            for number, line in enumerate(text.splitlines(), 1):
                m = SLOT_ALIAS.match(line)
                if m:
                    self.aliases.append((path, number, m.group(1), m.group(2)))
            for m in CLASS.finditer(text):
                self.declared.setdefault(m.group(1), set()).add(path)
                for base in (m.group(2) or "").split(","):
                    b = BASE.match(base)
                    if b:
                        self.bases.setdefault(b.group(1), []).append((path, m.group(1)))

    def fills(self, path_filter, pattern):
        found = set()
        for path in self.sources:
            if path_filter(path):
                found.update(pattern.findall(self.texts[path]))
        return found

    def callers(self, name):
        """The files that name the port or its slot: the root, the platform, the declaration and
        the implementing classes' own files left out."""
        names = {name} | {alias for _, _, alias, port in self.aliases if port == name}
        mine = set(self.declared.get(name, ()))
        for path, _ in self.bases.get(name, ()):
            if not is_port(path):
                mine.update(pair(self.root, path))
        return sorted(p for p in self.sources if p not in mine and p != COMPOSITION_ROOT
                      and not p.startswith(PLATFORM) and names & self.words[p])

    def builds_itself(self, cls, callers):
        """Whether a caller's own folder makes the class: its fallback while the slot is empty."""
        made = re.compile(r'(?:make_shared|make_unique)\s*<\s*(?:\w+::)*' + re.escape(cls) + r'\s*>|\bnew\s+' +
                          re.escape(cls) + r'\b')
        units = {self.layers.place(c)[3] for c in callers}
        return any(self.layers.place(p)[3] in units and made.search(self.texts[p])
                   for p in self.sources if p != COMPOSITION_ROOT)

    def reach(self, path):
        """What the class of this file reaches: the project includes of its pair, ports/ left out,
        and its own file, unless it is an adapter beside the composition root."""
        own = set(pair(self.root, path))
        reached = set() if path.startswith(ADAPTERS) else {path}
        for file in own:
            for line in self.texts.get(file, "").splitlines():
                m = INCLUDE.match(line)
                if not m:
                    continue
                target = os.path.normpath(m.group(1))
                if target in own or is_port(target) or self.layers.place(target) is None:
                    continue
                reached.add(target)
        return reached or {path}


def check(root, layers, empty_by_design=None):
    empty_by_design = EMPTY_BY_DESIGN if empty_by_design is None else empty_by_design
    tree = Tree(root, layers)
    findings = []
    composed = tree.fills(lambda p: p == COMPOSITION_ROOT, COMPOSED_FILL)
    platform = tree.fills(lambda p: p.startswith(PLATFORM_LIST + "/"), PLATFORM_FILL)
    for name in sorted(tree.ports):
        homes = sorted(tree.declared.get(name, ()))
        if not homes:
            users = ", ".join(sorted(tree.ports[name]))
            findings.append(f"{users}: ServiceSlot<{name}> names no interface that layer code declares")
            continue
        for home in homes:
            if not is_port(home):
                findings.append(f"{home}: the port {name} is declared outside a ports/ folder")
        filled = name in composed or name in platform
        if not filled and name not in empty_by_design:
            findings.append(f"{homes[0]}: the port {name} is filled neither in compose() ({COMPOSITION_ROOT}) "
                            f"nor in the platform's list ({PLATFORM_LIST}/), and is not empty by design")
        if filled and name in empty_by_design:
            findings.append(f"tools/check_ports.py: {name} is filled, so it is not empty by design")
        callers = tree.callers(name) or homes
        for path, cls in tree.bases.get(name, ()):
            if is_port(path) or path.startswith(PLATFORM) or tree.builds_itself(cls, callers):
                continue
            reached = tree.reach(path)
            if all(layers.may_include(layers.place(c), layers.place(r)) for c in callers for r in reached):
                findings.append(f"{path}: {cls} fills the port {name} with code that its callers "
                                f"({', '.join(callers)}) may include already: a plain call, not a door")
    for path, number, alias, name in tree.aliases:
        if not is_port(path):
            findings.append(f"{path}:{number}: the slot {alias} of {name} is declared outside a ports/ folder")
    for name in sorted(set(empty_by_design) - set(tree.ports)):
        findings.append(f"tools/check_ports.py: {name} is on the empty-by-design list but is no port")
    return findings, tree


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    findings, tree = check(root, Layers(os.path.join(root, "layers.txt")))
    for finding in findings:
        print(finding)
    if findings:
        print(f"ports: {len(findings)} finding(s) among {len(tree.ports)} ports")
        return 1
    empty = len(EMPTY_BY_DESIGN)
    print(f"ports: {len(tree.ports)} ports, each in ports/ and filled in compose() or the platform's list "
          f"({empty} empty by design), none a plain call")
    return 0


if __name__ == "__main__":
    sys.exit(main())
