/*
 * Runs a CSV export on a thread of its own while a dialog shows how far it is. The worker and the
 * job share a control block, which carries the counts out and the cancel flag in, and a result. A
 * timer reads the counts every 100 ms; when the export returns, a queued call brings Finish to the
 * job's thread, where the outcome is emitted as text. The store must outlive the job, whose
 * destructor waits for the worker.
 */
#include "ui/records/csv_export_job.h"

#include <algorithm>
#include <filesystem>

#include <QCoreApplication>
#include <QMetaObject>
#include <QProgressDialog>
#include <QTimer>

#include "records/records_store.h"

namespace zunoria {
namespace {

constexpr int kSteps = 1000;

QString PathText(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}

QString Reason(const records::ExportResult& result) {
  const QString where = PathText(result.where);
  const QString detail = QString::fromStdString(result.detail);
  using records::ExportFailure;
  switch (result.failure) {
    case ExportFailure::kNone:
    case ExportFailure::kCancelled:
      break;
    case ExportFailure::kNotRegularFile:
      return QCoreApplication::translate("zunoria::CsvExportJob",
                                         "%1 は通常のファイルではありません")
          .arg(where);
    case ExportFailure::kForeignLink:
      return QCoreApplication::translate(
                 "zunoria::CsvExportJob",
                 "%1 はほかのユーザーのリンクか、ほかのユーザーのファイルです")
          .arg(where);
    case ExportFailure::kNoFolder:
      return QCoreApplication::translate("zunoria::CsvExportJob", "フォルダ %1 がありません")
          .arg(where);
    case ExportFailure::kNoPermission:
      return QCoreApplication::translate("zunoria::CsvExportJob",
                                         "フォルダ %1 に書き込む権限がありません")
          .arg(where);
    case ExportFailure::kDiskFull:
      return QCoreApplication::translate("zunoria::CsvExportJob", "%1 のディスクがいっぱいです")
          .arg(where);
    case ExportFailure::kTooLarge:
      return QCoreApplication::translate("zunoria::CsvExportJob",
                                         "%1 にはこれより大きなファイルを書けません")
          .arg(where);
    case ExportFailure::kWriteFailed:
      // Both values go in with one arg call, so a path that happens to contain "%2" is left as it
      // is.
      return QCoreApplication::translate("zunoria::CsvExportJob", "%1 に書き込めません: %2")
          .arg(where, detail);
    case ExportFailure::kStoreUnavailable:
      return QCoreApplication::translate("zunoria::CsvExportJob", "記録が使えません");
    case ExportFailure::kReadFailed:
      return QCoreApplication::translate("zunoria::CsvExportJob",
                                         "記録を読む途中でエラーが起きました: %1")
          .arg(detail);
  }
  // Reached by the two cases that break and by any value not listed; ExportMessage deals with a
  // cancelled export before it asks for a reason.
  return detail;
}

}  // namespace

QString ExportMessage(const records::ExportResult& result, const QString& file) {
  if (result.ok())
    return QCoreApplication::translate("zunoria::CsvExportJob", "%1 に書き出しました。").arg(file);
  if (result.failure == records::ExportFailure::kCancelled) {
    return QCoreApplication::translate("zunoria::CsvExportJob",
                                       "書き出しを取り消しました。%1 はそのままです。")
        .arg(file);
  }
  return QCoreApplication::translate("zunoria::CsvExportJob", "書き出せませんでした（%1）。")
      .arg(Reason(result));
}

CsvExportJob::CsvExportJob(records::RecordsStore& store, const QString& file, QWidget* owner)
    : QObject(owner),
      file_(file),
      control_(std::make_shared<records::ExportControl>()),
      result_(std::make_shared<records::ExportResult>()),
      progress_(new QProgressDialog(
          QCoreApplication::translate("zunoria::CsvExportJob", "CSVに書き出しています..."),
          QCoreApplication::translate("zunoria::CsvExportJob", "取り消し"), 0, kSteps, owner)),
      poll_(new QTimer(this)) {
  progress_->setObjectName(QStringLiteral("exportProgress"));
  progress_->setWindowTitle(QCoreApplication::translate("zunoria::CsvExportJob", "CSVに書き出す"));
  progress_->setWindowModality(Qt::WindowModal);
  // Reaching the last step must not reset or close the dialog by itself, since the worker may
  // still be busy; Finish does both.
  progress_->setAutoReset(false);
  progress_->setAutoClose(false);
  // A short export ends before anything shows.
  progress_->setMinimumDuration(500);
  progress_->setValue(0);
  // Cancelling only raises the flag. The job still waits for the export to return, and Finish then
  // emits the outcome as usual.
  connect(progress_, &QProgressDialog::canceled, this,
          [control = control_] { control->cancel = true; });

  poll_->setInterval(100);
  connect(poll_, &QTimer::timeout, this, &CsvExportJob::ShowProgress);
  poll_->start();

  // Started last, once the control block, the result and the dialog exist. The path is converted
  // here, before the thread runs, so the worker has its own copy.
  thread_ = std::thread([this, &store, target = std::filesystem::path(file.toStdString()),
                         control = control_, result = result_] {
    *result = store.ExportChecksCsv(target, control.get());
    // Posted to the job: if the job goes first, its destructor has joined this thread, and the
    // call still waiting goes with the job unrun.
    QMetaObject::invokeMethod(this, &CsvExportJob::Finish, Qt::QueuedConnection);
  });
}

CsvExportJob::~CsvExportJob() {
  // The flag goes up before the join, which blocks until the export returns. The join is needed
  // after a normal end too, as Finish does not do it and destroying a joinable std::thread ends
  // the program.
  control_->cancel = true;
  if (thread_.joinable()) thread_.join();
  // The dialog is a child of owner, not of the job, so it would otherwise stay behind.
  delete progress_;
}

void CsvExportJob::ShowProgress() {
  const auto total = control_->total.load();
  const auto done = std::min(control_->done.load(), total);
  // setValue also shows the dialog once the export has taken its minimum duration.
  progress_->setValue(total > 0 ? static_cast<int>(done * kSteps / total) : 0);
}

void CsvExportJob::Finish() {
  // Stopped first, so that no later tick sets a value on the dialog after it is reset.
  poll_->stop();
  progress_->reset();  // also stops it showing later
  progress_->hide();
  // The worker stored the result before it posted this call, so it is complete when read here.
  emit finished(ExportMessage(*result_, file_), result_->ok());
}

}  // namespace zunoria
