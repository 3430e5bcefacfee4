#!/usr/bin/env bash
# package_deb_test.sh BUILD SOURCE: `cmake --install` puts both programs and their manual pages
# under the prefix, and `cpack -G DEB` makes a package that, installed on this machine (as root
# only), runs: the version, and a computation in stream mode. The package is removed again.
set -euo pipefail
build=$1
if [[ ! -x $build/quirnel3 || ! -x $build/plovan3 ]]; then
  echo "the programs are not built yet"
  exit 77
fi
version=$(sed -n 's/^#define PROJECT_VERSION_TEXT "\(.*\)"$/\1/p' "$build/generated/project_version.h")
[[ -n $version ]] || { echo "no project version in the build folder"; exit 1; }

cmake --install "$build" --prefix "$PWD/prefix" > install.log
for file in bin/quirnel3 bin/plovan3 share/man/man1/quirnel3.1 share/man/man1/plovan3.1; do
  [[ -f prefix/$file ]] || { echo "cmake --install did not install $file"; exit 1; }
done
[[ -x prefix/bin/quirnel3 && -x prefix/bin/plovan3 ]]

# A copy of the package configuration, so that the package lands here and not in the build
# folder. It runs the build folder's own install rules of the programs, as CPack does, but without
# first building the whole tree again (which is not this test's business, and may be under way).
cp "$build/CPackConfig.cmake" .
cat > install_programs.cmake <<SCRIPT
set(CMAKE_INSTALL_COMPONENT programs)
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
for file in ./usr/bin/quirnel3 ./usr/bin/plovan3 ./usr/share/man/man1/quirnel3.1 \
            ./usr/share/man/man1/plovan3.1; do
  grep -q " $file\$" <<<"$contents" || { echo "the package lacks $file"; echo "$contents"; exit 1; }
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

if [[ $(id -u) != 0 ]]; then
  echo "not root: the package is built and checked but not installed"
  exit 0
fi
if dpkg-query -W -f '${Status}' quirnel3 2>/dev/null | grep -q 'ok installed'; then
  echo "quirnel3 is installed on this machine already: the package is not installed over it"
  exit 0
fi
trap 'dpkg -r quirnel3 > /dev/null 2>&1 || true' EXIT
dpkg -i "$deb" > dpkg.log || { cat dpkg.log; exit 1; }
[[ $(/usr/bin/quirnel3 --version) == *"$version"* ]]
[[ $(/usr/bin/plovan3 --version) == *"$version"* ]]
printf '\n3 4\n1 2\n*\nFIN\n' | /usr/bin/quirnel3 > frames.txt
grep -q -x -- '-5.0000000000E+00 1.0000000000E+01' frames.txt ||
  { echo "the installed calculator did not multiply:"; cat frames.txt; exit 1; }
dpkg -r quirnel3 > dpkg.log
trap - EXIT
[[ ! -e /usr/bin/quirnel3 && ! -e /usr/bin/plovan3 ]] || { echo "dpkg -r left the programs"; exit 1; }
echo "installed, ran and removed $deb"
