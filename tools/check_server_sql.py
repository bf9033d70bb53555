#!/usr/bin/env python3
"""Fails on SQL text in a credit server file that is not a store file.

    tools/check_server_sql.py [--root DIR]

Each family of the credit server keeps its statements in its own store file,
servers/credit/<family>/<Family>Store.cpp, behind typed functions; the
endpoints call those and hold no SQL. The ledger core, servers/credit/store/
(the accounts, missions and withdrawals, and the schema steps that each
family adds), is a store as a whole and is not read.

A file holds SQL text when one of its string literals (raw ones too; comments
left out) holds an SQL keyword, written in capitals as the stores write them.
"""
import argparse
import os
import re
import sys

SERVER = "servers/credit"
CORE = SERVER + "/store/"
STORE_FILE = re.compile(r'^' + re.escape(SERVER) + r'/[^/]+/[A-Z]\w*Store\.cpp$')
SOURCES = (".cpp", ".h", ".hpp", ".cc", ".inl")

SQL = re.compile(r'\b(?:SELECT|INSERT|UPDATE|DELETE|REPLACE\s+INTO|CREATE\s+(?:TABLE|INDEX|UNIQUE|VIEW|TRIGGER)|'
                 r'DROP\s+(?:TABLE|INDEX)|ALTER\s+TABLE|PRAGMA|FROM|WHERE|JOIN|VALUES|ORDER\s+BY|GROUP\s+BY|'
                 r'LIMIT|ON\s+CONFLICT)\b')

# A comment, a raw string, a plain string or a character literal, in the order they start.
TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(\s]{0,16})\((.*?)\)\1"|"((?:[^"\\\n]|\\.)*)"|\'(?:[^\'\\\n]|\\.)*\'',
                   re.S)


def literals(text):
    """The string literals of a C++ text, with the line each starts on."""
    for match in TOKEN.finditer(text):
        body = match.group(2) if match.group(2) is not None else match.group(3)
        if body is not None:
            yield text.count("\n", 0, match.start()) + 1, body


def findings(root):
    """(path, line, literal) of each SQL literal outside the stores."""
    found = []
    top = os.path.join(root, SERVER)
    for folder, dirs, files in os.walk(top):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(SOURCES):
                continue
            path = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
            if path.startswith(CORE) or STORE_FILE.match(path):
                continue
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                text = f.read()
            for line, body in literals(text):
                if SQL.search(body):
                    found.append((path, line, body))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    args = parser.parse_args()
    found = findings(args.root)
    for path, line, body in found:
        print(f"{path}:{line}: SQL outside a store file: \"{body.strip()[:80]}\"")
    if found:
        print(f"{len(found)} SQL text(s) outside */*Store.cpp; move them behind a typed function of the "
              "family's store file.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
