# Shared by ./play and ./check: installs what is missing and builds. Source it from the project's root.

PRESET=default
BUILD=build

PACKAGES=(
    g++ cmake ninja-build ccache mold pkg-config python3
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libglm-dev
    libfreetype-dev libharfbuzz-dev libunibreak-dev
    fonts-lato fonts-vollkorn fonts-wqy-microhei fonts-noto-color-emoji
    libtinygltf-dev libpugixml-dev nlohmann-json3-dev libcurl4-openssl-dev libssl-dev
    libfmt-dev libspdlog-dev libcli11-dev libimgui-dev libstb-dev
    libcpp-httplib-dev libsqlite3-dev
    libgtest-dev libgmock-dev libbenchmark-dev
)
# Only ./check needs these: the sanitizers' compiler, and a display with a mouse for the test of ./play.
CHECK_PACKAGES=(clang-format clang-19 libclang-rt-19-dev xvfb xauth xdotool)

# install_packages [EXTRA...]
install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. Tarnvale needs the equivalents of: ${PACKAGES[*]} npm $*" >&2
        return
    fi
    local installed package missing=() as_root=()
    installed=$(dpkg-query -W -f '${Package} ${db:Status-Abbrev}\n' | awk '$2 ~ /^.i$/ { print $1 }')
    for package in "${PACKAGES[@]}" "$@"; do
        grep -qxF "$package" <<<"$installed" || missing+=("$package")
    done
    # npm fetches the icons. Any npm will do, and Debian's conflicts with other builds of Node.js.
    command -v npm >/dev/null || missing+=(npm)
    ((${#missing[@]})) || return 0

    echo "Installing what Tarnvale needs: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build [TARGET...]
build() {
    [[ -f $BUILD/build.ninja ]] || cmake --preset "$PRESET" --log-level=WARNING
    cmake --build "$BUILD" --parallel "$(nproc)" ${1:+--target "$@"}
}
