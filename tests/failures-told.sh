#!/usr/bin/env bash
# The test command's own scripts, made to fail: each stops with a line that says what failed and the end
# of the log that tells why. On a scratch copy of the working tree, so that the project is not touched.
set -euo pipefail
repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$repo_root/tools/common.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
# Runs the command after $1 and $2, which must fail with every extended regular expression of $1 (one a
# line) in what it prints; $2 names the case.
expect_failure() {
    local patterns=$1 name=$2
    shift 2
    local out code=0
    out=$("$@" 2>&1) || code=$?
    if [ $code -eq 0 ]; then
        echo "FAIL: $name: it did not fail"
        status=1
        return
    fi
    while IFS= read -r pattern; do
        grep -qE -- "$pattern" <<<"$out" && continue
        echo "FAIL: $name: nothing printed matches: $pattern"
        printf '%s\n' "$out" | tail -n 30 | sed 's/^/    /'
        status=1
        return
    done <<<"$patterns"
    echo "ok: $name"
}

# A package build that breaks, in a tree with an uncommitted change: said before the build, and the
# build's own last words shown.
tree=$work/tree
copy_tree "$tree"
git -C "$tree" init -q
git -C "$tree" add -A
git -C "$tree" -c user.name=test -c user.email=test@localhost commit -qm scratch
printf '\noverride_dh_auto_build:\n\t@echo "the build breaks here on purpose" >&2; false\n' >>"$tree/debian/rules"
expect_failure 'the tree has uncommitted changes; both packages are built from the tree as it is
the package build in the folder "first" failed
the build breaks here on purpose' "reproducible.sh, a broken package build" "$tree/tools/reproducible.sh"

# A planted fault whose function is gone (renamed) no longer fits the code: told, and the check fails.
sed -i 's/QString GameMenu::captionOf(/QString GameMenu::captionFor(/' "$tree/ui/table/GameMenu.cpp"
expect_failure 'STALE .*ui/table/GameMenu.cpp in GameMenu::captionOf
[0-9]+ faults, 1 no longer fit the code' "plant-faults.sh --check, a function renamed" \
    "$tree/tools/plant-faults.sh" --check

# A window manager that never takes the screen stops the X11 tests at once.
mkdir "$work/bin"
printf '#!/bin/sh\necho "openbox: this one takes no screen" >&2\nexit 3\n' >"$work/bin/openbox"
chmod +x "$work/bin/openbox"
expect_failure 'the window manager openbox did not take the screen
this one takes no screen' "x11.sh, no window manager" env PATH="$work/bin:$PATH" "$repo_root/tests/x11.sh" true

# An X server that says its display and ends before a client can open it stops them too, with its words.
mkdir "$work/xserver"
printf '#!/bin/sh\necho 99\necho "Xvfb: this one ends at once" >&2\n' >"$work/xserver/Xvfb"
chmod +x "$work/xserver/Xvfb"
expect_failure 'the X server on :99 took no client
this one ends at once' "x11.sh, an X server that ends" env PATH="$work/xserver:$PATH" "$repo_root/tests/x11.sh" true

# An Orca that ends before it listens stops the screen-reader test with that reason and its last words.
mkdir "$work/orca"
printf '#!/bin/sh\necho "orca: this one never listens"\nexit 1\n' >"$work/orca/orca"
chmod +x "$work/orca/orca"
expect_failure 'Orca ended before it listened
this one never listens' "screen-reader.sh, an Orca that does not start" \
    env PATH="$work/orca:$PATH" "$repo_root/tests/x11.sh" "$repo_root/tests/screen-reader.sh" true

# A Wayland test that meets the toolkit's frame-event race is run once more: where it meets it again, it
# fails with the compositor's log; where the second run passes, so does the test.
race=$work/race
cat >"$race" <<EOF
#!/bin/sh
if [ -e "$race.seen" ] && [ -z "\$AGAIN" ]; then echo "second run passes"; exit 0; fi
touch "$race.seen"
echo "T: ../src/wayland-client.c:230: wl_proxy_unref: Assertion \\\`proxy->refcount > 0' failed." >&2
exit 134
EOF
chmod +x "$race"
expect_failure "a race of Qt 6\.4\); once more
the compositor's log" "wayland.sh, the toolkit's race twice" env AGAIN=1 "$repo_root/tests/wayland.sh" "$race"
rm -f "$race.seen"
if out=$("$repo_root/tests/wayland.sh" "$race" 2>&1) && grep -q "second run passes" <<<"$out"; then
    echo "ok: wayland.sh, the toolkit's race once"
else
    echo "FAIL: wayland.sh, the toolkit's race once: the second run did not pass"
    printf '%s\n' "$out" | tail -n 30 | sed 's/^/    /'
    status=1
fi

exit $status
