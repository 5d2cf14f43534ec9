#!/usr/bin/env python3
"""Reads ctest's JUnit results and decides which failed tests may run again.

Only one failure is worth a second run: LeakSanitizer's exit-time check crashing by itself
("Tracer caught signal 11", then "LeakSanitizer has encountered a fatal error") while the graphics
stack's threads wind down, in a test whose own cases all passed. Prints a ctest -R expression that
selects exactly those tests and exits 0; exits 1, naming them, when any failure is of another kind.
"""
import re
import sys
import xml.etree.ElementTree as ElementTree

TRACER_CRASH = "Tracer caught signal 11"
LEAK_CHECK_GAVE_UP = "LeakSanitizer has encountered a fatal error"
CASE_FAILED = "[  FAILED  ]"


def is_leak_check_crash(output: str) -> bool:
    return TRACER_CRASH in output and LEAK_CHECK_GAVE_UP in output and CASE_FAILED not in output


def main(path: str) -> int:
    crashed, failed = [], []
    for case in ElementTree.parse(path).getroot().iter("testcase"):
        if case.get("status") != "fail":
            continue
        output = case.findtext("system-out") or ""
        (crashed if is_leak_check_crash(output) else failed).append(case.get("name"))
    if failed or not crashed:
        print("failed: " + (", ".join(failed) or "no test named as failed"), file=sys.stderr)
        return 1
    print("^(" + "|".join(re.escape(name) for name in crashed) + ")$")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
