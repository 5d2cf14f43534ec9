#!/usr/bin/env python3
"""Lists every GoogleTest case that skipped, with its reason, from ctest's JUnit files.

    skipped_cases.py RESULTS.xml...

A skip prints "FILE:LINE: Skipped", the reason's lines, then "[  SKIPPED ] Suite.Case (N ms)";
ctest keeps each test's output in the file's <system-out>.
"""

import re
import sys
import xml.etree.ElementTree as ElementTree

SKIP = re.compile(r"^\S+:\d+: Skipped\n(.*?)\n?\[  SKIPPED \] (\S+) \(", re.MULTILINE | re.DOTALL)


def skipped(paths):
    for path in paths:
        for case in ElementTree.parse(path).getroot().iter("testcase"):
            output = case.findtext("system-out") or ""
            for reason, name in SKIP.findall(output):
                yield case.get("name"), name, " ".join(reason.split()) or "(no reason given)"


def main(paths):
    found = sorted(skipped(paths))
    print("Skipped cases:" if found else "No case skipped.")
    for test, name, reason in found:
        print(f"  {test} {name}: {reason}")


if __name__ == "__main__":
    main(sys.argv[1:])
