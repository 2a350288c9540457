/*
 * Gives a receiver one way back, shared with the questions still under way.
 */
#include "ui/records/store_answer.h"

namespace zunoria {

AnswerDoor::AnswerDoor(QObject& receiver) : QObject(&receiver), way_(std::make_shared<Way>()) {
  way_->receiver = &receiver;
}

AnswerDoor::~AnswerDoor() {
  std::lock_guard lock(way_->mutex);
  way_->receiver = nullptr;
}

std::shared_ptr<AnswerDoor::Way> AnswerDoor::Of(QObject& receiver) {
  // Direct children only, since a door deeper down delivers to another object.
  auto* door = receiver.findChild<AnswerDoor*>(QString(), Qt::FindDirectChildrenOnly);
  if (!door) door = new AnswerDoor(receiver);
  return door->way_;
}

}  // namespace zunoria
