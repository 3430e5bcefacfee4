// The lines a script gives: command-line arguments, each one line, or the lines of files read in
// turn through descriptors already open ("-" names standard input), or standard input alone. It
// counts the lines of each file, so that a message can name the line it is about. Nothing is
// allocated.
#pragma once

#include <string_view>

#include "console/console.h"
#include "console/line_reader.h"

class LineSource {
 public:
  // Each of the texts is one line.
  void UseArguments(char* const* texts, int count);
  // The lines of the named files in turn, each read through fds[i], the descriptor its name was
  // opened and checked as (OpenInputFiles); no names: standard input. Each descriptor but that of
  // standard input is closed once its file has ended.
  void UseFiles(char* const* names, const int* fds, int count);

  // Takes the next line; false once every line is taken. A read that fails is noted
  // (failedFile()) and ends the lines, whatever files were still to come.
  bool Next(TypedLine& line);
  // The same, the text left where it lies: valid until the next line is taken.
  bool NextText(std::string_view& text) {
    if (reading_ && reader_.NextText(text)) {
      ++lineNumber_;
      return true;
    }
    return NextTextElsewhere(text);
  }

  // Whether text, the last line taken or a part of it, is the start of a longer line of a file
  // whose characters past TypedLine::kCapacity were dropped.
  bool WasCut(std::string_view text) const { return reader_.WasCut(text); }
  // The last line taken, counted from 1 within its file (or among the arguments).
  int lineNumber() const { return lineNumber_; }
  // The file of the last line taken; nullptr for standard input and arguments.
  const char* fileName() const;
  // The last file that could not be read ("standard input" for it), and errno of the
  // call that failed; nullptr when none.
  const char* failedFile() const { return failedFile_; }
  int failedErrno() const { return failedErrno_; }

 private:
  void Begin(char* const* texts, int count, bool files);
  // The next argument, or the next line once the file being read (if any) has ended.
  bool NextTextElsewhere(std::string_view& text);
  bool BeginNextFile();
  void CloseFile();

  char* const* texts_ = nullptr;  // arguments or file names
  const int* fds_ = nullptr;      // the descriptor of each file name
  int count_ = 0;
  bool files_ = false;
  int next_ = 0;          // the next text or file name to take
  int current_ = -1;      // the file being read (index into texts_), -1 for standard input
  bool reading_ = false;  // a file (or standard input) is open
  int lineNumber_ = 0;
  const char* failedFile_ = nullptr;
  int failedErrno_ = 0;
  LineReader reader_;
};

// True when name is "-", standard input in a list of files.
bool NamesStandardInput(const char* name);

// Opens each named file for reading ("-" gives standard input's descriptor) into fds, once: the
// descriptor opened is the one checked and the one read, so that a named pipe whose writer has
// already gone, a terminal or /dev/stdin loses nothing. A folder is refused (EISDIR). True when
// every one opened; otherwise false with `failed` the index of the name that did not and `error`
// its errno, every descriptor opened so far closed again.
bool OpenInputFiles(char* const* names, int count, int* fds, int& failed, int& error);
