"""Opens a workbook in LibreOffice, recalculates all of it, prints its cells as read_with_xlrd.py does, and saves it.

usage: read_with_libreoffice.py WORKBOOK PASSWORD SAVED.xls
"""
import os
import pathlib
import subprocess
import sys
import tempfile
import time

import uno
from com.sun.star.beans import PropertyValue
from com.sun.star.connection import NoConnectException

# LibreOffice keeps the name of a font that is not installed only if the font that stands in for it has Korean letters.
KOREAN_FONTS_ONLY = """<fontconfig>
  <dir>/usr/share/fonts/truetype/nanum</dir> <cachedir prefix="xdg">fontconfig</cachedir>
</fontconfig>"""


def properties(**values):
    return tuple(PropertyValue(Name=name, Value=value) for name, value in values.items())


def connect(address):
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
    deadline = time.monotonic() + 180
    while True:
        try:
            office = resolver.resolve(f"uno:{address}StarOffice.ComponentContext")
            return office.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", office)
        except NoConnectException:
            if time.monotonic() > deadline:
                raise
            time.sleep(0.1)


def print_cells(sheet):
    used = sheet.createCursor()
    used.gotoEndOfUsedArea(False)
    end = used.RangeAddress
    for row, values in enumerate(sheet.getCellRangeByPosition(0, 0, end.EndColumn, end.EndRow).DataArray):
        for column, value in enumerate(values):
            if value != "":
                print(sheet.Name, row, column, f"{value:.12g}" if isinstance(value, float) else value, sep="\t")


def main(workbook, password, saved):
    address = f"pipe,name=sollimark{os.getpid()};urp;"
    with tempfile.TemporaryDirectory() as home:
        fonts = pathlib.Path(home, "fonts.conf")
        fonts.write_text(KOREAN_FONTS_ONLY)
        environment = dict(os.environ, HOME=home, FONTCONFIG_FILE=str(fonts))
        command = ["soffice", f"-env:UserInstallation=file://{home}", "--headless", f"--accept={address}"]
        with subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL):
            desktop = connect(address)
            try:
                url = uno.systemPathToFileUrl(workbook)
                document = desktop.loadComponentFromURL(url, "_blank", 0, properties(Hidden=True, Password=password))
                document.calculateAll()
                for sheet in document.Sheets:
                    print_cells(sheet)
                document.storeToURL(uno.systemPathToFileUrl(saved), properties(FilterName="MS Excel 97"))
                document.close(True)
            finally:
                desktop.terminate()


if __name__ == "__main__":
    sys.stdout.reconfigure(encoding="utf-8")
    main(*sys.argv[1:])
