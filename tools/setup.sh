# Sourced by run.sh and test.sh: installs the Debian packages that are missing, then builds.

install_missing_packages() {
  local package missing=() as_root=()
  for package in $(grep -v '^#' packages.txt); do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGET [CMAKE OPTION...]
build() {
  local folder=$1 target=$2
  shift 2
  if [[ ! -f $folder/CMakeCache.txt ]]; then
    cmake -B "$folder" -G Ninja "$@"
  elif (($#)); then
    cmake -B "$folder" "$@" >/dev/null
  fi
  cmake --build "$folder" --target "$target" --parallel "$(nproc)"
}
