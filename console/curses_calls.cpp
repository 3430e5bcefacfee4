#include "console/internal/curses_calls.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>

namespace {

const CursesCalls* loaded = nullptr;

// Opens the module from the first of the folders where the dynamic loader looks for this
// program's own libraries (its RUNPATH, $ORIGIN expanded, among them) that holds it. Asked of the
// loader rather than left to dlopen: a dlopen called through an interposed library (a
// sanitizer's) would search that library's path instead of the program's.
void* OpenModule() {
  void* self = ::dlopen(nullptr, RTLD_NOW);
  Dl_serinfo size;
  alignas(Dl_serinfo) static char space[8192];
  auto* folders = reinterpret_cast<Dl_serinfo*>(space);
  if (self != nullptr && ::dlinfo(self, RTLD_DI_SERINFOSIZE, &size) == 0 &&
      size.dls_size <= sizeof space) {
    *folders = size;
    if (::dlinfo(self, RTLD_DI_SERINFO, folders) == 0) {
      // The folders follow the header in the same space (a trailing array of dls_cnt entries).
      const auto* paths =
          reinterpret_cast<const Dl_serpath*>(space + offsetof(Dl_serinfo, dls_serpath));
      for (unsigned k = 0; k < folders->dls_cnt; ++k) {
        char path[4096];
        const int length =
            std::snprintf(path, sizeof path, "%s/%s", paths[k].dls_name, QX_TERMINAL_MODULE);
        if (length <= 0 || length >= static_cast<int>(sizeof path)) continue;
        if (::access(path, R_OK) == 0) return ::dlopen(path, RTLD_NOW | RTLD_LOCAL);
      }
    }
  }
  return ::dlopen(QX_TERMINAL_MODULE, RTLD_NOW | RTLD_LOCAL);  // for the loader's own message
}

}  // namespace

bool LoadCurses(const char* program) {
  if (loaded != nullptr) return true;
  // Found through the programs' library path: the build folder's module, or the installed one
  // beside the programs.
  void* module = OpenModule();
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
