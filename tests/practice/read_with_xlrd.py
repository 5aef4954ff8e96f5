"""Prints what xlrd finds in a workbook: sheet, row, column and value of each filled cell, tab-separated."""
import sys

import xlrd

sys.stdout.reconfigure(encoding="utf-8")
for sheet in xlrd.open_workbook(sys.argv[1], formatting_info=True, logfile=sys.stderr).sheets():
    for row in range(sheet.nrows):
        for column, value in enumerate(sheet.row_values(row)):
            if value != "":
                print(sheet.name, row, column, value if isinstance(value, str) else f"{value:.12g}", sep="\t")
