"""The Python host against the real module process and the demo backend.

Needs KEST_MODULE (the kest-module program) and KEST_BACKEND (the kest-backend program) in the
environment, and a display (xvfb-run), as ctest gives them. With KEST_LAUNCHER (an emulator, for
programs built for another CPU) both are started through it.
"""

import json
import os
import shlex
import struct
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kest_host  # noqa: E402

MODULE = os.environ.get("KEST_MODULE", "")
BACKEND = os.environ.get("KEST_BACKEND", "")
LAUNCHER = shlex.split(os.environ.get("KEST_LAUNCHER", ""))
API_KEY = "demo-api-key"
# Generous: the module may run in an unoptimised sanitizer build on a busy machine.
TIMEOUT_S = 240
WAIT_MS = 60000


class BackendTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not (os.path.exists(MODULE) and os.path.exists(BACKEND)):
            raise RuntimeError("KEST_MODULE and KEST_BACKEND must name the built programs")
        cls.backend = subprocess.Popen(
            [*LAUNCHER, BACKEND, "--port", "0"], stdout=subprocess.PIPE, text=True
        )
        line = cls.backend.stdout.readline()
        if not line.startswith("listening on "):
            cls.backend.kill()
            raise RuntimeError(f"the demo backend did not start: {line!r}")
        cls.base_url = line.split()[-1]

    @classmethod
    def tearDownClass(cls):
        cls.backend.terminate()
        cls.backend.wait()
        cls.backend.stdout.close()

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def write(self, name, text):
        path = os.path.join(self.folder.name, name)
        with open(path, "w", encoding="utf-8") as file:
            file.write(text)
        return path

    def configuration(self, starting_page):
        return json.dumps(
            {
                "apiKey": API_KEY,
                "userId": "python-host",
                "apiBaseUrl": self.base_url,
                "startingPage": starting_page,
            }
        )


class PythonHostTest(BackendTest):
    def test_taps_from_the_entry_page_to_the_exit_routine_and_gets_the_counters(self):
        config = self.write("config.json", self.configuration("assessments"))
        script = self.write(
            "walk.txt",
            f"wait Toe Touch {WAIT_MS}\ntap Toe Touch\nwait Do not bounce. {WAIT_MS}\nexit\n",
        )
        counters = {
            "assessmentsStarted": 1,
            "assessmentsSubmitted": 0,
            "exercisesViewed": 0,
            "workoutsStarted": 0,
            "workoutsCompleted": 0,
        }
        received = "receiveResult " + json.dumps(counters, separators=(",", ":"))
        # Made ahead, the module starts hidden and shows on the host's request, sent as soon as
        # the configuration is taken (the script's first tap needs the window shown).
        for how, host_options, lines in (
            ("shown at once", [], ["getResult ok", received, "close"]),
            ("made ahead", ["--made-ahead", "0"], ["getResult ok", "show", received, "close"]),
        ):
            with self.subTest(how):
                host = subprocess.run(
                    [sys.executable, kest_host.__file__, "--module", MODULE,
                     "--launcher", shlex.join(LAUNCHER), "--config", config,
                     *host_options, "--", "--script", script, "--size", "400x800"],
                    capture_output=True, text=True, errors="replace", timeout=TIMEOUT_S,
                )
                self.assertEqual(host.returncode, 0, host.stderr)
                self.assertEqual(host.stdout.splitlines(), lines, host.stderr)
                self.assertNotIn(API_KEY, host.stderr)


class ModuleProcessTest(BackendTest):
    """The module process's answers to a host that ends early or sends what it should not."""

    def start(self, *options):
        module = kest_host.Module([*LAUNCHER, MODULE, *options], kest_host.DEFAULT_CHANNEL)
        self.addCleanup(module.process.stdout.close)
        return module

    def test_the_end_of_its_input_closes_it_at_once_and_quietly(self):
        module = self.start()
        module.send_message("getResult", self.configuration("directory"))
        kind, _, _, payload = module.read_frame()
        self.assertEqual((kind, payload), (kest_host.REPLY, kest_host.SUCCESS_NULL))
        self.assertEqual(module.close_view(), 0)
        self.assertEqual(module.process.stdout.read(), b"")

    def test_a_module_made_ahead_and_never_shown_still_ends_cleanly(self):
        for how in ("the end of its input", "the host's close request"):
            with self.subTest(how):
                module = self.start("--hidden")
                module.send_message("getResult", self.configuration("directory"))
                kind, _, _, payload = module.read_frame()
                self.assertEqual((kind, payload), (kest_host.REPLY, kest_host.SUCCESS_NULL))
                if how == "the host's close request":
                    module.write(kest_host.encode_frame(kest_host.CLOSE, 0))
                    kind, frame_id, _, payload = module.read_frame()
                    self.assertEqual(kind, kest_host.MESSAGE)
                    self.assertEqual(kest_host.decode_method_call(payload)[0], "receiveResult")
                    self.assertEqual(module.read_frame()[0], kest_host.CLOSE)
                    module.reply(frame_id, kest_host.SUCCESS_NULL)
                self.assertEqual(module.close_view(), 0)
                self.assertEqual(module.process.stdout.read(), b"")

    def test_answers_what_it_cannot_read_and_goes_on(self):
        module = self.start()
        # A channel name that is not UTF-8, then a message that is no method call.
        module.write(struct.pack("<IBIH", 8, kest_host.MESSAGE, 5, 1) + b"\xff")
        module.write(kest_host.encode_frame(kest_host.MESSAGE, 6, b"\x07\x03ab", "kest.module/host"))
        configuration_id = module.send_message("getResult", self.configuration("directory"))
        replies = {}
        for _ in range(3):
            kind, frame_id, _, payload = module.read_frame()
            self.assertEqual(kind, kest_host.REPLY)
            replies[frame_id] = kest_host.decode_envelope(payload)
        self.assertEqual(replies[5][0], "error")
        self.assertEqual(replies[5][1][0], "malformed-frame")
        self.assertEqual(replies[6][0], "error")
        self.assertEqual(replies[6][1][0], "malformed-call")
        self.assertEqual(replies[configuration_id], ("ok", None))
        self.assertEqual(module.close_view(), 0)

    def test_stops_with_status_2_and_one_line_on_input_it_cannot_go_on_from(self):
        cases = {
            "a frame longer than 16 MiB": struct.pack("<I", 16 * 1024 * 1024 + 1),
            "an unknown kind": struct.pack("<IBI", 5, 7, 1),
            "a show request with an id": struct.pack("<IBI", 5, kest_host.SHOW, 1),
            "a frame cut short": struct.pack("<IBI", 9, kest_host.MESSAGE, 1),
        }
        for what, data in cases.items():
            with self.subTest(what):
                done = subprocess.run(
                    [*LAUNCHER, MODULE], input=data, capture_output=True, timeout=TIMEOUT_S
                )
                errors = done.stderr.decode("utf-8", "replace").splitlines()
                self.assertEqual(done.returncode, 2, errors)
                self.assertEqual(done.stdout, b"")
                self.assertEqual(sum(line.startswith("kest-module: ") for line in errors), 1, errors)


if __name__ == "__main__":
    unittest.main()
