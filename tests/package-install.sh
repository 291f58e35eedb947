#!/usr/bin/env bash
# Installs the package built in the folder $1 as a user does, with apt-get on this machine, tries what it
# installed (the program, its manual page, its menu entry), purges it and checks that none of its files is
# left. The machine is left as it was: a trelvo installed before is packed up first (dpkg-repack) and put
# back, and the packages this install brought in are purged again, also when a check fails.
set -euo pipefail
package_dir=$1
deb=$(ls -- "$package_dir"/trelvo_*.deb | grep -v -- '-dbgsym_')
version=$(dpkg-deb -f "$deb" Version)
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -q)
work=$(mktemp -d)
chmod 755 "$work" # apt's download user reads the package from here
cp -- "$deb" "$work/"
deb=$work/$(basename -- "$deb")

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
packages() { dpkg-query -W -f='${db:Status-Abbrev} ${Package}:${Architecture}\n' | awk '$1 == "ii" { print $2 }' | sort; }
fail() {
    echo "package-install.sh: $1" >&2
    exit 1
}

packages >"$work/before"
had_trelvo=no
if installed trelvo; then
    had_trelvo=yes
    mkdir "$work/saved"
    (cd "$work/saved" && "${sudo[@]}" dpkg-repack trelvo >/dev/null) || fail "could not pack up the trelvo installed before"
fi
restore() {
    local status=$?
    installed trelvo && "${apt[@]}" purge trelvo >>"$work/restore.log" 2>&1
    local brought
    brought=$(comm -13 "$work/before" <(packages) | grep -v '^trelvo:' || true)
    [ -z "$brought" ] || "${apt[@]}" purge $brought >>"$work/restore.log" 2>&1
    if [ $had_trelvo = yes ]; then
        "${sudo[@]}" dpkg -i "$work"/saved/*.deb >>"$work/restore.log" 2>&1 ||
            { echo "package-install.sh: the trelvo installed before could not be put back:" >&2; cat "$work/restore.log" >&2; status=1; }
    fi
    rm -rf "$work"
    exit $status
}
trap restore EXIT

if ! "${apt[@]}" install --reinstall "$deb" >"$work/install.log" 2>&1; then
    echo "package-install.sh: apt-get install of $(basename -- "$deb") failed; the last lines of its log:" >&2
    tail -n 40 "$work/install.log" | sed 's/^/    /' >&2
    exit 1
fi
installed trelvo || fail "apt-get install left trelvo not installed"
dpkg-query -W -f='${Version}' trelvo | grep -qxF -- "$version" || fail "the installed version is not $version"

# The program where the menu and the shell find it.
out=$(/usr/games/trelvo --version 2>&1) || fail "/usr/games/trelvo --version failed: $out"
[ "$out" = "Trelvo $version" ] || fail "/usr/games/trelvo --version printed \"$out\", not \"Trelvo $version\""
# Its manual page, as man shows it.
page=$(MANPAGER=cat MANWIDTH=80 man trelvo 2>&1) || fail "man trelvo failed: $page"
grep -q '^NAME' <<<"$page" && grep -qE '^ +trelvo +[-–] ' <<<"$page" ||
    fail "man trelvo shows no name line for trelvo:$(printf '\n%s' "$page" | head -20)"
# The menu entry starts the installed program: its command, looked up on the path that Debian gives a
# user's session, is the package's.
entry=/usr/share/applications/de.trelvo.Trelvo.desktop
[ -f "$entry" ] || fail "no menu entry $entry"
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
session_path=$(sed -n 's/^ENV_PATH[[:space:]]*PATH=//p' /etc/login.defs)
found=$(PATH=${session_path:-/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games} command -v -- "$command" || true)
[ "$found" = /usr/games/trelvo ] ||
    fail "the menu entry's Exec=$command finds \"${found:-nothing}\" on a session's path, not /usr/games/trelvo"

# Purged, nothing of it is left: no file it installed, no configuration, no record of it.
dpkg-query -L trelvo | while IFS= read -r path; do [ -d "$path" ] || echo "$path"; done >"$work/files"
[ -s "$work/files" ] || fail "dpkg lists no files of trelvo"
"${apt[@]}" purge trelvo >"$work/purge.log" 2>&1 || { cat "$work/purge.log" >&2; fail "apt-get purge trelvo failed"; }
left=$(while IFS= read -r path; do [ ! -e "$path" ] || echo "$path"; done <"$work/files")
[ -z "$left" ] || fail "apt-get purge trelvo left files behind: $left"
state=$(dpkg-query -W -f='${Status}' trelvo 2>/dev/null || true)
case $state in
'' | *not-installed) ;;
*) fail "dpkg still holds trelvo after the purge: $state" ;;
esac
echo "trelvo $version installed with apt-get, ran, showed its manual page and menu entry, and was purged without a trace"
