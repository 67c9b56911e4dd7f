#!/usr/bin/env python3
"""Times how long wrenly takes from start to a visible window, and from Alt+F4 to exit.

Runs the program several times on a private X server (Xvfb with openbox, so Alt+F4 closes
the window the way a user does), each run in a fresh home so every start is a first run.
Two cases: whatever speech the machine has (speech-dispatcher not running: a cold start),
and a speech-dispatcher that accepts the connection and never answers.

    startup_bench.py path/to/wrenly [--runs N]
"""

import argparse
import os
import re
import shutil
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import time

WINDOW_TITLE = "Quillory$"  # "Untitled - Quillory" and the message boxes
POLL_SECONDS = 0.005
GIVE_UP_SECONDS = 20.0
MAIN_WINDOW_MIN_WIDTH = 600
SETTLE_ROUNDS = 5


def start_display(workdir):
    """Starts Xvfb and openbox; returns (display name, processes to stop)."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        xvfb.kill()
        sys.exit("Xvfb did not start")
    display = ":" + number
    env = dict(os.environ, DISPLAY=display, HOME=workdir)
    openbox = subprocess.Popen(["openbox", "--sm-disable"], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # openbox is ready once it owns the screen's window manager selection.
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        probe = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                               capture_output=True, text=True)
        if "window id" in probe.stdout:
            break
        time.sleep(0.05)
    return display, [openbox, xvfb]


def stop(processes):
    for process in processes:
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


class StalledSpeechServer:
    """A speech-dispatcher socket that accepts every connection and never answers."""

    def __init__(self, path):
        self.path = path
        self.server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.server.bind(path)
        self.server.listen(8)
        self.server.setblocking(False)
        self.clients = []

    def accept_waiting(self):
        while True:
            try:
                client, _ = self.server.accept()
            except BlockingIOError:
                return
            self.clients.append(client)

    def close(self):
        for client in self.clients:
            client.close()
        self.server.close()
        os.unlink(self.path)


def windows(env):
    """The program's visible top-level windows: (id, width)."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", WINDOW_TITLE],
                           env=env, capture_output=True, text=True)
    result = []
    for window in found.stdout.split():
        geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], env=env,
                                  capture_output=True, text=True).stdout
        width = re.search(r"WIDTH=(\d+)", geometry)
        result.append((window, int(width.group(1)) if width else 0))
    return result


def find_main_window(env):
    # Message boxes carry the program's title too; the main window is the large one.
    for window, width in windows(env):
        if width >= MAIN_WINDOW_MIN_WIDTH:
            return window
    return None


def dismiss_message_boxes(env):
    for window, width in windows(env):
        if width < MAIN_WINDOW_MIN_WIDTH:
            subprocess.run(["xdotool", "windowactivate", "--sync", window, "key", "Return"],
                           env=env, capture_output=True)


def one_run(program, display, speech_server, speech_address):
    """Returns (ms to window or None, ms from Alt+F4 to exit or None)."""
    home = tempfile.mkdtemp(prefix="wrenly-bench-")
    runtime = os.path.join(home, "run")
    os.mkdir(runtime, 0o700)
    env = dict(os.environ, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=home + "/.config",
               XDG_CACHE_HOME=home + "/.cache", XDG_RUNTIME_DIR=runtime,
               SDL_AUDIODRIVER="dummy")
    env.pop("QT_QPA_PLATFORM", None)
    if speech_address:
        env["SPEECHD_ADDRESS"] = speech_address
    started = time.perf_counter()
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    shown_ms = closed_ms = None
    try:
        window = None
        while window is None and time.perf_counter() - started < GIVE_UP_SECONDS:
            if speech_server:
                speech_server.accept_waiting()
            if process.poll() is not None:
                break
            window = find_main_window(env)
            if window is None:
                # A message box before the window holds start-up until it is answered.
                dismiss_message_boxes(env)
                time.sleep(POLL_SECONDS)
        if window is not None:
            shown_ms = (time.perf_counter() - started) * 1000
            # Let start-up settle and answer what it says (speech that cannot start is
            # reported once it is known), then close as a user would.
            for _ in range(SETTLE_ROUNDS):
                time.sleep(0.3)
                dismiss_message_boxes(env)
            subprocess.run(["xdotool", "windowactivate", "--sync", window], env=env,
                           capture_output=True)
            asked = time.perf_counter()
            subprocess.run(["xdotool", "key", "alt+F4"], env=env, capture_output=True)
            try:
                process.wait(GIVE_UP_SECONDS)
                closed_ms = (time.perf_counter() - asked) * 1000
            except subprocess.TimeoutExpired:
                pass
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
        shutil.rmtree(home, ignore_errors=True)
    return shown_ms, closed_ms


def summary(label, figures, runs):
    done = [f for f in figures if f is not None]
    if not done:
        return f"{label}: none of {runs} runs finished"
    text = (f"{label}: median {statistics.median(done):7.1f} ms, "
            f"min {min(done):7.1f}, max {max(done):7.1f}  ({len(done)} of {runs} runs)")
    return text


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--runs", type=int, default=7)
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    for tool in ("Xvfb", "openbox", "xdotool", "xprop"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is needed: apt-get install xvfb openbox xdotool x11-utils")

    workdir = tempfile.mkdtemp(prefix="wrenly-bench-x-")
    display, x_processes = start_display(workdir)
    stalled = None
    try:
        stalled = StalledSpeechServer(os.path.join(workdir, "speechd.sock"))
        cases = [("no speech-dispatcher running", None, None),
                 ("speech-dispatcher stalled", stalled, "unix_socket:" + stalled.path)]
        print(f"wrenly start-up, {args.runs} runs per case, window shown / closed after Alt+F4")
        for label, server, address in cases:
            shown, closed = [], []
            for _ in range(args.runs):
                s, c = one_run(program, display, server, address)
                shown.append(s)
                closed.append(c)
            print(label)
            print("  " + summary("start to window", shown, args.runs))
            print("  " + summary("Alt+F4 to exit ", closed, args.runs))
    finally:
        if stalled:
            stalled.close()
        stop(x_processes)
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    signal.signal(signal.SIGINT, signal.default_int_handler)
    main()
