# Sourced by the scripts: moves to the project's root and defines what they share.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Debian 12 packages, by what needs them.
build_packages=(cmake ninja-build g++ pkg-config)
windows_packages=(g++-mingw-w64-x86-64-posix googletest)
picture_packages=(libcairo2-dev fonts-liberation)
demo_packages=(libsndfile1-dev)
wine_packages=(wine wine64)
bench_packages=(libbenchmark-dev libstk-dev libkissfft-dev)
lint_packages=(clang-format clang-tidy)

fail() {
    echo "$0: $*" >&2
    exit 1
}

# install_packages PACKAGE...: installs those that are missing.
install_packages() {
    command -v dpkg-query >/dev/null ||
        fail "this is not Debian. Install the equivalents of these, then use the CMake presets: $*"

    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing: ${missing[*]}"
    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "there is no sudo. As root: apt-get install ${missing[*]}"
        as_root=(sudo "${as_root[@]}")
    fi
    "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
        fail "the installation failed. Check the network and apt's sources, then try again."
}

configure() {
    cmake --preset "$1" --no-warn-unused-cli >/dev/null
}

# build PRESET [ARGUMENT...]
build() {
    configure "$1"
    cmake --build --preset "$@"
}
