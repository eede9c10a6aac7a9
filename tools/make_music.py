#!/usr/bin/env python3
"""Compose "k-moor", the background music of the art pack, and write it as an XM module.

Every instrument is synthesised here and every note is placed by the arrangement below,
so the output is the same, byte for byte, on every run. Standard library only.

Usage: python3 tools/make_music.py [--out DIR] [output.XM]
(default: DIR/pack/k-moor.XM, DIR being the repository)
"""
import argparse
import math
import struct
import sys
from dataclasses import dataclass
from pathlib import Path

TITLE = "k-moor"
TRACKER = "orvelle make_music"  # the field holds 20 characters
CHANNELS = 10
ROWS_PER_PATTERN = 64
ROWS_PER_BAR = 16
SPEED = 6            # ticks per row
BPM = 100            # with 4 rows per beat this is also the musical tempo
C4_RATE = 8363       # playback rate of an untransposed sample when C-4 is played
C4_HZ = 261.6256     # the pitch we want C-4 to sound at
SHOT_RATE = 16726    # render rate of the one-shot samples (an octave above C4_RATE)
NOTE_OFF = 97


# ---------------------------------------------------------------- pitch helpers

def note(name):
    """'C-4' / 'G#3' -> XM note number (1 = C-0, 49 = C-4)."""
    steps = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
    semitone = steps[name[0]] + (1 if name[1] == "#" else 0)
    return 1 + 12 * int(name[2]) + semitone


def transpose_for(frames_per_cycle):
    """Semitones a sample must be shifted so that C-4 plays a cycle of this length at C4_HZ."""
    return 12 * math.log2(C4_HZ * frames_per_cycle / C4_RATE)


# ---------------------------------------------------------------- synthesis

class NoiseSource:
    """xorshift32 with a fixed seed: the same noise on every run and every Python version."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x / 2147483648.0 - 1.0


def additive(length, partials):
    """Sum of sines; each partial is (cycles over the whole buffer, amplitude, phase)."""
    out = [0.0] * length
    for cycles, amp, phase in partials:
        step = 2 * math.pi * cycles / length
        for i in range(length):
            out[i] += amp * math.sin(step * i + phase)
    return out


def normalised(frames, peak=0.95):
    top = max(abs(v) for v in frames) or 1.0
    return [v * peak / top for v in frames]


def faded_tail(frames, fraction=0.08):
    """Ramp the last part of a one-shot to zero so it never ends on a click."""
    count = max(1, int(len(frames) * fraction))
    start = len(frames) - count
    return frames[:start] + [v * (len(frames) - 1 - i) / count
                             for i, v in enumerate(frames[start:], start)]


def bass_cycle():
    """Soft round bass: a sine with a little second and third harmonic."""
    return normalised(additive(256, [(1, 1.0, 0.0), (2, 0.28, 0.0), (3, 0.1, 0.0)]))


def pad_loop():
    """Three detuned, low-passed saws; 99/100/101 cycles per loop make a slow chorus beat."""
    partials = []
    for voice, cycles in enumerate((99, 100, 101)):
        for k in range(1, 32):
            amp = (1.0 / k) / (1.0 + (k / 5.0) ** 2)
            partials.append((cycles * k, amp, 1.7 * voice * k))
    return normalised(additive(6400, partials))


def lead_cycle():
    """Mellow hollow lead: mostly odd harmonics, rolled off quickly."""
    partials = []
    for k in range(1, 16):
        weight = 1.0 if k % 2 else 0.3
        partials.append((k, weight / k / (1.0 + (k / 4.0) ** 2), 0.0))
    return normalised(additive(128, partials))


def pluck_shot(delay=64, seconds=0.9):
    """Karplus-Strong string: a soft noise burst circulating in a damped delay line.
    The averaging filter adds half a frame, so one cycle lasts delay + 0.5 frames."""
    noise = NoiseSource(0x51ED2701)
    burst = [noise.next() for _ in range(delay + 1)]
    smooth = [0.5 * (burst[i] + burst[i - 1]) for i in range(len(burst))]
    out = smooth[:]
    for i in range(len(smooth), int(SHOT_RATE * seconds)):
        out.append(0.4985 * (out[i - delay] + out[i - delay - 1]))
    return faded_tail(normalised(out))


def bell_shot(seconds=1.3):
    """FM bell: modulator at 4x the carrier (odd harmonics, a clear pitch) whose brightness
    fades with the tone, plus a quickly dying inharmonic 2.76x partial for the strike."""
    carrier = SHOT_RATE / 32.0
    out = []
    for i in range(int(SHOT_RATE * seconds)):
        t = i / SHOT_RATE
        index = 0.2 + 1.6 * math.exp(-t * 7.0)
        mod = index * math.sin(2 * math.pi * carrier * 4.0 * t)
        tone = math.exp(-t * 3.2) * math.sin(2 * math.pi * carrier * t + mod)
        strike = 0.25 * math.exp(-t * 14.0) * math.sin(2 * math.pi * carrier * 2.76 * t)
        out.append(min(1.0, t / 0.003) * (tone + strike))
    return faded_tail(normalised(out))


def kick_shot(seconds=0.32):
    """Sine whose pitch drops from ~135 Hz to 45 Hz, with a short noisy click."""
    noise = NoiseSource(0x00C0FFEE)
    out, phase = [], 0.0
    for i in range(int(SHOT_RATE * seconds)):
        t = i / SHOT_RATE
        phase += 2 * math.pi * (45.0 + 90.0 * math.exp(-t * 30.0)) / SHOT_RATE
        click = 0.12 * noise.next() * math.exp(-t * 300.0)
        out.append(math.exp(-t * 9.0) * math.sin(phase) + click)
    return faded_tail(normalised(out))


def snare_shot(seconds=0.25):
    """Soft snare: a 190 Hz body under low-passed noise."""
    noise = NoiseSource(0x5EA5EA17)
    out, hiss = [], 0.0
    for i in range(int(SHOT_RATE * seconds)):
        t = i / SHOT_RATE
        hiss += 0.45 * (noise.next() - hiss)
        body = 0.5 * math.exp(-t * 25.0) * math.sin(2 * math.pi * 190.0 * t)
        out.append(body + 0.7 * math.exp(-t * 14.0) * hiss)
    return faded_tail(normalised(out))


def hat_shot(rate=2 * SHOT_RATE, seconds=0.07):
    """Closed hat: high-passed noise with a fast decay."""
    noise = NoiseSource(0x0BADF00D)
    out, last = [], 0.0
    for i in range(int(rate * seconds)):
        value = noise.next()
        out.append(math.exp(-i / rate * 60.0) * (value - last))
        last = value
    return faded_tail(normalised(out))


# ---------------------------------------------------------------- instruments

@dataclass
class Sample:
    frames: list                 # floats in [-1, 1]
    transpose: float = 0.0       # semitones; split into relative note and finetune on write
    loop_start: int = 0          # in frames
    loop_length: int = 0         # in frames; 0 = one-shot
    volume: int = 64
    pan: int = 128


@dataclass
class Instrument:
    name: str
    sample: Sample
    envelope: tuple = ()         # volume envelope points (tick, level 0..64)
    sustain: int = -1            # index of the sustain point, -1 for none
    fadeout: int = 0
    vibrato: tuple = (0, 0, 0, 0)  # type, sweep, depth, rate


def looped(frames, frames_per_cycle, volume, pan=128):
    return Sample(frames, transpose_for(frames_per_cycle), 0, len(frames), volume, pan)


def one_shot(frames, transpose, volume, pan=128):
    return Sample(frames, transpose, volume=volume, pan=pan)


def build_instruments():
    shot = 12 * math.log2(SHOT_RATE / C4_RATE)
    return [
        Instrument("soft bass", looped(bass_cycle(), 256, 50),
                   ((0, 64), (6, 52), (24, 40), (64, 32)), 3, 0x800),
        Instrument("moor pad", looped(pad_loop(), 64, 26),
                   ((0, 0), (32, 64)), 1, 0x100, (0, 0, 2, 3)),
        Instrument("hollow lead", looped(lead_cycle(), 128, 40, 120),
                   ((0, 0), (2, 64), (10, 50), (40, 44)), 3, 0x400, (0, 32, 4, 8)),
        Instrument("pluck", one_shot(pluck_shot(), transpose_for(64.5), 38, 168)),
        Instrument("fm bell", one_shot(bell_shot(), transpose_for(32), 34, 88)),
        Instrument("kick", one_shot(kick_shot(), shot, 56)),
        Instrument("snare", one_shot(snare_shot(), shot, 34, 112)),
        Instrument("hat", one_shot(hat_shot(), shot + 12, 22, 152)),
    ]


BASS, PAD, LEAD, PLUCK, BELL, KICK, SNARE, HAT = range(1, 9)


# ---------------------------------------------------------------- the song timeline

class Song:
    """All rows of the song in one grid; split into 64-row patterns when written."""

    def __init__(self, patterns):
        self.rows = patterns * ROWS_PER_PATTERN
        self.cells = [[None] * CHANNELS for _ in range(self.rows)]

    def put(self, channel, row, pitch, instrument=0, volume=None, effect=0, param=0):
        if row >= self.rows:
            return
        vol = 0 if volume is None else 0x10 + volume
        self.cells[row][channel] = (pitch, instrument, vol, effect, param)

    def release(self, channel, row):
        """Key-off at row unless something already starts there."""
        if row < self.rows and self.cells[row][channel] is None:
            self.put(channel, row, NOTE_OFF)

    def play(self, channel, row, pitch, instrument, length, volume=None):
        self.put(channel, row, pitch, instrument, volume)
        self.release(channel, row + length)


def phrase(text):
    """'E-5:6 D-5:2 r:8 | ...' -> [(row, note, length)]; every bar must fill 16 rows."""
    events, row = [], 0
    for bar in text.split("|"):
        bar_start = row
        for token in bar.split():
            name, length = token.split(":")
            if name != "r":
                events.append((row, note(name), int(length)))
            row += int(length)
        if row - bar_start != ROWS_PER_BAR:
            raise ValueError(f"bar does not fill {ROWS_PER_BAR} rows: {bar!r}")
    return events


# ---------------------------------------------------------------- harmony and parts

CHORDS = {   # name: (bass root, three pad voices)
    "Am7": ("A-2", ("C-4", "E-4", "G-4")),
    "Fmaj7": ("F-2", ("A-3", "C-4", "E-4")),
    "Cmaj7": ("C-3", ("B-3", "E-4", "G-4")),
    "Gadd9": ("G-2", ("B-3", "D-4", "A-4")),
    "Dm7": ("D-2", ("C-4", "F-4", "A-4")),
    "G9": ("G-2", ("B-3", "F-4", "A-4")),
    "Em7": ("E-2", ("B-3", "D-4", "G-4")),
    "G6": ("G-2", ("B-3", "D-4", "E-4")),
    "Esus4": ("E-2", ("A-3", "B-3", "E-4")),
    "E7": ("E-2", ("G#3", "B-3", "D-4")),
}

KICK_CH, SNARE_CH, HAT_CH, BASS_CH = 0, 1, 2, 3
PAD_CHS = (4, 5, 6)
PAD_PANS = (0x50, 0x80, 0xB0)
LEAD_CH, PLUCK_CH, BELL_CH = 7, 8, 9

BASS_FIGURES = {   # (row in bar, semitones above root, length)
    "hold": [(0, 0, 14)],
    "groove": [(0, 0, 6), (6, 0, 2), (10, 7, 2), (12, 12, 3)],
    "walk": [(0, 0, 6), (6, 7, 2), (8, 12, 6), (14, 7, 2)],
}

DRUM_BARS = {      # per channel: [(row in bar, volume)]
    "none": {},
    "intro": {KICK_CH: [(0, 36)], HAT_CH: [(2, 16), (6, 14), (10, 16), (14, 14)]},
    "groove": {KICK_CH: [(0, 56), (10, 42)], SNARE_CH: [(4, 36), (12, 38)],
               HAT_CH: [(r, 24 if r % 4 else 14) for r in range(0, 16, 2)]},
    "halftime": {KICK_CH: [(0, 52), (6, 30)], SNARE_CH: [(8, 36)],
                 HAT_CH: [(r, 20 if r % 4 else 12) for r in range(0, 16, 2)]},
    "outro": {KICK_CH: [(0, 34)], HAT_CH: [(4, 12), (12, 12)]},
}

ARP_ORDERS = {     # index into the chord tones (pad voices plus the lowest an octave up)
    "eighths": [0, 1, 2, 3, 2, 1, 2, 1],
    "rising": [0, 1, 2, 3, 1, 2, 3, 2],
}


@dataclass
class Section:
    chords: tuple
    drums: str = "none"
    bass: str = ""
    arp: str = ""
    lead: str = ""
    bell: str = ""
    echo: bool = False          # lead repeated softly a dotted eighth later
    chime: bool = False         # bell rings the top chord tone an octave up
    pad_volume: int = 26
    ghost_fill: bool = True     # soft snare pickup at the end of the section


def add_pad(song, start, section, first):
    for bar, name in enumerate(section.chords):
        row = start + bar * ROWS_PER_BAR
        for voice, channel in enumerate(PAD_CHS):
            pitch = note(CHORDS[name][1][voice])
            if first and bar == 0:
                song.put(channel, row, pitch, PAD, section.pad_volume, 0x8, PAD_PANS[voice])
            else:   # glide at once to the new chord tone so the pad never re-attacks
                song.put(channel, row, pitch, 0, section.pad_volume, 0x3, 0xFF)


def add_bass(song, start, section):
    for bar, name in enumerate(section.chords):
        root = note(CHORDS[name][0])
        for offset, interval, length in BASS_FIGURES.get(section.bass, []):
            accent = 48 if offset == 0 else 38
            song.play(BASS_CH, start + bar * ROWS_PER_BAR + offset,
                      root + interval, BASS, length, accent)


def add_drums(song, start, section):
    sounds = {KICK_CH: KICK, SNARE_CH: SNARE, HAT_CH: HAT}
    for bar in range(len(section.chords)):
        for channel, hits in DRUM_BARS[section.drums].items():
            for offset, volume in hits:
                song.put(channel, start + bar * ROWS_PER_BAR + offset,
                         note("C-4"), sounds[channel], volume)
    if section.ghost_fill and section.drums in ("groove", "halftime"):
        song.put(SNARE_CH, start + ROWS_PER_PATTERN - 2, note("C-4"), SNARE, 18)


def add_arp(song, start, section):
    if not section.arp:
        return
    for bar, name in enumerate(section.chords):
        voices = [note(n) for n in CHORDS[name][1]]
        tones = voices + [voices[0] + 12]
        if section.arp == "sparse":
            steps = [(0, tones[0]), (6, tones[2]), (12, tones[3])]
        else:
            steps = [(2 * i, tones[k]) for i, k in enumerate(ARP_ORDERS[section.arp])]
        for offset, pitch in steps:
            volume = 30 if offset % 4 == 0 else 22
            song.put(PLUCK_CH, start + bar * ROWS_PER_BAR + offset, pitch, PLUCK, volume)


def add_melodies(song, start, section):
    for row, pitch, length in phrase(section.lead) if section.lead else []:
        song.play(LEAD_CH, start + row, pitch, LEAD, length)
        if section.echo:
            song.play(BELL_CH, start + row + 3, pitch, LEAD, length, 13)
    for row, pitch, _ in phrase(section.bell) if section.bell else []:
        song.put(BELL_CH, start + row, pitch, BELL)
    if section.chime:
        for bar, name in enumerate(section.chords):
            top = note(CHORDS[name][1][2]) + 12
            for offset, volume in ((0, 26), (10, 18)):
                song.put(BELL_CH, start + bar * ROWS_PER_BAR + offset, top, BELL, volume)


# ---------------------------------------------------------------- the arrangement

MAIN = ("Am7", "Fmaj7", "Cmaj7", "Gadd9")
BRIDGE_1 = ("Dm7", "G9", "Em7", "Am7")
BRIDGE_2 = ("Fmaj7", "G6", "Esus4", "E7")
CLOSING = ("Fmaj7", "Cmaj7", "Dm7", "Esus4")

ARRANGEMENT = [
    # intro: pad and a few bell tones
    Section(MAIN, bell="E-5:8 G-5:8 | C-5:8 E-5:8 | B-4:8 G-4:8 | A-4:6 B-4:2 D-5:8",
            pad_volume=30),
    # intro, second half: the pulse arrives
    Section(MAIN, drums="intro", bass="hold", arp="eighths",
            bell="E-5:16 | C-5:16 | B-4:16 | D-5:16"),
    # A: the theme, a falling 5-4-3-1 figure, answered twice
    Section(MAIN, "groove", "groove", "eighths", echo=True,
            lead="E-5:6 D-5:2 C-5:4 A-4:4 | C-5:6 A-4:2 G-4:4 A-4:4 | "
                 "E-5:6 D-5:2 C-5:4 G-4:4 | B-4:6 A-4:2 B-4:4 D-5:4"),
    Section(MAIN, "groove", "groove", "eighths", echo=True,
            lead="E-5:4 G-5:4 E-5:2 D-5:2 C-5:4 | A-4:6 C-5:2 F-5:4 E-5:4 | "
                 "G-5:6 E-5:2 D-5:4 C-5:4 | D-5:10 r:6"),
    # B: half-time drums, longer notes, a bell counter-line
    Section(BRIDGE_1, "halftime", "walk",
            lead="F-5:8 E-5:4 D-5:4 | D-5:6 C-5:2 B-4:8 | "
                 "B-4:4 D-5:4 E-5:4 G-5:4 | E-5:12 r:4",
            bell="A-4:16 | B-4:16 | G-4:16 | A-4:8 C-5:8"),
    Section(BRIDGE_2, "halftime", "walk", "sparse",
            lead="A-4:4 C-5:4 F-5:6 E-5:2 | D-5:6 E-5:2 D-5:4 B-4:4 | "
                 "E-5:8 D-5:4 B-4:4 | G#4:8 B-4:4 D-5:4",
            bell="C-5:16 | B-4:16 | A-4:8 B-4:8 | G#4:8 E-4:8"),
    # A': the theme again, ornamented, climbing to its peak
    Section(MAIN, "groove", "groove", "rising", chime=True,
            lead="E-5:6 D-5:2 C-5:2 D-5:2 E-5:4 | F-5:6 E-5:2 C-5:4 A-4:4 | "
                 "G-5:6 E-5:2 C-5:4 E-5:4 | D-5:6 B-4:2 G-4:4 B-4:4"),
    Section(MAIN, "groove", "groove", "rising", echo=True,
            lead="A-5:6 G-5:2 E-5:4 C-5:4 | C-5:4 F-5:4 E-5:4 C-5:4 | "
                 "E-5:6 D-5:2 C-5:4 G-4:4 | D-5:12 r:4"),
    # outro: the theme slowed down on bells, resolving back into the intro
    Section(CLOSING, "outro", "hold", "sparse", pad_volume=28, ghost_fill=False,
            bell="E-5:6 D-5:2 C-5:8 | B-4:8 G-4:8 | A-4:6 C-5:2 F-5:8 | E-5:16"),
]
RESTART_POSITION = 0


def compose():
    song = Song(len(ARRANGEMENT))
    for index, section in enumerate(ARRANGEMENT):
        start = index * ROWS_PER_PATTERN
        add_pad(song, start, section, first=index == 0)
        add_bass(song, start, section)
        add_drums(song, start, section)
        add_arp(song, start, section)
        add_melodies(song, start, section)
    return song


# ---------------------------------------------------------------- XM writer

def fixed_text(text, size):
    return text.encode("ascii")[:size].ljust(size, b"\0")


def module_header(pattern_count, instrument_count):
    order = bytes(range(pattern_count))
    head = b"Extended Module: " + fixed_text(TITLE, 20) + b"\x1a" + fixed_text(TRACKER, 20)
    head += struct.pack("<HIHHHHHHHH", 0x0104, 276, len(order), RESTART_POSITION,
                        CHANNELS, pattern_count, instrument_count, 1, SPEED, BPM)
    return head + order.ljust(256, b"\0")


def packed_cell(cell):
    """Packed form: a flag byte says which of note/instrument/volume/effect/param follow."""
    if cell is None:
        return b"\x80"
    flags, body = 0x80, bytearray()
    for bit, value in zip((1, 2, 4, 8, 16), cell):
        if value:
            flags |= bit
            body.append(value)
    return bytes(cell) if flags == 0x9F else bytes([flags]) + body


def pattern_chunks(song):
    for first in range(0, song.rows, ROWS_PER_PATTERN):
        rows = song.cells[first:first + ROWS_PER_PATTERN]
        data = b"".join(packed_cell(cell) for row in rows for cell in row)
        yield struct.pack("<IBHH", 9, 0, len(rows), len(data)) + data


def sample_pcm(sample):
    """16-bit samples, each stored as the difference from the one before."""
    out, previous = bytearray(), 0
    for value in sample.frames:
        level = max(-32767, min(32767, round(value * 32767)))
        out += struct.pack("<H", (level - previous) & 0xFFFF)
        previous = level
    return bytes(out)


def sample_header(sample, name):
    relative = round(sample.transpose)
    finetune = round((sample.transpose - relative) * 128)
    kind = 0x10 | (1 if sample.loop_length else 0)
    return struct.pack("<IIIBbBBbB22s", 2 * len(sample.frames), 2 * sample.loop_start,
                       2 * sample.loop_length, sample.volume, finetune, kind,
                       sample.pan, relative, 0, fixed_text(name, 22))


def instrument_chunk(instrument):
    env = instrument.envelope
    head = struct.pack("<I22sBH", 263, fixed_text(instrument.name, 22), 0, 1)
    head += struct.pack("<I", 40) + bytes(96)
    head += b"".join(struct.pack("<HH", x, y) for x, y in env).ljust(48, b"\0") + bytes(48)
    sustained = instrument.sustain >= 0
    head += struct.pack("<8B", len(env), 0, max(instrument.sustain, 0), 0, 0, 0, 0, 0)
    env_type = (1 if env else 0) | (2 if sustained else 0)
    head += struct.pack("<BB4BH", env_type, 0, *instrument.vibrato, instrument.fadeout)
    head = head.ljust(263, b"\0")
    return head + sample_header(instrument.sample, instrument.name) + sample_pcm(instrument.sample)


def module_bytes():
    song, instruments = compose(), build_instruments()
    parts = [module_header(len(ARRANGEMENT), len(instruments))]
    parts += pattern_chunks(song)
    parts += [instrument_chunk(instrument) for instrument in instruments]
    return b"".join(parts)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=Path(__file__).resolve().parent.parent,
                        help="write DIR/pack/k-moor.XM (default: the repository)")
    parser.add_argument("target", type=Path, nargs="?", help="write this file instead")
    args = parser.parse_args(argv[1:])
    target = args.target or args.out / "pack" / "k-moor.XM"
    data = module_bytes()
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(data)
    seconds = len(ARRANGEMENT) * ROWS_PER_PATTERN * SPEED * 2.5 / BPM
    print(f"wrote {target}: {len(data)} bytes, {CHANNELS} channels, {seconds:.1f} s per loop")


if __name__ == "__main__":
    main(sys.argv)
