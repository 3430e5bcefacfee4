// The kept session on disk: the file "session" of the state folder (state_folder.h), in the form
// of kept_session.h. Only the calculator on a terminal reads and writes it, and only while
// QUIRNEL3_SESSION is not "off".
//
// Load() reads it once at the start. A session that cannot be read is taken out of the way
// (renamed "session.unreadable") and never half taken: the title screen says so and Report()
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
  // One line for the title screen about a session that could not be read, or empty.
  std::string_view titleNote() const { return titleNote_; }

  void Save(const Calculator& calculator);
  // The warning about a session that could not be read, on standard error.
  void Report() const;

 private:
  StateFolder& folder_;
  bool on_;
  bool offered_ = false;
  KeptState kept_{};
  SessionBytes bytes_{};
  bool unreadableLeft_ = false;  // a session that could not be read nor set aside
  std::string_view titleNote_;
  char warning_[2 * PATH_MAX + 160] = {};
};
