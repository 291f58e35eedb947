#!/usr/bin/env bash
# Installs the package built in the folder $1 as a user does, with apt-get on this machine, tries what it
# installed (the program, its manual page, its menu entry), purges it and checks that none of its files is
# left. The machine is left as it was: a trelvo installed before is packed up first (dpkg-repack) and put
# back, and the packages this install brought in are purged again, also when a check fails.
source "$(dirname "${BASH_SOURCE[0]}")/../tools/common.sh"

package_dir=$1
deb=$(ls -- "$package_dir"/trelvo_*.deb | grep -v -- '-dbgsym_')
version=$(dpkg-deb -f "$deb" Version)
work=$(mktemp -d)
chmod 755 "$work" # apt's download user reads the package from here
cp -- "$deb" "$work/"
deb=$work/$(basename -- "$deb")

packages() { dpkg-query -W -f='${db:Status-Abbrev} ${Package}:${Architecture}\n' | awk '$1 == "ii" { print $2 }' | sort; }
fail() {
    echo "package-install.sh: $1" >&2
    exit 1
}

packages >"$work/before"
had_trelvo=no
if is_installed trelvo; then
    had_trelvo=yes
    mkdir "$work/saved"
    (cd "$work/saved" && "${as_root[@]}" dpkg-repack trelvo >/dev/null) || fail "could not pack up the trelvo installed before"
fi
# Every step is tried, whatever the one before it did, so that as much as can be is put back.
restore() {
    local status=$?
    if is_installed trelvo; then "${apt_get[@]}" purge trelvo >>"$work/restore.log" 2>&1 || status=1; fi
    local brought
    brought=$(comm -13 "$work/before" <(packages) | grep -v '^trelvo:' || true)
    if [ -n "$brought" ]; then "${apt_get[@]}" purge $brought >>"$work/restore.log" 2>&1 || status=1; fi
    if [ $had_trelvo = yes ] && ! "${as_root[@]}" dpkg -i "$work"/saved/*.deb >>"$work/restore.log" 2>&1; then
        echo "package-install.sh: the trelvo installed before could not be put back" >&2
        status=1
    fi
    [ $status -eq 0 ] || [ ! -s "$work/restore.log" ] || show_log_tail "package-install.sh: putting the machine back" "$work/restore.log" 40
    rm -rf "$work"
    exit $status
}
trap restore EXIT

"${apt_get[@]}" install --reinstall "$deb" >"$work/install.log" 2>&1 || {
    show_log_tail "package-install.sh: apt-get install of $(basename -- "$deb") failed" "$work/install.log" 40
    exit 1
}
is_installed trelvo || fail "apt-get install left trelvo not installed"
dpkg-query -W -f='${Version}' trelvo | grep -qxF -- "$version" || fail "the installed version is not $version"

# The program where the menu and the shell find it.
out=$(/usr/games/trelvo --version 2>&1) || fail "/usr/games/trelvo --version failed: $out"
[ "$out" = "Trelvo $version" ] || fail "/usr/games/trelvo --version printed \"$out\", not \"Trelvo $version\""
# Its manual page, as man shows it.
page=$(MANPAGER=cat MANWIDTH=80 man trelvo 2>&1) || fail "man trelvo failed: $page"
grep -q '^NAME' <<<"$page" && grep -qE '^ +trelvo +[-–] ' <<<"$page" ||
    fail "man trelvo shows no name line for trelvo:$(printf '\n%s' "$page" | head -20)"
# The menu entry starts the installed program: a bare name, as Debian's games have it, on the path Debian
# gives a user's session, which holds /usr/games; or the program's own path.
entry=/usr/share/applications/de.trelvo.Trelvo.desktop
[ -f "$entry" ] || fail "no menu entry $entry"
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
session_path=$(sed -n 's/^ENV_PATH[[:space:]]*PATH=//p' /etc/login.defs)
session_path=${session_path:-/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games}
case $command in
/usr/games/trelvo) ;;
trelvo)
    [[ ":$session_path:" == *:/usr/games:* ]] || fail "a session's path $session_path does not hold /usr/games"
    # A trelvo of the developer's own earlier on the path (cmake --install to /usr/local) is said, not failed.
    found=$(PATH=$session_path command -v trelvo)
    [ "$found" = /usr/games/trelvo ] || echo "note: on a session's path, $found comes before /usr/games/trelvo"
    ;;
*) fail "the menu entry's Exec=$command names another program than trelvo" ;;
esac
dpkg-query -S /usr/games/trelvo 2>/dev/null | grep -q '^trelvo:' || fail "/usr/games/trelvo is not the package's"

# Purged, nothing of it is left: no file it installed, no configuration, no record of it.
dpkg-query -L trelvo | while IFS= read -r path; do [ -d "$path" ] || echo "$path"; done >"$work/files"
[ -s "$work/files" ] || fail "dpkg lists no files of trelvo"
"${apt_get[@]}" purge trelvo >"$work/purge.log" 2>&1 || {
    show_log_tail "package-install.sh: apt-get purge trelvo failed" "$work/purge.log" 40
    exit 1
}
left=$(while IFS= read -r path; do [ ! -e "$path" ] || echo "$path"; done <"$work/files")
[ -z "$left" ] || fail "apt-get purge trelvo left files behind: $left"
state=$(dpkg-query -W -f='${Status}' trelvo 2>/dev/null || true)
case $state in
'' | *not-installed) ;;
*) fail "dpkg still holds trelvo after the purge: $state" ;;
esac
echo "trelvo $version installed with apt-get, ran, showed its manual page and menu entry, and was purged without a trace"
