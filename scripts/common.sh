# shellcheck shell=bash
# What play, test and bench share. Sourcing it moves to the top of the project.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

game_packages=(
    g++ cmake ninja-build qt6-base-dev qt6-svg-dev qt6-translations-l10n qt6-wayland xdg-utils
    fonts-comic-neue fonts-crosextra-carlito fonts-dejavu-core fonts-liberation2 fonts-quicksand
    fonts-urw-base35
)
development_packages=(
    libgtest-dev libgmock-dev clang-format clang-tidy shellcheck desktop-file-utils
    xvfb openbox xdotool x11-xkb-utils libx11-dev libxtst-dev
)

fail() {
    echo "$*" >&2
    exit 1
}

# Installs those of the named packages that are missing.
install_packages() {
    command -v apt-get >/dev/null ||
        fail "This script needs apt; without it, see \"Other systems\" in README.md."

    local package missing=() as_root=()
    for package in "$@"; do
        if [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) != *"ok installed"* ]]; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]} > 0)) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null ||
            fail "There is no sudo here, so ask root to run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    # One unreachable source is no reason to give up: the install says if it mattered.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_for_playing() {
    install_packages "${game_packages[@]}"
}

install_for_developing() {
    install_packages "${game_packages[@]}" "${development_packages[@]}"
}

# Configures and builds one preset.
build() {
    local folder=build/$1 configured_as
    # CMake refuses a build folder that has been moved or copied along with the project.
    if [[ -f $folder/CMakeCache.txt ]]; then
        configured_as=$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$folder/CMakeCache.txt")
        [[ $configured_as -ef $folder ]] || rm -rf "$folder"
    fi
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1"
}
