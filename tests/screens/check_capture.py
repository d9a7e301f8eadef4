#!/usr/bin/env python3
"""Runs tools/screens/capture into a fresh folder and checks that every screen it lists was written as a
PNG of its size (540 x 960 unless the screen asks for another; the picture itself is not compared: the
screens change as the game's look does)."""
import shutil
import struct
import subprocess
import sys
from pathlib import Path

tool, game, work = sys.argv[1], sys.argv[2], Path(sys.argv[3])
shutil.rmtree(work, ignore_errors=True)
work.mkdir(parents=True)
listed = subprocess.run([tool, "--list", "--sizes"], capture_output=True, text=True, check=True).stdout.split("\n")
sizes = {}
for line in listed:
    if line.strip():
        name, size = line.split()
        sizes[name] = tuple(int(v) for v in size.split("x"))
names = list(sizes)
if not names:
    sys.exit("the capture tool lists no screens")
run = subprocess.run([tool, "--game", game, "--out", str(work)], capture_output=True, text=True, timeout=540)
if run.returncode != 0:
    sys.exit(f"capture exited with {run.returncode}\n{run.stdout}\n{run.stderr}")
faults = []
for name in names:
    png = work / name
    if not png.exists():
        faults.append(f"{name}: not written")
        continue
    head = png.read_bytes()[:24]
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        faults.append(f"{name}: not a PNG")
        continue
    size = struct.unpack(">II", head[16:24])
    if size != sizes[name]:
        faults.append(f"{name}: {size[0]} x {size[1]}, not {sizes[name][0]} x {sizes[name][1]}")
if faults:
    sys.exit("\n".join(faults))
print(f"{len(names)} screens written at their sizes")
