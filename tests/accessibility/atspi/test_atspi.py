"""The module's window as a screen reader on Linux reads and operates it: through AT-SPI itself.

Run inside its own session bus (dbus-run-session) and a display (ctest runs under xvfb-run). Needs
KEST_DEMO (the kest-demo program) and KEST_BACKEND (the kest-backend program). The demo host runs
with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, as under a screen reader, against the demo backend; the
test goes through the pages by accessible actions and values alone, never a pointer or a key.
"""

import json
import re
import os
import subprocess
import tempfile
import time
import unittest

import pyatspi

DEMO = os.environ.get("KEST_DEMO", "")
BACKEND = os.environ.get("KEST_BACKEND", "")


def wait_for(find, timeout=20.0, what="a node"):
    """Polls `find` until it returns something other than None, at most `timeout` seconds."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    raise AssertionError(f"not found in {timeout} s: {what}")


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def walk(node):
    """Every showing node under `node`, parents before children, as a screen reader reads them."""
    try:
        count = node.childCount
    except Exception:  # a node that went while it was read
        return
    for index in range(count):
        try:
            child = node.getChildAtIndex(index)
        except Exception:
            continue
        if child is None or not showing(child):
            continue
        yield child
        yield from walk(child)


def actions_of(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


class ScreenReaderTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not DEMO or not BACKEND:
            raise RuntimeError("KEST_DEMO and KEST_BACKEND must name the built programs")
        cls.backend = subprocess.Popen([BACKEND, "--port", "0"], stdout=subprocess.PIPE, text=True)
        line = cls.backend.stdout.readline()
        if not line.startswith("listening on "):
            cls.backend.kill()
            raise RuntimeError("the backend did not start: " + line)
        cls.base_url = line.split()[-1]

    @classmethod
    def tearDownClass(cls):
        cls.backend.kill()
        cls.backend.wait()

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def open_module(self, page):
        config = os.path.join(self.folder.name, "config.json")
        with open(config, "w", encoding="utf-8") as out:
            json.dump({"apiKey": "demo-api-key", "userId": "demo-user",
                       "apiBaseUrl": self.base_url, "startingPage": page}, out)
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.demo = subprocess.Popen([DEMO, "--config", config], env=env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(self.close_module)
        self.app = wait_for(self.find_app, what="the kest-demo application on the bus")

    def close_module(self):
        self.demo.kill()
        self.demo.wait()

    def find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.name == "kest-demo":
                return app
        return None

    def node(self, name, role=None, action=None, timeout=20.0):
        """Waits for a showing node named `name` (of `role`, offering `action`, when given)."""
        def find():
            for node in walk(self.app):
                if node.name != name:
                    continue
                if role is not None and node.getRole() != role:
                    continue
                if action is not None and action not in actions_of(node):
                    continue
                return node
            return None
        return wait_for(find, timeout, what=f"{name!r} role {role} action {action}")

    def act(self, node, action):
        names = actions_of(node)
        self.assertIn(action, names, f"{node.name!r} offers {names}")
        node.queryAction().doAction(names.index(action))

    def press(self, name):
        self.act(self.node(name, action="Press"), "Press")

    def texts(self):
        return [node.name for node in walk(self.app) if node.getRole() == pyatspi.ROLE_LABEL]

    def test_an_assessment_answered_and_confirmed_by_actions_alone(self):
        self.open_module("movement-health-dashboard")
        self.node("Your Sessions", pyatspi.ROLE_LABEL)
        self.press("Assessments")
        self.node("Quick Checks", pyatspi.ROLE_LABEL)
        assessments = self.node("Assessments", pyatspi.ROLE_LIST, action="Scroll Down")
        for _ in range(5):
            if any(node.name == "Café Stretch" for node in walk(self.app)):
                break
            self.act(assessments, "Scroll Down")
            time.sleep(0.5)
        self.press("Café Stretch")

        sheet = self.node("Café Stretch", pyatspi.ROLE_DIALOG)
        self.assertTrue(sheet.getState().contains(pyatspi.STATE_MODAL))
        self.assertNotIn("Answer", [node.name for node in walk(self.app)],
                         "the page under the sheet is out of reach")
        self.act(sheet, "Dismiss")

        slider = self.node("Answer", pyatspi.ROLE_SLIDER)
        value = slider.queryValue()
        self.assertEqual((value.minimumValue, value.maximumValue), (1, 5))
        value.currentValue = 3
        wait_for(lambda: True if slider.description else None, what="the slider's meaning")
        picture = self.node(slider.description, pyatspi.ROLE_IMAGE)
        self.assertIsNotNone(picture)
        confirm = self.node("Confirm", pyatspi.ROLE_PUSH_BUTTON)
        wait_for(lambda: True if confirm.getState().contains(pyatspi.STATE_ENABLED) else None,
                 what="Confirm enabled once answered")
        self.act(confirm, "Press")

        done = self.node("Café Stretch Complete", pyatspi.ROLE_DIALOG)
        self.assertIn("Complete", self.texts())
        self.act(done, "Dismiss")
        self.press("Back")
        self.node("Quick Checks", pyatspi.ROLE_LABEL)

    def test_the_count_down_reads_differently_as_it_counts(self):
        self.open_module("prescriptions")
        self.press("Cat-Cow")
        self.node("Sound settings", action="Press")

        def count_down():
            numbers = [name for name in self.texts() if re.fullmatch(r"\d+:\d\d", name)]
            return numbers[0] if numbers else None

        first = wait_for(count_down, what="a count-down")
        time.sleep(2.5)
        second = wait_for(count_down, what="a count-down")
        self.assertNotEqual(first, second)


if __name__ == "__main__":
    unittest.main()
