// Asking the records store from a window: the question is answered on the store's own thread,
// and the answer comes back on the window's thread through its event loop, so the window never
// waits for the file, another copy's lock or a long history.
#pragma once

#include <memory>
#include <mutex>
#include <utility>

#include <QObject>

#include "records/records_store.h"

namespace zunoria {

// Lives as a child of the object answers are delivered to; when that object goes, it closes the
// way back, so an answer arriving afterwards is dropped.
class AnswerDoor : public QObject {
  Q_OBJECT

 public:
  struct Way {
    std::mutex mutex;
    QObject* receiver = nullptr;  // null once the receiver is gone
  };

  // The door of receiver, made on first use.
  static std::shared_ptr<Way> Of(QObject& receiver);
  ~AnswerDoor() override;

 private:
  explicit AnswerDoor(QObject& receiver);
  std::shared_ptr<Way> way_;
};

// Runs read(StoreReader&) on the store's thread, then done(result) on receiver's thread while
// receiver lives. read must only use the reader and what it captured by value.
template <typename Read, typename Done>
void AskStore(records::RecordsStore& store, QObject& receiver, Read read, Done done) {
  store.Ask([way = AnswerDoor::Of(receiver), read = std::move(read),
             done = std::move(done)](records::StoreReader& reader) mutable {
    auto result = read(reader);
    std::lock_guard lock(way->mutex);
    // Posted while the door is held open: the receiver cannot go before the call is queued,
    // and a call queued to an object that goes is dropped with it.
    if (!way->receiver) return;
    QMetaObject::invokeMethod(
        way->receiver,
        [done = std::move(done), result = std::move(result)]() mutable { done(std::move(result)); },
        Qt::QueuedConnection);
  });
}

}  // namespace zunoria
