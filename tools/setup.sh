# Shared by ./play and ./run-tests: installs the Debian packages the game needs, then configures and
# builds in build/ (build/game is the game folder). Source it, then call ovs_setup [build arguments].
# The same lists serve every Debian release from 12 on: what is named after a version (the compiler's
# runtime and symbolizer) is asked of the release itself.

# qt6-image-formats-plugins reads the gate's TGA textures; qt6-wayland lets the game open its windows
# on a Wayland desktop; gstreamer1.0-alsa plays the videos' sound on machines without a sound server
# (where Qt plays them through GStreamer). desktop-file-utils and appstream check the menu entry and
# the catalogue entry; weston runs the game on a Wayland desktop in the tests; dpkg-dev and file let
# the package build find the libraries the game depends on.
OVS_PACKAGES=(
    qt6-base-dev qt6-multimedia-dev qt6-translations-l10n libqt6opengl6-dev qt6-image-formats-plugins qt6-wayland
    libasound2-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-alsa libgl1-mesa-dri
    fonts-dseg fonts-liberation fonts-dejavu-core fonts-jura
    cmake ninja-build g++ clang libgtest-dev libbenchmark-dev
    xvfb xauth xdotool imagemagick weston
    ccache
    desktop-file-utils appstream dpkg-dev file
)

# Runs a command as root: directly, or through sudo.
ovs_as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "Sans sudo, à lancer en administrateur (root) : $*" >&2
        exit 1
    fi
}

ovs_apt_updated=
ovs_apt_update() {
    [ -n "$ovs_apt_updated" ] && return 0
    ovs_as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
    ovs_apt_updated=1
}

# The version of the clang that the release's `clang` stands for (14 on Debian 12, 19 on 13): its
# sanitizer runtime (libclang-rt-N-dev) and its symbolizer (in llvm-N) carry that number.
ovs_clang_version() {
    local depends
    depends=$(dpkg-query -W -f='${Depends}' clang 2>/dev/null || true)
    [ -n "$depends" ] || depends=$(apt-cache depends clang 2>/dev/null | sed -n 's/^ *Depends: //p' || true)
    grep -o -m1 'clang-[0-9][0-9]*' <<<"$depends" | cut -d- -f2 || true
}

# ovs_missing <package...>: prints those that are not installed, one a line. A name may be one that
# an installed package provides (libqt6opengl6-dev is a package of its own on Debian 12, a name that
# qt6-base-dev provides on 13).
ovs_missing() {
    local installed package
    installed=$(dpkg-query -W -f='${db:Status-Abbrev}|${Package}|${Provides}\n' 2>/dev/null |
        awk -F'|' '$1 ~ /^ii/ { print $2; n = split($3, names, ", "); for (i = 1; i <= n; i++) { sub(/ .*/, "", names[i]); print names[i] } }')
    for package in "$@"; do
        grep -qxF "$package" <<<"$installed" || echo "$package"
    done
}

# ovs_install_packages [more packages...]: installs what is missing of the game's packages and of
# those named.
ovs_install_packages() {
    local version
    version=$(ovs_clang_version)
    if [ -z "$version" ]; then
        # A fresh system may not have read the archive's lists yet.
        ovs_apt_update
        version=$(ovs_clang_version)
    fi
    if [ -z "$version" ]; then
        echo "Le paquet clang est introuvable dans les sources d'apt de ce système." >&2
        exit 1
    fi
    local missing
    mapfile -t missing < <(ovs_missing "${OVS_PACKAGES[@]}" "llvm-$version" "libclang-rt-$version-dev" "$@")
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installation des paquets manquants : ${missing[*]}"
    ovs_apt_update
    ovs_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# ovs_build <build folder> [extra cmake arguments...]
ovs_build() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir"
}

# ovs_setup [cmake --build arguments...]: everything by default, `--target ovs` for the game alone.
ovs_setup() {
    ovs_install_packages
    cmake -S . -B build -G Ninja >/dev/null
    cmake --build build "$@"
}
