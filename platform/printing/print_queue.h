#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

namespace platform {

// A failed print. Its text is for the user.
class PrintError : public std::runtime_error {
 public:
  explicit PrintError(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

// The name of the default printer or, where none is chosen, of the only one. Throws PrintError.
QString DefaultPrinter();

// Hands a document of A4 pages to the printer's queue, and waits until that has taken it. Throws PrintError.
void SubmitJob(const QString& printer, const QString& title, const QByteArray& pdf);

}  // namespace platform
