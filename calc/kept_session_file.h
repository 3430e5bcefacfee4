// The kept session on disk: the file "session" of the state folder (state_folder.h), in the form
// of kept_session.h. Only the calculator on a terminal reads and writes it, and only while
// QUIRNEL3_SESSION is not "off".
//
// Load() reads it once at the start. A session that cannot be read is taken out of the way under
// a name of its own ("session.unreadable", else "session.unreadable.2" and so on: one set aside
// before is never replaced), and never half taken; the file set aside is the one that was read,
// never a session kept there meanwhile. The title screen says so and the state folder's report
// names both files on standard error. Save() writes the session that ends, atomically, when this
// run brought the kept one back or holds anything to keep; otherwise the kept one stays as it
// was, so that a key pressed by mistake at the title screen loses nothing.
#pragma once

#include <climits>
#include <string_view>

#include "calc/kept_session.h"
#include "calc/state_folder.h"

class Calculator;

class KeptSessionFile {
 public:
  explicit KeptSessionFile(StateFolder& folder);
  KeptSessionFile(const KeptSessionFile&) = delete;
  KeptSessionFile& operator=(const KeptSessionFile&) = delete;

  void Load();
  // The session to offer at the title screen: null when there is none that holds anything.
  const KeptState* offered() const { return offered_ ? &kept_ : nullptr; }

  void Save(const Calculator& calculator);

 private:
  StateFolder& folder_;
  bool on_;
  bool offered_ = false;
  KeptState kept_{};
  SessionBytes bytes_{};
  bool unreadableLeft_ = false;  // a session that could not be read nor set aside
};
