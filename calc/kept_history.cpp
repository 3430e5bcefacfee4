#include "calc/kept_history.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* kFile = "history";
constexpr const char* kLock = "history.lock";
constexpr const char* kWhat = "the line history";

}  // namespace

KeptHistory::KeptHistory(StateFolder& folder, LineHistory* history)
    : folder_(folder), history_(history) {
  if (history_ == nullptr || KeepingTurnedOff("QUIRNEL3_HISTORY") || !folder_.Open() ||
      !ReadInto(*history_)) {
    history_ = nullptr;
    return;
  }
  // Taken after the read, so that lines from the file do not count as lines of this session.
  addedBefore_ = history_->added();
}

bool KeptHistory::ReadInto(LineHistory& lines) {
  long length = 0;
  bool cut = false;
  const auto read = folder_.ReadTail(kFile, kWhat, text_, sizeof text_, length, cut);
  if (read == StateFolder::Read::kRefused) return false;
  const char* line = text_;
  const char* const end = text_ + length;
  if (cut) {  // the first line read is the end of an older one
    const char* lf =
        static_cast<const char*>(std::memchr(line, '\n', static_cast<std::size_t>(length)));
    // A cut piece without a line feed is the end of one long line, and nothing is taken from it.
    line = lf != nullptr ? lf + 1 : end;
  }
  while (line < end) {
    const char* lf =
        static_cast<const char*>(std::memchr(line, '\n', static_cast<std::size_t>(end - line)));
    const char* const stop = lf != nullptr ? lf : end;
    lines.Add(std::string_view(line, static_cast<std::size_t>(stop - line)));
    line = stop + 1;
  }
  return true;
}

void KeptHistory::Save() {
  if (history_ == nullptr) return;
  const long added = std::min<long>(history_->added() - addedBefore_, history_->size());
  if (added <= 0) return;
  // A lock that another calculator holds on and on keeps this one from ending: after a while the
  // lines are given up, since writing without the lock could lose the other's. Whatever else
  // goes wrong with the lock, the lines are still worth writing.
  const StateFolder::LockResult lock = folder_.Lock(kLock);
  if (lock == StateFolder::LockResult::kHeld) {
    folder_.NoteProblem(nullptr,
                        "the line history was not written: %s/%s was held by another process "
                        "for %d seconds",
                        folder_.path(), kLock, StateFolder::kLockWaitMilliseconds / 1000);
    return;
  }
  const bool locked = lock == StateFolder::LockResult::kLocked;
  merged_ = LineHistory();
  if (!ReadInto(merged_)) {
    if (locked) folder_.Unlock();
    return;
  }
  for (long back = added; back >= 1; --back) merged_.Add(history_->Recall(static_cast<int>(back)));
  long length = 0;
  for (int back = merged_.size(); back >= 1; --back) {
    const std::string_view line = merged_.Recall(back);
    std::memcpy(text_ + length, line.data(), line.size());
    length += static_cast<long>(line.size());
    text_[length++] = '\n';
  }
  folder_.Write(kFile, kWhat, text_, length);
  if (locked) folder_.Unlock();
}
