"""A real FTP server on loopback for the update tests: ftp_server.py FOLDER FAULT FILE.

It serves FOLDER/root to the account "user" with the password "비밀 p@ss:%41", writes its port to FOLDER/port and the
commands that it receives to FOLDER/commands, and ends with its standard input. FAULT strikes the file named FILE:
"stall" and "drop" in the middle of it, "deny" before it, "trickle" sends it one byte every two seconds,
"bursts:RATE" one burst every two seconds of two seconds' worth of RATE bytes a second, and "endless" sends bytes
without end and does not tell its size; "endless:RATE" does so at RATE bytes a second. "endless-listing:RATE" sends
every folder's list of names (NLST) without end at RATE bytes a second, whatever FILE is. With "backslash" it takes
"\\" in folders as Windows does, and with "noquit" it never answers QUIT.
"""

import io
import logging
import os
import pathlib
import sys
import threading
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

folder = pathlib.Path(sys.argv[1])
fault, faulty_file = sys.argv[2:]
fault_kind, _, fault_rate = fault.partition(":")


class Pace:
    """Hands out RATE bytes a second, a tenth of a second's worth at a time, and keeps to the rate on average."""

    def __init__(self):
        self.start, self.sent = time.monotonic(), 0

    def due(self):
        time.sleep(0.1)
        count = int(int(fault_rate) * (time.monotonic() - self.start)) - self.sent
        self.sent += count
        return count


class HalfFile(io.FileIO):
    def read(self, size):
        if self.tell() == 0:
            return super().read(os.path.getsize(self.name) // 2)
        if fault == "stall":
            threading.Event().wait()
        os._exit(0)


class TrickledFile(io.FileIO):
    def read(self, size):
        time.sleep(2)
        return super().read(1)


class BurstingFile(io.FileIO):
    def read(self, size):
        time.sleep(2)
        return super().read(min(size, 2 * int(fault.split(":")[1])))


class EndlessFile(io.FileIO):
    pace = None

    def read(self, size):
        if fault_rate:
            self.pace = self.pace or Pace()
            size = min(size, self.pace.due())
        return b"x" * size


class EndlessListing:
    """Names without end for the data channel, which asks for more until it gets none."""

    def __init__(self):
        self.pace = Pace()

    def more(self):
        return b"x" * (self.pace.due() - 2) + b"\r\n"


class Files(AbstractedFS):
    def ftpnorm(self, path):
        return super().ftpnorm(path.replace("\\", "/") if fault == "backslash" else path)

    def open(self, path, mode):
        if os.path.basename(path) != faulty_file:
            return super().open(path, mode)
        if fault == "deny":
            raise PermissionError(13, "Permission denied")
        if fault.startswith("bursts:"):
            return BurstingFile(path)
        return {"trickle": TrickledFile, "endless": EndlessFile}.get(fault_kind, HalfFile)(path)


class Handler(FTPHandler):
    abstracted_fs = Files
    authorizer = DummyAuthorizer()
    auth_failed_timeout = 0
    use_sendfile = False

    def pre_process_command(self, line, command, argument):
        with open(folder / "commands", "a") as commands:
            print(line, file=commands)
        super().pre_process_command(line, command, argument)

    def ftp_QUIT(self, line):
        if fault != "noquit":
            super().ftp_QUIT(line)

    def ftp_NLST(self, path):
        if fault_kind != "endless-listing":
            return super().ftp_NLST(path)
        self.push_dtp_data(EndlessListing(), isproducer=True, cmd="NLST")
        return path

    def ftp_SIZE(self, path):
        if fault_kind == "endless" and os.path.basename(path) == faulty_file:
            self.respond("502 Command not implemented.")
        else:
            super().ftp_SIZE(path)


logging.basicConfig(level=logging.ERROR)
Handler.authorizer.add_user("user", "비밀 p@ss:%41", str(folder / "root"))
server = FTPServer(("127.0.0.1", 0), Handler)
threading.Thread(target=server.serve_forever, daemon=True).start()
(folder / "port.new").write_text(str(server.address[1]))
(folder / "port.new").rename(folder / "port")
sys.stdin.read()
os._exit(0)
