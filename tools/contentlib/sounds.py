"""Short synthesised sound effects and the looping background music, as 16-bit mono WAV.

Each effect is a small recipe of tones, sweeps and noise with its own envelope, so every clip
sounds different; noise comes from a seeded generator, so the files come out the same each time.
"""

import io
import math
import random
import struct
import wave

RATE = 22050
MUSIC_RATE = 16000


def _note(n):
    """Frequency of a note given in semitones from A4."""
    return 440.0 * 2.0 ** (n / 12.0)


C4, D4, E4, F4, G4, A4, B4 = (_note(x) for x in (-9, -7, -5, -4, -2, 0, 2))
C5, D5, E5, F5, G5, A5, B5, C6, E6, G6 = (_note(x) for x in (3, 5, 7, 8, 10, 12, 14, 15, 19, 22))


class Track:
    def __init__(self, seconds, rate=RATE):
        self.rate = rate
        self.buf = [0.0] * int(seconds * rate)

    def add(self, start, samples):
        i0 = int(start * self.rate)
        for i, v in enumerate(samples):
            j = i0 + i
            if 0 <= j < len(self.buf):
                self.buf[j] += v
            elif j >= len(self.buf):
                break

    def add_wrapped(self, start, samples):
        # For the music loop: what runs past the end comes back in at the start.
        i0 = int(start * self.rate)
        n = len(self.buf)
        for i, v in enumerate(samples):
            self.buf[(i0 + i) % n] += v

    def wav(self, peak=0.8):
        top = max(1e-9, max(abs(v) for v in self.buf))
        gain = peak / top
        frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, v * gain)) * 32767))) for v in self.buf)
        out = io.BytesIO()
        with wave.open(out, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(self.rate)
            w.writeframes(frames)
        return out.getvalue()


def _env(i, n, rate, attack, release):
    t = i / rate
    left = (n - i) / rate
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, left / release) if release > 0 else 1.0
    return a * r


def tone(freq, dur, shape="sine", amp=1.0, attack=0.005, release=0.05, decay=0.0, freq_end=None,
         vibrato=0.0, rate=RATE):
    n = int(dur * rate)
    out = []
    phase = 0.0
    for i in range(n):
        f = freq if freq_end is None else freq + (freq_end - freq) * i / max(1, n - 1)
        if vibrato:
            f *= 1.0 + vibrato * math.sin(2 * math.pi * 6.0 * i / rate)
        phase += f / rate
        p = phase % 1.0
        if shape == "sine":
            v = math.sin(2 * math.pi * p)
        elif shape == "square":
            v = 0.6 if p < 0.5 else -0.6
        elif shape == "triangle":
            v = 4 * p - 1 if p < 0.5 else 3 - 4 * p
        elif shape == "saw":
            v = 2 * p - 1
        else:  # "bell": a sine with a faint octave and twelfth
            v = (math.sin(2 * math.pi * p) + 0.35 * math.sin(4 * math.pi * p) + 0.15 * math.sin(6 * math.pi * p)) / 1.5
        e = _env(i, n, rate, attack, release)
        if decay:
            e *= math.exp(-decay * i / rate)
        out.append(amp * v * e)
    return out


def noise(dur, seed, amp=1.0, attack=0.002, release=0.05, decay=0.0, smooth=0.0, rate=RATE):
    rng = random.Random(seed)
    n = int(dur * rate)
    out = []
    last = 0.0
    for i in range(n):
        v = rng.uniform(-1.0, 1.0)
        last = last * smooth + v * (1.0 - smooth)
        e = _env(i, n, rate, attack, release)
        if decay:
            e *= math.exp(-decay * i / rate)
        out.append(amp * last * e)
    return out


def _arpeggio(track, start, notes, step, dur, shape="bell", amp=0.6, decay=6.0):
    for k, f in enumerate(notes):
        track.add(start + k * step, tone(f, dur, shape, amp, decay=decay, release=0.08))


def _clip(name):
    """The recipe of each named effect."""
    t = None
    if name == "ButtonForward":
        t = Track(0.14); t.add(0, tone(660, 0.12, "triangle", freq_end=990, decay=18))
    elif name == "ButtonBack":
        t = Track(0.14); t.add(0, tone(880, 0.12, "triangle", freq_end=560, decay=18))
    elif name == "ClueImageZoomIn":
        t = Track(0.32); t.add(0, tone(300, 0.3, "sine", 0.8, attack=0.02, freq_end=900, release=0.1))
        t.add(0, noise(0.3, name, 0.15, attack=0.05, smooth=0.9, release=0.15))
    elif name == "ClueImageZoomOut":
        t = Track(0.32); t.add(0, tone(900, 0.3, "sine", 0.8, attack=0.02, freq_end=300, release=0.1))
        t.add(0, noise(0.3, name, 0.15, attack=0.05, smooth=0.9, release=0.15))
    elif name == "CoinRewardShort":
        t = Track(0.45); _arpeggio(t, 0, [B5, E6], 0.08, 0.35, "bell", 0.7, decay=9)
    elif name == "CoinRewardLong":
        t = Track(1.1)
        for k in range(8):
            _arpeggio(t, k * 0.1, [B5 if k % 2 == 0 else E6], 0.0, 0.3, "bell", 0.5, decay=10)
    elif name == "TokenRewardShort":
        t = Track(0.5); _arpeggio(t, 0, [G5, D5 * 2], 0.09, 0.4, "triangle", 0.6, decay=7)
    elif name == "TokenRewardLong":
        t = Track(1.2)
        for k in range(7):
            _arpeggio(t, k * 0.12, [G5 if k % 2 == 0 else D5 * 2], 0.0, 0.35, "triangle", 0.5, decay=8)
    elif name == "DailyRewardSwell":
        t = Track(1.6); t.add(0, tone(C4, 1.5, "saw", 0.3, attack=1.2, release=0.2, vibrato=0.004))
        t.add(0, tone(G4, 1.5, "sine", 0.4, attack=1.2, release=0.2))
        t.add(0, noise(1.5, name, 0.2, attack=1.3, release=0.2, smooth=0.95))
    elif name == "DailyRewardSwellShort":
        t = Track(0.7); t.add(0, tone(E4, 0.65, "saw", 0.3, attack=0.5, release=0.1, vibrato=0.004))
        t.add(0, tone(B4, 0.65, "sine", 0.4, attack=0.5, release=0.1))
    elif name == "DailyRewardThud":
        t = Track(0.4); t.add(0, tone(110, 0.35, "sine", 1.0, freq_end=45, decay=10))
        t.add(0, noise(0.12, name, 0.4, decay=30, smooth=0.7))
    elif name == "DailyRewardPop":
        t = Track(0.2); t.add(0, tone(500, 0.15, "sine", 0.9, freq_end=1400, decay=25))
        t.add(0, noise(0.04, name, 0.3, decay=60))
    elif name == "DailyRewardFanfare":
        t = Track(1.5)
        for k, f in enumerate([C5, E5, G5]):
            t.add(k * 0.13, tone(f, 0.16, "square", 0.35, decay=4, release=0.04))
        for f in (C5, E5, G5, C6):
            t.add(0.42, tone(f, 1.0, "square", 0.22, decay=2.5, release=0.3, vibrato=0.003))
    elif name == "DoubleReward":
        t = Track(0.7)
        for k in range(2):
            _arpeggio(t, k * 0.25, [E5, G5, C6], 0.06, 0.3, "bell", 0.55, decay=8)
    elif name == "FoundStickerPop":
        t = Track(0.25); t.add(0, tone(700, 0.2, "sine", 0.9, freq_end=1800, decay=20))
    elif name == "FoundStickerAward":
        t = Track(1.1); _arpeggio(t, 0, [C5, E5, G5, C6, E6], 0.08, 0.7, "bell", 0.5, decay=4)
    elif name == "HintAdd":
        t = Track(0.4); _arpeggio(t, 0, [E5, A5], 0.07, 0.3, "sine", 0.7, decay=10)
        t.add(0, noise(0.25, name, 0.12, attack=0.01, smooth=0.5, decay=12))
    elif name == "HintBin":
        t = Track(0.45); t.add(0, noise(0.4, name, 0.7, attack=0.01, smooth=0.6, decay=8))
        t.add(0, tone(400, 0.4, "triangle", 0.4, freq_end=150, decay=6))
    elif name == "MapStdPuzzleCompleted":
        t = Track(0.5); _arpeggio(t, 0, [G5, C6], 0.1, 0.35, "bell", 0.6, decay=8)
    elif name == "MapBossPuzzleCompleted":
        t = Track(1.0); _arpeggio(t, 0, [C5, G5, C6, G6], 0.1, 0.6, "bell", 0.5, decay=5)
        t.add(0, tone(C4, 0.9, "triangle", 0.4, decay=3))
    elif name == "MapAllStdPuzzlesCompleted":
        t = Track(1.6)
        for k in range(12):
            f = [C5, E5, G5, C6][k % 4]
            t.add(k * 0.11, tone(f, 0.3, "bell", 0.4, decay=9))
    elif name == "MapAllStdPuzzlesPlayable":
        t = Track(1.6)
        for k in range(12):
            f = [G5, E5, D5, C5][k % 4]
            t.add(k * 0.11, tone(f, 0.3, "triangle", 0.4, decay=9))
    elif name == "MapBossPuzzlePlayable":
        t = Track(1.1); t.add(0, tone(G4, 1.0, "saw", 0.25, attack=0.05, decay=2.5, vibrato=0.006))
        _arpeggio(t, 0.1, [D5, G5, B5], 0.12, 0.7, "bell", 0.45, decay=4)
    elif name == "MapChapterNumber":
        t = Track(0.6); t.add(0, tone(196, 0.5, "square", 0.4, decay=6))
        t.add(0, tone(392, 0.5, "bell", 0.5, decay=5))
    elif name == "MapProgressBar":
        t = Track(1.05); t.add(0, tone(300, 1.0, "triangle", 0.5, attack=0.05, freq_end=900, release=0.15))
        t.add(0, noise(1.0, name, 0.1, attack=0.1, release=0.2, smooth=0.97))
    elif name == "MapWordCompleteJingle":
        t = Track(0.9); _arpeggio(t, 0, [E5, G5, B5, E6], 0.09, 0.5, "bell", 0.5, decay=6)
    elif name == "NotEnoughCurrency":
        t = Track(0.5)
        t.add(0, tone(220, 0.18, "square", 0.5, release=0.03))
        t.add(0.22, tone(196, 0.25, "square", 0.5, release=0.08))
    elif name == "PuzzleCompleteJingle":
        t = Track(1.6)
        _arpeggio(t, 0, [C5, D5, E5, G5], 0.11, 0.3, "bell", 0.45, decay=7)
        for f in (C5, E5, G5, C6):
            t.add(0.5, tone(f, 1.0, "bell", 0.3, decay=3))
    elif name.startswith("PuzzleCompletedPopup"):
        k = int(name[-1])
        chord = [[C5, E5, G5], [D5, F5, A5], [E5, G5, B5], [G5, B5, D5 * 2]][k - 1]
        t = Track(0.8); _arpeggio(t, 0, chord, 0.07, 0.6, "bell", 0.45, decay=5)
        t.add(0, tone(chord[0] / 2, 0.7, "triangle", 0.35, decay=4))
    elif name == "PuzzleIncorrectWord":
        t = Track(0.45); t.add(0, tone(180, 0.4, "saw", 0.5, vibrato=0.03, decay=5, release=0.1))
        t.add(0, tone(170, 0.4, "square", 0.3, decay=5, release=0.1))
    elif name == "PuzzleKeyboard":
        t = Track(0.06); t.add(0, noise(0.05, name, 0.6, decay=90, smooth=0.3))
        t.add(0, tone(1800, 0.03, "sine", 0.4, decay=120, release=0.01))
    elif name == "PuzzleWordCompleteJingle":
        t = Track(0.7); _arpeggio(t, 0, [G5, B5, D5 * 2], 0.07, 0.45, "bell", 0.55, decay=7)
    elif name == "PuzzleWordSelect":
        t = Track(0.1); t.add(0, tone(1200, 0.08, "sine", 0.8, decay=35))
    if t is None:
        raise ValueError("no recipe for the clip %s" % name)
    return t


def effect(name):
    return _clip(name).wav()


def music():
    """Eight bars at 112 beats a minute over a gentle four-chord round; notes that ring past the
    last bar wrap to the start so the clip loops without a seam."""
    beat = 60.0 / 112
    bars = 8
    t = Track(bars * 4 * beat, MUSIC_RATE)
    r = MUSIC_RATE
    # (root, chord tones) per bar: C, A minor, F, G, twice.
    chords = [(C4, [C5, E5, G5]), (A4 / 2, [A4, C5, E5]), (F4 / 2, [F4, A4, C5]), (G4 / 2, [G4, B4, D5])] * 2
    melody = [E5, G5, A5, G5, E5, D5, C5, D5, E5, E5, D5, C5, D5, E5, G5, E5]
    for b, (root, tones) in enumerate(chords):
        at = b * 4 * beat
        t.add_wrapped(at, tone(root, 4 * beat, "triangle", 0.45, attack=0.02, decay=0.6, release=0.2, rate=r))
        t.add_wrapped(at + 2 * beat, tone(root, 2 * beat, "triangle", 0.3, attack=0.02, decay=1.0, release=0.2, rate=r))
        for k in range(8):
            f = tones[[0, 1, 2, 1, 0, 1, 2, 1][k]]
            t.add_wrapped(at + k * beat / 2, tone(f, beat * 0.9, "bell", 0.18, decay=3.0, release=0.1, rate=r))
        for k in range(2):
            f = melody[(b * 2 + k) % len(melody)]
            t.add_wrapped(at + k * 2 * beat, tone(f, 1.8 * beat, "sine", 0.22, attack=0.04, decay=0.8,
                                                  release=0.3, vibrato=0.003, rate=r))
    return t.wav(0.6)
