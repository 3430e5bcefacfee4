#include "calc/kept_session_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "calc/calculator.h"

namespace {

constexpr const char* kFile = "session";
constexpr const char* kSetAside = "session.unreadable";
constexpr const char* kWhat = "the kept session";

}  // namespace

KeptSessionFile::KeptSessionFile(StateFolder& folder)
    : folder_(folder), on_(!KeepingTurnedOff("QUIRNEL3_SESSION")) {}

void KeptSessionFile::Load() {
  if (!on_ || !folder_.Open(false)) return;
  // One byte more than a session holds tells a longer file from one of the right size.
  static char buffer[kSessionFileSize + 1];
  long length = 0;
  bool cut = false;
  FileIdentity read{};
  if (folder_.ReadTail(kFile, kWhat, buffer, sizeof buffer, length, cut, &read) !=
      StateFolder::Read::kOk) {
    return;
  }
  const SessionRead decoded =
      DecodeSession(reinterpret_cast<const std::uint8_t*>(buffer), cut ? -1 : length, kept_);
  if (decoded == SessionRead::kOk) {
    offered_ = HoldsSomething(kept_);
    return;
  }
  const std::string_view why = DescribeSessionRead(decoded);
  const int whyLength = static_cast<int>(why.size());
  char setAsideAs[NAME_MAX + 1] = {};
  switch (folder_.SetAside(kFile, read, kSetAside, setAsideAs)) {
    case StateFolder::SetAsideResult::kSetAside:
      folder_.NoteProblem(
          "THE KEPT SESSION CANNOT BE READ; IT IS SET ASIDE (SEE AFTER THE SESSION)",
          "the kept session %s/%s cannot be read (%.*s); it is set aside as %s/%s", folder_.path(),
          kFile, whyLength, why.data(), folder_.path(), setAsideAs);
      return;
    case StateFolder::SetAsideResult::kReplaced:
      // Another calculator kept its session there since: that one is the kept session now.
      folder_.NoteProblem(
          "THE KEPT SESSION CANNOT BE READ (SEE AFTER THE SESSION)",
          "the kept session %s/%s cannot be read (%.*s); another has been kept there since, "
          "and is left as it is",
          folder_.path(), kFile, whyLength, why.data());
      return;
    case StateFolder::SetAsideResult::kFailed: break;
  }
  const int error = errno;
  unreadableLeft_ = true;
  folder_.NoteProblem(
      "THE KEPT SESSION CANNOT BE READ; IT IS LEFT AS IT IS (SEE AFTER THE SESSION)",
      "the kept session %s/%s cannot be read (%.*s) nor set aside: %s", folder_.path(), kFile,
      whyLength, why.data(), std::strerror(error));
}

void KeptSessionFile::Save(const Calculator& calculator) {
  if (!on_) return;
  KeptState ending{};
  calculator.KeepInto(ending);
  // A session brought back and then emptied is still written, or its old contents would be offered
  // again next time.
  if (!calculator.broughtBack() && !HoldsSomething(ending)) return;
  // A session that cannot be read is never written over: it waits for the user to look at it.
  if (unreadableLeft_) return;
  if (!folder_.Open()) return;
  // Set before encoding, because the hash covers the time too.
  ending.keptAt = static_cast<std::int64_t>(std::time(nullptr));
  EncodeSession(ending, bytes_);
  folder_.Write(kFile, kWhat, reinterpret_cast<const char*>(bytes_.bytes), kSessionFileSize);
}
