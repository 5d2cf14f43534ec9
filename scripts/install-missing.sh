# Sourced by the install scripts: install_missing [APT OPTION...] -- PACKAGE... installs, as root,
# those of the Debian packages that are not installed yet (nothing when all are), with the apt
# options given.
install_missing() {
  local options=() missing=() p
  while [[ $1 != -- ]]; do options+=("$1"); shift; done
  shift
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ((${#missing[@]})); then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y --no-install-recommends "${options[@]}" "${missing[@]}"
  fi
}
