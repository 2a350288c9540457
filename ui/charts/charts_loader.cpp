#include "ui/charts/charts_loader.h"

#include <dlfcn.h>

#include <optional>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPluginLoader>

#include "ui/charts/statistics_charts.h"

namespace zunoria {
namespace {

constexpr auto kModuleName = "zunoria_charts";

struct Loaded {
  StatisticsCharts* charts = nullptr;
  QString why;
};

std::optional<QStringList>& OwnFolders() {
  static std::optional<QStringList> folders;
  return folders;
}

// The module, or why not, from each file name in turn: the first that loads wins.
Loaded Load(const QStringList& files) {
  QStringList errors;
  for (const QString& file : files) {
    QPluginLoader loader(file);
    // Kept loaded to the end: the charts' widgets live in it.
    if (QObject* entry = loader.instance()) {
      if (auto* charts = qobject_cast<StatisticsCharts*>(entry)) return {charts, {}};
      errors << QStringLiteral("%1: not the game's charts module").arg(loader.fileName());
      loader.unload();
    } else if (QFileInfo::exists(loader.fileName())) {
      errors << loader.errorString();
    }
  }
  return {nullptr,
          errors.isEmpty()
              ? QCoreApplication::translate("ChartsLoader", "%1 が見つかりません").arg(kModuleName)
              : errors.join(QStringLiteral("; "))};
}

QStringList Candidates() {
  if (OwnFolders()) {
    QStringList files;
    for (const QString& folder : *OwnFolders()) {
      files << QDir(folder).filePath(QStringLiteral("lib%1.so").arg(kModuleName));
    }
    return files;
  }
  const QDir installed(QCoreApplication::applicationDirPath() +
                       QStringLiteral("/" ZUNORIA_CHARTS_FROM_EXECUTABLE));
  // A bare name: QPluginLoader looks through QCoreApplication::libraryPaths().
  return {installed.filePath(QStringLiteral("lib%1.so").arg(kModuleName)),
          QString::fromLatin1(kModuleName)};
}

std::optional<Loaded>& Once() {
  static std::optional<Loaded> loaded;
  return loaded;
}

}  // namespace

StatisticsCharts* StatisticsChartsModule(QString* why) {
  std::optional<Loaded>& loaded = Once();
  if (!loaded) loaded = Load(Candidates());
  if (why) *why = loaded->why;
  return loaded->charts;
}

std::function<void()> LoadStatisticsChartsAhead() {
  if (Once()) return {};
  return [files = Candidates()] {
    for (const QString& file : files) {
      // Left loaded: StatisticsChartsModule's own loader then finds it linked already, and makes
      // the module's object on its own thread. The library only, with no QObject made here:
      // this runs on the records' own thread, which Qt would otherwise adopt as one of its own.
      const QByteArray path = QFile::encodeName(file);
      if (!path.contains('/')) continue;  // a bare name is for the plugin loader's own search
      if (dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL)) return;
    }
  };
}

void LookForStatisticsChartsIn(const QStringList& folders) { OwnFolders() = folders; }

}  // namespace zunoria
