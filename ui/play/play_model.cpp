/*
 * Listens to the game from the end of construction until the start of destruction.
 */
#include "ui/play/play_model.h"

namespace zunoria {

PlayModel::PlayModel(QuestionDealer dealer, DealChoice choice, QObject* parent)
    : QObject(parent), game_(std::move(dealer), choice) {
  game_.SetListener(this);
}

PlayModel::~PlayModel() { game_.SetListener(nullptr); }

}  // namespace zunoria
