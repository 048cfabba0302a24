#!/usr/bin/env python3
"""Renders content/audio/ from scores/*.abc and effects.tsv, whose rows docs/content.md describes.

    tools/audio/render.py [NAME...]    the named tracks and effects, or all of them

Each mini-game keeps its own scores and effects.tsv in minigames/GAME/, rendered into content/audio/minigames/GAME/.
An effect whose row ends in a fourth column "loop" is made to repeat without a seam, for a sound that plays on and on.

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


def render_music(target, score, folder):
    """What rings on after the last bar is laid under the first, so that the loop has no seam. A score that plays once
    and stops says so in a comment line "% once SECONDS": it keeps that much of what rings on, fading away."""
    whole, tail, loop = (folder / f"{part}.wav" for part in ("whole", "tail", "loop"))
    text = score.read_text()
    length = loop_samples(text, perform(score, folder, whole))
    if once := re.search(r"^% once (\S+)", text, re.MULTILINE):
        ring = round(float(once[1]) * RATE)
        sox(whole, loop, "pad", 0, 1, "trim", 0, f"{length + ring}s", "fade", "t", 0, f"{length + ring}s", f"{ring}s")
        return encode(loop, target, "RMS lev", MUSIC_LEVEL, 0)
    sox(whole, tail, "pad", 0, 1, "trim", f"{length}s")
    sox("-m", "-v", 1, whole, "-v", 1, tail, loop, "trim", 0, f"{length}s")
    encode(loop, target, "RMS lev", MUSIC_LEVEL, 0)


def make_seamless(wave, folder):
    """Folds the second half over the first, one fading in as the other fades out, so that the end runs on into the
    start: the last sample is the one before the middle, and the first is the middle."""
    half = int(run("soxi", "-s", wave)) // 2
    rising, falling, seamless = (folder / f"{part}.wav" for part in ("rising", "falling", "seamless"))
    sox(wave, rising, "trim", 0, f"{half}s", "fade", "q", f"{half}s")  # a quarter sine keeps the power of a noise even
    sox(wave, falling, "trim", f"{half}s", f"{half}s", "fade", "q", 0, f"{half}s", f"{half}s")
    sox("-m", "-v", 1, rising, "-v", 1, falling, seamless)
    return seamless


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


def render_effect(target, recipe, folder):
    level, layers, *form = recipe
    inputs = []
    for index, layer in enumerate(f"0 0 {layers}".split(";")):
        start, gain, kind, *words = layer.split()
        raw, placed = folder / "raw.wav", folder / f"{index}.wav"
        render_layer(kind, words, folder, raw)
        sox(raw, placed, "norm", float(gain) - 14, "pad", start, 0.1)
        inputs += ["-v", 1, placed]
    mixed = folder / "mixed.wav"
    mix = ["-m"] if len(inputs) > 3 else []
    drop_silent_end = ("reverse", "silence", 1, 0.002, "-46d")
    if form == ["loop"]:
        sox(*mix, *inputs, mixed, "highpass", 30, "norm", -3, *drop_silent_end, "reverse")
        mixed = make_seamless(mixed, folder)
    else:
        sox(*mix, *inputs, mixed, "highpass", 30, "norm", -3, *drop_silent_end, "fade", 0.015, "reverse", "pad", 0, 0.04)
    encode(mixed, target, "RMS Pk", float(level), 1)


def sources():
    """The folders of scores and the effect tables, each with the folder of content/audio/ that they render into."""
    yield HERE / "scores", HERE / "effects.tsv", AUDIO / "music", AUDIO / "effects"
    for game in sorted((HERE / "minigames").iterdir()):
        yield game, game / "effects.tsv", AUDIO / "minigames" / game.name, AUDIO / "minigames" / game.name


def catalogue():
    """Every sound by name (the game finds them by name alone, so a name is there once), with the function that renders
    it, the file it makes and what that function reads."""
    sounds = {}

    def add(name, renderer, target, source):
        if name in sounds:
            sys.exit(f"{name} is there twice")
        sounds[name] = (renderer, target, source)

    for scores, effects, music_folder, effects_folder in sources():
        for score in sorted(scores.glob("*.abc")):
            add(score.stem, render_music, music_folder / f"{score.stem}.ogg", score)
        if effects.exists():
            for row in effects.read_text().splitlines()[1:]:
                if row and not row.startswith("#"):
                    name, *recipe = row.split("\t")
                    add(name, render_effect, effects_folder / f"{name}.ogg", recipe)
    return sounds


def main():
    sounds = catalogue()
    names = sys.argv[1:] or list(sounds)
    if unknown := [name for name in names if name not in sounds]:
        sys.exit(f"no score or recipe for: {', '.join(unknown)}")

    def render(name):
        renderer, target, source = sounds[name]
        with tempfile.TemporaryDirectory() as folder:
            renderer(target, source, Path(folder))

    with ThreadPoolExecutor(4) as pool:
        list(pool.map(render, names))


if __name__ == "__main__":
    main()
