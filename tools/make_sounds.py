#!/usr/bin/env python3
"""Synthesises every sound of the game into assets/audio/ as 16-bit mono 44.1 kHz WAV.

Each effect is built from a handful of primitives (oscillators, noise, a state-variable
filter, envelopes), then peak-normalised to -3 dBFS with short fades so nothing clicks.
The two loops (the main theme and the skate roll) get no fades: they are made to join
their own start instead. Every random source is seeded with the sound's name, so a
rerun writes identical files and changing one sound leaves the others alone.
"""
import math
import os
import random
import wave
from array import array

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
OUT = os.path.join(ROOT, "assets", "audio")
SR = 44100
PEAK = 10 ** (-3 / 20)
TAU = 2 * math.pi


def n(sec):
    return int(round(sec * SR))


def midi(note):
    return 440.0 * 2 ** ((note - 69) / 12)


NOTE = {name: i for i, name in enumerate("C C# D D# E F F# G G# A A# B".split())}


def hz(name):
    """'A4' -> 440.0"""
    return midi(12 * (int(name[-1]) + 1) + NOTE[name[:-1]])


# ---------------------------------------------------------------- building blocks

def perc(attack, decay):
    return lambda t: min(1.0, t / attack) * math.exp(-t / decay) if attack else math.exp(-t / decay)


def swell(dur, attack, release):
    return lambda t: max(0.0, min(1.0, t / attack, (dur - t) / release))


def tail(dur, t):
    """Every note and burst closes with a 5 ms fade, so a cut-off never clicks."""
    return min(1.0, (dur - t) / 0.005)


def osc(dur, freq, env, shape="sine"):
    """freq and env are numbers or functions of time in seconds."""
    out, ph = [], 0.0
    for i in range(n(dur)):
        t = i / SR
        f = freq(t) if callable(freq) else freq
        ph = (ph + f / SR) % 1.0
        if shape == "sine":
            v = math.sin(TAU * ph)
        elif shape == "tri":
            v = 4 * abs(ph - 0.5) - 1
        else:  # "soft": a rounded square, bright but without a naive square's aliasing
            v = math.tanh(3 * math.sin(TAU * ph))
        out.append(v * (env(t) if callable(env) else env) * tail(dur, t))
    return out


def partials(dur, f0, ratios_decays, attack=0.001):
    """Struck objects (bells, plates, clatter) are a few inharmonic partials decaying apart."""
    out = [0.0] * n(dur)
    for ratio, decay, gain in ratios_decays:
        add(out, osc(dur, f0 * ratio, lambda t, d=decay, g=gain: g * perc(attack, d)(t)))
    return out


def fm(dur, fc, ratio, index, env):
    out, pc, pm = [], 0.0, 0.0
    for i in range(n(dur)):
        t = i / SR
        pc += fc / SR
        pm += fc * ratio / SR
        idx = index(t) if callable(index) else index
        out.append(math.sin(TAU * pc + idx * math.sin(TAU * pm)) * env(t) * tail(dur, t))
    return out


def noise(dur, rng, env=1.0):
    return [rng.uniform(-1, 1) * (env(i / SR) if callable(env) else env) * tail(dur, i / SR)
            for i in range(n(dur))]


def svf(x, fc, q=0.7, mode="band"):
    """Chamberlin state-variable filter, run twice per sample: that keeps it stable up
    to high cutoffs. fc may change over time (sweeps, formants)."""
    low = band = 0.0
    damp = 1.0 / q
    limit = 1.8 - damp  # beyond this the filter rings at Nyquist instead of filtering

    def coef(f):
        return min(limit, 2 * math.sin(math.pi * min(f, SR * 0.45) / (2 * SR)))
    f = coef(fc) if not callable(fc) else 0.0
    out = []
    for i, v in enumerate(x):
        if callable(fc):
            f = coef(fc(i / SR))
        for _ in range(2):
            high = v - low - damp * band
            band += f * high
            low += f * band
        out.append(band * damp if mode == "band" else low if mode == "low" else high)
    return out


def saw_voice(dur, f0, env, rng, jitter=0.004):
    """A band-limited sawtooth (polyBLEP) as the glottal source of the vocal sounds."""
    out, ph = [], 0.0
    for i in range(n(dur)):
        t = i / SR
        dt = f0(t) * (1 + rng.uniform(-jitter, jitter)) / SR
        ph += dt
        if ph >= 1.0:
            ph -= 1.0
        v = 2 * ph - 1
        if ph < dt:
            x = ph / dt
            v -= x + x - x * x - 1
        elif ph > 1 - dt:
            x = (ph - 1) / dt
            v -= x * x + x + x + 1
        out.append(v * env(t))
    return out


def vowel(src, formants):
    """formants: (centre Hz, q, gain)."""
    out = [0.0] * len(src)
    for f, q, g in formants:
        add(out, svf(src, f, q), gain=g * q)
    return out


def add(dst, src, at=0.0, gain=1.0, wrap=False):
    i0, size = n(at), len(dst)
    for i, v in enumerate(src):
        j = i0 + i
        if wrap:
            j %= size
        elif j >= size:
            break
        dst[j] += v * gain
    return dst


def buf(dur):
    return [0.0] * n(dur)


def finish(x, fade_in=0.003, fade_out=0.03, loop=False):
    if not loop:
        a, b = n(fade_in), n(fade_out)
        for i in range(a):
            x[i] *= i / a
        for i in range(b):
            x[-1 - i] *= i / b
    peak = max(abs(v) for v in x) or 1.0
    return [v * PEAK / peak for v in x]


# ---------------------------------------------------------------- the sounds

def laugh(rng, syllables, gap, voiced, f0_start, f0_end, formants, rasp=0.0):
    """A laugh is a run of 'ha' syllables: breath, then a voiced burst with a falling pitch."""
    out = buf(syllables * gap + 0.15)
    for k in range(syllables):
        at = k * gap
        base = f0_start + (f0_end - f0_start) * k / max(1, syllables - 1)
        breath = svf(noise(0.05, rng, perc(0.01, 0.02)), formants[1][0], 2)
        add(out, breath, at, 0.5)
        env = lambda t: math.sin(math.pi * min(1.0, t / voiced)) ** 0.8
        src = saw_voice(voiced, lambda t: base * (1.08 - 0.2 * t / voiced), env, rng)
        if rasp:
            src = [v + rasp * rng.uniform(-1, 1) * abs(v) for v in src]
        add(out, vowel(src, formants), at + 0.03)
    return out


def s_main_bgm(rng):
    """100 bpm, eight bars of C G Am F | C G F-G G. Notes are mixed modulo the loop
    length, so anything ringing past the last bar line sounds at the start instead and
    the loop joins without a seam."""
    beat = 0.6
    total = 32 * beat
    out = buf(total)
    chords = ["C", "G", "Am", "F", "C", "G", "F", "G"]
    tones = {"C": ("C4", "E4", "G4"), "G": ("B3", "D4", "G4"), "Am": ("C4", "E4", "A4"),
             "F": ("C4", "F4", "A4")}
    roots = {"C": "C2", "G": "G2", "Am": "A2", "F": "F2"}
    melody = [
        [(0, "E5", 1), (1, "G5", .5), (1.5, "A5", .5), (2, "G5", 1), (3, "E5", .5), (3.5, "D5", .5)],
        [(0, "D5", 1), (1, "B4", .5), (1.5, "D5", .5), (2, "G5", 1.5)],
        [(0, "C5", 1), (1, "E5", .5), (1.5, "A5", .5), (2, "C6", 1), (3, "B5", .5), (3.5, "A5", .5)],
        [(0, "A5", 1.5), (1.5, "G5", .5), (2, "F5", .5), (2.5, "E5", .5), (3, "F5", 1)],
        [(0, "E5", .5), (.5, "E5", .5), (1, "G5", .5), (1.5, "C6", .5), (2, "B5", .5), (2.5, "G5", .5), (3, "E5", 1)],
        [(0, "D5", .5), (.5, "G5", .5), (1, "B5", 1), (2, "A5", .5), (2.5, "G5", .5), (3, "D5", 1)],
        [(0, "C5", .5), (.5, "F5", .5), (1, "A5", 1), (2, "G5", .5), (2.5, "F5", .5), (3, "E5", .5), (3.5, "D5", .5)],
        [(0, "D5", 1), (1, "E5", .5), (1.5, "F5", .5), (2, "G5", 1)],
    ]
    bass_pattern = [(0, 0, .9), (1, 7, .4), (1.5, 12, .4), (2, 0, .9), (3, 7, .4), (3.5, 12, .35)]

    def marimba(f, dur):
        return [a + b for a, b in zip(osc(dur, f, perc(0.002, 0.22)),
                                      osc(dur, f * 4, perc(0.001, 0.04), "sine"))]

    def pluck(f, dur):  # Karplus-Strong: a small ukulele strum for the off-beat chords
        period = max(2, int(SR / f))
        ring = [rng.uniform(-1, 1) for _ in range(period)]
        for _ in range(2):  # a softer pick: white noise would make the strum sound like a rasp
            ring = [(ring[i - 1] + 2 * ring[i] + ring[(i + 1) % period]) / 4 for i in range(period)]
        mean = sum(ring) / period  # the string loop keeps any offset for ever
        ring = [v - mean for v in ring]
        res = []
        for i in range(n(dur)):
            v = ring[i % period]
            ring[i % period] = 0.497 * (v + ring[(i + 1) % period])
            res.append(v)
        return [v * min(1.0, (dur - i / SR) / 0.03) for i, v in enumerate(res)]

    def bass(f, dur):
        env = lambda t: min(1.0, t / 0.004) * math.exp(-t / 0.35) * min(1.0, (dur - t) / 0.03)
        return [math.tanh(1.5 * v) for v in osc(dur, f, env)]

    def kick():
        return osc(0.22, lambda t: 45 + 80 * math.exp(-t / 0.03), perc(0.001, 0.07))

    def snare():
        body = osc(0.12, 190, perc(0.001, 0.03))
        return [a * 0.5 + b for a, b in zip(body, svf(noise(0.12, rng, perc(0.001, 0.04)), 3000, 0.8))]

    def hat():
        return svf(noise(0.04, rng, perc(0.0005, 0.012)), 7000, 1.0, "high")

    for bar, chord in enumerate(chords):
        t0 = bar * 4 * beat
        half = [chord, "G"] if bar == 6 else [chord, chord]  # bar 7 turns to G halfway
        for b in (0.5, 1.5, 2.5, 3.5):
            for k, note in enumerate(tones[half[int(b >= 2)]]):
                add(out, pluck(hz(note), 0.28), t0 + b * beat + k * 0.012, 0.22, True)
        for b, semis, length in bass_pattern:
            root = hz(roots[half[int(b >= 2)]])
            add(out, bass(root * 2 ** (semis / 12), length * beat), t0 + b * beat, 0.5, True)
        for b, note, length in melody[bar]:
            add(out, marimba(hz(note), min(length * beat, 0.9)), t0 + b * beat, 0.42, True)
        for b in range(8):
            add(out, hat(), t0 + b * beat / 2, 0.10 if b % 2 else 0.05, True)
        for b in (0, 2, 2.5) if bar % 2 else (0, 2):
            add(out, kick(), t0 + b * beat, 0.55, True)
        for b in (1, 3, 3.5, 3.75) if bar == 7 else (1, 3):
            add(out, snare(), t0 + b * beat, 0.22, True)
    return finish(out, loop=True)


def s_click_button(rng):
    return finish(osc(0.09, lambda t: 900 + 700 * math.exp(-t / 0.015), perc(0.001, 0.025)))


def s_close_button(rng):
    out = buf(0.18)
    add(out, osc(0.08, 880, perc(0.001, 0.03), "tri"))
    add(out, osc(0.1, 587, perc(0.001, 0.04), "tri"), 0.07)
    return finish(out)


def s_balloon_food_spawn(rng):
    out = buf(0.32)
    add(out, osc(0.16, lambda t: 320 + 700 * (t / 0.16) ** 1.5, swell(0.16, 0.01, 0.06)))
    add(out, osc(0.18, 1760, perc(0.002, 0.05)), 0.13, 0.4)
    return finish(out)


def s_child_laughing(rng):
    formants = [(380, 5, 1.0), (2700, 8, 0.45), (3500, 10, 0.2)]  # a child's bright "hee"
    return finish(laugh(rng, 6, 0.14, 0.085, 560, 430, formants))


def s_combo(rng):
    out = buf(0.55)
    for k, note in enumerate(("C6", "E6", "G6", "C7")):
        add(out, osc(0.3, hz(note), perc(0.002, 0.08), "soft"), k * 0.06, 0.35)
        add(out, osc(0.3, hz(note) * 2, perc(0.002, 0.05)), k * 0.06, 0.15)
    return finish(out)


def s_crash(rng):
    out = buf(0.9)
    add(out, osc(0.3, lambda t: 40 + 110 * math.exp(-t / 0.04), perc(0.001, 0.09)), 0, 1.0)
    add(out, svf(noise(0.3, rng, perc(0.001, 0.06)), 1200, 0.6, "low"), 0, 0.9)
    for k in range(11):  # the clatter of plates and cutlery landing
        at = 0.04 + 0.6 * (k / 11) ** 1.3 + rng.uniform(0, 0.03)
        f = rng.uniform(1500, 4200)
        ping = partials(0.15, f, [(1, 0.04, 1), (1.47, 0.03, 0.6), (2.09, 0.02, 0.4)])
        add(out, ping, at, 0.35 * (1 - k / 13))
        add(out, svf(noise(0.02, rng, perc(0.0005, 0.005)), 5000, 1), at, 0.3)
    return finish(out)


def s_customer_angry(rng):
    out = buf(0.62)
    uh = [(600, 5, 1.0), (1100, 7, 0.5), (2400, 9, 0.15)]
    growl = lambda t: 0.65 + 0.35 * math.sin(TAU * 32 * t)
    hm = saw_voice(0.16, lambda t: 175 - 60 * t, lambda t: math.sin(math.pi * t / 0.16), rng)
    add(out, svf(hm, 500, 0.8, "low"), 0.0, 0.8)  # the closed-mouth "hm"
    grr = saw_voice(0.38, lambda t: 150 - 90 * t, lambda t: growl(t) * math.sin(math.pi * t / 0.38) ** 0.7, rng, 0.02)
    add(out, vowel(grr, uh), 0.2)
    return finish(out)


def s_customer_not_want_food(rng):
    out = buf(0.42)
    for k, f in enumerate((hz("G4"), hz("D#4"))):
        tone = osc(0.2, f, lambda t: min(1.0, t / 0.005) * math.exp(-t / 0.07), "soft")
        add(out, svf(tone, 1200, 0.7, "low"), k * 0.18)
    return finish(out)


def s_customer_finish_eating(rng):
    out = buf(0.8)
    for k, (note, decay) in enumerate((("G5", 0.12), ("C6", 0.3))):
        add(out, fm(0.5, hz(note), 2.0, lambda t: 2.0 * math.exp(-t / 0.08), perc(0.002, decay)), k * 0.12)
    return finish(out)


def s_food_plate(rng):
    out = buf(0.35)
    add(out, partials(0.3, 1850, [(1, 0.09, 1), (1.6, 0.06, 0.7), (2.39, 0.04, 0.5), (2.99, 0.03, 0.3)]), 0.004)
    add(out, osc(0.06, 170, perc(0.001, 0.02)), 0, 0.8)  # the plate meeting the table
    add(out, svf(noise(0.02, rng, perc(0.0005, 0.004)), 3000, 1), 0, 0.6)
    return finish(out)


def s_freezing_field(rng):
    dur = 1.4
    out = buf(dur)
    whoosh = noise(dur, rng, lambda t: math.sin(math.pi * t / dur) ** 2)
    add(out, svf(whoosh, lambda t: 900 + 4500 * (t / dur), 3), 0, 0.45)
    for _ in range(34):  # crystals forming
        at = rng.uniform(0, dur - 0.2) ** 1.1
        add(out, osc(0.15, rng.uniform(2600, 7000), perc(0.001, rng.uniform(0.02, 0.06))), at, 0.16)
    for note in ("E5", "B5", "E6"):
        add(out, osc(dur, hz(note), lambda t: 0.12 * swell(dur, 0.3, 0.5)(t) * (0.7 + 0.3 * math.sin(TAU * 6 * t))))
    return finish(out)


def s_granpa_walk(rng):
    out = buf(1.3)

    def tap():
        knock = svf(noise(0.06, rng, perc(0.0005, 0.012)), 900, 6)
        return [a + b for a, b in zip(knock, osc(0.06, 420, perc(0.001, 0.015)))]
    for at in (0.0, 0.6, 1.15):
        add(out, tap(), at)
    for at in (0.15, 0.75):  # a slipper shuffling on the floor
        add(out, svf(noise(0.32, rng, lambda t: 0.25 * math.sin(math.pi * t / 0.32)), 700, 0.7, "low"), at)
    return finish(out)


def s_lucky_day(rng):
    out = buf(1.35)
    for k, note in enumerate(("C5", "E5", "G5", "C6", "E6")):
        add(out, fm(0.6, hz(note), 3.5, lambda t: 1.5 * math.exp(-t / 0.1), perc(0.002, 0.18)), k * 0.07, 0.5)
    for note in ("C6", "E6", "G6"):
        add(out, osc(0.9, hz(note), lambda t: swell(0.9, 0.05, 0.6)(t) * (0.6 + 0.4 * math.sin(TAU * 9 * t))), 0.35, 0.2)
    for _ in range(18):
        add(out, osc(0.08, rng.uniform(3000, 6500), perc(0.001, 0.02)), rng.uniform(0.3, 1.1), 0.15)
    return finish(out)


def s_patient_customer(rng):
    dur = 1.25
    out = buf(dur)
    for note in ("F4", "A4", "C5", "F5"):  # a warm, unhurried chord
        add(out, osc(dur, hz(note), lambda t: swell(dur, 0.25, 0.6)(t) * (0.85 + 0.15 * math.sin(TAU * 4 * t))), 0, 0.25)
    for k, at in enumerate((0.1, 0.4, 0.7, 1.0)):  # tick, tock: a small wooden clock
        add(out, partials(0.05, 1900 if k % 2 == 0 else 1400, [(1, 0.012, 1), (2.7, 0.006, 0.4)]), at, 0.3)
    return finish(out)


def s_player_skate(rng):
    """Two skating strides, 0.8 s, a seamless loop. The stride envelope touches zero only
    at the loop point and halfway, so a single play starts and stops silently too."""
    dur, extra = 0.8, 0.1
    raw = noise(dur + extra, rng)
    rumble = svf(raw, 380, 0.7, "low")
    hiss = svf(raw, 2600, 1.2)
    m = n(dur)
    for i in range(n(extra)):  # fold the filtered tail onto the start so the join is smooth
        w = i / n(extra)
        rumble[i] = rumble[i] * w + rumble[m + i] * (1 - w)
        hiss[i] = hiss[i] * w + hiss[m + i] * (1 - w)
    out = []
    for i in range(m):
        t = i / SR
        stride = abs(math.sin(TAU * t / dur)) ** 0.6
        wheels = 0.8 + 0.2 * math.sin(TAU * 17.5 * t)  # 14 whole cycles: the loop point
        out.append(stride * (rumble[i] * wheels * 1.6 + hiss[i] * 0.2 * stride))
    return finish(out, loop=True)


def s_punk_laughing(rng):
    formants = [(760, 6, 1.0), (1180, 7, 0.6), (2500, 9, 0.2)]  # an open, low "ha"
    return finish(laugh(rng, 4, 0.22, 0.14, 140, 108, formants, rasp=0.35))


def s_shiny_blueprint(rng):
    out = buf(0.95)
    scale = ("C6", "D6", "E6", "G6", "A6", "C7", "D7", "E7", "G7", "A7", "C8")
    for k, note in enumerate(scale):
        add(out, osc(0.3, hz(note), perc(0.001, 0.07)), k * 0.04, 0.4)
    add(out, svf(noise(0.95, rng, swell(0.95, 0.2, 0.6)), 9000, 2), 0, 0.08)
    add(out, osc(0.6, hz("C7"), lambda t: swell(0.6, 0.02, 0.5)(t) * (0.5 + 0.5 * math.sin(TAU * 11 * t))), 0.4, 0.25)
    return finish(out)


def s_slip_up(rng):
    out = buf(0.8)
    add(out, osc(0.38, lambda t: (350 + 1100 * (t / 0.38) ** 1.4) * (1 + 0.02 * math.sin(TAU * 14 * t)),
                 swell(0.38, 0.01, 0.05)), 0, 0.6)
    add(out, osc(0.3, lambda t: 55 + 110 * math.exp(-t / 0.03), perc(0.001, 0.08)), 0.45, 1.0)
    add(out, svf(noise(0.15, rng, perc(0.001, 0.03)), 900, 0.7, "low"), 0.45, 0.8)
    return finish(out)


def s_stand_spawn_food(rng):
    # A desk bell: its partials are far from harmonic, which is what makes it ring "ding".
    return finish(partials(0.9, 2100, [(1, 0.35, 1), (2.32, 0.18, 0.5), (4.25, 0.08, 0.3), (6.63, 0.04, 0.2)]))


def s_throw_food(rng):
    dur = 0.32
    w = noise(dur, rng, lambda t: math.sin(math.pi * t / dur) ** 1.5)
    return finish(svf(w, lambda t: 600 + 2600 * t / dur, 2.5))


def s_throw_object(rng):
    dur = 0.5
    spin = lambda t: math.sin(math.pi * t / dur) * (0.55 + 0.45 * math.sin(TAU * 13 * t))
    out = svf(noise(dur, rng, spin), lambda t: 300 + 700 * t / dur, 2)
    add(out, osc(dur, lambda t: 160 - 60 * t, lambda t: 0.15 * spin(t)))
    return finish(out)


SOUNDS = {
    "MainBGM": (s_main_bgm, "main theme loop, 100 bpm: ukulele off-beats, bass, marimba melody, light drums"),
    "ClickButton": (s_click_button, "short bright pop for a button press"),
    "CloseButton": (s_close_button, "two falling blips for closing a panel"),
    "BalloonFoodSpawn": (s_balloon_food_spawn, "rising bubbly bloop with a tiny ding: an order balloon appears"),
    "ChildLaughing": (s_child_laughing, "high, quick 'hee-hee' giggle of the child"),
    "Combo": (s_combo, "fast rising C-E-G-C arpeggio"),
    "Crash": (s_crash, "low thump with a clatter of plates"),
    "CustomerAngry": (s_customer_angry, "grumbling 'hm-grr' of an angry customer"),
    "CustomerNotWantFood": (s_customer_not_want_food, "soft two-note 'wrong' buzz"),
    "CustomerFinishEating": (s_customer_finish_eating, "contented rising two-note chime"),
    "FoodPlate": (s_food_plate, "ceramic clink of a plate set down"),
    "FreezingField": (s_freezing_field, "icy shimmer and crystal sparkles of the freeze power-up"),
    "GranpaWalk": (s_granpa_walk, "cane taps and shuffling steps"),
    "LuckyDay": (s_lucky_day, "rising bell fanfare with glitter"),
    "PatientCustomer": (s_patient_customer, "warm calm chord with a gentle tick-tock"),
    "PlayerSkate": (s_player_skate, "two rolling skate strides, loops seamlessly"),
    "PunkLaughing": (s_punk_laughing, "low raspy 'ha-ha-ha' of the punk"),
    "ShinyBlueprint": (s_shiny_blueprint, "sparkling upward run of high pings"),
    "SlipUp": (s_slip_up, "slide-whistle rise then a bump: slipping on a peel"),
    "StandSpawnFood": (s_stand_spawn_food, "desk-bell ding: a dish is ready at the stand"),
    "ThrowFood": (s_throw_food, "light rising whoosh"),
    "ThrowObject": (s_throw_object, "lower tumbling whoosh"),
}


def write(name, samples):
    data = array("h", (max(-32767, min(32767, round(v * 32767))) for v in samples))
    with wave.open(os.path.join(OUT, name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(data.tobytes())


def main():
    os.makedirs(OUT, exist_ok=True)
    rows = []
    for name, (make, desc) in SOUNDS.items():
        samples = make(random.Random(name))
        write(name, samples)
        rows.append(f"| `{name}` | {len(samples) / SR:.2f} s | {desc} |")
    with open(os.path.join(OUT, "README.md"), "w") as f:
        f.write("# Audio\n\nWritten by `tools/make_sounds.py`; edit the generator, not the files. "
                "Each file's name without `.wav` is the clip's address (a `Sound` name). "
                "All are 16-bit mono 44.1 kHz, peaking at about -3 dBFS.\n\n"
                "| Address | Length | Sounds like |\n|---|---|---|\n" + "\n".join(rows) + "\n")
    print(f"{len(rows)} sounds in {OUT}")


if __name__ == "__main__":
    main()
