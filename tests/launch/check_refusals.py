#!/usr/bin/env python3
"""Runs the game headless with what it must refuse and checks the exit code and the message:

    /usr/bin/python3 tests/launch/check_refusals.py <pictogrid> <work folder>

An input script that taps a widget the screens don't have ends the run with 3 and names its line;
--open-puzzle with a number the catalogue lacks is a bad option (2)."""
import shutil
import subprocess
import sys
from pathlib import Path


def run(program, work, name, *args):
    data = work / name
    shutil.rmtree(data, ignore_errors=True)
    data.mkdir(parents=True)
    return subprocess.run([program, "--headless", "--fixed-step", "0.016", "--data-dir", str(data), *args],
                          capture_output=True, text=True, timeout=100)


def main():
    program, work = sys.argv[1], Path(sys.argv[2])
    work.mkdir(parents=True, exist_ok=True)
    script = work / "drifted.txt"
    script.write_text("# the boot overlay has no such button\n120 tap ModeButtons/Nowhere\n400 quit\n")
    cases = [
        ("drifted script", ["--frames", "600", "--input", str(script)], 3,
         'line 2: no active widget "ModeButtons/Nowhere" to tap'),
        ("puzzle 0", ["--frames", "10", "--open-puzzle", "0"], 2, "the catalogue has no puzzle 0"),
        ("puzzle 99999", ["--frames", "10", "--open-puzzle", "99999"], 2, "the catalogue has no puzzle 99999"),
    ]
    failures = []
    for name, args, code, message in cases:
        result = run(program, work, name.replace(" ", "_"), *args)
        if result.returncode != code or message not in result.stderr:
            failures.append(f"{name}: exit {result.returncode} (want {code})\n{result.stderr[-2000:]}")
    ok = run(program, work, "puzzle_1", "--frames", "30", "--open-puzzle", "1")
    if ok.returncode != 0:
        failures.append(f"puzzle 1: exit {ok.returncode}\n{ok.stderr[-2000:]}")
    if failures:
        sys.exit("\n".join(failures))


main()
