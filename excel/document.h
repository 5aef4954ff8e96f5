#pragma once

#include <memory>
#include <optional>

#include "excel/model/book.h"
#include "excel/model/error.h"

namespace excel {

// The workbook that is open in an instance, and what the instance knows about it. Internal to the object model.
struct Document {
  model::Book book;
  LocalTime now;
  // The activated chart object of the active sheet, counted from 0.
  std::optional<size_t> active_chart;
};

// Throws once the workbook is closed.
inline Document& OpenDocument(const std::weak_ptr<Document>& document) {
  const std::shared_ptr<Document> open = document.lock();
  if (!open) throw Error("통합 문서가 닫혀 있습니다");
  return *open;
}

// How the objects of the object model reach their sheet. They may outlive it: then every call on them throws.
class SheetLink {
 public:
  SheetLink(std::weak_ptr<Document> document, model::SheetId sheet) : document_(std::move(document)), sheet_(sheet) {}

  Document& document() const { return OpenDocument(document_); }
  model::Book& book() const { return document().book; }
  model::Sheet& sheet() const {
    model::Sheet* sheet = book().FindSheet(sheet_);
    if (!sheet) throw Error("시트가 삭제되었습니다");
    return *sheet;
  }

 private:
  std::weak_ptr<Document> document_;
  model::SheetId sheet_;
};

}  // namespace excel
