#!/usr/bin/env bash
# `cmake --install` into a fresh prefix puts exactly the program, its manual
# page, its English catalogue, its bash completion and its documents there and nothing anywhere
# else, and the installed program runs and finds its catalogue.
# usage: install_tree.sh BUILD_DIR
source "$(dirname "$0")/lib.sh"
build=$1
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" > "$work/install.log" || fail "cmake --install: $(cat "$work/install.log")"

(cd "$prefix" && find . -mindepth 1 -not -type d | sort) > "$work/found"
expect_paths "$work/found" "./bin/meridiana
./share/bash-completion/completions/meridiana
./share/doc/meridiana/LICENSE
./share/doc/meridiana/README.md
./share/locale/en/LC_MESSAGES/meridiana.mo
./share/man/man1/meridiana.1"

# Everything the install wrote lies inside the prefix.
grep -v "^$prefix/" "$build/install_manifest.txt" > "$work/outside" && fail "installed outside the prefix: $(cat "$work/outside")"
cmp -s "$prefix/share/man/man1/meridiana.1" "$source_dir/docs/meridiana.1" || fail "the installed manual page is not docs/meridiana.1"
cmp -s "$prefix/share/doc/meridiana/LICENSE" "$source_dir/LICENSE" || fail "the installed LICENSE is not the source's"
cmp -s "$prefix/share/bash-completion/completions/meridiana" "$source_dir/completion/meridiana.bash" ||
  fail "the installed completion is not completion/meridiana.bash"

# cairo and fontconfig are opened for the first PDF, not at every start;
# libsixel is no part of the program (only the tests decode with it).
needed=$(readelf -d "$prefix/bin/meridiana" | grep NEEDED || true)
for library in libcairo libfontconfig libsixel; do
  [[ "$needed" != *"$library"* ]] || fail "the program loads $library at every start: $needed"
done

expect_reference_screens "$prefix/bin/meridiana"
expect_english "$prefix/bin/meridiana"
echo "installed: $(wc -l < "$work/found") files, the program gives the reference screens"
