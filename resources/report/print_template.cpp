/*
 * Copies a workbook that is embedded as a Qt resource into the given file, replacing its contents.
 */
#include "resources/report/print_template.h"

#include <QResource>

#include "platform/files.h"

namespace resources {

void WritePrintTemplate(const std::filesystem::path& file) {
  const QResource workbook(":/CUSTOM/101");
  platform::ReplaceFile(file, workbook.uncompressedData().toStdString(), platform::kReadableByAll);
}

}  // namespace resources
