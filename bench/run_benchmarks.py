#!/usr/bin/env python3
"""The benchmarks: the trainer and its screens on the host's real clock,
through the real terminal layer, each on a pseudo-terminal of 80 x 25 whose
keyboard this script feeds. Times are taken when the bytes reach the
pseudo-terminal; CPU time from the kernel's count for the process.

Usage: run_benchmarks.py BUILD_DIR   (cmake --build build --target bench)

Each figure is printed beside its goal: the median of several runs and
their spread (lowest to highest); a goal that is missed says MISSED."""

import os
import pty
import select
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import time
import fcntl
import termios

import pdf_text_bench

BUILD = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
BIN = os.path.join(BUILD, "bin")
ROWS, COLS = 25, 80

F3, F4, F6 = b"\x1bOR", b"\x1bOS", b"\x1b[17~"
RIGHT, DOWN, ENTER = b"\x1b[C", b"\x1b[B", b"\r"
BLOCK = "\u2588".encode()  # the dot, character 219
SMALL_REPORT, LARGE_REPORT = 4_700, 47_000

# Bytes that come closer together than this belong to one update (a
# loaded machine may part one update's writes by a little).
BURST_GAP_S = 0.005


def now():
    return time.monotonic()


class Session:
    """One program on its own pseudo-terminal: the bytes it sends, each
    read with its arrival time, and the marks a scene writes."""

    def __init__(self, argv, env):
        self.master, slave = pty.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLS, 0, 0))
        marks_r, marks_w = os.pipe()
        env = dict(env, KVBENCH_MARKS=str(marks_w))

        def own_terminal():
            os.setsid()
            fcntl.ioctl(0, termios.TIOCSCTTY, 0)

        self.started = now()
        self.proc = subprocess.Popen(argv, stdin=slave, stdout=slave, stderr=slave, env=env,
                                     pass_fds=(marks_w,), preexec_fn=own_terminal, close_fds=True)
        os.close(slave)
        os.close(marks_w)
        self.marks_fd = marks_r
        self.chunks = []  # (arrival, bytes)
        self.marks = []  # (arrival, name, cells, need_bytes)
        self.marks_buffer = b""
        self.sent = []  # (time, bytes)
        self.closed = False
        # Bytes closer together than this belong to one update.
        self.burst_gap_s = BURST_GAP_S

    def send(self, data):
        self.sent.append((now(), data))
        os.write(self.master, data)

    def output(self):
        return b"".join(c for _, c in self.chunks)

    def times_of(self, pattern, since=0.0):
        """When each occurrence of the bytes came (its last byte's read)."""
        data, ends = b"", []
        for t, c in self.chunks:
            if t >= since:
                data += c
                ends.append((len(data), t))
        times, at, k = [], data.find(pattern), 0
        while at >= 0:
            last = at + len(pattern)
            while ends[k][0] < last:
                k += 1
            times.append(ends[k][1])
            at = data.find(pattern, last)
        return times

    def bursts(self, since=0.0):
        """Updates as (first arrival, last arrival, bytes), from since on."""
        out = []
        for t, c in self.chunks:
            if t < since:
                continue
            if out and t - out[-1][1] < self.burst_gap_s:
                first, _, data = out[-1]
                out[-1] = (first, t, data + c)
            else:
                out.append((t, t, c))
        return out

    def wake_ups(self):
        """How often the program's own thread has gone to sleep and been
        woken so far (the kernel's count of its voluntary switches)."""
        try:
            with open(f"/proc/{self.proc.pid}/task/{self.proc.pid}/status") as f:
                for line in f:
                    if line.startswith("voluntary_ctxt_switches:"):
                        return int(line.split()[1])
        except OSError:
            pass
        return float("nan")

    def cpu_s(self):
        """CPU time of the program so far (the kernel's count, in ns)."""
        try:
            with open(f"/proc/{self.proc.pid}/schedstat") as f:
                return int(f.read().split()[0]) / 1e9
        except OSError:
            return float("nan")

    def peak_memory_kb(self):
        try:
            with open(f"/proc/{self.proc.pid}/status") as f:
                for line in f:
                    if line.startswith("VmHWM:"):
                        return int(line.split()[1])
        except OSError:
            pass
        return float("nan")

    def resize(self):
        fcntl.ioctl(self.master, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLS, 0, 0))
        os.killpg(self.proc.pid, signal.SIGWINCH)

    def end(self):
        if self.proc.poll() is None:
            try:
                os.killpg(self.proc.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                self.proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(self.proc.pid, signal.SIGKILL)
                self.proc.wait()
        self.closed = True
        for fd in (self.master, self.marks_fd):
            try:
                os.close(fd)
            except OSError:
                pass


class Pump:
    """Reads every session's output as it comes, for as long as asked."""

    def __init__(self):
        self.sessions = []

    def add(self, s):
        self.sessions.append(s)
        return s

    def run(self, seconds=None, until=None, poll_s=0.5):
        deadline = now() + seconds if seconds is not None else None
        while True:
            if until is not None and until():
                return True
            if deadline is not None and now() >= deadline:
                return False
            fds = {}
            for s in self.sessions:
                if not s.closed:
                    fds[s.master] = (s, "out")
                    fds[s.marks_fd] = (s, "marks")
            if not fds:
                return False
            wait = poll_s if deadline is None else max(0.0, min(poll_s, deadline - now()))
            ready, _, _ = select.select(list(fds), [], [], wait)
            t = now()
            for fd in ready:
                s, kind = fds[fd]
                try:
                    data = os.read(fd, 65536)
                except OSError:
                    data = b""
                if kind == "out":
                    if data:
                        s.chunks.append((t, data))
                    else:
                        s.closed = True
                elif data:
                    s.marks_buffer += data
                    while b"\n" in s.marks_buffer:
                        line, s.marks_buffer = s.marks_buffer.split(b"\n", 1)
                        parts = line.decode().split()
                        s.marks.append((t, parts[0], *[float(v) for v in parts[1:]]))


# ---------------------------------------------------------------- setting up

def environment(root):
    home = os.path.join(root, "home")
    drive_b = os.path.join(root, "disk-b")
    os.makedirs(home, exist_ok=True)
    os.makedirs(drive_b, exist_ok=True)
    env = {k: v for k, v in os.environ.items() if not k.startswith("KESTRAVE_")}
    env.update(HOME=home, XDG_DATA_HOME=os.path.join(home, ".local/share"),
               XDG_STATE_HOME=os.path.join(home, ".local/state"), TERM="xterm-256color",
               LANG="C.UTF-8", LC_ALL="C.UTF-8", KESTRAVE_SOUND="off", KESTRAVE_DRIVE_B=drive_b,
               KESTRAVE_PRINTER=os.path.join(root, "lpt1.txt"))
    return env


def scene(pump, env, name, *args):
    e = dict(env, KVBENCH_SCENE=name, KVBENCH_ARGS=" ".join(str(a) for a in args))
    return pump.add(Session([os.path.join(BIN, "kvbench-scene")], e))


def wait_mark(pump, s, name, timeout=10):
    return pump.run(seconds=timeout, until=lambda: any(m[1] == name for m in s.marks))


def wait_text(pump, s, text, timeout=10):
    return pump.run(seconds=timeout, until=lambda: text in s.output())


# ---------------------------------------------------------------- reporting

ROWS_OUT = []


def figure(group, what, values, goal_text, ok, unit="", digits=4):
    values = [v for v in values if v == v]
    if not values:
        ROWS_OUT.append((group, what, "no figure", goal_text, "MISSED"))
        return
    med = statistics.median(values)
    lo, hi = min(values), max(values)
    fmt = f"{{:.{digits}f}}"
    text = fmt.format(med) + unit
    if len(values) > 1:
        text += f"  ({fmt.format(lo)}-{fmt.format(hi)}, {len(values)} runs)"
    ROWS_OUT.append((group, what, text, goal_text, "met" if ok(med, lo, hi) else "MISSED"))


def print_table():
    w = [max(len(r[i]) for r in ROWS_OUT) for i in range(4)]
    print()
    print(f"{'benchmark':<{w[0]}}  {'figure':<{w[1]}}  {'median (spread)':<{w[2]}}  {'goal':<{w[3]}}  result")
    print("-" * (sum(w) + 16))
    for r in ROWS_OUT:
        print(f"{r[0]:<{w[0]}}  {r[1]:<{w[1]}}  {r[2]:<{w[2]}}  {r[3]:<{w[3]}}  {r[4]}")
    missed = sum(1 for r in ROWS_OUT if r[4] != "met")
    print(f"\n{len(ROWS_OUT) - missed} goals met, {missed} missed")


# ---------------------------------------------------------------- the benchmarks

def speed(setting):
    return 4000 - 50 * setting


class WindowRun:
    """One window reading from its speed prompt: the speed typed, the
    countdown, then the lines, each timed by when its update reached the
    pseudo-terminal. A key (F3 faster, F4 slower) may be pressed part way
    into one line."""

    def __init__(self, pump, env, setting, words, lines, key=None, key_line=None, key_share=0.5):
        self.setting, self.words, self.lines = setting, words, lines
        self.key, self.key_line, self.key_share = key, key_line, key_share
        self.typed = max(speed(setting), 100)
        self.s = scene(pump, env, "window", lines, words)
        # One line's update may come in parts on a loaded machine; the next
        # line is a line's time away.
        self.s.burst_gap_s = min(0.25 * self.line_s(setting), 0.05)
        self.first = None  # when line 1 reached the terminal
        self.key_sent = None
        self.stage = "speed"

    def line_s(self, setting):
        return self.words / self.lines * 60 / speed(setting)

    def after_key(self):
        return self.setting + (1 if self.key == F4 else -1)

    def step(self):
        """Answers the prompts as they come and presses the key in time."""
        out = self.s.output()
        if self.stage == "speed" and b"LIKE TO START AT" in out:
            self.s.send(str(self.typed).encode() + ENTER)
            self.stage = "countdown"
        elif self.stage == "countdown" and b"BEGIN THE COUNTDOWN" in out:
            self.s.send(b"g")
            self.stage = "reading"
        elif self.stage == "reading" and self.first is None:
            for first, _, data in self.s.bursts():
                if b"COMMAND KEYS" in data:
                    self.first = first
                    break
        if self.first is not None and self.key is not None and self.key_sent is None:
            starts = self.line_starts()
            if len(starts) >= self.key_line:
                at = starts[self.key_line - 1] + self.key_share * self.line_s(self.setting)
                if now() >= at:
                    self.s.send(self.key)
                    self.key_sent = now()

    def done(self):
        return any(m[1] == "end" for m in self.s.marks)

    def line_starts(self):
        if self.first is None:
            return []
        starts = []
        for first, _, data in self.s.bursts(self.first):
            if self.key_sent is not None and 0 <= first - self.key_sent < 0.003:
                continue  # the speed figure after the key
            starts.append(first)
        return starts[: self.lines + 1]

    def figures(self):
        starts = self.line_starts()
        if len(starts) < self.lines + 1:
            return None
        took = starts[-1] - starts[0]
        ideal = []
        for i in range(self.lines):
            if self.key_sent is not None and i + 1 == self.key_line:
                part = self.key_sent - starts[i]
                rest = 1 - part / self.line_s(self.setting)
                ideal.append(part + rest * self.line_s(self.after_key()))
            elif self.key_sent is not None and i + 1 > self.key_line:
                ideal.append(self.line_s(self.after_key()))
            else:
                ideal.append(self.line_s(self.setting))
        planned = [starts[0]]
        for d in ideal:
            planned.append(planned[-1] + d)
        lateness = max(a - p for a, p in zip(starts, planned))
        return {"ratio": sum(ideal) / took, "late_ms": lateness * 1e3, "drift": (took - sum(ideal)) / sum(ideal)}


def bench_startup(env, runs=20):
    times, memory = [], []
    for _ in range(runs):
        pump = Pump()
        s = pump.add(Session([os.path.join(BIN, "kvtrain")], env))
        wait_text(pump, s, b"TODAY'S DATE")
        # The end of the update that brought the title.
        pump.run(seconds=0.02)
        bursts = s.bursts()
        if bursts and b"TODAY'S DATE" in s.output():
            end = next(last for _, last, data in bursts if b"TODAY'S DATE" in data)
            times.append((end - s.started) * 1e3)
        memory.append(s.peak_memory_kb() / 1024)
        s.end()
    figure("6 start-up", "exec to the title on the pty", times, "< 50 ms", lambda m, lo, hi: m < 50, " ms", 1)
    figure("6 start-up", "peak memory", memory, "keep 5.5 MB", lambda m, lo, hi: m < 8, " MB", 1)


def trainer_cells(env):
    """The cells each key of the menu steps changes, from the same code on
    the fake machine (kvbench-scene cells)."""
    out = subprocess.run([os.path.join(BIN, "kvbench-scene"), "--cells"], env=env, capture_output=True,
                         text=True, timeout=30)
    cells = {}
    for line in out.stdout.splitlines():
        name, n, need = line.split()
        # The first menu move after the bar is drawn and the one after it.
        if name in cells and name == "menu-move":
            name = "menu-move-after"
        cells.setdefault(name, (int(n), int(need)))
    if not cells:
        print("kvbench-scene --cells gave nothing:", out.stderr[-500:], file=sys.stderr)
    return cells


def bench_trainer(env, pump, step_all):
    """Idle cost at the date prompt and the menu bar, and the bytes of a
    typed character, a menu move, a pull-down move and a full redraw."""
    s = pump.add(Session([os.path.join(BIN, "kvtrain")], env))
    pump.run(seconds=10, until=lambda: step_all() or b"TODAY'S DATE" in s.output(), poll_s=0.002)
    results = {}

    def wait(seconds):
        pump.run(seconds=seconds, until=lambda: step_all() and False, poll_s=0.002)

    def idle(label, seconds=3.0):
        c0, w0, t0 = s.cpu_s(), s.wake_ups(), now()
        wait(seconds)
        results[label] = (s.cpu_s() - c0) / (now() - t0) * 100
        results[label + "-wake-ups"] = (s.wake_ups() - w0) / (now() - t0)

    def key_bytes(label, key):
        t = now()
        s.send(key)
        wait(0.15)
        results[label] = sum(len(d) for _, _, d in s.bursts(t))

    idle("field")
    key_bytes("typed", b"7")
    for ch in b"/4/85":
        s.send(bytes([ch]))
        wait(0.03)
    s.send(ENTER)
    pump.run(seconds=10, until=lambda: step_all() or b"ENTER PULL-DOWN MENU SELECTION" in s.output(), poll_s=0.002)
    wait(0.3)
    idle("menu")
    key_bytes("menu-move", RIGHT)
    key_bytes("menu-move-after", RIGHT)
    t = now()
    s.resize()
    wait(0.3)
    results["redraw"] = sum(len(d) for _, _, d in s.bursts(t))
    s.send(ENTER)
    wait(0.3)
    key_bytes("pull-down", DOWN)
    s.end()
    return results


def wait_quiet(pump, s, since, quiet_s=0.05, timeout=60, text=None):
    """Waits for output after since (holding text, if given) and then a
    quiet time; gives the arrival of the last byte, or None."""
    def settled():
        after = [t for t, _ in s.chunks if t >= since]
        if not after or now() - after[-1] < quiet_s:
            return False
        return text is None or text in b"".join(c for t, c in s.chunks if t >= since)
    if not pump.run(seconds=timeout, until=settled, poll_s=0.002):
        return None
    return [t for t, _ in s.chunks if t >= since][-1]


def progress_disk(folder, n):
    """A data disk whose hand-off names JO SMITH with n progress records."""
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "KVRXD"), "wb") as f:
        f.write(b'"DATA"\r\n"b:JO-"\r\n\x1a')
    line = '"JO SMITH","01/05/84"' + ',"00/00/00"' * 6 + f",{n + 1}" + ",0" * 17 + ",1" * 4
    with open(os.path.join(folder, "JO-"), "wb") as f:
        f.write((line + "\r\n\x1a").encode())
    with open(os.path.join(folder, "JO-.DAT"), "wb") as f:
        for i in range(1, n + 1):
            number = str(i % 10000)
            f.write(("07-04-85" + "C" + " " * (4 - len(number)) + number + " 300" + f"{100 + i % 400:4d}" +
                     " 200" + " 1" + f"{i % 101:4d}").encode())


def bench_report(root, base_env, n):
    """The report program over n records: a table page, the graph's default
    range and a graph page, and both full printouts; seconds each."""
    folder = os.path.join(root, f"report-{n}")
    progress_disk(folder, n)
    env = dict(base_env, KESTRAVE_DRIVE_B=folder, KESTRAVE_PRINTER=os.path.join(folder, "lpt1.txt"))
    pump = Pump()
    s = pump.add(Session([os.path.join(BIN, "kvrept")], env))
    question = b"GRAPHIC REPRESENTATION"
    pump.run(seconds=10, until=lambda: s.chunks, poll_s=0.002)
    if not pump.run(seconds=1, until=lambda: question in s.output(), poll_s=0.002):
        s.send(ENTER)
        pump.run(seconds=20, until=lambda: question in s.output(), poll_s=0.002)
    pump.run(seconds=0.2)
    times = {"table page": [], "graph page": []}

    def timed(key, text=None, quiet_s=0.05, timeout=120):
        t = now()
        s.send(key)
        end = wait_quiet(pump, s, t, quiet_s, timeout, text)
        return None if end is None else end - t

    timed(b"r", b"NEXT PAGE")
    for _ in range(5):
        times["table page"].append(timed(RIGHT))
    timed(F6, b"P/F")
    timed(b"F", b"(Y/N)")
    timed(b"N", b"MAKE SURE")
    times["table printout"] = timed(ENTER, b"USE THE COMMAND KEYS", quiet_s=0.2)
    timed(b"\x1b", b"RETURN TO THE MENU", quiet_s=0.2)  # Esc, and no: back to the question
    timed(b"n", question, quiet_s=0.2)
    times["graph range"] = timed(b"G", b"GRAPH RANGE HIGH", timeout=120)
    timed(ENTER, b"(C/B)")
    timed(b"B", b"REPRESENTS")
    for _ in range(5):
        times["graph page"].append(timed(RIGHT))
    timed(F6, b"P/F")
    timed(b"F", b"MAKE SURE")
    times["graph printout"] = timed(ENTER, b"REPRESENTS", quiet_s=0.2)
    s.end()
    return times


def chart_disk(folder, n):
    """A data folder whose student JO SMITH has n results of every kind,
    ten a day from 01/01/85 on (13 years for 47,000), speeds rising."""
    import datetime
    os.makedirs(folder, exist_ok=True)
    line = ('"JO SMITH","01/01/85","00/00/00","12/31/99"' + ',"00/00/00"' * 4 + f",{n + 1},0,0,900" +
            ",0" * 6 + ",85" + ",0" * 7 + ",1" * 4)
    with open(os.path.join(folder, "JO-"), "wb") as f:
        f.write((line + "\r\n\x1a").encode())
    first = datetime.date(1985, 1, 1)
    records = []
    for i in range(n):
        day = first + datetime.timedelta(days=i // 10)
        kind = "CMODUP"[i % 6]
        number = str(i // 6 % 999 + 1)
        speed = 150 + i * 600 // n + (i * 37) % 90
        quiz = " 1" if kind in "CM" else "SR"
        records.append(day.strftime("%m/%d/%y") + kind + " " * (4 - len(number)) + number + "****" +
                       f"{speed:4d}" + "****" + quiz + f"{50 + (i * 13) % 51:4d}")
    with open(os.path.join(folder, "JO-.DAT"), "wb") as f:
        f.write("".join(records).encode())


def bench_chart(root, env, n, runs=5):
    """kvdisk plot and summary over n records: seconds a run, from the
    start of the process to its end."""
    folder = os.path.join(root, f"chart-{n}")
    chart_disk(folder, n)
    kvdisk = os.path.join(BIN, "kvdisk")
    times = {}
    for what, args in (("plot, PNG", ["plot", "--out", os.path.join(root, "chart.png")]),
                       ("plot, SVG", ["plot", "--out", os.path.join(root, "chart.svg")]),
                       ("plot, PDF", ["plot", "--out", os.path.join(root, "chart.pdf")]),
                       ("summary", ["summary"])):
        times[what] = []
        for _ in range(runs):
            began = now()
            done = subprocess.run([kvdisk, *args, "--data", folder, "JO SMITH"], env=env, capture_output=True)
            times[what].append(now() - began if done.returncode == 0 else float("nan"))
    return times


def bench_quizzes(root, env, runs=5):
    """kvdisk add-reading of a 1500-word own text, its two quizzes made
    from it: seconds a run, from the start of the process to its end, on a
    drive-A folder made before."""
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "readings-source", "r19.txt")
    with open(source, encoding="utf-8") as f:
        paragraphs = f.read().split("\n\n")[1:]
    kept, words = [], 0
    for p in paragraphs:
        take = p.split()[:1500 - words]
        kept.append(" ".join(take))
        words += len(take)
        if words >= 1500:
            break
    text = os.path.join(root, "part.txt")
    with open(text, "w", encoding="utf-8") as f:
        f.write("\n\n".join(kept) + "\n")
    kvdisk = os.path.join(BIN, "kvdisk")
    disk = os.path.join(root, "quiz-drive-a")
    args = [kvdisk, "add-reading", "--disk", disk, "--number", "15", text]
    subprocess.run(args, env=env, capture_output=True, check=True)
    times = []
    for _ in range(runs):
        began = now()
        done = subprocess.run(args, env=env, capture_output=True)
        times.append(now() - began if done.returncode == 0 and b"quizzes made" in done.stdout else float("nan"))
    return times


def line_bytes_of(w):
    bursts = w.s.bursts(w.first) if w.first is not None else []
    return [len(b[2]) for b in bursts[1:w.lines] if not (w.key_sent and 0 <= b[0] - w.key_sent < 0.003)]


def main():
    if not os.path.exists(os.path.join(BIN, "kvbench-scene")):
        sys.exit(f"no {BIN}/kvbench-scene: build it with cmake --build build --target bench")
    root = tempfile.mkdtemp(prefix="kvbench-")
    began = now()
    try:
        env = environment(root)
        print("start-up, 20 runs ...", flush=True)
        bench_startup(env)

        # A data disk is a diskette: the drive reads at most 1,474,560 bytes
        # of a file, 47,566 records. The largest count is a full disk.
        print(f"the report program over {SMALL_REPORT:,} and {LARGE_REPORT:,} records ...", flush=True)
        reports = {n: bench_report(root, env, n) for n in (SMALL_REPORT, LARGE_REPORT)}

        print(f"kvdisk's chart and summary of {LARGE_REPORT:,} records ...", flush=True)
        charts = bench_chart(root, env, LARGE_REPORT)

        print("kvdisk's quizzes of a 1500-word own text ...", flush=True)
        quizzes = bench_quizzes(root, env)

        print("kvdisk text of a 100-page and a 700-page PDF beside pdftotext ...", flush=True)
        pdf_rows = pdf_text_bench.bench_pdf_text(BUILD, root)

        pump = Pump()
        print("the readings, the dot, a timed stage and the menus, side by side (about 80 s) ...", flush=True)
        cells = trainer_cells(env)
        runs = 3
        windows = {}  # label -> runs
        for setting in (0, 10, 20, 39, 40, 60):
            windows[f"at {speed(setting)} wpm"] = [WindowRun(pump, env, setting, 300, 30) for _ in range(runs)]
        # 100 and 50 words a minute with lines of one word (30 lines: 18 s and
        # 36 s); 50 is below what can be typed: 100, then F4 as line 1 shows.
        windows["at 100 wpm"] = [WindowRun(pump, env, 78, 30, 30) for _ in range(runs)]
        windows["at 50 wpm"] = [WindowRun(pump, env, 78, 30, 30, key=F4, key_line=1, key_share=0)
                                for _ in range(runs)]
        windows["F3 mid-line at 2000"] = [WindowRun(pump, env, 40, 300, 30, key=F3, key_line=10)
                                          for _ in range(runs)]
        drift_runs = [WindowRun(pump, env, 0, 4000, 200) for _ in range(runs)]
        idle_window = WindowRun(pump, env, 78, 60, 2)  # 100 wpm, lines of 30 words: 18 s each
        all_windows = [w for lst in windows.values() for w in lst] + drift_runs + [idle_window]
        pages = [scene(pump, env, "page", 15, 150) for _ in range(runs)]
        page_state = {id(p): {"stage": "countdown", "shown": None, "turned": None} for p in pages}
        dots = {}
        for wpm, setting, cells_n in ((4000, 0, 400), (2000, 40, 200), (300, 74, 60), (50, 79, 100)):
            dots[wpm] = [(setting, scene(pump, env, "dot", setting, cells_n)) for _ in range(runs)]
            for _, d in dots[wpm]:
                d.burst_gap_s = 0.0007
        stages = [scene(pump, env, "stage", 1) for _ in range(runs)]

        dot_go = {}
        for lst in dots.values():
            for _, d in lst:
                wait_mark(pump, d, "frame")
                d.send(b"g")
                dot_go[id(d)] = now()
        stage_go = []
        for st in stages:
            wait_text(pump, st, b"USE THE COMMAND KEYS")
            pump.run(seconds=0.05)
            st.send(F3)
            stage_go.append(now())

        def step_pages():
            for p in pages:
                state = page_state[id(p)]
                out = p.output()
                if state["stage"] == "countdown" and b"BEGIN THE COUNTDOWN" in out:
                    p.send(b"g")
                    state["stage"] = "reading"
                elif state["stage"] == "reading" and state["shown"] is None:
                    for first, last, data in p.bursts():
                        if b"NEXT PAGE" in data:
                            state["shown"] = first
                            break
                elif state["shown"] is not None and state["turned"] is None and now() >= state["shown"] + 13.0:
                    p.send(F3)
                    state["turned"] = now()

        def step_all():
            for w in all_windows:
                w.step()
            step_pages()

        def cpu_over(sessions, seconds):
            before = [(x.cpu_s(), now()) for x in sessions]
            pump.run(seconds=seconds, until=lambda: step_all() and False, poll_s=0.002)
            return [(x.cpu_s() - c0) / (now() - t0) * 100 for x, (c0, t0) in zip(sessions, before)]

        # CPU while the dot at 50 and the stages run, then the trainer's
        # menus; the readings are answered on the way.
        moving_cpu = cpu_over([d for _, d in dots[50]] + stages, 4)
        dot_cpu, stage_cpu = moving_cpu[:runs], moving_cpu[runs:]
        trainer = bench_trainer(env, pump, step_all)
        pump.run(seconds=15, until=lambda: step_all() or idle_window.first is not None, poll_s=0.002)
        window_cpu = cpu_over([idle_window.s], 4)

        def all_done():
            step_all()
            return (all(w.done() for w in all_windows) and all(any(m[1] == "end" for m in st.marks) for st in stages)
                    and all(any(m[1] == "end" for m in d.marks) for lst in dots.values() for _, d in lst)
                    and all(any(m[1] == "end" for m in p.marks) for p in pages))

        pump.run(seconds=150, until=all_done, poll_s=0.002)

        # 1: window pacing
        for label, lst in windows.items():
            figs = [f for f in (w.figures() for w in lst) if f]
            figure("1 window", f"delivered/shown {label}", [f["ratio"] for f in figs], "1 +- 0.003",
                   lambda m, lo, hi: abs(lo - 1) <= 0.003 and abs(hi - 1) <= 0.003)
        late = [f["late_ms"] for lst in windows.values() for w in lst for f in [w.figures()] if f]
        figure("1 window", "worst line lateness, every run", late, "<= 5 ms", lambda m, lo, hi: hi <= 5, " ms", 2)
        figs = [f for f in (w.figures() for w in drift_runs) if f]
        figure("1 window", "drift, 60 s at 4000 wpm (200 lines)", [f["drift"] * 100 for f in figs], "< 0.3 %",
               lambda m, lo, hi: abs(hi) < 0.3 and abs(lo) < 0.3, " %", 3)

        # 2: full page and timed stage
        page_ratios = []
        for p in pages:
            state = page_state[id(p)]
            marks = {m[1]: m[2:] for m in p.marks}
            if state["turned"] and "speed" in marks and "words" in marks:
                shown_s = state["turned"] - state["shown"]
                page_ratios.append(marks["speed"][0] / (marks["words"][0] * 60 / shown_s))
        figure("2 full page", "speed given / words x 60 / 13.0 s shown", page_ratios, "1 +- 0.003",
               lambda m, lo, hi: abs(lo - 1) <= 0.003 and abs(hi - 1) <= 0.003)
        ends, second_bytes = [], []
        for st, go in zip(stages, stage_go):
            end = [m[0] for m in st.marks if m[1] == "end"]
            bursts = st.bursts(go)
            if end:
                last = [b for b in bursts if b[0] >= end[0] - 0.002]
                if last:
                    ends.append((last[0][0] - go - 60.0) * 1e3)
            second_bytes += [len(d) for first, _, d in bursts[1:-1] if first > go + 1]
        figure("2 timed stage", "1-minute stage's end - its 60 s", ends, "within 10 ms",
               lambda m, lo, hi: abs(lo) <= 10 and abs(hi) <= 10, " ms", 2)

        # 3: the dot: each step sends the block once. The dwell is the slope
        # of the blocks' arrival times over their number, so one late
        # update (a busy machine) does not count as a long or short cell.
        dot_bytes, dot_need = [], []
        for wpm, lst in dots.items():
            ratios = []
            for setting, d in lst:
                go = dot_go[id(d)]
                shown = d.times_of(BLOCK, go)
                if len(shown) > 2:
                    slope = statistics.linear_regression(range(len(shown)), shown).slope
                    ratios.append(slope / (10 / speed(setting)))
                dot_bytes += [len(b[2]) for b in d.bursts(go)[1:-1]]
                dot_need += [m[3] for m in d.marks if m[1] == "dot"][1:]
            figure("3 dot", f"dwell / (60 / (6 x speed)) at {wpm} wpm", ratios, "1 +- 0.003",
                   lambda m, lo, hi: abs(lo - 1) <= 0.003 and abs(hi - 1) <= 0.003)
        if dot_bytes:
            b = statistics.median(dot_bytes)
            ROWS_OUT.append(("3 dot", "bytes per dot step", f"{b:.0f} B", "< 40 B", "met" if b < 40 else "MISSED"))

        # 4: idle cost
        for what, values, limit in (("date prompt field (nothing changes)", [trainer["field"]], 0.2),
                                    ("menu bar (nothing changes)", [trainer["menu"]], 0.2),
                                    ("window line at 100 wpm, between lines", window_cpu, 0.2),
                                    ("running timed stage (the clock moves)", stage_cpu, 1),
                                    ("the dot at 50 wpm (the dot moves)", dot_cpu, 1)):
            figure("4 idle", what, values, f"< {limit} % of a core", lambda m, lo, hi, l=limit: hi < l, " %", 3)
        # Nothing wakes a program that waits for a key but a key, a signal,
        # a resize or its own deadline.
        for what, key in (("wake-ups at the date prompt field", "field-wake-ups"),
                          ("wake-ups at the menu bar", "menu-wake-ups")):
            figure("4 idle", what, [trainer[key]], "0 a second", lambda m, lo, hi: hi == 0, " /s", 2)

        # 5: bytes
        def bytes_row(what, sent, need, most=None):
            ratio = sent / need if need else float("nan")
            goal = need if most is None else most
            ROWS_OUT.append(("5 bytes", what, f"{sent:.0f} B = {ratio:.2f} x the {need:.0f} B the cells need",
                             "<= 1.00 x" if most is None else f"<= {most} B", "met" if sent <= goal else "MISSED"))

        # A key's update: the cells it changes (from kvbench-scene) beside
        # the bytes sent; the typed character and the menu move have goals
        # of their own, a slow link's budget.
        for label, key, most in (("one typed character", "typed", 16),
                                 ("the first menu move after the bar is drawn", "menu-move", 35),
                                 ("a menu move after it", "menu-move-after", 35),
                                 ("one pull-down move", "pull-down", None)):
            n_cells = cells.get(key, (0, 0))[0]
            bytes_row(f"{label} ({n_cells} cells)", trainer[key], cells.get(key, (0, 0))[1], most)
        line_bytes = [b for lst in windows.values() for w in lst for b in line_bytes_of(w)]
        line_need = [m[3] for lst in windows.values() for w in lst for m in w.s.marks if m[1] == "line-need"]
        if line_bytes and line_need:
            bytes_row("one window line", statistics.median(line_bytes), statistics.median(line_need))
        if second_bytes:
            bytes_row("one clock second", statistics.median(second_bytes), 9)
        if dot_bytes and dot_need:
            bytes_row("one dot step", statistics.median(dot_bytes), statistics.median(dot_need))
        ROWS_OUT.append(("5 bytes", "a full redraw", f"{trainer['redraw']} B", "< 12 KB",
                         "met" if 0 < trainer["redraw"] < 12 * 1024 else "MISSED"))

        # 7: the report program at scale
        for n, t in reports.items():
            pages = [v * 1e3 for v in t["table page"] if v is not None]
            figure("7 report", f"table page, {n:,} records", pages, "< 5 ms", lambda m, lo, hi: m < 5, " ms", 2)
            pages = [v * 1e3 for v in t["graph page"] if v is not None]
            figure("7 report", f"graph page, {n:,} records", pages, "< 5 ms", lambda m, lo, hi: m < 5, " ms", 2)
        small, big = reports[SMALL_REPORT], reports[LARGE_REPORT]
        for what in ("graph range", "table printout", "graph printout"):
            a, b = small.get(what), big.get(what)
            if a is None or b is None:
                ROWS_OUT.append(("7 report", what, "no figure", "linear in n", "MISSED"))
                continue
            ratio = b / a
            ROWS_OUT.append(("7 report", f"{what}: {SMALL_REPORT:,} / {LARGE_REPORT:,} records",
                             f"{a:.3f} s / {b:.3f} s = x {ratio:.1f}", "x 10 (linear in n)",
                             "met" if ratio < 13 else "MISSED"))

        # 8: kvdisk's chart and summary of a full data disk
        for what, values in charts.items():
            figure("8 chart", f"kvdisk {what}, {LARGE_REPORT:,} records", [v * 1e3 for v in values], "< 1000 ms",
                   lambda m, lo, hi: hi < 1000, " ms", 0)

        # 9: the two quizzes kvdisk makes of an own reading
        figure("9 quizzes", "kvdisk add-reading, 1500 words, two quizzes made", [v * 1e3 for v in quizzes], "< 500 ms",
               lambda m, lo, hi: hi < 500, " ms", 0)
        for what, ours, theirs, ratio, goal, met in pdf_rows:
            ROWS_OUT.append(("10 PDF text", what, f"{ours} = {ratio:.2f} x pdftotext's {theirs}", goal,
                             "met" if met else "MISSED"))

        for sess in pump.sessions:
            sess.end()
        print_table()
        print(f"\nall benchmarks took {now() - began:.0f} s")
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
