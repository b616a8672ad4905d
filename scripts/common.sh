# Shared by the scripts of this folder: moves to the project's root, installs packages, builds.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

say() { echo "==> $*"; }

install_packages() {
  local wanted missing=() installed package as_root=()
  mapfile -t wanted < <(grep -vE '^(#|$)' scripts/packages.txt)
  if ! command -v apt-get >/dev/null; then
    say "This is not Debian. Make sure that the counterparts of these packages are installed: ${wanted[*]}"
    return
  fi
  installed=$(dpkg-query -W -f '${Package} ${db:Status-Status}\n' "${wanted[@]}" 2>/dev/null || true)
  for package in "${wanted[@]}"; do
    grep -qxF "$package installed" <<<"$installed" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      say "Please install these as root, then run this again: apt-get install ${missing[*]}"
      exit 1
    fi
    as_root=(sudo)
  fi
  say "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build <preset> [targets]
build() {
  local preset=$1
  shift
  install_packages
  say "Building ($preset)"
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
  ninja -C "build/$preset" "$@"
}
