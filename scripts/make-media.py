#!/usr/bin/python3
"""Writes the sound cues and tunes of the Windows folder's Media/ into the folder given as
the only argument: short WAV files synthesised here and three small MIDI tunes, all of our
own making. The output depends on nothing but this file, so every build gets the same bytes.
With --list instead, prints the files' names, one a line: this file is the one list of the
media, which the build, the install and the tests read from here.
Uses the standard library only."""
import math
import struct
import sys
import wave
from pathlib import Path

RATE = 22050
PEAK = 0.7  # of full scale, so that no voice ever clips
FADE_IN = 0.004  # seconds; keeps the first sample from clicking
FADE_OUT = 0.12
BUDGET = 1_000_000  # bytes for the whole folder


def frequency(note):
    return 440.0 * 2 ** ((note - 69) / 12)


# A voice is a set of partials (ratio to the fundamental, level) and a decay per second.
# The bell's partials are slightly inharmonic, which is what makes it ring like metal.
VOICES = {
    "bell": ([(1.0, 1.0), (2.0, 0.5), (2.76, 0.35), (5.4, 0.12), (8.93, 0.05)], 3.2),
    "chime": ([(1.0, 1.0), (3.0, 0.22), (4.07, 0.12)], 2.2),
    "soft": ([(1.0, 1.0), (2.0, 0.18), (3.0, 0.05)], 4.0),
    "buzz": ([(1.0, 1.0), (3.0, 0.33), (5.0, 0.2), (7.0, 0.14)], 1.5),
    "pad": ([(1.0, 1.0), (2.0, 0.3), (1.005, 0.6)], 0.6),
}


def render(events, seconds_per_beat, voice_name, tail=0.5):
    """events: (start in beats, MIDI note, length in beats). Each note rings for its length,
    then dies away in 60 ms so that repeated notes stay apart."""
    partials, decay = VOICES[voice_name]
    end = max(start + length for start, _, length in events) * seconds_per_beat + tail
    samples = [0.0] * int(end * RATE)
    for start, note, length in events:
        first = int(start * seconds_per_beat * RATE)
        held = length * seconds_per_beat
        count = min(len(samples) - first, int((held + 0.06 + tail) * RATE))
        base = frequency(note)
        steps = [2 * math.pi * base * ratio / RATE for ratio, _ in partials]
        levels = [level for _, level in partials]
        for i in range(count):
            t = i / RATE
            envelope = math.exp(-decay * t) * min(1.0, t / 0.003)
            if t > held:
                envelope *= max(0.0, 1.0 - (t - held) / (0.06 + tail))
            value = 0.0
            for step, level in zip(steps, levels):
                # Higher partials fade faster, as they do in struck things.
                value += level * math.sin(step * i) * math.exp(-decay * t * (step / steps[0] - 1) * 0.3)
            samples[first + i] += value * envelope
    return samples


def finish(samples):
    """Scales to PEAK and fades both ends, so that nothing clips and nothing clicks."""
    loudest = max(abs(s) for s in samples) or 1.0
    scale = PEAK / loudest
    total = len(samples)
    fade_in = int(FADE_IN * RATE)
    fade_out = min(int(FADE_OUT * RATE), total // 2)
    out = []
    for i, s in enumerate(samples):
        gain = scale
        if i < fade_in:
            gain *= i / fade_in
        if i >= total - fade_out:
            gain *= (total - 1 - i) / fade_out
        out.append(round(s * gain * 32767))
    return out


def write_wave(path, samples):
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(struct.pack(f"<{len(samples)}h", *samples))


def beats(notes, step=1.0, length=None):
    """Notes one after another, `step` beats apart; None is a rest."""
    return [(i * step, n, length or step) for i, n in enumerate(notes) if n is not None]


def chord(notes, at=0.0, length=2.0, spread=0.0):
    return [(at + i * spread, n, length) for i, n in enumerate(notes)]


# name: (events, seconds per beat, voice, tail)
WAVES = {
    # The cues: one short gesture each.
    "ringout.wav": (beats([84, 79, 76, 72], 0.5), 0.12, "bell", 0.5),
    "chimes.wav": (beats([76, 72, 74, 67], 1.0), 0.16, "chime", 0.6),
    "chord.wav": (chord([60, 64, 67, 72], spread=0.06, length=3.0), 0.2, "soft", 0.3),
    "Windows Default.wav": (beats([81, 76], 1.0), 0.11, "chime", 0.4),
    "Windows Exclamation.wav": (beats([69, 69], 1.0, 0.7), 0.14, "bell", 0.35),
    "Windows Proximity Connection.wav": (beats([72, 79, 84], 0.5), 0.11, "soft", 0.25),
    "Windows Background.wav": (chord([57, 64], spread=0.1, length=2.5), 0.18, "pad", 0.25),
    # The tunes: a few bars each.
    "Alarm01.wav": (beats([76, 79, 84, 79] * 3 + [88], 0.5), 0.14, "bell", 0.5),
    "Ring10.wav": (beats([83, 79, 83, 79, 83, 79, None, None] * 2, 0.5), 0.1, "chime", 0.3),
    "Alarm09.wav": (beats([72, None, 72, None, 72, 76, 79, None] * 2 + [84], 0.5), 0.12, "buzz", 0.3),
    "Alarm06.wav": (beats([67, 71, 74, 79, 74, 71] * 2 + [67], 0.5), 0.13, "soft", 0.5),
    "Windows Proximity Notification.wav": (beats([79, 84, 91], 0.75), 0.14, "chime", 0.7),
    "Windows Unlock.wav": (beats([60, 64, 67, 72, 76], 0.5), 0.1, "soft", 0.6),
}


def variable_length(value):
    groups = [value & 0x7F]
    value >>= 7
    while value:
        groups.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(groups))


def write_midi(path, tempo_bpm, program, melody, bass):
    """A single-track standard MIDI file: melody on channel 0, a bass line on channel 1.
    melody and bass: (start, note, length) in beats."""
    ticks = 96
    events = []
    for channel, line, velocity in ((0, melody, 92), (1, bass, 70)):
        for start, note, length in line:
            on = round(start * ticks)
            events.append((on, 1, bytes([0x90 | channel, note, velocity])))
            events.append((on + round(length * ticks * 0.95), 0, bytes([0x80 | channel, note, 0])))
    events.sort(key=lambda e: (e[0], e[1]))  # offs before ons at the same tick
    track = bytearray()
    microseconds = round(60_000_000 / tempo_bpm)
    track += b"\x00\xff\x51\x03" + microseconds.to_bytes(3, "big")
    track += b"\x00" + bytes([0xC0, program]) + b"\x00" + bytes([0xC1, 32])  # bass: acoustic
    now = 0
    for when, _, message in events:
        track += variable_length(when - now) + message
        now = when
    track += b"\x00\xff\x2f\x00"
    header = b"MThd" + struct.pack(">IHHH", 6, 0, 1, ticks)
    path.write_bytes(header + b"MTrk" + struct.pack(">I", len(track)) + bytes(track))


MIDIS = {
    # name: tempo, General MIDI program of the melody, melody, bass
    "onestop.mid": (132, 0, beats([72, 74, 76, 72, 79, None, 77, 76, 74, 72, 74, None, 72], 0.5),
                    beats([48, 55, 53, 55, 48, 48, 48], 1.0)),
    "Town.mid": (100, 10, beats([67, 72, 76, 74, 72, 67, 69, 72, 71, 67, 72], 0.5),
                 beats([48, 52, 53, 55, 48, 43], 1.0)),
    "flourish.mid": (150, 56, beats([60, 64, 67, 72, 67, 72, 76, 79, None, 84], 0.5, 0.45)
                     + chord([72, 76, 79], at=5.0, length=2.0),
                     beats([36, 43, 48, 43, 36, 36], 1.0)),
}


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make-media.py <Media folder> | --list")
    if sys.argv[1] == "--list":
        print("\n".join([*WAVES, *MIDIS]))
        return
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for name, (events, seconds_per_beat, voice, tail) in WAVES.items():
        write_wave(folder / name, finish(render(events, seconds_per_beat, voice, tail)))
    for name, (tempo, program, melody, bass) in MIDIS.items():
        write_midi(folder / name, tempo, program, melody, bass)
    total = sum((folder / name).stat().st_size for name in [*WAVES, *MIDIS])
    if total > BUDGET:
        sys.exit(f"the media take {total} bytes, more than {BUDGET}")


if __name__ == "__main__":
    main()
