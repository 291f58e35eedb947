# Shared by run.sh and test.sh: installs missing Debian packages and configures and builds one preset.
set -euo pipefail

repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs those of the given Debian packages that are not installed yet.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The packages every build needs; qt6-translations-l10n brings the toolkit's German catalogue, which the
# build puts into the program.
build_packages=(cmake make g++ qt6-base-dev qt6-translations-l10n)

# Configures and builds one preset of CMakePresets.json.
build_preset() {
    local preset=$1
    shift
    # Presets are looked up in the current folder's CMakePresets.json.
    (cd "$repo_root" && cmake --preset "$preset" "$@" >/dev/null && cmake --build --preset "$preset")
}
