#!/usr/bin/env bash
# The Debian package built by CPack from a release build: named for the
# project's version and the machine's architecture, holding exactly the
# program, the gzipped manual page and the documents, depending on the shared
# libraries the program uses; unpacked, its program gives the reference
# screens; lintian finds no error.
# usage: deb_package.sh RELEASE_BUILD_DIR
source "$(dirname "$0")/lib.sh"
build=$(cd "$1" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
arch=$(dpkg --print-architecture)
deb="$build/meridiana_${version}_${arch}.deb"
rm -f "$deb"
(cd "$build" && cpack -G DEB > "$work/cpack.log" 2>&1) || fail "cpack: $(cat "$work/cpack.log")"
[ -f "$deb" ] || fail "no $(basename "$deb") after cpack"

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $NF }' | sort > "$work/listed"
expect_paths "$work/listed" "./usr/bin/meridiana
./usr/share/bash-completion/completions/meridiana
./usr/share/doc/meridiana/LICENSE
./usr/share/doc/meridiana/README.md
./usr/share/doc/meridiana/changelog.gz
./usr/share/doc/meridiana/copyright
./usr/share/locale/en/LC_MESSAGES/meridiana.mo
./usr/share/man/man1/meridiana.1.gz"

[ "$(dpkg-deb -f "$deb" Package)" = meridiana ] || fail "Package: $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "Version: $(dpkg-deb -f "$deb" Version)"
[ "$(dpkg-deb -f "$deb" Section)" = science ] || fail "Section: $(dpkg-deb -f "$deb" Section)"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libncursesw6 libcairo2; do
  [[ ",$depends" == *", $library ("* || ",$depends" == *",$library ("* ]] || fail "Depends lacks $library: $depends"
done
[[ "$depends" != *libstdc++* ]] || fail "the C++ runtime is linked in, yet Depends names it: $depends"

root="$work/root"
dpkg-deb -x "$deb" "$root"
gzip -dc "$root/usr/share/man/man1/meridiana.1.gz" | cmp -s - "$source_dir/docs/meridiana.1" ||
  fail "the packaged manual page is not docs/meridiana.1"
expect_reference_screens "$root/usr/bin/meridiana"
expect_english "$root/usr/bin/meridiana"
# The README's dial: cairo, opened only now, draws it, every sheet the map counts.
"$root/usr/bin/meridiana" --latitude=45 --longitude=12.5 --azimuth=60 --gnomon=10 --zone=1 \
  --template="$work/dial.pdf" || fail "the unpacked program made no PDF"
pages=$(pdfinfo "$work/dial.pdf" | sed -n 's/^Pages: *//p')
[ "${pages:-0}" -gt 1 ] && pdftotext -f 1 -l 1 "$work/dial.pdf" - | grep -q "foglio 1 di $pages\$" ||
  fail "the unpacked program's PDF has not the $pages pages its map counts"

if command -v lintian > /dev/null; then
  lintian --display-info "$deb" > "$work/lintian" 2>&1 || true
  grep -v '^running with root privileges' "$work/lintian" | sed 's/^/  lintian: /' || true
  grep -q '^E: ' "$work/lintian" && fail "lintian reports errors"
  # Built hardened: fortified functions, full RELRO and BIND_NOW.
  grep -q 'hardening-' "$work/lintian" && fail "lintian finds the program not hardened: $(grep hardening- "$work/lintian")"
fi
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes, Depends: $depends"
