"""Fills the fuzzer's corpus from the workbooks below the folders. usage: make_seeds.py CORPUS FOLDER..."""
import io
import pathlib
import sys

from xlrd import compdoc

FAMILIES = ["유형분석", "기초다지기", "실력다지기", "합격다지기", "기출문제"]
# In the order of the problem-set list, by which the fuzzer counts.
SETS = [f"3급{family}{number}회" for family in FAMILIES for number in range(1, 2 if family == "유형분석" else 6)]
LARGEST_WHOLE_FILE = 20_000


def records_of(file):
    try:
        return compdoc.CompDoc(file, logfile=io.StringIO()).get_named_stream("Workbook")
    except Exception:  # A damaged container can upset xlrd in any way.
        return None


def main(corpus, *folders):
    workbooks = sorted(path for folder in folders for path in pathlib.Path(folder).rglob("*.xls"))
    for number, path in enumerate(workbooks):
        choice = bytes([SETS.index(path.stem) if path.stem in SETS else number % len(SETS)])
        file = path.read_bytes()
        records = records_of(file)
        if records:
            pathlib.Path(corpus, f"records-{number}").write_bytes(records + choice)
        if not records or len(file) <= LARGEST_WHOLE_FILE and path.stem not in SETS:
            pathlib.Path(corpus, f"file-{number}").write_bytes(file + choice)


if __name__ == "__main__":
    main(*sys.argv[1:])
