// The editor on any save file and any answers. The first input byte chooses the file's length
// (below 16: that many times 131 bytes, a short or empty file; else a whole record; 16 and 17
// add 500 bytes of 0xAA after it), the next bytes fill it, the rest is the script of lines
// and keys (see fuzz_session.h) after the file's name. The session must end; at every read the
// step count lies within 1..101, every text is at most 12 characters and the cursor is on the
// 80x25 screen; a file written back is exactly 2042 bytes, the editor's record; the exit code
// is 0, or 1 when the input ended with edits not written.
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "editor/editor.h"
#include "fuzz/fuzz_session.h"

namespace {

using fuzz::Expect;

std::size_t FileLength(std::uint8_t choice) {
  if (choice < 16) return choice * 131u;
  return choice < 18 ? kSaveRecordSize + 500u : kSaveRecordSize;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  fuzz::EnterScratchFolder();
  fuzz::EmptyScratchFolder();
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t length = FileLength(data[0]);
  input.remove_prefix(1);
  const std::size_t recordPart = std::min(length, std::size_t{kSaveRecordSize});
  std::string file(input.substr(0, std::min(recordPart, input.size())));
  input.remove_prefix(file.size());
  file.resize(recordPart, '\0');
  file.resize(length, '\xAA');
  fuzz::WriteWholeFile("REC.QXF", file);

  TestConsole console;
  console.Line("REC");
  fuzz::QueueScript(input, console);
  Editor editor(console);
  console.OnRead([&editor](const TestConsole& c) {
    fuzz::ExpectCursorOnScreen(c);
    const EditorState& s = editor.state();
    if (s.stepCount != 0) {  // 0 until the first file is loaded
      Expect(s.stepCount >= 1 && s.stepCount <= kMaxSteps + 1, "step count outside 1..101");
    }
    fuzz::ExpectTexts(s.workSteps, kMaxSteps + 1, s.workStores);
  });
  // 1 says that the input ended with edits not written; anything else is a fault.
  const int exitCode = editor.Run();
  Expect(exitCode == 0 || (exitCode == 1 && editor.state().changed),
         "the editor ended with an exit code other than 0, or 1 for edits not written");

  std::string now;
  Expect(fuzz::ReadWholeFile("REC.QXF", now), "the save file is gone");
  if (now != file) {
    // Only this file exists, so the record last read or written back is the one on disk.
    Expect(now.size() == kSaveRecordSize, "a file written back is not 2042 bytes");
    Expect(std::memcmp(now.data(), editor.state().loadedRecord.bytes, kSaveRecordSize) == 0,
           "the file written back is not the editor's record");
  }
  struct stat info;
  Expect(stat("REC.QXF", &info) == 0 && S_ISREG(info.st_mode), "the save file is no plain file");
  return 0;
}
