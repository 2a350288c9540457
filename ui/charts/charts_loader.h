// Finds and loads the charts module, once, the first time 成績 asks for it.
#pragma once

#include <functional>

#include <QString>
#include <QStringList>

namespace zunoria {

class StatisticsCharts;

// The module, loaded on the first call; nullptr when it cannot be, with why saying so in words
// a player reads. Looked for in the folder the game installs it in (relative to the executable,
// so the build tree, laid out alike, holds it there too), then as any Qt plugin: beside the
// executable and in Qt's library paths (QT_PLUGIN_PATH).
StatisticsCharts* StatisticsChartsModule(QString* why = nullptr);

// What makes the first StatisticsChartsModule() slow, the module's library and the libraries it
// needs read from disk and linked, as a call to run on another thread beforehand (nothing is made
// of the module there). Empty once StatisticsChartsModule has been called. Taken on the thread
// that later calls StatisticsChartsModule.
std::function<void()> LoadStatisticsChartsAhead();

// Where StatisticsChartsModule looks from now on, in place of the above (for tests); takes effect
// for a module not loaded yet.
void LookForStatisticsChartsIn(const QStringList& folders);

}  // namespace zunoria
