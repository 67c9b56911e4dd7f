"""A private desktop with a screen reader, for tests that listen to the program as a blind
student does: an X server, a window manager, a session bus with the accessibility bus, a
speech-server stand-in for the program's own voice, the screen reader with its debug
file, and the program. Every process is started in a session of its own and every
process of those sessions is ended on leaving, whatever happened.
"""

import json
import os
import re
import shutil
import signal
import socket
import subprocess
import tempfile
import threading
import time

SETTINGS_KEY = "Software\\Pellaro\\Quillory\\Settings"


class Skip(Exception):
    """The machine cannot run the screen reader; the message says why."""


class SpeechServerStandIn:
    """Answers the program's speech connection as a working speech server would, so that
    self-voicing starts and no failure box interrupts the screen reader. Nothing is said.
    """

    def __init__(self, path):
        self.path = path
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.bind(path)
        self.sock.listen(4)
        self.spoken = []
        self.commands = []
        # Everything in the order it came: ("speak", text) or ("command", line).
        self.events = []
        threading.Thread(target=self._accept, daemon=True).start()

    def _accept(self):
        while True:
            try:
                client, _ = self.sock.accept()
            except OSError:
                return
            threading.Thread(target=self._serve, args=(client,), daemon=True).start()

    def _answer(self, command):
        self.commands.append(command)
        self.events.append(("command", command))
        if command == "LIST OUTPUT_MODULES":
            return b"250-espeak-ng\r\n250 OK MODULE LIST SENT\r\n"
        if command.startswith("LIST SYNTHESIS_VOICES"):
            return (b"249-Bishnupriya Manipuri\tbpy\tnone\r\n"
                    b"249-English (America)\ten-US\tnone\r\n249 OK VOICE LIST SENT\r\n")
        if command == "HISTORY GET CLIENT_ID":
            # Without an id the screen reader's speech client gives up, and the reader
            # goes on without speech: its debug file would then show what it never said.
            return b"245-1\r\n245 OK CLIENT ID SENT\r\n"
        if command == "GET OUTPUT_MODULE":
            return b"251-espeak-ng\r\n251 OK GET RETURNED\r\n"
        return b"200 OK\r\n"

    def _serve(self, client):
        receiving, text, pending = False, [], b""
        while True:
            try:
                data = client.recv(4096)
            except OSError:
                return
            if not data:
                return
            pending += data
            while b"\n" in pending:
                raw, pending = pending.split(b"\n", 1)
                line = raw.decode("utf-8", "replace").strip()
                if receiving:
                    if line == ".":
                        receiving = False
                        self.spoken.append(" ".join(text))
                        # The text without its speech markup.
                        self.events.append(("speak", re.sub(r"<[^>]*>", "", " ".join(text))
                                            .strip()))
                        text = []
                        reply = b"225-1\r\n225 OK MESSAGE QUEUED\r\n"
                    else:
                        text.append(line)
                        continue
                elif line.upper() == "SPEAK":
                    receiving = True
                    reply = b"230 OK RECEIVING DATA\r\n"
                else:
                    reply = self._answer(line)
                try:
                    client.sendall(reply)
                except OSError:  # the client has gone
                    return

    def close(self):
        self.sock.close()


def session_members(sid):
    """Process ids whose session is sid."""
    members = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[3]) == sid:
            members.append(int(entry))
    return members


class OrcaSession:
    def __init__(self, program, orca, workdir=None):
        self.program = program
        self.orca = orca
        self.dir = tempfile.mkdtemp(prefix="quillory-orca-", dir=workdir)
        self.sessions = []  # session ids of everything started here
        self.env = None
        self.app = None
        self.orca_process = None
        self.speech_log = os.path.join(self.dir, "orca-debug.log")
        self.read_offset = 0
        self.braille = []  # the braille lines shown up to the last take
        self.heard = []  # what the last take heard, key echoes included, in order
        self.orca_speech = None  # the screen reader's speech server stand-in
        self.program_speech = None  # the program's own
        self.stand_ins = []

    # -- processes -------------------------------------------------------------------------

    def _start(self, argv, env=None, **kwargs):
        process = subprocess.Popen(argv, env=env or self.env, start_new_session=True,
                                   stdin=subprocess.DEVNULL, **kwargs)
        self.sessions.append(process.pid)
        return process

    def close(self):
        """Ends every process started here, the ones they started included."""
        for sig in (signal.SIGTERM, signal.SIGKILL):
            alive = [pid for sid in self.sessions for pid in session_members(sid)]
            for pid in alive:
                try:
                    os.kill(pid, sig)
                except ProcessLookupError:
                    pass
            deadline = time.time() + 3
            while alive and time.time() < deadline:
                alive = [pid for sid in self.sessions for pid in session_members(sid)]
                time.sleep(0.05)
            if not alive:
                break
        for stand_in in self.stand_ins:
            stand_in.close()
        shutil.rmtree(self.dir, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # -- the desktop -----------------------------------------------------------------------

    def start_desktop(self):
        home = os.path.join(self.dir, "home")
        runtime = os.path.join(self.dir, "run")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        env = {
            "PATH": "/usr/local/bin:/usr/bin:/bin",
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "XDG_RUNTIME_DIR": runtime,
            "LANG": "C.UTF-8",
            "NO_AT_BRIDGE": "0",
        }
        read_fd, write_fd = os.pipe()
        self._start(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24",
                     "-nolisten", "tcp"], env=env, pass_fds=(write_fd,),
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        display = self._read_line(read_fd, 20, "the X server did not start")
        env["DISPLAY"] = ":" + display
        bus = self._start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        address = self._read_line(bus.stdout.fileno(), 10, "the session bus did not start")
        env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.env = env
        wm_output = os.path.join(self.dir, "openbox.out")
        self._start(["openbox", "--sm-disable"], stdout=open(wm_output, "w"),
                    stderr=subprocess.STDOUT)
        # Keys and focus go as on a desktop only once the window manager has the screen. The
        # program must also work with none, so the test goes on without one, and says so.
        try:
            self._wait_for(self._window_manager_running, 20, "")
        except Skip:
            print("the window manager did not start; going on without one: "
                  + self._read_tail(wm_output))
        # Starts the accessibility bus and its registry, as a desktop session does.
        launcher = "/usr/libexec/at-spi-bus-launcher"
        if not os.path.exists(launcher):
            raise Skip("at-spi-bus-launcher is not installed (package at-spi2-core)")
        self._start([launcher, "--launch-immediately"], stdout=subprocess.DEVNULL,
                    stderr=subprocess.DEVNULL)
        self._wait_for(lambda: self._bus_has("org.a11y.Bus"), 10,
                       "the accessibility bus did not start")

    def _read_line(self, fd, seconds, failure):
        data = b""
        deadline = time.time() + seconds
        while b"\n" not in data:
            remaining = deadline - time.time()
            if remaining <= 0:
                raise Skip(failure)
            import select
            ready, _, _ = select.select([fd], [], [], remaining)
            if not ready:
                continue
            chunk = os.read(fd, 256)
            if not chunk:
                raise Skip(failure)
            data += chunk
        return data.split(b"\n", 1)[0].decode().strip()

    def _window_manager_running(self):
        query = ("import gi; gi.require_version('Gdk', '3.0'); from gi.repository import Gdk; "
                 "print(Gdk.Screen.get_default().get_window_manager_name())")
        result = subprocess.run(["/usr/bin/python3", "-c", query], env=self.env,
                                capture_output=True, text=True, timeout=10)
        return result.stdout.strip() not in ("", "unknown")

    @staticmethod
    def _read_tail(path):
        try:
            with open(path) as out:
                return out.read()[-2000:]
        except OSError:
            return ""

    def _bus_has(self, name):
        result = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:" + name],
            env=self.env, capture_output=True, text=True, timeout=10)
        return "boolean true" in result.stdout

    def _wait_for(self, condition, seconds, failure, exception=Skip):
        deadline = time.time() + seconds
        while time.time() < deadline:
            if condition():
                return
            time.sleep(0.1)
        raise exception(failure)

    # -- the screen reader -----------------------------------------------------------------

    def start_orca(self, general_settings=None):
        """Starts the screen reader with its default settings, but for the ones given."""
        if not self.orca or not os.path.exists(self.orca):
            raise Skip("the screen reader is not installed (run ./build.sh, which installs it)")
        prefs = os.path.join(self.dir, "orca-prefs")
        os.makedirs(prefs)
        if general_settings:
            profile = dict(general_settings, profile=["Default", "default"], pronunciations={},
                           keybindings={})
            with open(os.path.join(prefs, "user-settings.conf"), "w") as out:
                json.dump({"general": general_settings, "pronunciations": {}, "keybindings": {},
                           "profiles": {"default": profile}}, out)
        env = dict(self.env)
        # The screen reader talks to a stand-in of its own: what it says is in its debug file.
        socket_path = os.path.join(self.dir, "orca-speechd.sock")
        self.orca_speech = SpeechServerStandIn(socket_path)
        self.stand_ins.append(self.orca_speech)
        env["SPEECHD_ADDRESS"] = "unix_socket:" + socket_path
        pythonpath = os.path.join(os.path.dirname(os.path.dirname(self.orca)),
                                  "lib", "python3", "dist-packages")
        if os.path.isdir(pythonpath):
            env["PYTHONPATH"] = pythonpath
        flushing = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_flushing.py")
        self.orca_process = self._start(["/usr/bin/python3", flushing, self.orca, "-u", prefs,
                                         "--debug-file", self.speech_log],
                    env=env, stdout=open(os.path.join(self.dir, "orca.out"), "w"),
                    stderr=subprocess.STDOUT)
        self._wait_for(self._orca_listening, 30,
                       "the screen reader did not come up: " + self._orca_output())
        # What a desktop does when the user turns the screen reader on.
        subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
             "string:ScreenReaderEnabled", "variant:boolean:true"],
            env=self.env, capture_output=True, check=True, timeout=10)
        self.wait_speech_quiet(0.5, 5)

    def _orca_listening(self):
        try:
            with open(self.speech_log, "rb") as log:
                return b"EVENT MANAGER: Activated" in log.read()
        except OSError:
            return False

    def _screen_reader_enabled(self):
        result = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.freedesktop.DBus.Properties.Get", "string:org.a11y.Status",
             "string:ScreenReaderEnabled"], env=self.env, capture_output=True, text=True,
            timeout=10)
        return "boolean true" in result.stdout

    def _orca_output(self):
        return self._read_tail(os.path.join(self.dir, "orca.out"))

    # -- the program -----------------------------------------------------------------------

    def write_settings(self, values):
        folder = os.path.join(self.env["XDG_CONFIG_HOME"], "quillory")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "settings.reg"), "w") as out:
            out.write("[%s]\n" % SETTINGS_KEY)
            for name, value in values.items():
                out.write('"%s"="%s"\n' % (name, value))

    def stored_setting(self, name):
        """A value of the program's settings file, or None."""
        path = os.path.join(self.env["XDG_CONFIG_HOME"], "quillory", "settings.reg")
        try:
            with open(path) as settings:
                found = re.search(r'^"%s"="(.*)"$' % re.escape(name), settings.read(),
                                  re.MULTILINE | re.IGNORECASE)
        except OSError:
            return None
        return found.group(1) if found else None

    def start_program(self, arguments):
        env = dict(self.env)
        socket_path = os.path.join(self.dir, "speechd.sock")
        self.program_speech = SpeechServerStandIn(socket_path)
        self.stand_ins.append(self.program_speech)
        env.update({
            "SPEECHD_ADDRESS": "unix_socket:" + socket_path,
            "SDL_AUDIODRIVER": "dummy",
            "QT_QPA_PLATFORM": "xcb",
            "QT_ACCESSIBILITY": "1",
            "QT_LOGGING_RULES": "qt.speech*=false",
        })
        self.app = self._start([self.program] + arguments, env=env,
                               stdout=open(os.path.join(self.dir, "program.out"), "w"),
                               stderr=subprocess.STDOUT)
        return self.app

    def program_alive(self):
        return self.app is not None and self.app.poll() is None

    def program_memory_kib(self):
        with open("/proc/%d/status" % self.app.pid) as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        return 0

    def orca_alive(self):
        return self.orca_process is not None and self.orca_process.poll() is None

    def orca_working(self, catch_up=150):
        """Whether the screen reader, given up to `catch_up` seconds to work through the
        events it was sent, then reads exactly the square a move reaches and where it is;
        or, still at work after that, goes on working (its debug file grows). Says which,
        or ''."""
        started = time.time()
        self.wait_speech_quiet(3, catch_up)
        before = os.path.getsize(self.speech_log)
        time.sleep(3)
        if os.path.getsize(self.speech_log) > before:
            return "still working through the moves after %.0f s" % (time.time() - started)
        print("the screen reader caught up in %.0f s" % (time.time() - started))
        self.take(first_within=0)
        self.key("ctrl+Home")
        self.take(first_within=3)
        self.key("Right")
        said, _ = self.take(first_within=8)
        # One square, and where it is: its name (a number, a letter, "empty", "blocked").
        square = len(said) == 1 and \
            re.fullmatch(r"(\d+, )?(empty|blocked|[A-Z]), row 1, column 2", said[0]) is not None
        return "caught up, and read %s" % said if square else ""

    def label_text(self, description):
        """The name a screen reader reads for the program's label of that description (what
        it reads when asked for the status bar, say), or None."""
        finder = (
            "import sys, pyatspi\n"
            "def walk(node, depth=0):\n"
            "    if node is None or depth > 30: return\n"
            "    if node.getRole() == pyatspi.ROLE_LABEL and node.description == sys.argv[1]:\n"
            "        print(node.name); sys.exit(0)\n"
            "    for child in node: walk(child, depth + 1)\n"
            "for app in pyatspi.Registry.getDesktop(0):\n"
            "    if app is not None and app.name == 'Quillory': walk(app)\n"
            "sys.exit(1)\n")
        result = subprocess.run(["/usr/bin/python3", "-c", finder, description], env=self.env,
                                capture_output=True, text=True, timeout=30)
        return result.stdout.strip() if result.returncode == 0 else None

    def on_grid(self, body, timeout=30):
        """What `body` prints, a script run over the accessibility bus with `grid` bound to
        the program's grid as the screen reader finds it."""
        finder = (
            "import sys, pyatspi\n"
            "def walk(node, depth=0):\n"
            "    if node is None or depth > 30: return None\n"
            "    if node.name == 'Puzzle grid': return node\n"
            "    for child in node:\n"
            "        found = walk(child, depth + 1)\n"
            "        if found is not None: return found\n"
            "for app in pyatspi.Registry.getDesktop(0):\n"
            "    if app is not None and app.name == 'Quillory':\n"
            "        grid = walk(app)\n" + "".join("        " + line + "\n"
                                                  for line in body.splitlines()))
        result = subprocess.run(["/usr/bin/python3", "-c", finder], env=self.env,
                                capture_output=True, text=True, timeout=timeout)
        return result.stdout

    def grid_size(self):
        """(rows, columns) of the program's grid as its accessible table reports them, or
        None."""
        said = self.on_grid("table = grid.queryTable()\nprint(table.nRows, table.nColumns)")
        found = re.fullmatch(r"(\d+) (\d+)", said.strip())
        return (int(found.group(1)), int(found.group(2))) if found else None

    def window_events(self):
        """The windows the screen reader saw activated and deactivated, and the events it
        set aside for a window it did not take as active: what to read when it fell silent."""
        try:
            with open(self.speech_log, "rb") as log:
                data = log.read().decode("utf-8", "replace")
        except OSError:
            return ""
        found = re.findall(r"^(\S+) - (EVENT MANAGER: window:\w+ for \[[^\]]*\]"
                           r"|DEFAULT: Ignoring event\. Not for active window.*)", data,
                           re.MULTILINE)
        return "\n".join("%s %s" % line for line in found)

    def program_output(self):
        with open(os.path.join(self.dir, "program.out")) as out:
            return out.read()[-3000:]

    # -- keys and speech -------------------------------------------------------------------

    def key(self, *keys, delay_ms=40):
        subprocess.run(["xdotool", "key", "--delay", str(delay_ms)] + list(keys), env=self.env,
                       check=True, timeout=60)

    def type_text(self, text):
        subprocess.run(["xdotool", "type", "--delay", "60", text], env=self.env, check=True,
                       timeout=20)

    def _speech_lines(self):
        """Lines the screen reader spoke since the last take, as (text, is_key_echo)."""
        try:
            with open(self.speech_log, "rb") as log:
                log.seek(self.read_offset)
                data = log.read()
        except OSError:
            return [], 0
        # A spoken text is logged as 'text'{voice}; a key it echoes as 'name ' {voice}.
        found = re.findall(r"SPEECH OUTPUT: '(.*?)'( voice=\w+)?( ?)\{'",
                           data.decode("utf-8", "replace"))
        return [(text, space == " ") for text, _, space in found], len(data)

    def _braille_lines(self, length):
        """The lines the screen reader put on the braille display in the next `length`
        bytes of its debug file."""
        with open(self.speech_log, "rb") as log:
            log.seek(self.read_offset)
            data = log.read(length).decode("utf-8", "replace")
        return re.findall(r"BRAILLE LINE:\s*'(.*)'", data)

    def take(self, first_within=5.0, quiet=0.7):
        """Waits for what the screen reader says next: up to first_within seconds for it to
        start, then until it has been quiet for `quiet` seconds. Returns the utterances,
        key echoes left out, each without the pause mark the reader adds at its end, and
        the key echoes apart."""
        deadline = time.time() + first_within
        while time.time() < deadline:
            lines, _ = self._speech_lines()
            if any(not echo for _, echo in lines):
                break
            time.sleep(0.05)
        self.wait_speech_quiet(quiet, 10)
        lines, consumed = self._speech_lines()
        self.braille = self._braille_lines(consumed)
        self.read_offset += consumed
        said = [re.sub(r"\.$", "", text) for text, echo in lines if not echo]
        echoed = [text.strip() for text, echo in lines if echo]
        self.heard = [text.strip() if echo else re.sub(r"\.$", "", text)
                      for text, echo in lines]
        return said, echoed

    def speech_server_events(self, since=0):
        """What the screen reader asked of its speech server from event number `since`:
        ("speak", text) and ("command", line) in order, with the count up to now."""
        events = list(self.orca_speech.events) if self.orca_speech else []
        return events[since:], len(events)

    def wait_speech_quiet(self, quiet, limit):
        """Waits until the debug file has not grown for `quiet` seconds, at most `limit`."""
        deadline = time.time() + limit
        last_size, last_change = -1, time.time()
        while time.time() < deadline:
            try:
                size = os.path.getsize(self.speech_log)
            except OSError:
                size = 0
            if size != last_size:
                last_size, last_change = size, time.time()
            elif time.time() - last_change >= quiet:
                return
            time.sleep(0.05)

    def wait_for_speech(self, pattern, limit):
        """Waits until the screen reader says something matching pattern; returns all it
        said up to then (and until it is quiet), or None."""
        deadline = time.time() + limit
        while time.time() < deadline:
            lines, _ = self._speech_lines()
            if any(re.search(pattern, re.sub(r"\.$", "", text))
                   for text, echo in lines if not echo):
                return self.take(0, 0.7)[0]
            time.sleep(0.1)
        return None
