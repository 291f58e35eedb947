# Shared by the project's scripts: installs missing Debian packages, configures and builds one preset,
# copies the working tree and shows why a step failed.
set -euo pipefail

repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# What runs a command as root: sudo, unless this is root already.
as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
# apt-get as root, without questions, waiting for a lock that another apt (a desktop's automatic updates)
# holds instead of failing at once.
apt_get=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -o DPkg::Lock::Timeout=300)

# The Debian package $1 is installed.
is_installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# Installs those of the given Debian packages that are not installed yet.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        is_installed "$pkg" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    "${apt_get[@]}" -qq update
    "${apt_get[@]}" -qq install --no-install-recommends "${missing[@]}"
}

# The packages every build needs; qt6-translations-l10n brings the toolkit's German catalogue, which the
# program loads from the toolkit's translations folder at start; libcanberra-dev the header of the event
# sounds' library, which the program opens when it first plays one, and the library itself.
build_packages=(cmake make g++ qt6-base-dev qt6-translations-l10n libcanberra-dev)

# git on the project's checkout, also as root through sudo, to which a developer's checkout belongs to
# another user.
project_git() { git -c safe.directory="$repo_root" -C "$repo_root" "$@"; }

# Copies the project's files as they are in the working tree, without .git and the build folders, to the
# folder $1: the files git tracks (as edited, those deleted left out) and the new ones it does not ignore.
# Outside a git checkout, as in an unpacked tarball, everything but build/.
copy_tree() {
    local to=$1
    mkdir -p "$to"
    if project_git rev-parse --git-dir >/dev/null 2>&1; then
        (cd "$repo_root" && project_git ls-files -z --cached --others --exclude-standard --deduplicate |
            while IFS= read -r -d '' file; do if [ -e "$file" ]; then printf '%s\0' "$file"; fi; done |
            xargs -0 --no-run-if-empty cp --parents -t "$to")
    else
        (cd "$repo_root" && tar --exclude=./build -cf - .) | tar -xf - -C "$to"
    fi
}

# The tree has changes that are not committed: printed as git's short status, empty otherwise.
uncommitted_changes() {
    project_git status --porcelain 2>/dev/null || true
}

# Prints, to standard error, the line $1 and the last lines of the log $2, which tell why a step failed.
show_log_tail() {
    echo "$1; the last lines of $2:" >&2
    tail -n "${3:-80}" "$2" | sed 's/^/    /' >&2
}

# Configures and builds one preset of CMakePresets.json.
build_preset() {
    local preset=$1
    shift
    # Presets are looked up in the current folder's CMakePresets.json.
    (cd "$repo_root" && cmake --preset "$preset" "$@" >/dev/null && cmake --build --preset "$preset")
}
