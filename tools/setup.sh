# Shared by ./play and ./run-tests: installs the Debian packages the game needs, then configures and
# builds in build/ (build/game is the game folder). Source it, then call ovs_setup [build arguments].

# qt6-base-private-dev lets the game scale its screens while it runs (src/shell/QtSceneScaling.cpp);
# qt6-image-formats-plugins reads the gate's TGA textures; gstreamer1.0-alsa plays the videos' sound
# on machines without a sound server; llvm-14 brings the symbolizer that puts function names and
# lines in the sanitizers' reports; qt6-l10n-tools makes the game's English texts (lrelease) and checks
# them against the code (lupdate). desktop-file-utils and appstream check the menu entry and the
# catalogue entry; dpkg-dev and file let CPack find the libraries the Debian package depends on.
OVS_PACKAGES=(
    qt6-base-dev qt6-base-private-dev qt6-multimedia-dev qt6-translations-l10n qt6-l10n-tools libqt6opengl6-dev
    qt6-image-formats-plugins
    libasound2-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-alsa libgl1-mesa-dri
    fonts-dseg fonts-liberation fonts-dejavu-core fonts-jura
    cmake ninja-build g++ clang llvm-14 libclang-rt-14-dev libgtest-dev libbenchmark-dev
    xvfb xauth xdotool imagemagick
    ccache
    desktop-file-utils appstream dpkg-dev file
)

ovs_install_packages() {
    local missing=()
    local package
    for package in "${OVS_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "Paquets manquants, à installer en administrateur (root) : apt-get install ${missing[*]}" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installation des paquets manquants : ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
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
