// 問題一覧: every one of the questions at once, grouped by level, each a tile showing how far the
// player has come with it (never dealt, dealt, solved, every answer found), with the totals at
// the top. A tile chosen is played in the main window. What the records hold is read off the
// window's thread; the window's size and place are kept for its next opening.
#pragma once

#include <filesystem>
#include <vector>

#include <QDialog>
#include <QString>

#include "records/availability.h"
#include "records/record_types.h"
#include "ui/look/map_palette.h"

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace zunoria {

class QuestionTile;

namespace records {
class RecordsStore;
}

inline constexpr const char* kMapSection = "QuestionMap";

// The totals the window shows, from the solver and the records.
struct MapTotals {
  int solved = 0;     // questions with an answer solved at least once
  int complete = 0;   // of them, every answer found
  int found = 0;      // answers found, over every question
  int questions = 0;  // questions with an answer
  int answers = 0;    // their answers, all told
};

class QuestionMapWindow : public QDialog {
  Q_OBJECT

 public:
  // Asks store, when there is one, for the player's progress at once; until it answers the
  // window says 読み込み中. settingsFile keeps its size and place.
  QuestionMapWindow(records::RecordsStore* store, std::filesystem::path settingsFile,
                    QWidget* owner);

  bool loading() const { return loading_; }
  QLabel* totals() const { return totals_; }
  const std::vector<QuestionTile*>& tiles() const { return tiles_; }
  QuestionTile* Tile(const QString& digits) const;
  const MapTotals& Totals() const { return figures_; }

 signals:
  void loaded();
  // A tile was chosen, with Enter, Space or a click: its digits, to be played.
  void questionChosen(const QString& digits);

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  void Show(const std::vector<records::QuestionProgress>& progress,
            const records::Availability& availability);
  void MoveFocus(QuestionTile* from, int key);
  void RestoreGeometry();

  std::filesystem::path settingsFile_;
  MapPalette palette_;
  QLabel* const totals_;
  QLabel* const note_;
  QScrollArea* const scroll_;
  std::vector<QuestionTile*> tiles_;
  MapTotals figures_;
  bool loading_ = true;
};

// Opens the window (deleted when closed), in front of owner.
QuestionMapWindow* OpenQuestionMap(records::RecordsStore* store,
                                   const std::filesystem::path& settingsFile, QWidget* owner);

}  // namespace zunoria
