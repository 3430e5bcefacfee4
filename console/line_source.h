// The lines a script gives: command-line arguments, each one line, or the lines of files read in
// turn ("-" names standard input), or standard input alone. It counts the lines of each file, so
// that a message can name the line it is about. Nothing is allocated.
#pragma once

#include <string_view>

#include "console/console.h"
#include "console/line_reader.h"

class LineSource {
 public:
  // Each of the texts is one line.
  void UseArguments(char* const* texts, int count);
  // The lines of the named files in turn; no names: standard input.
  void UseFiles(char* const* names, int count);

  // Takes the next line; false once every line is taken. A file that cannot be opened is
  // passed over and noted (failedFile()); a read that fails is noted the same way and ends the
  // lines, whatever files were still to come.
  bool Next(TypedLine& line);
  // The same, the text left where it lies: valid until the next line is taken.
  bool NextText(std::string_view& text) {
    if (reading_ && reader_.NextText(text)) {
      ++lineNumber_;
      return true;
    }
    return NextTextElsewhere(text);
  }

  // The last line taken, counted from 1 within its file (or among the arguments).
  int lineNumber() const { return lineNumber_; }
  // The file of the last line taken; nullptr for standard input and arguments.
  const char* fileName() const;
  // The last file that could not be opened or read ("standard input" for it), and errno of the
  // call that failed; nullptr when none.
  const char* failedFile() const { return failedFile_; }
  int failedErrno() const { return failedErrno_; }

 private:
  void Begin(char* const* texts, int count, bool files);
  // The next argument, or the next line once the file being read (if any) has ended.
  bool NextTextElsewhere(std::string_view& text);
  bool OpenNextFile();
  void CloseFile();

  char* const* texts_ = nullptr;  // arguments or file names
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
