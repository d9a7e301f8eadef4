#!/usr/bin/env python3
"""Captures every screen into a fresh folder (tools/screens/capture) and compares each with its reference
picture in docs/screens/ (compare_screens: per-pixel tolerance, a small share of pixels may differ)."""
import shutil
import subprocess
import sys
from pathlib import Path

tool, game, compare, reference, work = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], Path(sys.argv[5])
shutil.rmtree(work, ignore_errors=True)
work.mkdir(parents=True)
# Screens caught in the middle of a count-up whose frame depends on the run's timing, and the
# prototype's scene, which picks a puzzle at random, are not compared.
VARIES = {"bonus-completed.png", "word-bits-test.png"}
names = [n for n in subprocess.run([tool, "--list"], capture_output=True, text=True, check=True).stdout.split()
         if n not in VARIES]
if not names:
    sys.exit("the capture tool lists no screens")
run = subprocess.run([tool, "--game", game, "--out", str(work)], capture_output=True, text=True, timeout=540)
if run.returncode != 0:
    sys.exit(f"capture exited with {run.returncode}\n{run.stdout}\n{run.stderr}")
result = subprocess.run([compare, reference, str(work)] + names, capture_output=True, text=True)
print(result.stdout, end="")
if result.returncode != 0:
    sys.exit(f"screens differ from {reference} (captures kept in {work})\n{result.stderr}")
