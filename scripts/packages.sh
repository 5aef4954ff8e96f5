# The Debian 12 packages that the project needs, and the function that installs the missing ones.

PROGRAM_PACKAGES=(
  g++ cmake ninja-build pkgconf
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev
  libgsf-1-dev libssl-dev libcurl4-openssl-dev libsimpleini-dev
  fonts-nanum xdg-utils cups-client
)

TEST_PACKAGES=(
  libgtest-dev libgmock-dev openssl
  python3 python3-uno python3-xlrd python3-pyftpdlib libreoffice-calc
  cups printer-driver-cups-pdf poppler-utils
  xvfb xauth xdotool openbox time
)

install_missing() {
  local package missing=() as_root=()
  for package in "$@"; do
    [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
