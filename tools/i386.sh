#!/usr/bin/env bash
# The README's test command in a fresh root of Debian 13 for i386, the 32-bit architecture Debian still
# builds every package for: the same build, tests and packages as on amd64, with 32-bit sizes and
# alignment. It is a command of its own, not a leg of .ci/run, because it takes as long again as the
# other legs together would leave room for (see the README's figures).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

SECONDS=0
"$repo_root/tools/in-debian.sh" --arch i386 trixie tools/test.sh
echo "=== the Debian trixie i386 leg took $SECONDS s"
