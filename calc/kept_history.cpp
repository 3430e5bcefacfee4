#include "calc/kept_history.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "savefile/save_record.h"

namespace {

bool HistoryOff() {
  const char* setting = std::getenv("QUIRNEL3_HISTORY");
  return setting != nullptr && std::strcmp(setting, "off") == 0;
}

// Makes every missing folder of the path up to its last '/'; false with errno set on failure.
bool MakeFoldersOf(char* path) {
  for (char* slash = std::strchr(path + 1, '/'); slash != nullptr; slash = std::strchr(slash + 1, '/')) {
    *slash = '\0';
    const bool made = mkdir(path, 0700) == 0 || errno == EEXIST;
    *slash = '/';
    if (!made) return false;
  }
  return true;
}

}  // namespace

KeptHistory::KeptHistory(LineHistory* history) : history_(history) {
  if (history_ == nullptr || HistoryOff() || !ChoosePath()) {
    history_ = nullptr;
    return;
  }
  Load();
}

bool KeptHistory::ChoosePath() {
  const char* state = std::getenv("XDG_STATE_HOME");
  int length = 0;
  if (state != nullptr && state[0] == '/') {
    length = std::snprintf(path_, sizeof path_, "%s/quirnel3/history", state);
  } else {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') return false;
    length = std::snprintf(path_, sizeof path_, "%s/.local/state/quirnel3/history", home);
  }
  return length > 0 && static_cast<std::size_t>(length) < sizeof path_;
}

void KeptHistory::Load() {
  const int fd = open(path_, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat status;
  long got = 0;
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
    while (got < static_cast<long>(sizeof text_)) {
      const ssize_t n = read(fd, text_ + got, sizeof text_ - static_cast<std::size_t>(got));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += n;
    }
  }
  close(fd);
  const char* line = text_;
  const char* const end = text_ + got;
  while (line < end) {
    const char* lf = static_cast<const char*>(std::memchr(line, '\n', static_cast<std::size_t>(end - line)));
    const char* const stop = lf != nullptr ? lf : end;
    history_->Add(std::string_view(line, static_cast<std::size_t>(stop - line)));
    line = stop + 1;
  }
}

void KeptHistory::Save() {
  if (history_ == nullptr) return;
  long length = 0;
  for (int back = history_->size(); back >= 1; --back) {
    const std::string_view line = history_->Recall(back);
    std::memcpy(text_ + length, line.data(), line.size());
    length += static_cast<long>(line.size());
    text_[length++] = '\n';
  }
  errno = 0;
  if (MakeFoldersOf(path_) && WriteFileAtomically(path_, reinterpret_cast<const std::uint8_t*>(text_), length)) {
    return;
  }
  saveError_ = errno != 0 ? errno : EIO;
}

void KeptHistory::Report() const {
  if (saveError_ == 0) return;
  std::fprintf(stderr, "quirnel3: the line history was not kept in %s: %s\n", path_, std::strerror(saveError_));
}
