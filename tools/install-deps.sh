#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the calculator need,
# and only those that are missing. Runs apt-get as root, or through sudo. With --program, only
# what building and running the calculator needs (tools/run.sh); otherwise what the tests, the
# benchmarks and the packaging add, too. Packages given as arguments are wanted as well
# (bench/startup.sh asks for its peer calculator this way, and tools/fuzz.sh for clang);
# --architecture ARCH first adds another Debian architecture whose packages they may name, as
# "qt6-base-dev:arm64" (tools/test-arm64.sh does so).
set -euo pipefail

program_only=""
if [[ ${1:-} == --program ]]; then
    program_only=1
    shift
fi
foreign=""
if [[ ${1:-} == --architecture ]]; then
    foreign=$2
    shift 2
fi

# Building and running the calculator.
packages=(
    g++ cmake make pkg-config                       # the build
    qt6-base-dev qt6-base-dev-tools libgl-dev       # Qt 6 Widgets, uic, moc, rcc
    qt6-base-private-dev                            # Qt's word on the desktop's scheme
    libxcb1-dev                                     # the window's place on X in screen pixels
    libjpeg62-turbo-dev                             # the emblem's decoder
    fonts-wine                                      # Tahoma with Cyrillic
    qt6-translations-l10n                           # Qt's own texts in Russian (context menus)
    qt6-gtk-platformtheme                           # GNOME's and Xfce's colours, as apt brings them
    qt6-wayland                                     # a Wayland session without X
)
# What the tests, the benchmarks and the packaging add.
[[ -z $program_only ]] && packages+=(
    libgtest-dev                                    # the logic tests
    libbenchmark-dev libx11-dev libxdamage-dev      # the benchmarks and bench/startup.sh
    libgmp-dev libgmpxx4ldbl                        # the exact reference of the tests
    xvfb xauth openbox xdotool x11-utils xclip      # the end-to-end tests on a real X server
    fluxbox wmctrl                                  # a second window manager, and its requests
    xfwm4 icewm                                     # Xfce's window manager, and icewm
    weston xwayland                                 # a Wayland session, with Xwayland and without
    x11-apps netpbm                                 # screenshots, and reading colours on Xvfb
    orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng # what a blind user hears
    dbus-daemon locales                             # the screen reader's session, Russian
    python3 python3-pyatspi at-spi2-core            # the random input, reading the boxes
    libfribidi0 x11-xkb-utils                       # as the user sees them; both layouts
    xsettingsd                                      # the desktop's scheme switched while it runs
    dpkg-dev lintian desktop-file-utils appstream   # the Debian package and its checks
)

packages+=("$@")
if [[ -n $foreign ]] && ! dpkg --print-foreign-architectures | grep -qx "$foreign"; then
    missing_architecture=1
fi
missing=()
# A package installed for two architectures answers once for each: a bare name wants the
# machine's own architecture (or "all"), a name with ":arch" that one.
native=$(dpkg --print-architecture)
for package in "${packages[@]}"; do
    wanted="($native|all)"
    [[ $package == *:* ]] && wanted=${package#*:}
    status=$(dpkg-query -W -f='${Status} ${Architecture}\n' "$package" 2>/dev/null || true)
    grep -qE "^install ok installed $wanted\$" <<<"$status" || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 && -z ${missing_architecture:-} ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    echo "These Debian packages are missing, and installing them needs root or sudo:" >&2
    echo "  ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if [[ -n ${missing_architecture:-} ]]; then
    echo "Adding the Debian architecture $foreign"
    "${as_root[@]}" dpkg --add-architecture "$foreign"
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
