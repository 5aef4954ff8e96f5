"""Fails unless xlrd finds in the file what sample_book.cpp and writer_test.cpp put there."""
import sys

import xlrd

book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
formats, scores, hidden = book.sheets()
assert book.sheet_names() == ["서식", "점수", "숨김"] and hidden.visibility == 1

title = book.xf_list[formats.cell_xf_index(0, 1)]
font = book.font_list[title.font_index]
assert (font.name, font.height, font.weight, font.italic, font.underline_type) == ("굴림", 320, 700, 1, 2)
assert book.colour_map[font.colour_index] == (0, 0, 255)
assert book.colour_map[title.background.pattern_colour_index] == (255, 255, 0)
assert (title.alignment.hor_align, title.alignment.vert_align) == (2, 0)
assert formats.merged_cells == [(0, 1, 1, 4)]

lines = book.xf_list[formats.cell_xf_index(4, 1)].border
assert (lines.left_line_style, lines.right_line_style, lines.top_line_style, lines.bottom_line_style) == (1, 2, 6, 5)
assert (lines.diag_up, lines.diag_down) == (1, 0)

# A date by its built-in number would look different in each country.
date = book.format_map[book.xf_list[formats.cell_xf_index(2, 1)].format_key]
assert date.format_key >= 164 and date.format_str == r"yyyy\-mm\-dd"
assert formats.rowinfo_map[0].height == 600 and formats.colinfo_map[1].width == 4000

assert scores.row_values(42) == [2820, "판매 현황!", 0x07, 1]
assert [row for row, info in sorted(scores.rowinfo_map.items()) if info.hidden] == list(range(1, 40))
assert book.name_map["점수들"][0].area2d()[1:] == (1, 41, 1, 2)
assert hidden.col_values(0) == ["가😀" * (3000 + i) for i in range(5)]
