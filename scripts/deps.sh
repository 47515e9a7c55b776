#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the application need.
# Quick when everything is present: only missing packages are fetched.
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    qtbase5-dev qttools5-dev qttools5-dev-tools
    qtmultimedia5-dev libqt5multimedia5-plugins libqt5svg5-dev qt5-image-formats-plugins
    qttranslations5-l10n
    libopencv-core-dev libopencv-imgproc-dev libopencv-imgcodecs-dev libopencv-videoio-dev libopencv-video-dev
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
    gstreamer1.0-plugins-ugly gstreamer1.0-libav gstreamer1.0-tools
    libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev ffmpeg libxcb1-dev
    xvfb xauth imagemagick fonts-dejavu-core fonts-noto-cjk desktop-file-utils appstream poppler-utils
    python3-tifffile
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=
[ "$(id -u)" -eq 0 ] || SUDO=sudo
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
