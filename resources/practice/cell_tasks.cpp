/*
 * Makes the formatting tasks: each pairs the Korean wording of an instruction with the edit that
 * carries it out, both built from the same arguments so that they agree. Edits run later on a
 * Canvas, and several capture string views, so the characters behind those arguments must outlive
 * the task. Edits also see what earlier ones left behind: a comment is placed by the current
 * widths and heights, and a phonetic guide spans the current text.
 */
#include "resources/practice/cell_tasks.h"

#include <algorithm>
#include <cmath>

#include "excel/model/grid.h"
#include "excel/model/text.h"
#include "resources/practice/wording.h"

namespace practice {
namespace {

using excel::Area;
using excel::CellAddress;
using excel::ParseArea;
using excel::ParseCellAddress;

std::string_view NameOf(model::VerticalAlignment alignment) {
  if (alignment == model::VerticalAlignment::kCenter) return "가운데";
  return alignment == model::VerticalAlignment::kTop ? "위쪽" : "아래쪽";
}

// The merge must stay first, since Format puts a word in front of the first setting when there are
// several ranges.
std::vector<std::string> Wording(const CellLook& look) {
  std::vector<std::string> settings;
  if (look.merge) settings.push_back(Quoted("병합하고 가운데 맞춤"));
  if (look.center) settings.push_back("가로 " + Quoted("가운데 맞춤"));
  if (look.vertical) settings.push_back("세로 " + Quoted(std::string(NameOf(*look.vertical)) + " 맞춤"));
  for (const std::string& setting : look.font.Wording()) settings.push_back(setting);
  if (look.fill) settings.push_back("채우기 색 " + look.fill->Wording());
  // A format with a name is asked for by that name; the code is spelled out only when there is
  // none, and a format with neither is not mentioned.
  if (!look.number.name.empty()) {
    settings.push_back(Quoted(look.number.name));
  } else if (!look.number.code.empty()) {
    settings.push_back("사용자 지정 표시 형식 " + Quoted(look.number.code));
  }
  return settings;
}

// Excel makes a row grow with its largest font.
void MakeRoomForFont(model::Sheet& sheet, const Area& area, double size) {
  constexpr double kPixelsPerFontPoint = 1.7;
  // Rounded up to whole pixels first: a font of 18 points needs 18 * 1.7 = 30.6, so 31 pixels,
  // which are then turned into points.
  const double height = std::ceil(size * kPixelsPerFontPoint) * model::kPointsPerPixel;
  for (int row = area.first.row; row <= area.last.row; ++row) {
    // Rows only grow, so one that is already tall enough keeps its height.
    if (height > model::RowHeight(sheet, row)) sheet.rows[row].height = std::lround(height * model::kTwipsPerPoint);
  }
}

void Apply(const CellLook& look, Canvas& canvas, const Area& area) {
  if (look.merge) canvas.sheet.merges.push_back(area);
  if (look.width) model::SetColumnWidth(canvas.book, canvas.sheet, area, *look.width);
  if (look.font.size) MakeRoomForFont(canvas.sheet, area, *look.font.size);
  canvas.book.Restyle(canvas.sheet, area, [&](model::CellStyle& style) {
    // Merging implies horizontal centring, as the button it is named after does both.
    if (look.merge || look.center) style.horizontal = model::HorizontalAlignment::kCenter;
    if (look.vertical) style.vertical = *look.vertical;
    look.font.ApplyTo(style.font);
    if (look.fill) style.fill = {model::Fill::kSolid, look.fill->index};
    if (!look.number.code.empty()) style.number_format = look.number.code;
  });
}

// The text is read when the edit runs, so several of these on one cell build on each other.
Edit Retype(std::string_view cell, std::function<std::string(const std::string&)> retype) {
  return [=](Canvas& canvas) {
    model::Value& value = canvas.sheet.CellAt(ParseCellAddress(cell)).value;
    value = model::Value(retype(value.text()));
  };
}

// The right edge of what is written in the rows from `top` down to `bottom`, or 0.
double RightOfFilledCells(const model::Sheet& sheet, const model::Grid& grid, double top, double bottom) {
  double right = 0;
  for (const auto& [row, content] : sheet.rows) {
    for (const model::Cell& cell : content.cells) {
      // An empty string shows nothing, so it counts as blank just like a missing value.
      if (cell.value.IsEmpty() || cell.value == model::Value("")) continue;
      const CellAddress address = {row, cell.column};
      // What is written in a merged cell may use the whole merged area, so that area's right edge
      // counts, not the cell's own.
      const Area* merge = sheet.FindMerge(address);
      const model::Box box = grid.BoxOf(merge ? *merge : Area{address, address});
      // Rows that merely touch the band are left out: for a band from 0 to 18, a row whose top is
      // 18 fails 18 < 18.
      if (box.top < bottom && box.top + box.height > top) right = std::max(right, box.left + box.width);
    }
  }
  return right;
}

}  // namespace

Task Format(std::string_view ranges, const CellLook& look) {
  const std::vector<std::string> parts = Split(ranges, ',');
  std::vector<std::string> settings = Wording(look);
  // With several ranges the sentence must say that each is merged by itself, not all into one.
  if (look.merge && parts.size() > 1) settings.front().insert(0, "각각 ");
  Task task = {{SetSentence(Place(ranges), settings)}, {[=](Canvas& canvas) {
                 for (const std::string& range : parts) Apply(look, canvas, ParseArea(range));
               }}};
  // The button gives this format in Korean Excel only, and its blanks are compared.
  if (look.number.code == kCommaStyle.code) {
    task.wording.push_back("▶ 한글판 Excel이 아니면 사용자 지정 표시 형식 " + Quoted(kCommaStyle.code));
  }
  // LibreOffice's percent button gives 0% under a Korean locale setting, and 0.00% under an English one.
  if (look.number.code == kPercentStyle.code) {
    task.wording.push_back("▶ LibreOffice에서는 " + Quoted("셀 서식 지정") + " ▸ " + Quoted("숫자") + "의 " +
                           Quoted("Format Code") + "에 " + std::string(kPercentStyle.code) + "를 입력할 것(" +
                           Quoted("형식: 백분율") + " 단추는 지역 설정이 영어(미국)이면 0.00%가 됨)");
  }
  if (const std::string note = look.font.LibreOfficeStyleNote(); !note.empty()) task.wording.push_back(note);
  return task;
}

Task AllBorders(std::string_view range, Outline outline) {
  const bool thick = outline == Outline::kThick;
  const auto draw = [thick, area = ParseArea(range)](Canvas& canvas) {
    // For a thick A1:C3, A1 gets medium lines on the left and top and thin ones on the right and
    // bottom, while B2 is thin all round. Each cell is restyled by itself because its sides depend
    // on where it stands.
    const auto line = [&](bool outer) {
      return model::Line{outer && thick ? model::LineStyle::kMedium : model::LineStyle::kThin};
    };
    excel::ForEachCell(area, [&](CellAddress cell) {
      canvas.book.Restyle(canvas.sheet, {cell, cell}, [&](model::CellStyle& style) {
        style.left = line(cell.column == area.first.column);
        style.right = line(cell.column == area.last.column);
        style.top = line(cell.row == area.first.row);
        style.bottom = line(cell.row == area.last.row);
      });
    });
  };
  const std::string then = thick ? "적용한 후 " + Quoted("굵은 바깥쪽 테두리") + "를 " : "";
  return {{Place(range) + "에 " + Quoted("모든 테두리") + "를 " + then + "적용하시오."}, {draw}};
}

Task Ornament(std::string_view cell, std::string_view symbol) {
  return {{Place(cell) + "의 글 앞뒤에 특수 문자 " + Quoted(symbol) + " 기호를 하나씩 삽입하시오."},
          {Retype(cell, [=](const std::string& text) {
            return Join({std::string(symbol), text, std::string(symbol)}, " ");
          })}};
}

Task ToHanja(std::string_view cell, std::string_view word, std::string_view hanja) {
  return {{Place(cell) + "의 " + AsObject(Quoted(word)) + " 한자로 변환하시오: " + std::string(hanja)},
          {Retype(cell, [=](const std::string& text) { return excel::ReplaceAll(text, word, hanja); })}};
}

Task ShowComment(std::string_view cell, std::string_view text, CommentSize size) {
  const bool auto_size = size == CommentSize::kAutomatic;
  const auto add = [=](Canvas& canvas) {
    constexpr double kGap = 11.25;
    constexpr double kWidth = 132;
    constexpr double kHeight = 18;
    const CellAddress address = ParseCellAddress(cell);
    const Area* merge = canvas.sheet.FindMerge(address);
    // Measured inside the edit, so column widths and row heights set by earlier edits are taken
    // into account.
    const model::Grid grid(canvas.book, canvas.sheet);
    const model::Box box = grid.BoxOf(merge ? *merge : Area{address, address});
    // A comment that is always shown goes beside the table, where it hides nothing that is written.
    const double top = std::max(box.top - kGap, 0.0);
    // If the cell ends at 100 and something written beside it ends at 240, the comment starts at
    // 240 + 11.25 = 251.25. Only rows that the comment's own height crosses matter.
    const double left = std::max(box.left + box.width, RightOfFilledCells(canvas.sheet, grid, top, top + kHeight));
    canvas.sheet.comments[address] = {.text = std::string(text),
                                      .visible = true,
                                      .auto_size = auto_size,
                                      .anchor = grid.AnchorOf({left + kGap, top, kWidth, kHeight})};
  };
  // Both forms end in a stem that the closing 하시오 completes, so the text must not bring its own
  // ending.
  const std::string fitted = auto_size ? "하고, 메모 서식에서 맞춤 " + Quoted("자동 크기") + "를 지정" : "";
  // LibreOffice's menus call a comment 설명 and 주석.
  return {{Place(cell) + "에 메모 " + AsObject(Quoted(text)) + " 삽입한 후 항상 표시되도록 " + fitted + "하시오.",
           "▶ LibreOffice에서는 " + Quoted("삽입") + " ▸ " + AsMeans(Quoted("설명")) +
               " 넣고, 셀을 오른쪽 단추로 눌러 " + AsObject(Quoted("주석 보이기")) + " 고를 것"},
          {add}};
}

Task DefineName(std::string_view range, std::string_view name) {
  return {{Place(range) + "의 이름을 " + AsMeans(Quoted(name)) + " 정의하시오."}, {[=](Canvas& canvas) {
            canvas.book.names.push_back({.name = std::string(name), .formula = canvas.ReferenceTo(ParseArea(range))});
          }}};
}

Task ShowPhonetic(std::string_view cell, std::string_view guide) {
  const auto add = [=](Canvas& canvas) {
    model::Value& value = canvas.sheet.CellAt(ParseCellAddress(cell)).value;
    // The span counts characters, not bytes: a Hangul syllable takes three bytes in UTF-8, so a
    // name of three syllables has length 3, not 9. Text changed after this edit would no longer
    // match the span.
    const int length = static_cast<int>(excel::ToUtf32(value.text()).size());
    value = model::Value(model::RichText{.text = value.text(), .phonetics = {{std::string(guide), 0, length}}});
    // Attaching the guide to the text does not list the cell as showing it; that is recorded
    // separately on the sheet.
    canvas.sheet.visible_phonetics.push_back(ParseArea(cell));
  };
  return {{Place(cell) + "에 윗주 " + AsObject(Quoted(guide)) + " 입력하고 윗주가 표시되도록 하시오."}, {add}};
}

}  // namespace practice
