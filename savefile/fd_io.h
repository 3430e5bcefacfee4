// Whole files through file descriptors: read all, write all, and the one atomic replacement of a
// file directly in an open folder, for save files and the calculator's kept files. Every call
// goes on after an interruption by a signal; a failure names the errno of the call that failed.
#pragma once

#include <sys/types.h>

#include <cstdint>

// Reads up to size bytes; the count read (short only at the end of the file), or -1 with errno.
long ReadAll(int fd, void* buffer, long size);
// Writes all size bytes; false with errno set by the write that failed.
bool WriteAll(int fd, const void* bytes, long size);

enum class WriteOutcome {
  kWritten,
  kNotWritten,  // the file is as it was (or, for a new name, absent)
  kDamaged,     // an in-place write failed and the old bytes could not be put back
};

struct WriteResult {
  WriteOutcome outcome = WriteOutcome::kWritten;
  int error = 0;     // errno of the call that failed, 0 when something else was refused
  mode_t found = 0;  // the type (S_IFMT bits) of what holds the name, when not a regular file
  bool ok() const { return outcome == WriteOutcome::kWritten; }
};

struct WritePolicy {
  // In a folder that takes no new file, an existing writable file of at least the new size is
  // written over in place; the old bytes are put back when that write fails partway.
  bool inPlaceAllowed = false;
  // The file replaced must belong to the user running the program.
  bool ownedOnly = false;
};

// Writes size bytes as the whole file `name` directly in the open folder `folder`: a temporary
// file ".NAME.XXXXXX" beside it is written, flushed to disk and renamed over the name relative to
// the folder, so that a failure leaves the old file as it was. Only a regular file is replaced,
// never through a symbolic link, and only one that opens for writing; it keeps its mode and,
// where the writer may give it, its owner. A new file gets 0666 less the umask. The common stop
// signals wait until the temporary file is renamed or removed, and a size past the file-size
// limit is refused before anything is written, so no temporary file is left behind.
WriteResult WriteFileAtomically(int folder, const char* name, const std::uint8_t* bytes, long size,
                                WritePolicy policy);

// Removes the temporaries that a program killed before it could clean up left in the open folder:
// the entries named `prefix` and six letters or digits (the names WriteFileAtomically and
// mkdtemp give, ".NAME.XXXXXX" or "plovan3.XXXXXX"), that belong to the user running the program
// and were last changed more than olderThanSeconds ago, so that none can belong to a program
// still running. A regular file is removed; a folder that holds only regular files and empty
// folders is removed with them, one that holds anything else, or that a running program holds
// under a lock (flock), is left whole. Nothing is followed
// through a symbolic link, and nothing else is touched. Answers the number of entries removed.
int RemoveStaleTemporaries(int folder, const char* prefix, long olderThanSeconds);

// What holds a name instead of a regular file, as words: "is a symbolic link", "is a folder"...
const char* DescribeFileType(mode_t type);
// The reason of a failed write in words: the type found, else the errno's text.
const char* DescribeFailure(const WriteResult& result);
