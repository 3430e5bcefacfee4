/*
 * Hands out arguments as lines, or the lines of several inputs read one after another through a
 * single LineReader. NextText serves the open input; when that yields nothing more,
 * NextTextElsewhere closes it, opens the next and takes its first line. Only the pointer to the
 * caller's array is kept, so the array must outlive its use here.
 */
#include "console/line_source.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

bool NamesStandardInput(const char* name) { return std::strcmp(name, "-") == 0; }

void LineSource::Begin(char* const* texts, int count, bool files) {
  texts_ = texts;
  count_ = count;
  files_ = files;
  next_ = 0;
  lineNumber_ = 0;
}

void LineSource::UseArguments(char* const* texts, int count) { Begin(texts, count, false); }

void LineSource::UseFiles(char* const* names, int count) {
  Begin(names, count, true);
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
    // next_ has already moved on, so it equals the count from 1: the first argument gives 1.
    lineNumber_ = next_;
    return true;
  }
  for (;;) {
    if (reading_) {  // the file being read has ended, or could not be read on
      if (reader_.readError() != 0) {
        failedFile_ = current_ < 0 ? "standard input" : texts_[current_];
        // Fetched before CloseFile, whose Reset sets the reader's error back to 0.
        failedErrno_ = reader_.readError();
        CloseFile();
        // Counts all names as taken, so that later calls return false too instead of opening
        // another file.
        next_ = count_;
        return false;
      }
      CloseFile();
      if (count_ == 0) return false;  // standard input alone has ended
    }
    if (!OpenNextFile()) return false;
    // An empty file gives no line here; the next round closes it and tries the one after.
    if (reader_.NextText(text)) {
      ++lineNumber_;
      return true;
    }
  }
}

bool LineSource::OpenNextFile() {
  while (next_ < count_) {
    const int index = next_++;
    const char* name = texts_[index];
    int fd = STDIN_FILENO;
    if (!NamesStandardInput(name)) {
      fd = ::open(name, O_RDONLY | O_CLOEXEC);
      if (fd < 0) {
        failedFile_ = name;
        failedErrno_ = errno;
        continue;
      }
    }
    current_ = NamesStandardInput(name) ? -1 : index;
    reader_.Reset(fd);
    reading_ = true;
    lineNumber_ = 0;
    return true;
  }
  return false;
}

void LineSource::CloseFile() {
  // Descriptor 0 and the -1 of an idle reader fail this test, so standard input stays open.
  if (reader_.fd() > STDIN_FILENO) ::close(reader_.fd());
  reader_.Reset(-1);
  reading_ = false;
}
