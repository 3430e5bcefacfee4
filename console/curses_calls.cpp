#include "console/internal/curses_calls.h"

#include <dlfcn.h>

#include <cstdio>

namespace {

const CursesCalls* loaded = nullptr;

}  // namespace

bool LoadCurses(const char* program) {
  if (loaded != nullptr) return true;
  // Found through the programs' library path: the build folder's module, or the installed one
  // beside the programs (QX_TERMINAL_MODULE_DIR relative to them).
  void* module = ::dlopen(QX_TERMINAL_MODULE, RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    std::fprintf(stderr, "%s: the terminal console cannot be loaded: %s\n", program, ::dlerror());
    return false;
  }
  using Entry = const CursesCalls* (*)();
  const auto entry = reinterpret_cast<Entry>(::dlsym(module, QX_CURSES_CALLS_ENTRY));
  const CursesCalls* calls = entry != nullptr ? entry() : nullptr;
  if (calls == nullptr || calls->version != kCursesCallsVersion ||
      calls->size != static_cast<int>(sizeof(CursesCalls))) {
    std::fprintf(stderr, "%s: the terminal console cannot be loaded: %s is of another build\n",
                 program, QX_TERMINAL_MODULE);
    ::dlclose(module);
    return false;
  }
  loaded = calls;
  return true;
}

const CursesCalls& Ncurses() { return *loaded; }
