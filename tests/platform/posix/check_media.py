#!/usr/bin/python3
"""Every media file the program names is in the Windows folder's Media/, and the media are
playable, unclipped, faded at both ends and small. Usage: check_media.py <src> <Media>"""
import re
import struct
import sys
import wave
from pathlib import Path

source, media = Path(sys.argv[1]), Path(sys.argv[2])
named = set()
for path in source.rglob("*.[ch]*"):
    if "win32" not in path.parts:
        named.update(re.findall(r'u"\\\\Media\\\\([^"]+)"', path.read_text(encoding="utf-8")))
failures = []
if len(named) != 16:
    failures.append(f"the program names {len(named)} media files, not 16: {sorted(named)}")

total = 0
for name in sorted(named):
    path = media / name
    if not path.is_file():
        failures.append(f"{name} is missing")
        continue
    total += path.stat().st_size
    if name.endswith(".mid"):
        data = path.read_bytes()
        if data[:4] != b"MThd" or data[14:18] != b"MTrk" or not data.endswith(b"\xff\x2f\x00"):
            failures.append(f"{name} is no complete MIDI file")
        continue
    with wave.open(str(path)) as sound:
        frames = sound.readframes(sound.getnframes())
        samples = struct.unpack(f"<{len(frames) // 2}h", frames)
        seconds = len(samples) / sound.getframerate()
    if sound.getsampwidth() != 2 or not 0.2 < seconds < 5:
        failures.append(f"{name}: {sound.getsampwidth() * 8} bit, {seconds:.2f} s")
    if max(abs(s) for s in samples) >= 32000:
        failures.append(f"{name} is at or near clipping")
    if abs(samples[0]) > 64 or abs(samples[-1]) > 64:
        failures.append(f"{name} starts or ends with a click")
if total >= 1_000_000:
    failures.append(f"the media take {total} bytes")

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
