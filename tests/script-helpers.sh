# Shared by the test scripts that start a server of their own: one way to wait for it, one way to show
# what it wrote. Sourced, not run.

# Waits up to $1 seconds, while the process $2 runs ("-": no process to watch), until the command that
# follows holds; tries it once more at the end, and returns whether it held.
await() {
    local seconds=$1 pid=$2 _
    shift 2
    for _ in $(seq $((seconds * 10))); do
        "$@" && return 0
        if [ "$pid" != - ] && ! kill -0 "$pid" 2>/dev/null; then
            break
        fi
        sleep 0.1
    done
    "$@"
}

# Writes, to standard error, the line $1 and then the log $2 indented; only its last $3 lines, if given.
show_log() {
    echo "$1" >&2
    if [ -n "${3:-}" ]; then
        tail -n "$3" "$2"
    else
        cat "$2"
    fi | sed 's/^/    /' >&2
}
