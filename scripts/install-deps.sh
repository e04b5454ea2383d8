#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need. Idempotent:
# apt-get runs only when a package is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git clang-format
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libimgui-dev nlohmann-json3-dev libcurl4-openssl-dev libssl-dev openssl
  libsqlite3-dev libzip-dev libpugixml-dev libxlsxwriter-dev libstb-dev libcli11-dev
  fontconfig libfontconfig-dev fonts-wqy-microhei libcpp-httplib-dev xvfb
  libgtest-dev libgmock-dev libbenchmark-dev libbox2d-dev
  clang-19 libclang-rt-19-dev
  libcairo2-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
