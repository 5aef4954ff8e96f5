#include "platform/printing/print_queue.h"

#include <QProcess>
#include <QStringList>

// Jobs go through the print system's own commands: QPrinter reports success even when the queue refuses the job.
namespace platform {
namespace {

constexpr int kPatienceMilliseconds = 30'000;

struct Reply {
  bool succeeded;
  QString output;
  QString complaint;
};

// A command that is not installed has not succeeded.
Reply Run(const QString& command, const QStringList& arguments, const QByteArray& input = {}) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The output is parsed, so it must not be translated.
  environment.insert("LC_ALL", "C.UTF-8");
  environment.insert("LC_MESSAGES", "C.UTF-8");
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(command, arguments);
  if (!process.waitForStarted()) return {false};
  process.write(input);
  process.closeWriteChannel();
  if (!process.waitForFinished(kPatienceMilliseconds)) {
    process.kill();
    process.waitForFinished();
    throw PrintError("인쇄 서비스가 응답하지 않습니다.");
  }
  return {process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
          QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// What follows `label` in each line of the status report that begins with it, up to a blank.
QStringList NamesInStatus(const QString& option, const QString& label) {
  QStringList names;
  for (const QString& line : Run("lpstat", {option}).output.split('\n')) {
    if (line.startsWith(label)) names << line.mid(label.size()).section(' ', 0, 0);
  }
  return names;
}

}  // namespace

QString DefaultPrinter() {
  QStringList printers = NamesInStatus("-d", "system default destination: ");
  if (printers.isEmpty()) printers = NamesInStatus("-p", "printer ");
  if (printers.isEmpty()) throw PrintError("설치된 프린터가 없습니다. 프린터를 설치한 뒤 다시 인쇄하십시오.");
  if (printers.size() > 1) throw PrintError("기본 프린터가 없습니다. 기본 프린터를 지정한 뒤 다시 인쇄하십시오.");
  return printers.front();
}

void SubmitJob(const QString& printer, const QString& title, const QByteArray& pdf) {
  const Reply reply = Run("lp", {"-d", printer, "-t", title, "-n", "1", "-o", "media=A4 print-scaling=none"}, pdf);
  if (reply.succeeded) return;
  throw PrintError(("프린터가 인쇄 작업을 받지 않습니다: " + printer + "\n" + reply.complaint).trimmed());
}

}  // namespace platform
