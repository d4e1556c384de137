#!/usr/bin/python3
"""The media the program names are exactly those the media script makes, and each is in the
Windows folder's Media/: playable, unclipped, faded at both ends, and all of them small.
Usage: check_media.py <make-media.py> <src> <Media>"""
import re
import struct
import subprocess
import sys
import wave
from pathlib import Path

script, source, media = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3])
listed = subprocess.run([sys.executable, str(script), "--list"], capture_output=True, text=True,
                        check=True).stdout.splitlines()
named = set()
for path in source.rglob("*.[ch]*"):
    if "win32" not in path.parts:
        named.update(re.findall(r'u"\\\\Media\\\\([^"]+)"', path.read_text(encoding="utf-8")))
failures = []
if not named:
    failures.append(f"no media named in {source}")
if named != set(listed):
    failures.append(f"the program names {sorted(named - set(listed))} that the script does not "
                    f"make, and the script makes {sorted(set(listed) - named)} that the program "
                    "does not name")

total = 0
for name in sorted(listed):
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
