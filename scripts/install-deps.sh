#!/usr/bin/env bash
# Installs the packages of scripts/packages.txt (or of the list file given as the argument) that
# are missing (Debian 12). Root, or sudo, is needed only when something is missing; with
# everything installed this is one quick query.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
list=${1:-$here/packages.txt}
wanted=()
while read -r pkg; do
  [[ -z "$pkg" || "$pkg" == \#* ]] && continue
  wanted+=("$pkg")
done < "$list"
if ! command -v dpkg-query > /dev/null; then
  echo "install-deps.sh: this is not a Debian system; install the equivalents of" \
       "$list with its own package manager" >&2
  exit 1
fi
# One query for the whole list; a package dpkg has never heard of is simply not listed.
declare -A installed=()
while read -r name status; do
  [[ "$status" == *" installed" ]] && installed[$name]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${wanted[@]}" 2> /dev/null || true)
missing=()
for pkg in "${wanted[@]}"; do
  [[ -n "${installed[$pkg]:-}" ]] || missing+=("$pkg")
done
((${#missing[@]})) || exit 0
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo > /dev/null; then
    echo "install-deps.sh: these packages are missing: ${missing[*]}" >&2
    echo "Install them as root (apt-get install ${missing[*]})," \
         "or run this script as root: su -c 'bash $here/install-deps.sh'" >&2
    exit 1
  fi
  sudo_cmd=(sudo)
fi
echo "installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
