#include "excel/application.h"

#include <algorithm>
#include <iterator>

#include "excel/formula/calculate.h"
#include "excel/formula/print.h"
#include "excel/model/text.h"
#include "excel/xls/reader.h"

namespace excel {
namespace {

std::string UnusedSheetName(const model::Book& book) {
  for (int number = 1;; ++number) {
    std::string name = "Sheet" + std::to_string(number);
    if (!book.FindSheet(name)) return name;
  }
}

}  // namespace

std::string DefinedName::Name() const {
  const model::Book& book = OpenDocument(document_).book;
  const model::DefinedName& name = book.names[index_];
  if (!name.scope) return name.name;
  const model::Formula mention = {{std::make_shared<const model::Name>(model::Name{name.name, name.scope})}};
  return formula::Print(mention, {book}, formula::Notation::kA1);
}

std::string DefinedName::RefersToR1C1() const {
  const model::Book& book = OpenDocument(document_).book;
  const model::DefinedName& name = book.names[index_];
  if (!name.formula) throw Error("이름이 가리키는 것이 없습니다: " + name.name);
  const formula::Site site = {book, name.scope ? book.FindSheet(*name.scope) : nullptr};
  return "=" + formula::Print(*name.formula, site, formula::Notation::kR1C1);
}

void Application::Open(const std::filesystem::path& file, std::string_view password) {
  Open(xls::ReadWorkbook(file, password));
}

void Application::Open(model::Book book) {
  if (book.sheets.empty()) throw Error("통합 문서에 시트가 없습니다");
  if (!book.FindSheet(book.active_sheet)) book.active_sheet = book.sheets.front().id;
  if (book.saved_by_libreoffice) formula::RecalculateZerosAndOnes(book, now_);
  formula::RecalculateTimeDependents(book, now_);
  document_ = std::make_shared<Document>(Document{std::move(book), now_});
}

int Application::SheetCount() const { return static_cast<int>(OpenBook().sheets.size()); }

Sheet Application::Sheets(int position) const {
  if (position < 1 || position > SheetCount()) throw Error(std::to_string(position) + "번째 시트가 없습니다");
  return Sheet(LinkTo(*std::next(OpenBook().sheets.begin(), position - 1)));
}

Sheet Application::Sheets(std::string_view name) const {
  const model::Sheet* sheet = OpenBook().FindSheet(name);
  if (!sheet) throw Error("시트가 없습니다: " + std::string(name));
  return Sheet(LinkTo(*sheet));
}

Worksheet Application::Worksheets(int position) const {
  int count = 0;
  for (const model::Sheet& sheet : OpenBook().sheets) {
    if (sheet.kind == model::SheetKind::kWorksheet && ++count == position) return Worksheet(LinkTo(sheet));
  }
  throw Error(std::to_string(position) + "번째 워크시트가 없습니다");
}

Worksheet Application::Worksheets(std::string_view name) const { return Sheets(name).AsWorksheet(); }

Worksheet Application::AddSheet() {
  model::Book& book = OpenBook();
  const auto active = std::ranges::find(book.sheets, book.active_sheet, &model::Sheet::id);
  const Worksheet added(LinkTo(book.AddSheet(UnusedSheetName(book))));
  book.sheets.splice(active, book.sheets, std::prev(book.sheets.end()));
  added.Select();
  return added;
}

Sheet Application::ActiveSheet() const { return Sheet(SheetLink(document_, OpenBook().active_sheet)); }

Range Application::ActiveCell() const {
  const Worksheet sheet = ActiveSheet().AsWorksheet();
  return sheet.Range(sheet.Contents().active_cell);
}

Chart Application::ActiveChart() const {
  const Document& document = OpenDocument(document_);
  const SheetLink link(document_, document.book.active_sheet);
  if (!document.active_chart && !link.sheet().chart) throw Error("활성 차트가 없습니다");
  return {link, document.active_chart};
}

std::vector<DefinedName> Application::Names() const {
  const model::Book& book = OpenBook();
  std::vector<DefinedName> names;
  for (size_t index = 0; index < book.names.size(); ++index) {
    // The names of a deleted sheet went with it.
    const std::optional<model::SheetId>& scope = book.names[index].scope;
    if (!scope || book.FindSheet(*scope)) names.emplace_back(document_, index);
  }
  return names;
}

DefinedName Application::Names(std::string_view name) const {
  for (const DefinedName& candidate : Names()) {
    if (EqualsIgnoringCase(candidate.Name(), name)) return candidate;
  }
  throw Error("정의된 이름이 없습니다: " + std::string(name));
}

}  // namespace excel
