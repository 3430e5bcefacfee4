// Edits that plovan3 could not write back are kept as text, never lost: in a new file beside the
// save file, NAME.QXF.unsaved.txt, or NAME.QXF.unsaved.2.txt, .3.txt and so on when that name is
// taken (a file already there is never replaced). Where the current folder takes no new file
// they go under the same name to $TMPDIR (else /tmp). A kept file may be read by its owner alone;
// it is flushed to disk before its name is given.
#pragma once

#include <cstddef>

#include "savefile/save_name.h"

class KeptText {
 public:
  KeptText() = default;
  ~KeptText();
  KeptText(const KeptText&) = delete;
  KeptText& operator=(const KeptText&) = delete;

  // Makes the new file for edits of the save file; false when none could be made, with errno.
  bool Open(const SaveName& file);
  bool Write(const void* bytes, std::size_t size);  // false with errno
  // Flushes and closes the file; false with errno (the file is then removed).
  bool Finish();
  // The path of the file made: a name in the current folder, or a path under $TMPDIR.
  const char* path() const { return path_; }

 private:
  int fd_ = -1;
  int error_ = 0;  // of the first write that failed
  char path_[640] = {};
};

// Keeps bytes, or the whole of what the open file `source` holds from its start, as a new text
// for edits of the save file; false with errno when they could not be kept. kept.path() then
// names the file.
bool KeepBytes(const SaveName& file, const void* bytes, std::size_t size, KeptText& kept);
bool KeepFileContents(const SaveName& file, int source, KeptText& kept);
