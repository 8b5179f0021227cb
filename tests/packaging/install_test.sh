#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks what a Linux desktop needs of it; then
# makes the Debian package and checks its name, version, dependencies and contents.
# usage: install_test.sh BUILD_DIR VERSION
set -euo pipefail
build="$1"
version="$2"
app_id=io.github.marvkao.MarvKaoEdit

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" >"$work/install.log" ||
    { cat "$work/install.log" >&2; exit 1; }

# The programs, run from where they were installed.
for program in MarvKaoEdit marvkao; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed"
done
shown="$("$prefix/bin/marvkao" --version)"
[ "$shown" = "marvkao $version" ] || fail "installed marvkao --version says '$shown', not 'marvkao $version'"

# Desktop entry and AppStream metadata, validated as the desktops' own tools do.
desktop_file="$prefix/share/applications/$app_id.desktop"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
desktop-file-validate "$desktop_file" || fail "desktop-file-validate refuses $desktop_file"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
    { cat "$work/appstream.log" >&2; fail "appstreamcli refuses $metainfo"; }
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo does not name version $version"
grep -q "^Icon=$app_id$" "$desktop_file" || fail "the desktop entry names another icon"
grep -q "^Exec=MarvKaoEdit %F$" "$desktop_file" || fail "the desktop entry does not pass files on"
# Docks match the window to its entry by WM_CLASS, which Qt takes from the program's name.
grep -q "^StartupWMClass=MarvKaoEdit$" "$desktop_file" || fail "StartupWMClass is not MarvKaoEdit"
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" ||
    fail "the metainfo names no project licence"

# The icon in the hicolor theme at the usual sizes, each PNG of its own size.
for size in 16 22 24 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    if [ ! -f "$icon" ]; then
        fail "no icon at ${size}x${size}"
        continue
    fi
    # PNG: width and height are the 4-byte big-endian numbers at offsets 16 and 20.
    dimensions="$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4 "x" $7*256+$8}')"
    [ "$dimensions" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $dimensions"
done

# The manual pages of both programs, and the names list where the installed program looks for it.
for program in marvkao MarvKaoEdit; do
    man_page="$prefix/share/man/man1/$program.1.gz"
    title="$(tr '[:lower:]' '[:upper:]' <<<"$program")"
    [ -f "$man_page" ] || fail "no manual page at $man_page"
    gzip -dc "$man_page" | grep -q "^\.TH $title 1" || fail "the manual page is not a $program(1) page"
done
# The licence, as Debian's copyright file, and the changelog.
doc="$prefix/share/doc/marvkaoedit"
grep -q "^License: GPL-3.0+" "$doc/copyright" || fail "no GPL-3.0+ copyright file in $doc"
gzip -dc "$doc/changelog.gz" | head -n 1 | grep -q "^marvkaoedit ($version) " ||
    fail "the changelog does not start with version $version"
[ -s "$prefix/share/marvkao/MarvData.txt" ] || fail "no names list in share/marvkao"

# Shell completion: the bash script loads in a plain bash and completes the command names; the
# zsh one is where zsh looks for it.
bash_completion="$prefix/share/bash-completion/completions/marvkao"
if [ -f "$bash_completion" ]; then
    completed="$(bash --norc --noprofile -c 'source "$1" && COMP_WORDS=(marvkao ex) && COMP_CWORD=1 && _marvkao && echo "${COMPREPLY[*]}"' _ "$bash_completion")"
    [ "$completed" = "export" ] || fail "bash completion of 'marvkao ex' gives '$completed'"
    completed="$(bash --norc --noprofile -c 'source "$1" && COMP_WORDS=(marvkao diff K --fo) && COMP_CWORD=3 && _marvkao && echo "${COMPREPLY[*]}"' _ "$bash_completion")"
    [ "$completed" = "--format" ] || fail "bash completion of 'marvkao diff K --fo' gives '$completed'"
else
    fail "no bash completion at $bash_completion"
fi
[ -f "$prefix/share/zsh/vendor-completions/_marvkao" ] || fail "no zsh completion installed"

# The Debian package.
if command -v dpkg-deb >/dev/null; then
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1 ||
        { cat "$work/cpack.log" >&2; exit 1; }
    package="$(ls "$work"/package/*.deb)"
    [ "$(dpkg-deb -f "$package" Package)" = marvkaoedit ] || fail "package name"
    [ "$(dpkg-deb -f "$package" Version)" = "$version" ] || fail "package version is not $version"
    depends="$(dpkg-deb -f "$package" Depends)"
    for library in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
        [[ "$depends" == *"$library "* || "$depends" == *"$library," ]] ||
            [[ "$depends" == *"$library" ]] || fail "the package does not depend on $library: $depends"
    done
    contents="$(dpkg-deb -c "$package")"
    for path in ./usr/bin/MarvKaoEdit ./usr/bin/marvkao "./usr/share/applications/$app_id.desktop" \
        "./usr/share/metainfo/$app_id.metainfo.xml" ./usr/share/man/man1/marvkao.1.gz \
        ./usr/share/marvkao/MarvData.txt "./usr/share/icons/hicolor/48x48/apps/$app_id.png"; do
        grep -q " $path$" <<<"$contents" || fail "the package lacks $path"
    done
    [ "$(dpkg-deb -f "$package" Homepage)" = https://github.com/marvkao/MarvKaoEdit ] ||
        fail "the package names no homepage"
    # lintian finds no error and no warning (where it is installed: tools/debian-packages.txt).
    if command -v lintian >/dev/null; then
        lintian --fail-on error,warning "$package" \
            >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log" >&2; fail "lintian: $package"; }
    else
        echo "install_test.sh: lintian is not installed; the package was not checked with it" >&2
    fi
fi

[ "$failures" -eq 0 ]
