"""Makes and shapes audio with sox, abc2midi, fluidsynth and espeak-ng."""

from pathlib import Path

from .build import SourceError, run

SAMPLE_RATE = 44100
SOUND_FONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")
_SOX = ("sox", "-R", "-V1")  # -R: the same noise on every run
_HEADROOM = 12  # dB left free for effects that add level
_DECAY_STRETCH = 100 / 60  # sox's logarithmic fade falls 100 dB, and a decay is the time to fall 60


class Studio:
    """The steps of one sound. Each writes a new take into a scratch folder and returns its path."""

    def __init__(self, folder, channels):
        self._folder = folder
        self._channels = channels
        self._takes = 0

    def synthesise(self, wave, attack=0.001, hold=0, decay=0, release=0):
        """A sox wave that swells, holds, and then dies away as a struck thing does (decay) or evenly (release)."""
        shape, fall = ("l", decay * _DECAY_STRETCH) if decay else ("t", release)
        envelope = f"pad 0 {fall} fade t {attack} fade {shape} 0 {attack + hold + fall:.4f} {fall:.4f}"
        length = attack + hold + (decay or release)
        return self._process(["-r", SAMPLE_RATE, "-n"], f"synth {length:.4f} {wave} {envelope}")

    def play_notes(self, notes, instrument, tempo=120):
        """ABC notes, a sixteenth each, on one General MIDI instrument."""
        return self.play_tune(f"X:1\nT:\nM:none\nL:1/16\nQ:1/4={tempo}\nK:C\n%%MIDI program {instrument}\n{notes} z8\n")

    def play_tune(self, tune):
        score, midi, take = self._new_take("abc"), self._new_take("mid"), self._new_take("wav")
        score.write_text(tune, encoding="utf-8")
        # abc2midi exits with success whatever it finds, and only warns of a bar of the wrong length.
        for line in run("abc2midi", score, "-o", midi).decode(errors="replace").splitlines():
            if line.startswith(("Error", "Warning")):
                raise SourceError(line)
        if not SOUND_FONT.is_file():
            raise SourceError(f"{SOUND_FONT} is not installed")
        run("fluidsynth", "-niq", "-g", 0.25, "-r", SAMPLE_RATE, "-O", "s32", "-F", take, SOUND_FONT, midi)
        return take

    def speak(self, say, voice=""):
        take = self._new_take("wav")
        run("espeak-ng", *voice.split(), "-w", take, say)
        return take

    def place(self, take, effects, gain, start):
        """A take after its effects, peaking `gain` dB from the other layers and beginning at `start` seconds."""
        chain = f"gain -{_HEADROOM} rate {SAMPLE_RATE} {effects} norm {gain - _HEADROOM} pad {start}"
        return self._process([take], chain)

    def mix(self, takes, effects=""):
        inputs = ["--combine", "mix", *takes] if len(takes) > 1 else takes
        return self._process(inputs, f"highpass 25 norm -{_HEADROOM} {effects}")

    def fold(self, take, length):
        """A loop of `length` seconds: what rings on past the end is laid over the start, so the join is not heard."""
        laps = [self._process([take], f"pad 0 {2 * length} trim {start} {length}") for start in (0, length)]
        return self._process(["--combine", "mix", *laps], "")

    def trim_silence(self, take):
        return self._process([take], "norm -6 reverse silence 1 0.002 -62d fade t 0.005 reverse")

    def encode(self, take, output, peak):
        run(*_SOX, take, "--compression", 4, output, "norm", peak)

    def _process(self, inputs, effects):
        take = self._new_take("wav")
        run(*_SOX, *inputs, "-r", SAMPLE_RATE, "-c", self._channels, "-b", 32, take, *effects.split())
        return take

    def _new_take(self, extension):
        self._takes += 1
        return self._folder / f"{self._takes}.{extension}"
