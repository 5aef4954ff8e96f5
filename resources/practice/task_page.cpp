/*
 * Fills an HTML template with a set's tasks to give the exam paper. TaskPage replaces the
 * placeholders one after another: the title and workbook name, the table to type in, then the name
 * and tasks of each sheet in the order of SheetsOf. Task lines and table cells are escaped first
 * and wrapped in tags afterwards, so that only the page's own markup acts as markup.
 */
#include "resources/practice/task_page.h"

#include "excel/model/text.h"

namespace practice {
namespace {

using excel::ReplaceAll;

// The numbers in {name1} to {tasks5} are positions in SheetsOf, so the two must change together.
// The points in the headings are fixed text and hold only while the sets keep to the same number
// of tasks. The braces of the style rules stay, as only whole placeholders are replaced.
constexpr std::string_view kPage = R"(<!DOCTYPE html>
<html lang="ko">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{title}</title>
<style>
  body { max-width: 52rem; margin: 2rem auto; padding: 0 1rem; color: #1d2733; background: white; line-height: 1.7;
         font-family: "맑은 고딕", "NanumGothic", sans-serif; word-break: keep-all; }
  h1 { text-align: center; font-size: 1.6rem; }
  h1 small { display: block; font-size: 1rem; font-weight: normal; }
  h2 { margin-top: 2rem; padding: .3rem .8rem; font-size: 1.15rem; color: white; background: #27496d; }
  h3 { font-size: 1rem; }
  li { margin: .35rem 0; }
  .notes { padding: .6rem 1rem .6rem 2rem; border: 1px solid #9aa8b8; background: #f4f7fa; font-size: .92rem; }
  .detail { padding-left: 1rem; color: #3c4b5c; }
  table { border-collapse: collapse; font-size: .92rem; }
  th, td { padding: .1rem .6rem; border: 1px solid #b8c2cd; white-space: nowrap; }
  th { background: #e8edf2; font-weight: normal; }
</style>
</head>
<body>
<h1><small>컴퓨터활용능력 3급 실기 연습 문제(실제 시험 문제가 아닙니다)</small>{title}</h1>
<ul class="notes">
<li>예제 폴더의 <a href="../예제/{workbook}">{workbook}</a> 파일을 열어 작업하고, 파일 형식을
<b>Excel 97-2003 통합 문서(*.xls)</b>로 하여 다른 이름으로 저장하시오.</li>
<li>시트의 이름, 개수, 순서를 지시 없이 바꾸면 실격입니다. 100점 만점에 70점 이상이면 합격입니다.</li>
<li>지시가 없는 값과 서식은 그대로 두시오. 따옴표 ‘ ’ 안의 글은 띄어쓰기까지 그대로 입력하시오.</li>
<li>색은 [다른 색]의 [사용자 지정]에서 주어진 RGB 값으로 지정하시오.</li>
<li>메모는 Microsoft 365에서는 [새 노트]로 넣으시오([새 메모]로 넣은 댓글은 .xls 형식에 그대로 저장되지 않습니다).</li>
<li>함수는 문제에 적힌 이름 그대로 사용하시오(RANK.EQ, STDEV.S, VAR.S 같은 새 함수는 .xls 형식에 없습니다).</li>
<li>차트는 하나만 만들고, 글꼴의 ‘자동 크기 조정’은 끄시오(Excel 2007부터는 처음부터 꺼져 있습니다).</li>
</ul>
<h2>문제 1. 기본작업 (40점)</h2>
<h3>1. ‘{name1}’ 시트에서 자료를 입력하시오. (20점)</h3>
{tasks1}{table}
<h3>2. ‘{name2}’ 시트에 다음 서식을 지정하시오. (16점)</h3>
{tasks2}
<h3>3. ‘{name3}’ 시트에서 다음 작업을 하시오. (4점)</h3>
{tasks3}
<h2>문제 2. 계산작업 (40점)</h2>
<h3>‘{name4}’ 시트에서 수식으로 다음을 계산하시오. (각 8점)</h3>
{tasks4}
<h2>문제 3. 기타작업 (20점)</h2>
<h3>‘{name5}’ 시트의 표로 다음과 같이 차트를 만드시오. (1~4번 각 3점, 5~8번 각 2점)</h3>
{tasks5}
</body>
</html>
)";

std::string Escaped(std::string_view text) {
  // The ampersand goes first; otherwise the "&" of a fresh "&lt;" would be escaped again, to
  // "&amp;lt;".
  return ReplaceAll(ReplaceAll(ReplaceAll(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

std::string Tagged(const std::string& tag, const std::string& content) {
  return "<" + tag + ">" + content + "</" + tag + ">";
}

std::string Lines(const Task& task) {
  std::string html;
  for (const std::string& line : task.wording) {
    // The mark is looked for in the raw line and stays in the text; it only chooses the indented
    // class.
    html += (line.starts_with("▶") ? R"(<div class="detail">)" : "<div>") + Escaped(line) + "</div>";
  }
  return html;
}

std::string TaskList(const std::vector<Task>& tasks) {
  // A lone task gets no list, so it does not appear under a pointless number 1.
  if (tasks.size() == 1) return Lines(tasks.front());
  std::string items = "\n";
  for (const Task& task : tasks) items += Tagged("li", Lines(task)) + "\n";
  return Tagged("ol", items);
}

// With the letters of its columns and the numbers of its rows.
std::string EntryTable(const EntrySheet& entry) {
  const excel::CellAddress first = excel::ParseCellAddress(entry.first_cell);
  const auto rows = ReadRows(entry.table);
  // An empty corner cell, above the row numbers and left of the column letters.
  std::string letters = Tagged("th", "");
  // The first row decides how many letters there are, so the table needs at least one row, and no
  // row longer than the first.
  for (int column = 0; column < std::ssize(rows.front()); ++column) {
    letters += Tagged("th", excel::ColumnLetters(first.column + column));
  }
  std::string html = Tagged("tr", letters) + "\n";
  for (int number = first.row; const auto& row : rows) {
    // Rows count from 0 inside and from 1 on the page: "A3" starts at row 2, and the increment
    // before use prints 3.
    std::string cells = Tagged("th", std::to_string(++number));
    for (const std::string& text : row) cells += Tagged("td", Escaped(text));
    html += Tagged("tr", cells) + "\n";
  }
  return Tagged("table", html);
}

}  // namespace

std::string TaskPage(const PracticeSet& set, std::string_view workbook_name) {
  std::string page = ReplaceAll(kPage, "{title}", Escaped(set.title));
  page = ReplaceAll(page, "{workbook}", Escaped(workbook_name));
  page = ReplaceAll(page, "{table}", EntryTable(set.entry));
  // Each replacement searches the whole page, inserted text included, so a set's texts must not
  // contain a placeholder.
  for (int position = 0; const auto& [name, content] : SheetsOf(set)) {
    const std::string number = std::to_string(++position);
    page = ReplaceAll(page, "{name" + number + "}", name);
    page = ReplaceAll(page, "{tasks" + number + "}", TaskList(content.tasks));
  }
  return page;
}

}  // namespace practice
