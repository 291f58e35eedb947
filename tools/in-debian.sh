#!/usr/bin/env bash
# Runs a command in a fresh root of a Debian release, made from Debian's archive:
#
#     tools/in-debian.sh [--bind DIR]... [--arch ARCH] RELEASE [COMMAND [ARG]...]
#
# for example `tools/in-debian.sh trixie tools/test.sh`. The root holds Debian's apt variant (essential
# packages and apt) and a copy of the project's working tree in /src/trelvo, where the command starts (a
# login shell without one). Each --bind DIR is the host's DIR at the same path inside, read and written.
# --arch ARCH makes the root of another architecture that this machine runs natively (i386 on amd64); by
# default it is this machine's.
# The command runs as the root's root, in a mount, process and host name namespace of its own entered by
# pivot_root, not chroot, so that it can make user namespaces of its own; every process it leaves ends with
# it, and the root is thrown away. The host's network and devices are shared; nothing of the host's is changed but the
# cache below.
#
# The release's root is made once by mmdebstrap and kept as a tarball in $TRELVO_ROOTS (by default
# ~/.cache/trelvo/roots), with the packages apt downloads into roots of that release and architecture; a tarball older
# than a day is made anew, so that the release's updates come in. The same folder is bound into the
# root, so that the command can make roots of its own there.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

usage() {
    echo "usage: tools/in-debian.sh [--bind DIR]... [--arch ARCH] RELEASE [COMMAND [ARG]...]" >&2
    exit 2
}

binds=()
arch=$(dpkg --print-architecture)
while [ $# -gt 0 ]; do
    case $1 in
    --arch)
        [ $# -ge 2 ] || usage
        arch=$2
        shift 2
        ;;
    --bind)
        [ $# -ge 2 ] || usage
        dir=$(cd "$2" && pwd)
        binds+=("$dir:$dir")
        shift 2
        ;;
    -*) usage ;;
    *) break ;;
    esac
done
[ $# -ge 1 ] || usage
release=$1
shift
[ $# -gt 0 ] || set -- bash -l

# What the command is told of the caller's environment: how it is to run.
passed_on() { compgen -e | grep -xE 'CI|TZ|LC_ALL|TRELVO_.*' | grep -vx TRELVO_ROOTS || true; }

# Making roots and mounting them needs the host's root; the cache stays the caller's, and sudo, which
# clears the environment, is given what is passed on (and the umask, which it would widen).
roots=${TRELVO_ROOTS:-${XDG_CACHE_HOME:-$HOME/.cache}/trelvo/roots}
if [ "$(id -u)" -ne 0 ]; then
    mkdir -p "$roots"
    again=()
    for bind in "${binds[@]}"; do again+=(--bind "${bind%%:*}"); done
    kept=()
    for name in $(passed_on); do kept+=("$name=${!name}"); done
    exec sudo TRELVO_ROOTS="$roots" "${kept[@]}" sh -c 'umask "$0" && exec "$@"' "$(umask)" \
        "$0" "${again[@]}" --arch "$arch" "$release" "$@"
fi
ensure_packages mmdebstrap util-linux
# mmdebstrap tells with arch-test which other architectures this machine runs.
[ "$arch" = "$(dpkg --print-architecture)" ] || ensure_packages arch-test
# pivot_root is util-linux's up to Debian 13, util-linux-extra's from Debian 14 on.
command -v pivot_root >/dev/null || ensure_packages util-linux-extra

name=$release-$arch
mkdir -p "$roots/apt-$name"
tarball=$roots/$name.tar
if [ ! -s "$tarball" ] || [ -n "$(find "$tarball" -mmin +1440)" ]; then
    echo "in-debian.sh: making a root of Debian $release ($arch)"
    # Debian's testing release: the mirror the project's machines reach keeps its Release file past the
    # date it is valid until, which apt refuses unless told; mmdebstrap keeps the option in the root.
    valid_until=()
    [ "$release" = forky ] && valid_until=(--aptopt='Acquire::Check-Valid-Until "false"')
    mmdebstrap --quiet --variant=apt --architectures="$arch" --include=mount "${valid_until[@]}" "$release" \
        "$roots/$name.new.tar" ||
        { echo "in-debian.sh: mmdebstrap could not make a root of Debian $release ($arch)" >&2; exit 1; }
    mv "$roots/$name.new.tar" "$tarball"
fi

root=$(mktemp -d "${TMPDIR:-/tmp}/trelvo-$name.XXXXXX")
chmod 755 "$root"
# The packages apt downloaded go to the cache, which is locked while it is read or written, and the root
# goes; the cache stays the caller's, also when this runs as root through sudo.
archives=$roots/apt-$name
cleanup() {
    flock "$archives.lock" find "$root/var/cache/apt/archives" -maxdepth 1 -name '*.deb' \
        -exec cp -n -t "$archives" {} + 2>/dev/null || true
    rm -rf --one-file-system "$root"
    if [ -n "${SUDO_UID:-}" ]; then chown -R "$SUDO_UID:${SUDO_GID:-$SUDO_UID}" "$roots"; fi
}
trap cleanup EXIT
tar -xf "$tarball" -C "$root"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# dpkg need not sync each file it unpacks to a disk the root is thrown away from.
echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/unsafe-io"
copy_tree "$root/src/trelvo"
# Each root has its own copy of the packages in the cache, linked where the disk allows: apt locks the
# folder it downloads to, and another root of the same release may be at work beside this one.
flock "$archives.lock" find "$archives" -maxdepth 1 -name '*.deb' \
    -exec cp -l -t "$root/var/cache/apt/archives" {} + 2>/dev/null ||
    flock "$archives.lock" find "$archives" -maxdepth 1 -name '*.deb' \
        -exec cp -t "$root/var/cache/apt/archives" {} +
binds+=("$roots:$roots")

# The command sees the root's own environment, with what says how it is to run.
environment=(PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root
    LANG=C.UTF-8 TERM="${TERM:-dumb}" TRELVO_ROOTS="$roots")
for name in $(passed_on); do environment+=("$name=${!name}"); done
# A 32-bit root runs as a 32-bit machine would, as Debian's i386 build machines run on 64-bit kernels.
personality=()
[ "$arch" = i386 ] && personality=(setarch i686)
env -i "${environment[@]}" TRELVO_BINDS="$(printf '%s\n' "${binds[@]}")" "${personality[@]}" \
    unshare --mount --pid --uts --fork --propagation private "$repo_root/tools/in-debian-root.sh" "$root" "$@"
