#!/usr/bin/env python3
"""A host for the movement-health module written in Python with the standard library only.

It starts `kest-module`, which opens the module in a window of its own and speaks the host
channel in frames over its standard input and output (docs/embedding.md), sends it a
configuration ("getResult"), answers "receiveResult" and waits for the close request:

    kest_host.py --module build/app/kest-module --config demo/config.json \
        [--made-ahead SECONDS] [-- MODULE OPTIONS]

With `--launcher COMMAND` the module is started through that command (split as a shell would),
for example an emulator for a module built for another CPU.

It prints `getResult ok` (or `getResult error <code>: <message>`) when the module answers the
configuration, `receiveResult <json>` when the module hands back its usage counters, and `close`
when the module asks to be closed. It exits with the module's status, or 1 when the module
stopped without asking to be closed.

With --made-ahead the module is made ahead: started hidden (`kest-module --hidden`), configured
and left to fetch its data and draw its first frame ahead, then shown with a show request
SECONDS after it took the configuration, as a host does when the user taps its entry point; the
host prints `show` as it sends the request.
"""

import argparse
import shlex
import struct
import subprocess
import sys
import threading

DEFAULT_CHANNEL = "kest.module/host"

# Frame kinds.
MESSAGE, REPLY, CLOSE, SHOW = 0, 1, 2, 3
MAX_FRAME = 16 * 1024 * 1024


class CodecError(Exception):
    pass


# The standard method codec, for the values a host of this module meets: null, booleans,
# integers, floats, strings, lists and maps.


def _write_size(out, size):
    if size < 254:
        out.append(size)
    elif size <= 0xFFFF:
        out.append(254)
        out += struct.pack("<H", size)
    else:
        out.append(255)
        out += struct.pack("<I", size)


def encode_value(value, out):
    if value is None:
        out.append(0)
    elif value is True:
        out.append(1)
    elif value is False:
        out.append(2)
    elif isinstance(value, int) and -(2**31) <= value < 2**31:
        out.append(3)
        out += struct.pack("<i", value)
    elif isinstance(value, int):
        out.append(4)
        out += struct.pack("<q", value)
    elif isinstance(value, float):
        out.append(6)
        out += bytes(-len(out) % 8)  # aligned from the message's first byte
        out += struct.pack("<d", value)
    elif isinstance(value, str):
        text = value.encode("utf-8")
        out.append(7)
        _write_size(out, len(text))
        out += text
    elif isinstance(value, list):
        out.append(12)
        _write_size(out, len(value))
        for element in value:
            encode_value(element, out)
    elif isinstance(value, dict):
        out.append(13)
        _write_size(out, len(value))
        for key, element in value.items():
            encode_value(key, out)
            encode_value(element, out)
    else:
        raise CodecError(f"cannot encode {type(value).__name__}")


class _Reader:
    def __init__(self, data):
        self.data = data
        self.at = 0

    def take(self, count):
        if count > len(self.data) - self.at:
            raise CodecError(f"message ends early at byte {self.at}")
        chunk = self.data[self.at : self.at + count]
        self.at += count
        return chunk

    def size(self):
        first = self.take(1)[0]
        if first == 254:
            return struct.unpack("<H", self.take(2))[0]
        if first == 255:
            return struct.unpack("<I", self.take(4))[0]
        return first

    def value(self):
        kind = self.take(1)[0]
        if kind == 0:
            return None
        if kind in (1, 2):
            return kind == 1
        if kind == 3:
            return struct.unpack("<i", self.take(4))[0]
        if kind == 4:
            return struct.unpack("<q", self.take(8))[0]
        if kind == 6:
            self.take(-self.at % 8)
            return struct.unpack("<d", self.take(8))[0]
        if kind == 7:
            return self.take(self.size()).decode("utf-8")
        if kind == 12:
            return [self.value() for _ in range(self.size())]
        if kind == 13:
            entries = {}
            for _ in range(self.size()):
                key = self.value()
                entries[key] = self.value()
            return entries
        raise CodecError(f"value type {kind} is not read by this host")

    def done(self):
        return self.at == len(self.data)


def encode_method_call(method, argument):
    out = bytearray()
    encode_value(method, out)
    encode_value(argument, out)
    return bytes(out)


def decode_method_call(data):
    reader = _Reader(data)
    method = reader.value()
    argument = reader.value()
    if not isinstance(method, str) or not reader.done():
        raise CodecError("not a method call")
    return method, argument


SUCCESS_NULL = b"\x00\x00"


def decode_envelope(data):
    """("ok", value), ("error", (code, message, details)), or ("empty", None)."""
    if not data:
        return "empty", None
    reader = _Reader(data)
    tag = reader.take(1)[0]
    if tag == 0:
        value = reader.value()
        outcome = ("ok", value)
    elif tag == 1:
        code, message, details = reader.value(), reader.value(), reader.value()
        if not reader.done():
            reader.value()  # the stack trace
        outcome = ("error", (code, message, details))
    else:
        raise CodecError(f"unknown envelope {tag}")
    if not reader.done():
        raise CodecError("bytes after the envelope")
    return outcome


# Frames: a 4-byte little-endian length, then the kind, a 4-byte id and, for a message, the
# channel name (2-byte length, UTF-8) before the codec's bytes.


def encode_frame(kind, frame_id, payload=b"", channel=None):
    body = bytearray(struct.pack("<BI", kind, frame_id))
    if kind == MESSAGE:
        name = channel.encode("utf-8")
        body += struct.pack("<H", len(name)) + name
    body += payload
    if len(body) > MAX_FRAME:
        raise CodecError("frame longer than 16 MiB")
    return struct.pack("<I", len(body)) + bytes(body)


def _read_exactly(stream, count):
    data = b""
    while len(data) < count:
        chunk = stream.read(count - len(data))
        if not chunk:
            return None
        data += chunk
    return data


def read_frame(stream):
    """(kind, id, channel, payload); None when the stream ended between frames."""
    head = _read_exactly(stream, 4)
    if head is None:
        return None
    (length,) = struct.unpack("<I", head)
    if length > MAX_FRAME or length < 5:
        raise CodecError(f"frame length {length} out of range")
    body = _read_exactly(stream, length)
    if body is None:
        raise CodecError("the stream ended inside a frame")
    kind, frame_id = struct.unpack_from("<BI", body)
    channel, payload = None, body[5:]
    if kind == MESSAGE:
        (name_length,) = struct.unpack_from("<H", body, 5)
        channel = body[7 : 7 + name_length].decode("utf-8")
        payload = body[7 + name_length :]
    return kind, frame_id, channel, payload


class Module:
    """One `kest-module` process and the host's end of its channel."""

    def __init__(self, command, channel=DEFAULT_CHANNEL):
        self.channel = channel
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self._next_id = 1
        self._writing = threading.Lock()  # frames may be written from a timer's thread too

    def send_message(self, method, argument):
        """Sends a method call; returns its id, which the module's reply carries."""
        frame_id = self._next_id
        self._next_id += 1
        self.write(encode_frame(MESSAGE, frame_id, encode_method_call(method, argument), self.channel))
        return frame_id

    def reply(self, frame_id, envelope):
        self.write(encode_frame(REPLY, frame_id, envelope))

    def show(self):
        """Shows the window of a module started hidden (`kest-module --hidden`)."""
        self.write(encode_frame(SHOW, 0))

    def write(self, data):
        """Writes to the module; after its close request the module may be gone already."""
        with self._writing:
            try:
                self.process.stdin.write(data)
                self.process.stdin.flush()
            except (BrokenPipeError, ValueError):  # ValueError: the view was closed already
                pass

    def read_frame(self):
        return read_frame(self.process.stdout)

    def close_view(self):
        """The host closes the module's view: the end of the module's input."""
        try:
            self.process.stdin.close()
        except BrokenPipeError:
            pass
        return self.process.wait()


def run(module, configuration, out=sys.stdout, show_after=None):
    """Configures the module and serves it until it asks to be closed. Returns the exit status.

    With `show_after` (seconds) the module was started hidden: it is shown that long after it
    took the configuration."""
    configuration_id = module.send_message("getResult", configuration)
    shows = []
    while True:
        frame = module.read_frame()
        if frame is None:
            _cancel(shows)
            print("the module stopped without asking to be closed", file=sys.stderr)
            module.close_view()
            return 1
        kind, frame_id, channel, payload = frame
        if kind == REPLY and frame_id == configuration_id:
            outcome, value = decode_envelope(payload)
            if outcome == "error":
                print(f"getResult error {value[0]}: {value[1]}", file=out, flush=True)
            else:
                print(f"getResult {outcome}", file=out, flush=True)
            if show_after is not None and not shows:
                shows.append(threading.Timer(show_after, _show, (module, out)))
                shows[0].start()
        elif kind == MESSAGE:
            method, argument = decode_method_call(payload)
            if channel == module.channel and method == "receiveResult":
                print(f"receiveResult {argument}", file=out, flush=True)
                module.reply(frame_id, SUCCESS_NULL)
            else:
                module.reply(frame_id, b"")  # not implemented by this host
        elif kind == CLOSE:
            _cancel(shows)
            print("close", file=out, flush=True)
            return module.close_view()


def _cancel(timers):
    for timer in timers:
        timer.cancel()
        timer.join()


def _show(module, out):
    print("show", file=out, flush=True)
    module.show()


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--module", required=True, help="the kest-module program")
    parser.add_argument("--config", required=True, help="the configuration, a JSON file")
    parser.add_argument("--channel-name", default=DEFAULT_CHANNEL)
    parser.add_argument(
        "--made-ahead", type=float, metavar="SECONDS",
        help="start the module hidden and show it SECONDS after it took the configuration",
    )
    parser.add_argument("--launcher", default="", help="a command to start the module through")
    parser.add_argument("module_options", nargs="*", help="options for kest-module, after --")
    options = parser.parse_args(argv)
    with open(options.config, encoding="utf-8") as config:
        configuration = config.read()
    command = [*shlex.split(options.launcher), options.module,
               "--channel-name", options.channel_name, *options.module_options]
    if options.made_ahead is not None:
        command.append("--hidden")
    return run(Module(command, options.channel_name), configuration, show_after=options.made_ahead)


if __name__ == "__main__":
    sys.exit(main())
