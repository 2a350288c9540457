// The CSV export of 成績 on a thread of its own, so that the window answers throughout, with a
// progress dialog whose cancel button leaves the chosen file as it was.
#pragma once

#include <memory>
#include <thread>

#include <QObject>
#include <QString>

#include "records/export_types.h"

class QProgressDialog;
class QTimer;
class QWidget;

namespace zunoria {

namespace records {
class RecordsStore;
}

// What the status line of 成績 says about an export to `file`.
QString ExportMessage(const records::ExportResult& result, const QString& file);

class CsvExportJob : public QObject {
  Q_OBJECT

 public:
  // Starts at once; the progress dialog shows over `owner` once the export has taken a moment.
  // The store must outlive the job.
  CsvExportJob(records::RecordsStore& store, const QString& file, QWidget* owner);
  // Cancels what still runs and waits for it: a cancelled export stops at its next row.
  ~CsvExportJob() override;

  QProgressDialog* progress() const { return progress_; }

 signals:
  // Once, on the owner's thread, when the export has ended one way or another.
  void finished(const QString& message, bool written);

 private:
  void ShowProgress();
  void Finish();

  const QString file_;
  // Shared with the thread, which writes result_ before it ends.
  std::shared_ptr<records::ExportControl> control_;
  std::shared_ptr<records::ExportResult> result_;
  QProgressDialog* const progress_;
  QTimer* const poll_;
  // A plain thread, joined: it has wholly ended, its thread-local cleanup too, once the job is
  // gone, and it makes no Qt object of its own.
  std::thread thread_;
};

}  // namespace zunoria
