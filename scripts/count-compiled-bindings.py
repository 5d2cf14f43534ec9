#!/usr/bin/env python3
"""Counts the bindings and functions qmlcachegen compiled to C++ in a build tree.

    count-compiled-bindings.py BUILD [FOLDER...] [--files]

Each QML file of a module compiled ahead of time becomes a C++ file under the module's
`.rcc/qmlcache/`, whose `aotBuiltFunctions` table holds one entry per binding or function that
qmlcachegen turned into C++ (the rest run in the QML engine's interpreter or JIT). This counts
the entries, per QML module (named by the module's resource prefix) and in total, of the files
the module's `*_qmlcache_loader.cpp` still registers (a QML file removed from the sources leaves
its old C++ file behind in the build tree). FOLDERs are the build tree's folders to look in
(default: src, the module's own QML modules); --files also lists every QML file with its count.
"""

import pathlib
import re
import sys

# One entry of the table: "{ <function index>, QMetaType::fromType<...>(), {<argument types>}, "
# followed by the function; the table ends with an entry whose function is nullptr.
ENTRY = re.compile(r"(?:^|\},)\{ \d+, QMetaType::fromType<[^\n]*?>\(\), \{[^\n]*?\}, (nullptr)?",
                   re.MULTILINE)
TABLE = "aotBuiltFunctions[] = {"
PREFIX = re.compile(r'<qresource prefix="/?([^"]*?)/?">')
UNIT = re.compile(r"^namespace (_0x5f_\w+) \{", re.MULTILINE)


def compiled_entries(cpp):
    text = cpp.read_text(encoding="utf-8", errors="replace")
    start = text.find(TABLE)
    if start < 0:
        raise ValueError(f"{cpp}: no aotBuiltFunctions table")
    return sum(1 for match in ENTRY.finditer(text, start) if match.group(1) is None)


def module_name(rcc):
    for qrc in sorted(rcc.glob("qmake_*.qrc")):
        found = PREFIX.search(qrc.read_text(encoding="utf-8"))
        if found:
            return found.group(1).replace("/", ".")
    return str(rcc.parent)


def modules(build, folders):
    for folder in folders:
        for cache in sorted((build / folder).rglob(".rcc/qmlcache")):
            if "CMakeFiles" in cache.parts:
                continue
            registered = {unit for loader in cache.glob("*_qmlcache_loader.cpp")
                          for unit in UNIT.findall(loader.read_text(encoding="utf-8"))}
            files = [cpp for cpp in sorted(cache.rglob("*.cpp"))
                     if not cpp.name.endswith("_qmlcache_loader.cpp")
                     and set(UNIT.findall(cpp.read_text(encoding="utf-8"))) & registered]
            if files:
                yield module_name(cache.parent), [(cpp, compiled_entries(cpp)) for cpp in files]


def main(args):
    show_files = "--files" in args
    args = [arg for arg in args if arg != "--files"]
    if not args:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    build = pathlib.Path(args[0])
    found = sorted(modules(build, args[1:] or ["src"]))
    if not found:
        print(f"no qmlcachegen output under {build}", file=sys.stderr)
        return 1
    total_files = total = 0
    print(f"{'QML module':<24} {'files':>5} {'compiled':>8}")
    for name, files in found:
        count = sum(entries for _, entries in files)
        total_files += len(files)
        total += count
        print(f"{name:<24} {len(files):>5} {count:>8}")
        if show_files:
            for cpp, entries in files:
                print(f"  {cpp.name:<50} {entries:>5}")
    print(f"{'total':<24} {total_files:>5} {total:>8}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
