#!/usr/bin/python3
"""Measures the built program beside its peers, and exits with 1 when a target is missed.

Run ./test.sh once before: it builds the program and installs xlrd, LibreOffice and Xvfb. Keep the machine idle.
"""
import contextlib
import csv
import mmap
import os
import pathlib
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import time

import xlrd

BUILD = pathlib.Path(__file__).resolve().parent.parent / "build"
SAMPLES = BUILD / "Sollimark" / "[2007컴활3급실기예제&정답파일]"
FIRST_ROWS = {"기초다지기": 2, "실력다지기": 8, "합격다지기": 14, "기출문제": 20}
SETS = {0: "3급유형분석1회.xls"} | {
    first + i: f"3급{family}{i + 1}회.xls" for family, first in FIRST_ROWS.items() for i in range(5)
}


def verdict(what, figure, limit):
    print(f"{'ok    ' if figure <= limit else 'MISSED'} {what}: {figure:.2f} (at most {limit})")
    return figure <= limit


def milliseconds(action, times):
    def once():
        start = time.perf_counter()
        action()
        return (time.perf_counter() - start) * 1000

    return statistics.median(once() for _ in range(times))


def open_with_xlrd(workbook):
    xlrd.open_workbook(workbook, formatting_info=True)


def tool(name, *arguments, questions=""):
    command = [BUILD / "tools" / name, *map(str, arguments)]
    return subprocess.run(command, input=questions, capture_output=True, text=True, check=True).stdout


def peak_megabytes(name, *arguments):
    # Through GNU time, since a child of this process would count the pages that it was forked with.
    command = ["/usr/bin/time", "-f", "%M", BUILD / "tools" / name, *map(str, arguments)]
    return int(subprocess.run(command, input="", capture_output=True, text=True, check=True).stderr) / 1024


def grading():
    peer, ours = [], {"정답": [], "예제": []}
    for row, name in SETS.items():
        peer.append(2 * milliseconds(lambda: open_with_xlrd(SAMPLES / "정답" / name), 30))
        for folder, times in ours.items():
            times.append(float(tool("grade_probe", row, SAMPLES / folder / name, "--repeat", 100)))
    print(f"xlrd opens a solved workbook twice in {statistics.median(peer):.2f} ms")
    for kind, times in zip(("solved", "starting"), ours.values()):
        ratio = statistics.median(run / opening for run, opening in zip(times, peer))
        yield verdict(f"grading a {kind} workbook, {statistics.median(times):.2f} ms, over xlrd", ratio, 0.5)
    # A single peak varies by 2 MB from run to run, whatever the count.
    few, many = (
        statistics.median(peak_megabytes("grade_probe", 14, SAMPLES / "예제" / SETS[14], "--repeat", n) for _ in range(7))
        for n in (10, 1000)
    )
    yield verdict(f"MB more after 1,000 runs than the {few:.1f} after 10", many - few, 0.5)


def large_workbook(folder, rows):
    """Ten columns of numbers, repeated texts and distinct texts, written by LibreOffice."""
    source = folder / f"rows{rows}.csv"
    with source.open("w", newline="", encoding="utf-8") as file:
        csv.writer(file).writerows(
            [n, f"고객{n}", f"지점{n % 50}", n * 7 % 1000, n / 7, n * 1.5, f"S-{n}", n % 12, n * n, n / 3]
            for n in range(rows)
        )
    command = ["soffice", f"-env:UserInstallation={folder.as_uri()}/office", "--headless", "--infilter=CSV:44,34,76"]
    subprocess.run(command + ["--convert-to", "xls", "--outdir", folder, source], capture_output=True, check=True)
    return source.with_suffix(".xls")


def opening(folder):
    times = {}
    for rows in (16_384, 32_768, 65_536):
        workbook = large_workbook(folder, rows)
        question = f"1\tB{rows}\tText\n"
        assert tool("workbook_probe", workbook, questions=question) == f"고객{rows - 1}\n"
        times[rows] = milliseconds(lambda: tool("workbook_probe", workbook, questions=question), 9)
        print(f"a process opens {rows:,} rows in {times[rows]:.0f} ms")
    peer = milliseconds(lambda: open_with_xlrd(workbook), 3)
    yield verdict(f"opening 65,536 rows over xlrd's {peer:.0f} ms", times[65_536] / peer, 0.25)
    yield verdict("MB for 65,536 rows", peak_megabytes("workbook_probe", workbook), 150)
    yield verdict("time for 4 times the rows", times[65_536] / times[16_384], 5)


@contextlib.contextmanager
def virtual_screen(folder):
    """Gives the display's name, and a function that tells whether a window has painted the screen's middle."""
    command = ["Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-fbdir", folder, "-noreset", "-nocursor"]
    with subprocess.Popen(command, stdout=subprocess.PIPE, text=True) as server:
        try:
            display = ":" + server.stdout.readline().strip()
            with (folder / "Xvfb_screen0").open("rb") as file:
                image = mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ)
            middle = len(image) - 4 * (1024 * 384 - 512)
            yield display, lambda: struct.unpack_from("I", image, middle)[0] & 0xFFFFFF != 0
        finally:
            server.terminate()


def wait_until(condition):
    deadline = time.monotonic() + 30
    while not condition():
        if time.monotonic() > deadline:
            raise TimeoutError("the screen did not change")
        time.sleep(0.0005)


def start_once(program, environment, painted):
    """The milliseconds to the painted window, and the program's peak memory in MB."""
    wait_until(lambda: not painted())
    start = time.perf_counter()
    with subprocess.Popen([program], env=environment) as process:
        try:
            wait_until(painted)
            elapsed = (time.perf_counter() - start) * 1000
            status = pathlib.Path(f"/proc/{process.pid}/status").read_text()
            return elapsed, int(status.split("VmHWM:")[1].split()[0]) / 1024
        finally:
            process.kill()


def starting(folder):
    programs = (shutil.copytree(BUILD / "Sollimark", folder / "program") / "Sollimark", BUILD / "tools/empty_window")
    (folder / "program/Update.ini").unlink()  # It might switch on the update at the start.
    with virtual_screen(folder) as (display, painted):
        environment = {"PATH": os.environ["PATH"], "HOME": folder, "XDG_RUNTIME_DIR": folder, "DISPLAY": display,
                       "LANG": "C.UTF-8"}
        ours, empty = zip(*([start_once(program, environment, painted) for program in programs] for _ in range(21)))
    ours_time, empty_time = (statistics.median(elapsed for elapsed, _ in runs) for runs in (ours, empty))
    yield verdict(f"start, {ours_time:.0f} ms, over an empty Qt window's {empty_time:.0f} ms", ours_time / empty_time, 3)
    yield verdict("MB of the program", max(memory for _, memory in ours), 100)


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as scratch:
        results = [*grading(), *opening(pathlib.Path(scratch)), *starting(pathlib.Path(scratch))]
    sys.exit(0 if all(results) else 1)
