#include "console/line_source.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

bool NamesStandardInput(const char* name) { return std::strcmp(name, "-") == 0; }

namespace {

// Room for count more descriptors: the soft limit raised toward the hard one where it is short.
void MakeRoomForDescriptors(int count) {
  struct rlimit limit;
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  const rlim_t wanted = static_cast<rlim_t>(count) + 64;
  if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < wanted) {
    limit.rlim_cur =
        limit.rlim_max == RLIM_INFINITY || limit.rlim_max > wanted ? wanted : limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
}

// The descriptor of the named file opened for reading and found no folder; -1 with errno.
int OpenInputFile(const char* name) {
  if (NamesStandardInput(name)) return STDIN_FILENO;
  int fd = -1;
  do {
    fd = ::open(name, O_RDONLY | O_NOCTTY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return -1;
  struct stat status;
  const int error = ::fstat(fd, &status) != 0 ? errno : S_ISDIR(status.st_mode) ? EISDIR : 0;
  if (error == 0) return fd;
  ::close(fd);
  errno = error;
  return -1;
}

}  // namespace

bool OpenInputFiles(char* const* names, int count, int* fds, int& failed, int& error) {
  MakeRoomForDescriptors(count);
  for (int i = 0; i < count; ++i) {
    fds[i] = OpenInputFile(names[i]);
    if (fds[i] >= 0) continue;
    failed = i;
    error = errno;
    for (int k = 0; k < i; ++k) {
      if (fds[k] != STDIN_FILENO) ::close(fds[k]);
    }
    return false;
  }
  return true;
}

void LineSource::Begin(char* const* texts, int count, bool files) {
  texts_ = texts;
  count_ = count;
  files_ = files;
  next_ = 0;
  lineNumber_ = 0;
}

void LineSource::UseArguments(char* const* texts, int count) { Begin(texts, count, false); }

void LineSource::UseFiles(char* const* names, const int* fds, int count) {
  Begin(names, count, true);
  fds_ = fds;
  if (count == 0) {  // standard input alone
    current_ = -1;
    reader_.Reset(STDIN_FILENO);
    reading_ = true;
  }
}

const char* LineSource::fileName() const {
  if (!files_ || current_ < 0) return nullptr;
  return texts_[current_];
}

bool LineSource::Next(TypedLine& line) {
  std::string_view text;
  line.length = 0;
  if (!NextText(text)) return false;
  line.Assign(text);
  return true;
}

bool LineSource::NextTextElsewhere(std::string_view& text) {
  if (!files_) {
    if (next_ >= count_) return false;
    const char* argument = texts_[next_++];
    std::size_t length = std::strlen(argument);
    if (length > static_cast<std::size_t>(TypedLine::kCapacity)) length = TypedLine::kCapacity;
    text = std::string_view(argument, length);
    lineNumber_ = next_;
    return true;
  }
  for (;;) {
    if (reading_) {  // the file being read has ended, or could not be read on
      if (reader_.readError() != 0) {
        failedFile_ = current_ < 0 ? "standard input" : texts_[current_];
        failedErrno_ = reader_.readError();
        CloseFile();
        next_ = count_;
        return false;
      }
      CloseFile();
      if (count_ == 0) return false;  // standard input alone has ended
    }
    if (!BeginNextFile()) return false;
    if (reader_.NextText(text)) {
      ++lineNumber_;
      return true;
    }
  }
}

bool LineSource::BeginNextFile() {
  if (next_ >= count_) return false;
  const int index = next_++;
  current_ = NamesStandardInput(texts_[index]) ? -1 : index;
  reader_.Reset(fds_[index]);
  reading_ = true;
  lineNumber_ = 0;
  return true;
}

void LineSource::CloseFile() {
  // Descriptor 0 and the -1 of an idle reader fail this test, so standard input stays open.
  if (reader_.fd() > STDIN_FILENO) ::close(reader_.fd());
  reader_.Reset(-1);
  reading_ = false;
}
