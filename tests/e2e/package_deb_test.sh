#!/usr/bin/env bash
# package_deb_test.sh BUILD SOURCE: `cmake --install` puts both programs, their manual pages and
# the package documents under the prefix, and `cpack -G DEB` makes a package that lintian passes
# without an error or a warning and whose programs, unpacked into a folder of this test, run: the
# version, and a computation in stream mode. The programs load no terminal library (ncurses,
# tinfo) nor libm until they open a terminal, where they load the terminal module from the
# package's own library folder: on a terminal (tmux) the unpacked calculator shows its title
# screen, and without the module it says why it cannot and ends with status 2. Nothing is
# installed on this machine.
set -euo pipefail
build=$1
if [[ ! -x $build/quirnel3 || ! -x $build/plovan3 ]]; then
  echo "the programs are not built yet"
  exit 77
fi
version=$(sed -n 's/^#define PROJECT_VERSION_TEXT "\(.*\)"$/\1/p' "$build/generated/project_version.h")
[[ -n $version ]] || { echo "no project version in the build folder"; exit 1; }

cmake --install "$build" --prefix "$PWD/prefix" > install.log
installed=(bin/quirnel3 bin/plovan3 share/man/man1/quirnel3.1.gz share/man/man1/plovan3.1.gz
           share/doc/quirnel3/copyright share/doc/quirnel3/changelog.gz)
for file in "${installed[@]}"; do
  [[ -f prefix/$file ]] || { echo "cmake --install did not install $file"; exit 1; }
done
[[ -x prefix/bin/quirnel3 && -x prefix/bin/plovan3 ]]
cmp -s <(gzip -dc prefix/share/man/man1/quirnel3.1.gz) "$2/docs/quirnel3.1" ||
  { echo "the installed manual page is not docs/quirnel3.1"; exit 1; }

# A copy of the package configuration, so that the package lands here and not in the build
# folder. It runs the build folder's own install rules of the programs, as CPack does, but without
# first building the whole tree again (which is not this test's business, and may be under way).
cp "$build/CPackConfig.cmake" .
cat > install_programs.cmake <<SCRIPT
set(CMAKE_INSTALL_COMPONENT programs)
set(CMAKE_INSTALL_DO_STRIP "\${CPACK_STRIP_FILES}")
set(CMAKE_INSTALL_PREFIX "\${CPACK_PACKAGING_INSTALL_PREFIX}")
include("$build/cmake_install.cmake")
SCRIPT
cat >> CPackConfig.cmake <<SCRIPT
set(CPACK_INSTALL_CMAKE_PROJECTS "")
set(CPACK_INSTALL_SCRIPTS "$PWD/install_programs.cmake")
SCRIPT
cpack -G DEB --config ./CPackConfig.cmake -B "$PWD/package" > cpack.log ||
  { cat cpack.log; exit 1; }
deb=$(ls package/*.deb)
contents=$(dpkg-deb -c "$deb")
for file in "${installed[@]}"; do
  grep -q " ./usr/$file\$" <<<"$contents" || { echo "the package lacks /usr/$file"; echo "$contents"; exit 1; }
done
[[ $(dpkg-deb -f "$deb" Package) == quirnel3 && $(dpkg-deb -f "$deb" Version) == "$version" ]]
depends=$(dpkg-deb -f "$deb" Depends)
# A build without the terminal console (QX_CURSES off) links no ncurses.
if grep -q "^QX_CURSES:BOOL=OFF$" "$build/CMakeCache.txt"; then
  grep -q 'libncurses\|libtinfo' <<<"$depends" &&
    { echo "a build without curses depends on ncurses: $depends"; exit 1; }
else
  grep -q 'libncurses' <<<"$depends" || grep -q 'libtinfo' <<<"$depends" ||
    { echo "the package does not depend on ncurses: $depends"; exit 1; }
fi

# Debian's own checks: not one error or warning (tags of lesser weight are shown, not counted).
# lintian warns on standard error that it runs as root; that is no finding.
if ! command -v lintian >/dev/null; then
  echo "lintian not installed"
  exit 77
fi
lintian --fail-on error,warning --display-info "$deb" > lintian.log 2> lintian.err ||
  { echo "lintian finds fault with the package:"; cat lintian.log lintian.err; exit 1; }
cat lintian.log

# The package unpacked into a throw-away root, never installed on this machine: the programs run
# from there, and the documents read.
dpkg-deb -x "$deb" root
[[ $(root/usr/bin/quirnel3 --version) == *"$version"* ]]
[[ $(root/usr/bin/plovan3 --version) == *"$version"* ]]
root/usr/bin/quirnel3 <<<$'\n3 4\n1 2\n*\nFIN' > frames.txt
grep -q -x -- '-5.0000000000E+00 1.0000000000E+01' frames.txt ||
  { echo "the packaged calculator did not multiply:"; cat frames.txt; exit 1; }
for program in quirnel3 plovan3; do
  needed=$(readelf -d "root/usr/bin/$program" | grep NEEDED || true)
  if grep -E 'libncurses|libtinfo|libm\.' <<<"$needed"; then
    echo "the packaged $program loads these at start-up"
    exit 1
  fi
done
if command -v tmux >/dev/null && ! grep -q "^QX_CURSES:BOOL=OFF$" "$build/CMakeCache.txt"; then
  source "$2/tests/shell/tmux.sh"
  trap tmux_stop EXIT
  tmux_start 80 25
  type_line "root/usr/bin/quirnel3; echo EXIT=\$?"
  tmux_wait_for "PRESS ANY KEY" || { echo "the packaged calculator shows no title screen"; exit 1; }
  tmux_keys x
  tmux_wait_for 'ENTER CMPLX NO.OR ORDER' && type_line FIN
  tmux_wait_for "EXIT=0" || { echo "the packaged calculator did not end by FIN"; exit 1; }
  rm -r root/usr/lib
  type_line "clear; root/usr/bin/quirnel3; echo EXIT=\$?"
  tmux_wait_for "EXIT=2" || { echo "the calculator without its terminal module did not end with status 2"; exit 1; }
  tmux_wait_for "quirnel3: the terminal console cannot be loaded: quirnel3-terminal.so:" ||
    { echo "the calculator without its terminal module does not say why it cannot start"; exit 1; }
fi
grep -q '^License: Expat$' root/usr/share/doc/quirnel3/copyright ||
  { echo "the copyright file names no licence"; exit 1; }
[[ $(gzip -dc root/usr/share/doc/quirnel3/changelog.gz | head -n 1) == "quirnel3 ($version) "* ]] ||
  { echo "the change log does not begin with this version"; exit 1; }
echo "built $deb, lintian clean, unpacked and ran it"
