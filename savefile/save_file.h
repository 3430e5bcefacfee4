// Save files on disk: a SaveRecord read from and written to a regular file directly in the
// current folder. A file is open only inside one call. Nothing is read or written through a
// symbolic link, and a device, a named pipe or a folder at the name is refused.
#pragma once

#include <sys/types.h>

#include "savefile/save_name.h"
#include "savefile/save_record.h"

enum class FileStatus {
  kOk,
  kNotFound,    // no file of that name
  kTooLong,     // a regular file of more than 2042 bytes, which a save would cut: nothing is read
  kUnreadable,  // something else holds the name, or it cannot be opened or read, or it holds
                // fewer than 2042 bytes
  kNotWritten,  // could not be created, written, flushed or renamed into place; the old file,
                // if any, is as it was
  kDamaged,     // an in-place write failed partway and the old bytes could not be put back
};

// Reads the file, exactly 2042 bytes, into record; on any failure record is left untouched.
FileStatus ReadSaveFile(const SaveName& name, SaveRecord& record);
// Which file was read: a later look at the name tells by these, and by the bytes, whether it
// still holds the same file.
struct FileIdentity {
  dev_t device;
  ino_t inode;
  off_t size;
};
// The same, also giving the identity of the file read.
FileStatus ReadSaveFile(const SaveName& name, SaveRecord& record, FileIdentity& identity);

// What the name holds now, against the file read with that identity and record.
enum class FileAtName {
  kSame,       // the same file (device and inode) with the same size and bytes
  kRemoved,    // nothing
  kOther,      // another file, or something that is no regular file (found tells what)
  kChanged,    // the same file with other bytes or another size
  kUnreadable  // the same file, which can no longer be read
};
FileAtName LookAgain(const SaveName& name, const FileIdentity& identity, const SaveRecord& record,
                     mode_t& found);

// The same for a file named by a path of any length, as given on a command line; the last part
// of the path may not be a symbolic link.
FileStatus ReadSaveFileAt(const char* path, SaveRecord& record);

// Writes record as the whole file: a temporary file beside it is written, flushed to disk and
// renamed over the old file, so a failure never leaves a damaged file. A file protected against
// writing is refused; a replaced file keeps its mode and, where the writer may give it, its
// owner. In a folder that takes no new file, a writable file of at least 2042 bytes is written
// in place instead, after a check that the whole record can go in; a write that still fails
// partway puts the old bytes back (kNotWritten), or says kDamaged when even that fails.
FileStatus WriteSaveFile(const SaveName& name, const SaveRecord& record);

// True when the named regular file can be opened for reading and writing (it is closed again at
// once).
bool FileOpensForReadWrite(const SaveName& name);
