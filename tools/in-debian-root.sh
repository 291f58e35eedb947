#!/usr/bin/env bash
# The half of tools/in-debian.sh that runs inside the mount and process namespaces it made: mounts what a
# root needs, moves into the root and forgets the host's tree, then runs the command there.
#
#     tools/in-debian-root.sh ROOT COMMAND [ARG]...
#
# ROOT is the extracted root; $TRELVO_BINDS lists the binds as HOST:INSIDE, a line each.
set -euo pipefail
root=$1
shift
mount --bind "$root" "$root"
mount -t proc proc "$root/proc"
mount --rbind /sys "$root/sys"
mount -t tmpfs -o mode=755 tmpfs "$root/dev"
for node in null zero full random urandom tty; do
    touch "$root/dev/$node"
    mount --bind "/dev/$node" "$root/dev/$node"
done
mkdir "$root/dev/pts" "$root/dev/shm"
mount -t devpts -o newinstance,ptmxmode=0666,mode=620 devpts "$root/dev/pts"
ln -s pts/ptmx "$root/dev/ptmx"
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
for link in fd:/proc/self/fd stdin:/proc/self/fd/0 stdout:/proc/self/fd/1 stderr:/proc/self/fd/2; do
    ln -s "${link#*:}" "$root/dev/${link%%:*}"
done
while IFS= read -r bind; do
    mkdir -p "$root${bind#*:}"
    mount --bind "${bind%%:*}" "$root${bind#*:}"
done <<<"$TRELVO_BINDS"
unset TRELVO_BINDS
# pivot_root moves this process's root and working folder to the new root as well.
cd "$root"
mkdir .host
pivot_root . .host
umount -l /.host
rmdir /.host
cd /src/trelvo
exec "$@"
