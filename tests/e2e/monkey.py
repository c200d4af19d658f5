#!/usr/bin/python3
"""Random input on the real window, seeded: keys, clicks, menus, the wheel and pastes as real
X events (xdotool, xclip), every box answered as it comes and its text held to the program's
own forms, and every 40 events and after each burst of long pastes a probe: the fields
emptied, ordinary entries typed, «Рассчитать», and the three results held to the exact model
(payment_reference), with the process's resident memory recorded and held within a bound.

It runs on an X display with a window manager that the caller set up (tests/e2e/monkey_e2e.sh
on Linux, tests/windows/monkey_e2e.sh under Wine) and starts the program itself, again after
a user's way of ending it («Выход», Enter or Space on it) ends it with exit code 0.

Usage: monkey.py --boxes atspi|copy [--seconds S] [--memory-bound MIB]
                 [--client-facts COMMAND...] [--idle COMMAND...] --reference COMMAND...
                 -- PROGRAM...
The program's process is the one started (under Wine, Wine's loader become the program), and
its resident memory is read from /proc.
Environment:
  GEKALKA_MONKEY_SEED=N     repeat the run of seed N (default: a fresh seed, printed)
  GEKALKA_MONKEY_SECONDS=S  how long the events go on (default: --seconds, else 150)
  GEKALKA_MONKEY_EVENTS=N   stop after N events instead, as a failing run did
  GEKALKA_MONKEY_MEMORY_MB  how far the resident memory may grow past the first probe's
  GEKALKA_E2E_PACE, GEKALKA_E2E_PATIENCE  as for the other end-to-end checks
The events come from the seed alone, never from what the program did, so a seed and an
event count replay a run exactly; each event is written to monkey-events.log.
"""

import argparse
import ctypes
import os
import random
import re
import subprocess
import sys
import time
import unicodedata

PACE = float(os.environ.get("GEKALKA_E2E_PACE") or 1)
PATIENCE = float(os.environ.get("GEKALKA_E2E_PATIENCE") or 1)
KEY_DELAY_MS = str(int(40 * PACE))
TITLE = "^Гекалка$"

# The client area's points of the controls (the design's, at scale 1).
FIELDS = {"edt1": (128, 244), "edt2": (130, 292), "edt3": (220, 340), "edt4": (220, 388),
          "edt5": (632, 540), "cbb1": (218, 192), "cbb2": (430, 160)}
BUTTON_CALCULATE = (156, 456)
BUTTON_EXIT = (96, 544)
EXIT_AREA = (24, 520, 169, 569)  # «Выход»: random clicks stay off it
ARROWS = {"cbb1": (240, 192), "cbb2": (528, 160)}
# Where the selectors' lists open, below them: x from, x to, y from, y to.
LISTS = {"cbb1": (200, 249, 209, 345), "cbb2": (344, 537, 177, 245)}
SELECTORS = {"cbb1": (200, 249, 176, 207), "cbb2": (344, 537, 144, 175)}

NOTICES = {
    "значение ячейки не должно быть пустым!",
    "Не введены Гигакалории за месяц! Повторить.",
    "Не введена площадь квартиры! Повторить.",
}
FAILURE = re.compile(r"'(.*)' is not a valid (floating point|integer) value\.", re.S)
OVERFLOW = "Floating point overflow."
# The error box shows a message of more than 600 characters as its first and last 200 with
# " … " between them; the isolate marks around a quoted entry come on top.
LONGEST_SHOWN = 640


class Failure(Exception):
    pass


class WindowClosed(Failure):
    """The window went away in the middle of an event: its «Выход» ended the program, which
    a sanitizer's report at the exit can keep alive for seconds after."""


def run(*command, data=None, timeout=10.0, check=True):
    try:
        done = subprocess.run(command, input=data, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, timeout=timeout * PATIENCE)
    except subprocess.TimeoutExpired:
        raise Failure(f"{command[0]} {' '.join(command[1:3])} did not answer: the X server or"
                      " the program hangs")
    if check and done.returncode != 0:
        raise Failure(f"{' '.join(command[:3])} failed: {done.stderr.decode(errors='replace')}")
    return done.stdout


def pause(seconds):
    time.sleep(seconds * PACE)


def wait_for(condition, seconds=10.0):
    end = time.monotonic() + seconds * PATIENCE
    while True:
        result = condition()
        if result or time.monotonic() > end:
            return result
        time.sleep(0.05)


def windows_up():
    out = run("xdotool", "search", "--onlyvisible", "--name", TITLE, check=False)
    return [line for line in out.decode().split()]


def framed(window):
    """Whether a window is one the window manager frames, as a box is, rather than a popup
    (a list or a menu), which Windows titles with the program's name too."""
    out = run("xwininfo", "-id", window, check=False).decode()
    return "Override Redirect State: no" in out


def boxes_up(main):
    return [w for w in windows_up() if w != main and framed(w)]


def set_clipboard(text, selection="clipboard"):
    # xclip stays behind to serve the selection: no pipes of ours are left with it.
    process = subprocess.Popen(["xclip", "-selection", selection], stdin=subprocess.PIPE,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    process.communicate(text.encode("utf-8", "surrogatepass"), timeout=10 * PATIENCE)


def clipboard():
    try:
        out = subprocess.run(["xclip", "-o", "-selection", "clipboard"], stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, timeout=10 * PATIENCE)
    except subprocess.TimeoutExpired:
        raise Failure("the clipboard's owner, the program, does not answer")
    return out.stdout.decode("utf-8", "replace") if out.returncode == 0 else ""



_fribidi = ctypes.CDLL("libfribidi.so.0")
_fribidi.fribidi_log2vis.restype = ctypes.c_int8
FRIBIDI_PAR_LTR = 0x00000110


def visual_positions(text):
    """Where each character of a left-to-right line stands on screen, left to right."""
    codes = [ord(c) for c in text]
    n = len(codes)
    base = ctypes.c_uint32(FRIBIDI_PAR_LTR)
    visual = (ctypes.c_uint32 * n)()
    positions = (ctypes.c_int * n)()
    if not _fribidi.fribidi_log2vis((ctypes.c_uint32 * n)(*codes), n, ctypes.byref(base),
                                    visual, positions, None, None):
        raise Failure("fribidi could not order the box's text")
    return list(positions)


def shown(text, limit=160):
    """A text for the log: control and format characters named, long ones cut."""
    out = []
    for c in text[:limit]:
        if c == "\\":
            out.append("\\\\")
        elif unicodedata.category(c) in ("Cc", "Cf", "Zl", "Zp") or c in "\u0085":
            out.append(f"\\u{ord(c):04x}")
        else:
            out.append(c)
    more = f"… ({len(text)} characters)" if len(text) > limit else ""
    return "«" + "".join(out) + "»" + more


def read_up_to_nul(text, entries):
    """Whether a box's text is a failure quoting one of the entries, read up to the entry's
    NUL character: the opening quote, the isolate marks the box opens before an entry with a
    right-to-left letter, and the entry as far as the reader shows it, a long one with its
    middle left out as the box shortens it."""
    if not text.startswith("'"):
        return False
    head, cut, tail = text[1:].partition(" \u2026 ")
    for entry in entries:
        if not cut and text[1:].endswith(entry) and \
                not text[1:len(text) - len(entry)].strip("\u2068"):
            return True
        if cut and entry.startswith(head.lstrip("\u2068")) and entry.endswith(tail):
            return True
    return False


def check_box_text(text, cut_entries):
    """Holds a box's text to the program's own forms; returns what kind of box it is.
    cut_entries() tells the texts of the program's fields that hold a NUL character, as far
    as they are read."""
    if text in NOTICES:
        return "notice"
    if text == OVERFLOW:
        return "error"
    match = FAILURE.fullmatch(text)
    if not match:
        # The strings a box's text is read through (AT-SPI's, the Windows clipboard's) end
        # at a NUL character: a failure quoting an entry that holds one is read up to it,
        # just as the field that holds it is.
        if read_up_to_nul(text, cut_entries()):
            return "error"
        raise Failure(f"the box says {shown(text, 700)}, a text of none of the program's forms")
    bare = text.replace("\u2068", "").replace("\u2069", "")
    if len(bare) > LONGEST_SHOWN:
        raise Failure(f"the error box shows {len(bare)} characters: {shown(text)}")
    # As the user reads it: the opening quote first, the quoted entry after it, and the
    # words after the closing quote in their order at the line's end.
    positions = visual_positions(text)
    closing = text.rindex("'")
    if positions[0] != 0 or any(positions[i] != i for i in range(closing, len(text))):
        order = "".join(text[i] for i in sorted(range(len(text)), key=positions.__getitem__))
        raise Failure(f"the error box {shown(text)} reads {shown(order)} on screen: the quoted"
                      " entry reorders the words around it")
    return "error"



class AtSpiBoxes:
    """The box's text as a screen reader reads it, through AT-SPI (Linux)."""

    def __init__(self):
        import pyatspi  # Debian's python3-pyatspi, which Orca brings

        self.pyatspi = pyatspi
        # A busy program answers late, a long paste under the sanitizers by seconds.
        pyatspi.setTimeout(int(60000 * PATIENCE), int(60000 * PATIENCE))
        self.application = None

    def reset(self):
        self.application = None

    def settle(self, program):
        """Waits until the program has handled what was sent to it: it answers AT-SPI from its
        one thread, between events. A box it has made by then is waited for."""
        time.sleep(0.03)
        if program.process.poll() is not None:
            return
        application = wait_for(lambda: self._application(program.pid), 20)
        if application is None:
            if not program.showing():
                return
            raise Failure("the program does not show itself to AT-SPI")
        try:
            application.clear_cache()  # else libatspi answers from what it has seen
            alerts = [window for window in application
                      if window is not None and window.getRole() == self.pyatspi.ROLE_ALERT]
        except Exception as error:
            if not program.showing():
                return  # ending: restart_if_ended waits for it
            raise Failure(f"the program does not answer: {error}")
        if alerts:
            wait_for(lambda: boxes_up(program.window), 5)

    def _application(self, pid):
        if self.application is None:
            for application in self.pyatspi.Registry.getDesktop(0):
                try:
                    if application is not None and application.get_process_id() == pid:
                        self.application = application
                except Exception:
                    continue
        return self.application

    def texts(self, program, box):
        application = wait_for(lambda: self._application(program.pid), 20)
        if application is None:
            raise Failure("the program does not show itself to AT-SPI")
        found = []
        application.clear_cache()
        for window in application:
            if window is None or window.getRole() != self.pyatspi.ROLE_ALERT:
                continue
            labels = []
            self._labels(window, labels)
            found.append("".join(labels))
        return found

    def cut_entries(self, program):
        """The texts of the fields, read up to a NUL character, of those that hold one: AT-SPI
        hands a text over up to it, and counts its characters in full."""
        application = wait_for(lambda: self._application(program.pid), 20)
        if application is None:
            raise Failure("the program does not show itself to AT-SPI")
        application.clear_cache()
        found = []
        for window in application:
            if window is not None and window.getRole() != self.pyatspi.ROLE_ALERT:
                self._cut_texts(window, found)
        return found

    def _cut_texts(self, accessible, found):
        for child in accessible:
            if child is None:
                continue
            try:
                text = child.queryText()
            except NotImplementedError:
                text = None
            if text is not None and child.getRole() != self.pyatspi.ROLE_LABEL:
                read = text.getText(0, -1)
                # The count is of UTF-16 units or of characters: either way more than read.
                if text.characterCount > max(len(read), len(read.encode("utf-16-le")) // 2):
                    found.append(read)
            self._cut_texts(child, found)

    def _labels(self, accessible, labels):
        for child in accessible:
            if child is None:
                continue
            if child.getRole() == self.pyatspi.ROLE_LABEL and child.name:
                labels.append(child.name)
            self._labels(child, labels)


class CopiedBoxes:
    """The box's text as Windows users copy it: Ctrl+C in a message box (Qt does it on
    Windows only). The notice, a dialog of the program's own, copies nothing."""

    SEPARATOR = "---------------------------"

    def __init__(self, idle):
        self.idle = idle

    def reset(self):
        pass

    def settle(self, program):
        """Waits until the program's GUI thread has handled what was sent to it (the command
        of --idle tells, and how many boxes it shows). A box it has made by then is waited
        for on the X display."""
        if program.process.poll() is not None:
            return
        limit_ms = int(20000 * PATIENCE)
        try:
            done = subprocess.run([*self.idle, str(limit_ms)], stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, timeout=limit_ms / 1000 + 30 * PATIENCE)
        except subprocess.TimeoutExpired:
            raise Failure(f"{self.idle[-2]} did not end: Wine hangs")
        if done.returncode == 1 and not program.showing():
            return  # ending: restart_if_ended waits for it
        if done.returncode != 0:
            raise Failure(f"the program does not answer: {done.stderr.decode(errors='replace')}")
        if int(done.stdout.split()[0]) > 0:
            wait_for(lambda: boxes_up(program.window), 5)

    def texts(self, program, box):
        set_clipboard("")
        run("xdotool", "key", "ctrl+c")
        copied = wait_for(lambda: clipboard().replace("\r", ""), 1.5)
        if not copied:
            return [None]  # a notice: its text cannot be read here
        parts = copied.split(self.SEPARATOR + "\n")
        # "", the title, the text, the buttons, ""
        if len(parts) < 4 or parts[1] != "Гекалка\n":
            raise Failure(f"Ctrl+C in the box copied {shown(copied)}")
        return [parts[2][:-1] if parts[2].endswith("\n") else parts[2]]

    def cut_entries(self, program):
        # Windows' clipboard hands a pasted text over up to its NUL character: no field
        # holds one.
        return []



class Program:
    def __init__(self, command, log_path, client_facts=None):
        self.command = command
        self.log_path = log_path
        self.client_facts = client_facts
        self.process = None
        self.window = None
        self.offset = (0, 0)  # of the client area in the X window
        self.lives = 0

    @property
    def pid(self):
        return self.process.pid

    def start(self):
        before = set(windows_up())
        log = open(self.log_path, "ab")
        self.process = subprocess.Popen(self.command, stdin=subprocess.DEVNULL,
                                        stdout=log, stderr=log)
        log.close()
        self.lives += 1

        def new_window():
            self.check_alive()
            fresh = [w for w in windows_up() if w not in before]
            return fresh[0] if fresh else None

        self.window = wait_for(new_window, 20)
        if not self.window:
            raise Failure("no window titled Гекалка")
        active = wait_for(lambda: run("xdotool", "getactivewindow", check=False).decode()
                          .strip() == self.window)
        if not active:
            raise Failure("the window did not become the active one")
        if self.client_facts:
            self.offset = self.client_offset()
        pause(0.5)

    def client_offset(self):
        """Where the client area lies in the X window, which holds a frame that the window
        system draws itself (Wine's, for a tool window): the client's corner on the screen,
        from the command's eleventh and twelfth words, less the X window's."""
        facts = wait_for(lambda: run(*self.client_facts, check=False).decode().split())
        if len(facts) < 12:
            raise Failure(f"{self.client_facts[-1]} tells no client area: {' '.join(facts)}")
        geometry = run("xwininfo", "-id", self.window).decode()
        x = int(re.search(r"Absolute upper-left X:\s+(-?\d+)", geometry).group(1))
        y = int(re.search(r"Absolute upper-left Y:\s+(-?\d+)", geometry).group(1))
        return int(facts[10]) - x, int(facts[11]) - y

    def showing(self):
        out = run("xwininfo", "-id", self.window, check=False).decode()
        return "Map State: IsViewable" in out

    def check_alive(self):
        code = self.process.poll()
        if code is not None and code != 0:
            raise Failure(f"the program ended with {describe_exit(code)}")
        return code is None

    def resident_kib(self):
        with open(f"/proc/{self.pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        raise Failure("no resident memory for the program")

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()


def describe_exit(code):
    if code < 0:
        return f"signal {-code}"
    return f"exit code {code}"



DIGITS = "0123456789"
LATIN = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
CYRILLIC = "абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
SINGLE_KEYS = ["BackSpace", "Delete", "Return", "KP_Enter", "Escape", "Tab", "shift+Tab",
               "Left", "Right", "Up", "Down", "Home", "End", "alt+Down", "alt+Up", "space",
               "Page_Up", "Page_Down", "Insert", "F4", "KP_Decimal", "KP_1", "minus"]
COMBINATIONS = ["ctrl+a", "ctrl+c", "ctrl+v", "ctrl+x", "ctrl+z", "ctrl+y", "ctrl+shift+z",
                "ctrl+Insert", "shift+Insert", "shift+Delete", "shift+Left", "shift+Right",
                "shift+Home", "shift+End", "shift+Up", "shift+Down", "ctrl+Left",
                "ctrl+Right", "ctrl+shift+Left", "ctrl+shift+Right", "ctrl+BackSpace",
                "ctrl+Delete", "ctrl+Home", "ctrl+End", "shift+Return", "ctrl+Return",
                "ctrl+Tab", "ctrl+shift+Tab", "shift+space", "ctrl+space", "ctrl+k",
                "ctrl+u", "ctrl+h", "ctrl+d", "ctrl+e", "ctrl+w", "shift+BackSpace",
                "ctrl+shift+Home", "ctrl+shift+End", "ctrl+shift+Insert"]
BIDI_CONTROLS = "\u202a\u202b\u202c\u202d\u202e\u2066\u2067\u2068\u2069\u200e\u200f\u061c"
RIGHT_TO_LEFT = "\u05d0\u05d1\u05e9\u05dc\u05d5\u05dd\u0627\u0644\u0639\u0631\u0628\u0665\u0664\u0669\u06f1"
OUTSIDE_1251 = ["二百八", "十", "🏠", "😀", "\u0301", "e\u0301", "Ω", "ß", "€‰", "\ufffd",
                "\ue000", "\U0001f600\u200d\U0001f525", "①", "½", "ﬁ", "Ⅻ", "٣", "𝟘𝟙"]
LINE_BREAKS = ["\n", "\r\n", "\r", "\u2028", "\u2029", "\x0b", "\x0c", "\x85"]
EDGES = ["1e4932", "1E4933", "1,18973149535723E4932", "1,1897314953572317650E4932",
         "1e-4951", "1e-4952", "1e-5000", "-1e-4951", "1E0499", "1E499", "1e500", "1E5000",
         "1e05000", "4,94065645841247E-324", "2,47032822920623E-324", "1,79769313486232E308",
         "1,7976931348623158E308", "1,797693134862316E308", "1e308", "-1e308", "1e309",
         "2238e0", "2,238E3", "1e", "1e-", "e5", ",", "-,", "+,", "+", "-", "0,0", "-0",
         "2147483647", "2147483648", "-2147483648", "$FFFFFFFF", "$80000000", "0x7FFFFFFF",
         "x3", " 3", "3 ", "+3", "03", "1,5e-320", "9" * 20, "1" + "0" * 312,
         "2" + "0" * 312, "1" + "0" * 4932, "1" + "0" * 4933, "0," + "0" * 330 + "1",
         "0," + "0" * 4950 + "1", "1" + "0" * 4932 + "e-4932"]


class Events:
    """The random events, drawn from the seed alone."""

    def __init__(self, seed):
        self.random = random.Random(seed)

    def chance(self, percent):
        return self.random.random() * 100 < percent

    def pick(self, choices):
        return self.random.choice(choices)

    def number(self, separator=","):
        r = self.random
        text = r.choice("123456789" if r.random() < 0.85 else DIGITS)
        text += "".join(r.choice(DIGITS) for _ in range(r.randrange(6)))
        if r.random() < 0.7:
            text += separator + "".join(r.choice(DIGITS) for _ in range(r.randrange(5)))
        return text

    def loose_number(self):
        r = self.random
        text = self.number(r.choice(",,,."))
        if self.chance(20):
            text += r.choice("eE") + r.choice(["", "-", "+"]) + str(r.randrange(5000))
        if self.chance(10):
            text = r.choice("-+") + text
        if self.chance(8):
            text = " " * r.randrange(1, 3) + text + " " * r.randrange(2)
        return text

    def long_text(self):
        r = self.random
        return self.random_long(r.choice([r.randrange(300, 1200), r.randrange(20000, 60000),
                                          r.randrange(60000, 120000)]))

    def random_long(self, length, mixed=True):
        r = self.random
        kind = r.randrange(4 if mixed else 3)
        if kind == 0:
            return "".join(r.choice(DIGITS) for _ in range(length))
        if kind == 1:
            return "1" + "0" * length
        if kind == 2:
            unit = self.loose_number() + r.choice([",", " ", "", "."])
            return (unit * (length // max(1, len(unit)) + 1))[:length]
        # Of many scripts and directions: laid out in many small runs, whose blocks glibc's
        # heap keeps once used, so not too long.
        alphabet = DIGITS + ",. " + LATIN[:6] + CYRILLIC[:6] + BIDI_CONTROLS + "二🏠"
        return "".join(r.choice(alphabet) for _ in range(min(length, 30000)))

    def bidi_text(self):
        """Right-to-left letters and digits and the directional formatting characters,
        an override, embedding or isolate among them, often left open."""
        r = self.random
        parts = [r.choice("\u202e\u202b\u2067" if self.chance(70) else "\u202d\u202a\u2066\u2068")]
        for _ in range(r.randrange(0, 6)):
            parts.append(r.choice([r.choice(BIDI_CONTROLS), r.choice(RIGHT_TO_LEFT),
                                   self.number(), r.choice(LATIN), r.choice(CYRILLIC), "'"]))
        r.shuffle(parts)
        return "".join(parts)

    def paste_text(self):
        r = self.random
        kind = r.randrange(100)
        if kind < 12:
            text = self.loose_number()
        elif kind < 24:
            text = r.choice(EDGES)
        elif kind < 44:
            text = self.long_text()
        elif kind < 78:
            text = self.bidi_text()
        elif kind < 86:
            text = "".join(r.choice(OUTSIDE_1251 + [self.number()]) for _ in range(r.randrange(1, 4)))
        elif kind < 92:
            text = r.choice(["%s%n%x", "%p%d%%", "'", "''", "\t54,9", "54,9\t", " ", "",
                             "a'b'c", "Тариф (руб/ГКал)", "2238", "2136", "208,14"])
        else:
            text = "".join(r.choice(CYRILLIC + LATIN) for _ in range(r.randrange(1, 12)))
        if self.chance(20):  # more lines
            text += r.choice(LINE_BREAKS) + self.loose_number()
            if self.chance(20):
                text = r.choice(LINE_BREAKS) + text
        if self.chance(10) and len(text) < 5000:  # a NUL character inside
            at = r.randrange(len(text) + 1)
            text = text[:at] + "\0" + text[at:]
        return text

    def typed_text(self):
        r = self.random
        alphabet = r.choice([DIGITS + ",", DIGITS + ".", DIGITS + ",.-+eE ", LATIN, CYRILLIC,
                             DIGITS + LATIN + CYRILLIC + ",. -'"])
        return "".join(r.choice(alphabet) for _ in range(r.randrange(1, 9)))

    def point(self):
        r = self.random
        while True:
            x, y = r.randrange(839), r.randrange(590)
            left, top, right, bottom = EXIT_AREA
            if not (left <= x <= right and top <= y <= bottom):
                return x, y

    def target(self):
        r = self.random
        name = r.choice(list(FIELDS) + ["btn1"])
        if name == "btn1":
            return name, BUTTON_CALCULATE
        x, y = FIELDS[name]
        return name, (x + r.randrange(-8, 9), y + r.randrange(-6, 7))

    def next(self):
        """One event: what it is, and its actions."""
        r = self.random
        kind = r.randrange(100)
        if kind < 20:
            text = self.typed_text()
            return f"type {shown(text)}", [("type", text)]
        if kind < 38:
            key = r.choice(SINGLE_KEYS)
            count = 1 if self.chance(80) else r.randrange(2, 6)
            return f"key {key} ×{count}", [("key", *([key] * count))]
        if kind < 48:
            key = r.choice(COMBINATIONS)
            return f"key {key}", [("key", key)]
        if kind < 55:
            x, y = self.point()
            button = r.choice([1, 1, 1, 1, 2, 3])
            return f"click {button} at {x},{y}", [("click", x, y, button, 1)]
        if kind < 58:
            x, y = self.point()
            return f"double-click at {x},{y}", [("click", x, y, 1, 2)]
        if kind < 66:
            name, (x, y) = self.target()
            repeat = 2 if self.chance(15) else 1
            return f"click {name}" + (" twice" if repeat == 2 else ""), [("click", x, y, 1, repeat)]
        if kind < 70:
            name = r.choice(list(LISTS))
            left, right, top, bottom = LISTS[name]
            x, y = r.randrange(left, right), r.randrange(top, bottom)
            if self.chance(50):
                opening = [("click", *ARROWS[name], 1, 1)]
                how = "its arrow"
            else:
                opening = [("click", *FIELDS[name], 1, 1), ("key", "alt+Down")]
                how = "Alt+Down"
            return (f"open {name}'s list by {how}, click at {x},{y}",
                    opening + [("pause", 0.3), ("click", x, y, 1, 1)])
        if kind < 75:
            name = r.choice(list(FIELDS))
            x, y = FIELDS[name]
            if self.chance(75):
                steps = r.randrange(1, 10)
                choose = [("key", *(["Down"] * steps + [r.choice(["Return", "Return", "Right", "Escape"])]))]
                how = f"Down ×{steps}"
            else:
                dx, dy = r.randrange(5, 160), r.randrange(5, 240)
                choose = [("click", x + dx, y + dy, 1, 1)]
                how = f"click at +{dx},+{dy}"
            return (f"context menu of {name}, {how}",
                    [("click", x, y, 3, 1), ("pause", 0.3)] + choose)
        if kind < 78:
            name = r.choice(list(SELECTORS))
            left, right, top, bottom = SELECTORS[name]
            x, y = r.randrange(left, right), r.randrange(top, bottom)
            button = r.choice([4, 5])
            turns = r.randrange(1, 4)
            return (f"wheel {'up' if button == 4 else 'down'} ×{turns} over {name}",
                    [("click", x, y, button, turns)])
        if kind < 80:
            # The same long text pasted over the field's text again and again, as with the
            # keys held down; a probe follows, since it weighs on the memory.
            name = r.choice(["edt1", "edt2", "edt5", "cbb2", "cbb2"])
            length = r.randrange(150000, 300000)
            text = self.random_long(length, mixed=False)
            times = -(-5000000 // length) + r.randrange(4)
            keys = ["Home", "shift+End", "shift+Insert"] * times
            return (f"paste {shown(text)} over the text of {name} ×{times}",
                    [("clipboard", text), ("click", *FIELDS[name], 1, 1), ("key", *keys),
                     ("probe",)])
        if kind < 98:
            text = self.paste_text()
            actions = [("clipboard", text)]
            described = f"paste {shown(text)}"
            # Where the focus is, or into a field: the month selector most, whose every
            # change is read at once.
            name = r.choice(["", "edt1", "edt1", "edt1", "edt2", "edt2", "edt3", "edt4",
                             "edt5", "cbb1", "cbb1", "cbb1", "cbb1", "cbb1", "cbb2", "cbb2"])
            if name:
                x, y = FIELDS[name]
                actions.append(("click", x + r.randrange(-8, 9), y + r.randrange(-6, 7), 1, 1))
                described += f" into {name}"
            # A long text goes over the selector's text: pasted after it, its texts would
            # grow without end, and only the probes empty the other fields.
            over = self.chance(50) or (name == "cbb1" and len(text) > 2000)
            key = r.choice(["ctrl+v", "shift+Insert", "shift+Insert"])
            times = 1 if self.chance(70) else r.randrange(2, 5)
            for _ in range(times):
                if over:
                    actions.append(("key", "Home", "shift+End"))
                actions.append(("key", key))
            described += (" over its text" if over else "") + f" by {key}"
            described += f" ×{times}" if times > 1 else ""
            if self.chance(35):
                actions.append(("click", *BUTTON_CALCULATE, 1, 1))
                described += ", Рассчитать"
            return described, actions
        layout = r.choice(["us,ru", "ru,us"])
        return f"keyboard layouts {layout}", [("layout", layout)]

    def probe_entries(self):
        r = self.random
        tariff = r.choice(["2238", "2136", self.number(), self.number()])
        return self.number(), self.number(), tariff

    def box_answer(self):
        return self.random.choice(["Return", "Return", "Escape", "space"])



class Monkey:
    def __init__(self, arguments):
        self.seed = int(os.environ.get("GEKALKA_MONKEY_SEED") or
                        random.SystemRandom().randrange(2 ** 32))
        self.seconds = float(os.environ.get("GEKALKA_MONKEY_SECONDS") or arguments.seconds)
        self.most_events = int(os.environ.get("GEKALKA_MONKEY_EVENTS") or 0)
        self.memory_bound_mb = float(os.environ.get("GEKALKA_MONKEY_MEMORY_MB") or
                                     arguments.memory_bound)
        self.events = Events(self.seed)
        self.probes = Events(self.seed ^ 0x5EED)  # the probes' entries and the answers
        self.boxes = AtSpiBoxes() if arguments.boxes == "atspi" else CopiedBoxes(arguments.idle)
        self.log_path = os.path.abspath("monkey-program.log")
        open(self.log_path, "w").close()
        self.program = Program(arguments.program, self.log_path, arguments.client_facts)
        self.reference = subprocess.Popen(arguments.reference, stdin=subprocess.PIPE,
                                          stdout=subprocess.PIPE, text=True, encoding="utf-8")
        self.events_path = os.path.abspath("monkey-events.log")
        self.written = open(self.events_path, "w", encoding="utf-8")
        self.recent = []
        self.count = 0
        self.baseline_kib = None
        self.resident = []
        self.resident_all = []
        self.seen = {"notice": 0, "error": 0, "unread": 0}

    def note(self, line):
        self.written.write(line + "\n")
        self.written.flush()
        self.recent = (self.recent + [line])[-40:]

    # The actions of the events.
    def act(self, action):
        kind = action[0]
        window = self.program.window
        if kind == "key":
            run("xdotool", "key", "--delay", KEY_DELAY_MS, *action[1:])
        elif kind == "type":
            run("xdotool", "type", "--delay", KEY_DELAY_MS, "--", action[1])
        elif kind == "click":
            _, x, y, button, repeat = action
            x, y = x + self.program.offset[0], y + self.program.offset[1]
            try:
                run("xdotool", "mousemove", "--window", window, str(x), str(y), "click",
                    "--repeat", str(repeat), "--delay", str(int(90 * PACE)), str(button))
            except Failure:
                if not self.program.showing():
                    raise WindowClosed("the window closed under a click on it")
                raise
        elif kind == "clipboard":
            set_clipboard(action[1])
        elif kind == "pause":
            pause(action[1])
        elif kind == "probe":
            self.probe_now = True
        elif kind == "layout":
            # Both layouts are in the keymap, one first: xdotool then finds every key it types
            # there. A key missing from the keymap it would map for a moment, and Qt, reading
            # the keymap anew, loses that key and sends the next ones to the old focus.
            run("setxkbmap", "-layout", action[1])
            pause(1)  # Qt reads the new keymap meanwhile

    def answer_boxes(self, during=None):
        """Reads, checks and answers every box that is up; returns how many there were."""
        answered = 0
        for _ in range(30):
            boxes = boxes_up(self.program.window)
            if not boxes:
                return answered
            if during:
                raise Failure(f"{during} met a box: {self.box_texts(boxes[0])}")
            for text in self.box_texts(boxes[0]):
                if text is None:
                    self.seen["unread"] += 1
                    self.note("  box: a notice (its text is not readable here)")
                    continue
                kind = check_box_text(text, lambda: self.boxes.cut_entries(self.program))
                self.seen[kind] += 1
                self.note(f"  {kind}: {shown(text)}")
            key = self.probes.box_answer()
            self.note(f"  answered by {key}")
            run("xdotool", "key", key)
            if not wait_for(lambda: boxes[0] not in windows_up(), 5):
                # The box may have lost the focus to a popup; a user clicks it first.
                run("xdotool", "windowactivate", boxes[0], check=False)
                run("xdotool", "key", "Return")
                if not wait_for(lambda: boxes[0] not in windows_up(), 10):
                    raise Failure(f"the box {self.box_texts(boxes[0])} does not close")
            answered += 1
            pause(0.1)
        raise Failure("the boxes keep coming")

    def box_texts(self, box):
        return self.boxes.texts(self.program, box)

    def copy_field(self, name):
        set_clipboard("")
        self.act(("click", *FIELDS[name], 1, 1))
        run("xdotool", "key", "--delay", KEY_DELAY_MS, "Home", "shift+End", "ctrl+Insert")
        return wait_for(clipboard, 5) or ""

    def probe(self):
        consumption, area, tariff = self.probes.probe_entries()
        self.reference.stdin.write(f"{consumption}\t{area}\t{tariff}\n")
        self.reference.stdin.flush()
        expected = self.reference.stdout.readline().rstrip("\r\n").split("\t")
        self.note(f"probe: {consumption} / {area} / {tariff}, expected {' | '.join(expected)}")
        self.answer_boxes()
        run("xdotool", "key", "Escape", "Escape", "Escape")  # menus and lists left open
        if run("xdotool", "getactivewindow", check=False).decode().strip() != self.program.window:
            run("xdotool", "windowactivate", self.program.window, check=False)
        # The fields emptied as a user does it, by their own edits: the memory is then what
        # the program keeps beyond what it shows.
        for name in ("edt1", "edt2", "edt5", "cbb2"):
            self.act(("click", *FIELDS[name], 1, 1))
            run("xdotool", "key", "--delay", KEY_DELAY_MS, "Home", "shift+End", "BackSpace")
        self.boxes.settle(self.program)
        self.answer_boxes(during="the probe's emptying of the fields")
        self.check_memory()
        self.act(("click", *FIELDS["edt1"], 1, 1))
        run("xdotool", "type", "--delay", KEY_DELAY_MS, consumption)
        self.act(("click", *FIELDS["edt2"], 1, 1))
        run("xdotool", "type", "--delay", KEY_DELAY_MS, area)
        self.act(("click", *FIELDS["cbb2"], 1, 1))
        run("xdotool", "type", "--delay", KEY_DELAY_MS, tariff)
        run("xdotool", "key", "Delete")  # what the completion added
        self.act(("click", *BUTTON_CALCULATE, 1, 1))
        self.boxes.settle(self.program)
        self.answer_boxes(during=f"the probe's calculation of {consumption} / {area} / {tariff}")
        if not self.program.check_alive():
            raise Failure("the program ended in the probe")
        results = [self.copy_field(name) for name in ("edt3", "edt4", "edt5")]
        if results != expected:
            entries = [self.copy_field(name) for name in ("edt1", "edt2", "cbb2")]
            raise Failure(f"the probe typed {consumption} / {area} / {tariff} (the fields show "
                          f"{' / '.join(entries)}) and got {' | '.join(results)}, where the exact"
                          f" model gives {' | '.join(expected)}")
        self.note(f"  results {' | '.join(results)}")

    def check_memory(self):
        resident = self.program.resident_kib()
        self.resident.append(resident)
        self.resident_all.append(resident)
        if self.baseline_kib is None:
            self.baseline_kib = resident
        grown = (resident - self.baseline_kib) / 1024
        self.note(f"  resident memory {resident / 1024:.1f} MiB ({grown:+.1f} MiB)")
        if grown > self.memory_bound_mb:
            raise Failure(f"the resident memory grew to {resident / 1024:.1f} MiB, {grown:.1f} MiB"
                          f" above the first probe's, more than the bound of "
                          f"{self.memory_bound_mb:g} MiB (at the probes: "
                          f"{', '.join(f'{k / 1024:.0f}' for k in self.resident)} MiB)")

    def restart_if_ended(self):
        if self.program.check_alive() and self.program.showing():
            return
        if not wait_for(lambda: not self.program.check_alive(), 60):
            raise Failure("the window closed, but the program did not end within a minute")
        self.note("  the program ended with exit code 0 (Выход); started again")
        self.boxes.reset()
        self.baseline_kib = None
        self.resident = []
        self.program.start()

    def sanitizer_reports(self):
        with open(self.log_path, encoding="utf-8", errors="replace") as log:
            text = log.read()
        for mark in ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"):
            if mark in text:
                raise Failure(f"the program's output holds a sanitizer's report ({mark})")

    def go(self):
        print(f"monkey run: GEKALKA_MONKEY_SEED={self.seed} GEKALKA_MONKEY_SECONDS={self.seconds:g}"
              + (f" GEKALKA_MONKEY_EVENTS={self.most_events}" if self.most_events else "")
              + f"; the events in {self.events_path}", flush=True)
        started = time.monotonic()
        self.act(("layout", "us,ru"))
        self.program.start()
        self.probe()
        while True:
            if self.most_events:
                if self.count >= self.most_events:
                    break
            elif time.monotonic() - started > self.seconds:
                break
            self.count += 1
            described, actions = self.events.next()
            self.note(f"{self.count} ({time.monotonic() - started:.1f} s): {described}")
            self.probe_now = self.count % 40 == 0
            try:
                for action in actions:
                    self.act(action)
            except WindowClosed:
                pass  # the rest of the event is for a window no longer there
            self.sanitizer_reports()
            self.restart_if_ended()
            self.boxes.settle(self.program)
            self.answer_boxes()
            self.restart_if_ended()
            if self.probe_now:
                self.probe()
        self.probe()
        self.act(("click", *BUTTON_EXIT, 1, 1))
        if not wait_for(lambda: self.program.process.poll() is not None, 60):
            raise Failure("«Выход» did not end the program")
        self.program.check_alive()
        self.sanitizer_reports()
        mib = [k / 1024 for k in self.resident_all]
        print(f"ok: {self.count} events in {time.monotonic() - started:.0f} s, "
              f"{self.program.lives} start(s) of the program; boxes answered: "
              f"{self.seen['notice']} notices, {self.seen['error']} error boxes, "
              f"{self.seen['unread']} unread; every probe exact; resident memory at the probes "
              f"{min(mib):.1f} to {max(mib):.1f} MiB (bound: the first + "
              f"{self.memory_bound_mb:g} MiB)")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--boxes", choices=["atspi", "copy"], required=True)
    parser.add_argument("--seconds", type=float, default=150)
    parser.add_argument("--memory-bound", type=float, default=128)
    parser.add_argument("--reference", nargs="+", required=True)
    parser.add_argument("--client-facts", nargs="+",
                        help="a command that prints the client area's corner on the screen as"
                             " its 11th and 12th words, where the X window holds a frame")
    parser.add_argument("--idle", nargs="+",
                        help="with --boxes copy: a command that, given a time limit in ms, returns"
                             " once the program's GUI thread has handled its input and prints"
                             " how many boxes it shows")
    parser.add_argument("program", nargs="+")
    arguments = parser.parse_args()
    if arguments.boxes == "copy" and not arguments.idle:
        parser.error("--boxes copy needs --idle")
    monkey = Monkey(arguments)
    try:
        monkey.go()
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        shot = os.path.join(os.environ.get("TMPDIR", "/tmp"), "gekalka-monkey-failure.png")
        if subprocess.run(["sh", "-c", f"xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > '{shot}'"],
                          timeout=30).returncode == 0:
            print(f"  the screen at the failure: {shot}", file=sys.stderr)
        print(f"  at event {monkey.count} of the run of GEKALKA_MONKEY_SEED={monkey.seed}; "
              f"replay it with GEKALKA_MONKEY_SEED={monkey.seed} "
              f"GEKALKA_MONKEY_EVENTS={monkey.count}", file=sys.stderr)
        print("  the last events:", file=sys.stderr)
        for line in monkey.recent[-25:]:
            print("    " + line, file=sys.stderr)
        with open(monkey.log_path, encoding="utf-8", errors="replace") as log:
            output = log.read()
        if output:
            print("  the program's output:\n" + output[-6000:], file=sys.stderr)
        sys.exit(1)
    finally:
        monkey.program.stop()
        monkey.reference.stdin.close()
        monkey.reference.wait(10)


if __name__ == "__main__":
    main()
