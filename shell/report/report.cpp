#include "shell/report/report.h"

#include "excel/application.h"
#include "platform/files.h"
#include "platform/printing/print_out.h"
#include "resources/report/print_template.h"
#include "shell/report/report_sheet.h"

namespace shell {
namespace {

constexpr char kPrintFileName[] = "print.xls";

// A link of that name goes too, so that the template is not written through it.
void DeletePrintFile(const std::filesystem::path& file) {
  std::error_code error;
  if (is_directory(symlink_status(file, error))) return;
  remove(file, error);
  if (error) throw platform::FileError("파일을 지울 수 없습니다", file, error);
}

}  // namespace

void PrintDeductionReport(const std::filesystem::path& program_folder, std::string_view set_text,
                          const grading::GradingState& state) {
  const std::filesystem::path file = program_folder / kPrintFileName;
  DeletePrintFile(file);
  resources::WritePrintTemplate(file);

  // An instance of its own, which ends with this call however that ends.
  excel::Application instance;
  instance.Open(file);
  const excel::Worksheet sheet = instance.ActiveSheet().AsWorksheet();
  FillReport(sheet, set_text, state);
  platform::PrintOut(sheet);
}

}  // namespace shell
