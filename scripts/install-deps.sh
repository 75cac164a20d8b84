#!/usr/bin/env bash
# Installs every Debian package the project needs. Quick when all are present.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config git lld
  clang libclang-rt-14-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libmsgpack-cxx-dev protobuf-compiler libprotobuf-dev
  nlohmann-json3-dev libfmt-dev libssl-dev libcurl4-openssl-dev
  libasio-dev libcpp-httplib-dev libimgui-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev clang-format
  fonts-dejavu-core fonts-comfortaa fonts-noto-cjk fonts-noto-color-emoji fontconfig libcairo2-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
