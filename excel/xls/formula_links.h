#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "excel/model/formula.h"
#include "excel/xls/record_reader.h"

namespace excel::xls {

// The sheets, names and other workbooks that the tokens of a file refer to by number.
class FormulaLinks {
 public:
  // For every BOUNDSHEET in its order; model::kLostSheet for one that the model leaves out.
  void AddSheet(model::SheetId id) { sheets_.push_back(id); }
  // For every NAME in its order, also those that the model leaves out, such as the hidden "_xlfn." ones.
  void AddName(std::string name, std::optional<model::SheetId> scope);
  // A whole SUPBOOK, EXTERNNAME or EXTERNSHEET record. Never throws: a damaged one spoils only the formulas that use
  // it.
  void Read(Record& record);

  // These throw where the file has no such entry. Names count from 1, as in the tokens.
  std::shared_ptr<const model::SheetSpan> Sheets(size_t link);
  model::NamePtr Name(size_t position) const;
  model::NamePtr ExternalName(size_t link, size_t position) const;

 private:
  struct LinkedBook {
    bool is_own = false;
    // Nothing for this workbook and for add-ins.
    std::shared_ptr<const model::ExternalSheets> file;
    std::vector<std::string> sheets;
    std::vector<model::NamePtr> names;
  };
  struct Link {
    size_t book = 0;
    size_t first_sheet = 0;
    size_t last_sheet = 0;
    // Made when it is first asked for.
    std::shared_ptr<const model::SheetSpan> span;
  };

  void ReadBook(Record& record);
  void ReadExternalName(Record& record);
  void ReadLinks(Record& record);
  model::SheetSpan MakeSpan(const Link& link) const;

  std::vector<model::SheetId> sheets_;
  std::vector<model::NamePtr> names_;
  std::vector<LinkedBook> books_;
  std::vector<Link> links_;
};

}  // namespace excel::xls
