"""A headless game driven through the automation protocol (docs/automation.md), for the
screenshot scripts: one JSON command a line on stdin, one JSON answer a line on stdout."""
import json
import os
import subprocess

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "docs", "screenshots")
DEFAULT_SIZE = "540x960"


class AutomatedGame:
    def __init__(self, binary, size, data_dir, *flags):
        self.size = size
        args = [binary, "--headless", "--automation", "--size", size, "--data-dir", data_dir,
                *flags]
        self.p = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  stderr=subprocess.DEVNULL, text=True, bufsize=1)

    def cmd(self, **command):
        """Sends one command; a refused command stops the script with the game's answer."""
        self.p.stdin.write(json.dumps(command, ensure_ascii=False) + "\n")
        self.p.stdin.flush()
        answer = json.loads(self.p.stdout.readline())
        if not answer.get("ok"):
            raise RuntimeError(f"{command}: {answer}")
        return answer

    def step(self, frames):
        return self.cmd(cmd="step", frames=frames)

    def click(self, path, frames=0):
        """Clicks the object at `path`, then lets `frames` frames pass."""
        answer = self.cmd(cmd="click", path=path)
        if frames:
            self.step(frames)
        return answer

    def shot(self, name):
        """Writes a screenshot into docs/screenshots/, the size added to the name when it is not
        the default one."""
        if self.size != DEFAULT_SIZE:
            stem, ext = os.path.splitext(name)
            name = f"{stem}-{self.size}{ext}"
        self.cmd(cmd="screenshot", file=os.path.join(OUT, name))
        print("wrote", name)

    def quit(self):
        self.p.stdin.write('{"cmd":"quit"}\n')
        self.p.stdin.flush()
        self.p.wait()
