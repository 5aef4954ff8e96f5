#pragma once

#include "excel/application.h"

namespace checks {

// The answer key and the candidate's workbook, and the two worksheets of the same name that are under check.
// Checks that answer yes or no say yes when the two agree, unless their name says otherwise.
struct WorkbookPair {
  // Binds the key's worksheet at the position, then the candidate's of that name. Throws when one is missing.
  void BindWorksheet(int position) {
    KeySheet = KeyApp.Worksheets(position);
    UserSheet = UserApp.Worksheets(KeySheet.Name());
  }

  // Drops both workbooks unsaved, and with them the sheets.
  void Close() {
    KeyApp.Close();
    UserApp.Close();
  }

  excel::Application KeyApp = excel::Application();
  excel::Application UserApp = excel::Application();
  // Every call on a sheet that is not bound yet fails.
  excel::Worksheet KeySheet{excel::SheetLink({}, 0)};
  excel::Worksheet UserSheet{excel::SheetLink({}, 0)};
};

}  // namespace checks
