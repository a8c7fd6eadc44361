"""One bitrahost.exe kept alive, fed a statement at a time on its standard input.

After the statements of a step the driver sends a marker (a variable set and shown); the lines
before the marker's echo are the step's output. A step that does not answer in time is a hang.
"""
import os
import queue
import subprocess
import threading


class HostGone(Exception):
    """The host ended, or stopped answering."""


def quoted(text):
    """A script token in double quotes, with the host's escapes for what needs them; the host
    takes text in the Windows character set."""
    out = []
    for byte in text.encode('cp1252'):
        c = chr(byte)
        if c in '"\\':
            out.append('\\' + c)
        elif byte < 0x20 or byte >= 0x7F:
            out.append('\\x%02X' % byte)
        else:
            out.append(c)
    return '"' + ''.join(out) + '"'


class Host:
    def __init__(self, repo, build, workdir):
        self.process = subprocess.Popen(
            [os.path.join(repo, 'cmake', 'wine-run.sh'), os.path.join(build, 'bitrahost.exe'),
             '-'],
            cwd=workdir, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
            stderr=subprocess.PIPE, bufsize=0)
        self.lines = queue.Queue()
        self.errors = []
        self.marker = 0
        threading.Thread(target=self._read_output, daemon=True).start()
        threading.Thread(target=self._read_errors, daemon=True).start()

    def _read_output(self):
        for raw in self.process.stdout:
            self.lines.put(raw.decode('latin-1').rstrip('\r\n'))
        self.lines.put(None)

    def _read_errors(self):
        for raw in self.process.stderr:
            self.errors.append(raw.decode('latin-1').rstrip('\r\n'))

    def run(self, statements, timeout):
        """Runs the statements; returns the lines they printed. Raises HostGone."""
        self.marker += 1
        text = ''.join(s + '\n' for s in statements)
        text += 'SetVar "SoakMarker" "%d"\nShow SoakMarker\n' % self.marker
        try:
            self.process.stdin.write(text.encode('latin-1'))
            self.process.stdin.flush()
        except OSError as e:
            raise HostGone('the host no longer reads its input (%s)%s' % (e, self._status()))
        echo = 'SoakMarker=%d' % self.marker
        printed = []
        while True:
            try:
                line = self.lines.get(timeout=timeout)
            except queue.Empty:
                raise HostGone('no answer within %d s: a hang' % timeout)
            if line is None:
                raise HostGone('the host ended%s' % self._status())
            if line == echo:
                return printed
            printed.append(line)

    def _status(self):
        try:
            code = self.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            return ''
        tail = ('; stderr: ' + ' | '.join(self.errors[-5:])) if self.errors else ''
        return ' with status %d%s' % (code, tail)

    def stop(self):
        """Ends the script; returns the host's exit status (None when it had to be killed)."""
        try:
            self.process.stdin.close()
        except OSError:
            pass
        try:
            return self.process.wait(timeout=60)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            return None
