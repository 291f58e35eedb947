#!/usr/bin/env bash
# The half of tools/package.sh that runs in the fresh root: the build dependencies, then the build in a
# memory file system of the root's own, then the packages and the source package copied to the folder $1,
# shared with the caller. The caller's environment may vary the build, as a maintainer's reproducibility
# check does; each variable is optional:
#
#   TRELVO_BUILD_DIR     the folder the source is unpacked in (its path ends up nowhere in the packages)
#   TRELVO_FILE_ORDER    "reversed": the source's files are made in reverse order of their names, so that
#                        the file system lists every folder the other way round
#   TRELVO_BUILD_USER    a user of the root's own, not root, who builds
#   TRELVO_BUILD_HOST    host and domain name, as host.domain
#   TRELVO_CLOCK         the clock moved, as faketime takes it ("+373 days")
#   TRELVO_KERNEL        "2.6": the kernel reports another version (setarch --uname-2.6)
#   TRELVO_PROFILES      build profiles (DEB_BUILD_PROFILES); "nocheck" also sets the build option of that
#                        name: no tests
#
# The umask, time zone and locale come from the caller as they are.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

out=$1
options="parallel=$(nproc)"
profiles=()
if [ -n "${TRELVO_PROFILES:-}" ]; then
    profiles=(-P "$TRELVO_PROFILES")
    export DEB_BUILD_PROFILES=$TRELVO_PROFILES
    case " $TRELVO_PROFILES " in *" nocheck "*) options+=" nocheck" ;; esac
fi
extra=()
[ -n "${TRELVO_CLOCK:-}" ] && extra+=(faketime)
"${apt_get[@]}" -qq update
"${apt_get[@]}" -qq build-dep --no-install-recommends "${profiles[@]}" ./ >/dev/null
((${#extra[@]} == 0)) || "${apt_get[@]}" -qq install --no-install-recommends "${extra[@]}" >/dev/null
build_dir=${TRELVO_BUILD_DIR:-/build}
source_dir=$build_dir/trelvo-$(dpkg-parsechangelog -S Version)

# The root's own memory file system lists a folder's files in the order they were made, or its reverse,
# whatever their names: the order is the one the copy gives.
mkdir -p /build
mount -t tmpfs -o mode=755 tmpfs /build
mkdir -p "$source_dir"
order=(sort -z)
[ "${TRELVO_FILE_ORDER:-}" = reversed ] && order=(sort -zr)
(cd "$repo_root" && find . -path ./build -prune -o \( -type f -o -type l \) -print0 | "${order[@]}") |
    (cd "$repo_root" && xargs -0 cp --parents --no-dereference --preserve=mode -t "$source_dir")

kernel=()
[ "${TRELVO_KERNEL:-}" = 2.6 ] && kernel=(setarch "$(uname -m)" --uname-2.6)
run=("${kernel[@]}")
if [ -n "${TRELVO_BUILD_USER:-}" ]; then
    id=4242
    echo "$TRELVO_BUILD_USER:x:$id:$id::/home/$TRELVO_BUILD_USER:/bin/sh" >>/etc/passwd
    echo "$TRELVO_BUILD_USER:x:$id:" >>/etc/group
    mkdir -p "/home/$TRELVO_BUILD_USER"
    chown -R "$id:$id" "/home/$TRELVO_BUILD_USER" "$build_dir"
    run+=(setpriv --reuid="$id" --regid="$id" --clear-groups
        env HOME="/home/$TRELVO_BUILD_USER" USER="$TRELVO_BUILD_USER" LOGNAME="$TRELVO_BUILD_USER")
fi
if [ -n "${TRELVO_BUILD_HOST:-}" ]; then
    # The root has a host name of its own (tools/in-debian.sh).
    echo "${TRELVO_BUILD_HOST%%.*}" >/proc/sys/kernel/hostname
    echo "${TRELVO_BUILD_HOST#*.}" >/proc/sys/kernel/domainname
fi
[ -n "${TRELVO_CLOCK:-}" ] && run+=(faketime "$TRELVO_CLOCK")

cd "$source_dir"
# As many jobs as the root has cores, said at the head of the log as sbuild says it: blhc reads the
# number there to know how far a compile's command may follow its "Building" line.
export DEB_BUILD_OPTIONS=$options
echo "DEB_BUILD_OPTIONS=$DEB_BUILD_OPTIONS"
echo "built by ${TRELVO_BUILD_USER:-root} on $(cat /proc/sys/kernel/hostname).$(cat /proc/sys/kernel/domainname)" \
    "in $source_dir, kernel $("${kernel[@]}" uname -r), the clock at $("${run[@]}" date -u '+%F %R')," \
    "files made in ${TRELVO_FILE_ORDER:-sorted} order of their names, profiles ${TRELVO_PROFILES:-none}"
# The source package as well, as Debian takes an upload: lintian checks it with the binaries.
"${run[@]}" dpkg-buildpackage -us -uc
find "$build_dir" -maxdepth 1 -type f -exec cp -t "$out" {} +
# Owned as the folder they were built for, not by the root's root.
chown -R --reference="$out" "$out"
