#!/usr/bin/env python3
"""Renders content/audio/ from scores/*.abc and effects.tsv, whose rows docs/content.md describes.

    tools/audio/render.py [NAME...]    the named tracks and effects, or all of them

Needs the packages abcmidi, fluidsynth, fluid-soundfont-gm, sox and vorbis-tools.
"""
import math
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from fractions import Fraction
from pathlib import Path

HERE = Path(__file__).resolve().parent
AUDIO = HERE.parents[1] / "content" / "audio"
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100
MUSIC_LEVEL = -20  # dB RMS over the whole track
CEILING = -2  # dB; leaves the encoder room to overshoot
TICKS_PER_WHOLE_NOTE = 1920


def run(*command):
    done = subprocess.run([str(word) for word in command], capture_output=True, text=True)
    if done.returncode:
        sys.exit(f"{' '.join(done.args)}\n{done.stdout}{done.stderr}")
    return done.stdout + done.stderr


def sox(*arguments):
    return run("sox", "-R", *arguments)  # -R: the same noise on every run


def perform(score, folder, wave):
    """Plays an ABC file into a wave file and answers the tick on which its last note ends."""
    midi = folder / "score.mid"
    complaints = [line for line in run("abc2midi", score, "-o", midi).splitlines() if re.match("Error|Warning", line)]
    if complaints:
        sys.exit(f"{score}:\n" + "\n".join(complaints))
    run("fluidsynth", "-ni", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.reverb.room-size=0.5", "-g", 0.4,
        "-r", RATE, "-F", wave, SOUND_FONT, midi)
    return max(map(int, re.findall(r"^\d+ (\d+) ", run("midi2abc", midi, "-midigram"), re.MULTILINE)))


def encode(wave, target, measure, level, quality):
    """Brings the named measure of `sox stats` to the level, as far as the ceiling allows."""
    stats = sox(wave, "-n", "pad", 0.3, "stats")  # the meter ignores the first quarter of a second
    loudness, peak = (float(re.search(rf"{label} dB\s+(\S+)", stats)[1]) for label in (measure, "Pk lev"))
    levelled = wave.with_name("levelled.wav")
    sox(wave, "-b", 16, levelled, "gain", min(level - loudness, CEILING - peak))
    target.parent.mkdir(parents=True, exist_ok=True)
    run("oggenc", "-Q", "--serial", 1, "-q", quality, "-o", target, levelled)


def loop_samples(score_text, last_tick):
    bar = Fraction(re.search(r"^M:(\S+)", score_text, re.MULTILINE)[1])
    beat, per_minute = re.search(r"^Q:(\S+)=(\d+)", score_text, re.MULTILINE).groups()
    bars = math.ceil(last_tick / (bar * TICKS_PER_WHOLE_NOTE) - 0.05)
    return round(bars * bar / Fraction(beat) * 60 / int(per_minute) * RATE)


def render_music(name, score, folder):
    """What rings on after the last bar is laid under the first, so that the loop has no seam."""
    whole, tail, loop = (folder / f"{part}.wav" for part in ("whole", "tail", "loop"))
    length = loop_samples(score.read_text(), perform(score, folder, whole))
    sox(whole, tail, "pad", 0, 1, "trim", f"{length}s")
    sox("-m", "-v", 1, whole, "-v", 1, tail, loop, "trim", 0, f"{length}s")
    encode(loop, AUDIO / "music" / f"{name}.ogg", "RMS lev", MUSIC_LEVEL, 0)


def render_layer(kind, words, folder, wave):
    if kind in ("tone", "swell"):
        seconds, shape, pitch, *effects = words
        length = float(seconds)
        fade = ("t", 0.003, length, length - 0.004) if kind == "tone" else ("h", length * 0.5, length, length * 0.45)
        source = [shape] if shape.endswith("noise") else [shape, pitch]
        sox("-n", "-r", RATE, "-c", 1, wave, "synth", length, *source, "gain", -9, "fade", *fade, *effects)
    elif kind in ("play", "drum"):
        if kind == "play":
            music = f"%%MIDI program {words[0]}\n{' '.join(words[1:])}"
        else:
            music = f"%%MIDI channel 10\n%%MIDI transpose {int(words[0]) - 60}\nC8"
        score, stereo = folder / "layer.abc", folder / "stereo.wav"
        score.write_text(f"X:1\nT:Layer\nM:none\nL:1/16\nQ:1/4=240\nK:C\n{music}\n")
        perform(score, folder, stereo)
        sox(stereo, "-b", 32, wave, "remix", "-")
    else:
        sys.exit(f"effects.tsv: no such kind of layer: {kind}")


def render_effect(name, recipe, folder):
    level, layers = recipe
    inputs = []
    for index, layer in enumerate(f"0 0 {layers}".split(";")):
        start, gain, kind, *words = layer.split()
        raw, placed = folder / "raw.wav", folder / f"{index}.wav"
        render_layer(kind, words, folder, raw)
        sox(raw, placed, "norm", float(gain) - 14, "pad", start, 0.1)
        inputs += ["-v", 1, placed]
    mixed = folder / "mixed.wav"
    drop_silent_end = ("reverse", "silence", 1, 0.002, "-46d", "fade", 0.015, "reverse")
    sox(*(["-m"] if len(inputs) > 3 else []), *inputs, mixed, "highpass", 30, "norm", -3, *drop_silent_end, "pad", 0, 0.04)
    encode(mixed, AUDIO / "effects" / f"{name}.ogg", "RMS Pk", float(level), 1)


def catalogue():
    """Every sound by name, with the function that renders it and what that function reads."""
    sounds = {score.stem: (render_music, score) for score in sorted((HERE / "scores").glob("*.abc"))}
    for row in (HERE / "effects.tsv").read_text().splitlines()[1:]:
        if row and not row.startswith("#"):
            name, *recipe = row.split("\t")
            if name in sounds:
                sys.exit(f"effects.tsv: {name} is there twice")
            sounds[name] = (render_effect, recipe)
    return sounds


def main():
    sounds = catalogue()
    names = sys.argv[1:] or list(sounds)
    if unknown := [name for name in names if name not in sounds]:
        sys.exit(f"no score or recipe for: {', '.join(unknown)}")

    def render(name):
        renderer, source = sounds[name]
        with tempfile.TemporaryDirectory() as folder:
            renderer(name, source, Path(folder))

    with ThreadPoolExecutor(4) as pool:
        list(pool.map(render, names))


if __name__ == "__main__":
    main()
