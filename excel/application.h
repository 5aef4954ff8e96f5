#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "excel/chart.h"
#include "excel/range.h"
#include "excel/sheet.h"

namespace excel {

class DefinedName {
 public:
  // `index` is its place among the workbook's names, from 0.
  DefinedName(std::weak_ptr<Document> document, size_t index) : document_(std::move(document)), index_(index) {}

  // With its sheet in front ("Sheet1!Print_Area") where it belongs to one.
  std::string Name() const;
  std::string RefersToR1C1() const;

 private:
  std::weak_ptr<Document> document_;
  size_t index_;
};

// An instance that holds at most one workbook, and never writes it back. The objects that it hands out are cheap to
// copy. Throughout the object model positions count from 1, and asking for what does not exist throws excel::Error.
class Application {
 public:
  // `now` is what TODAY and NOW give for as long as the instance lives.
  explicit Application(LocalTime now = CurrentLocalTime()) : now_(now) {}
  Application(Application&&) = default;
  Application& operator=(Application&&) = default;

  // Throws with the reason when the file cannot be opened. The password of an unprotected file is ignored.
  void Open(const std::filesystem::path& file, std::string_view password = {});
  void Open(model::Book book);
  // Drops the workbook with whatever was changed in it.
  void Close() { document_.reset(); }

  // Sheets of every kind.
  int SheetCount() const;
  Sheet Sheets(int position) const;
  Sheet Sheets(std::string_view name) const;
  // Worksheets alone.
  Worksheet Worksheets(int position) const;
  Worksheet Worksheets(std::string_view name) const;
  // Puts a new worksheet before the active sheet and makes it the active one.
  Worksheet AddSheet();

  Sheet ActiveSheet() const;
  Range ActiveCell() const;
  Chart ActiveChart() const;

  std::vector<DefinedName> Names() const;
  DefinedName Names(std::string_view name) const;

 private:
  model::Book& OpenBook() const { return OpenDocument(document_).book; }
  SheetLink LinkTo(const model::Sheet& sheet) const { return {document_, sheet.id}; }

  LocalTime now_;
  std::shared_ptr<Document> document_;
};

}  // namespace excel
