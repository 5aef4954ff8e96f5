// Writes the template workbook of the deduction report, which the build then embeds in the program.

#include <iostream>

#include "excel/xls/writer.h"
#include "resources/report/template_book.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "usage: make_print_template FILE\n";
    return 2;
  }
  try {
    excel::xls::WriteWorkbook(resources::ReportTemplate(), argv[1]);
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
  }
}
