# Sourced by the window scripts: parse_levels LIST fills the array `levels` from a list such
# as 20, 1-50 or 1,5,20 (exits with a message on anything else).
parse_levels() {
  levels=()
  local parts p l
  IFS=',' read -ra parts <<<"$1"
  for p in "${parts[@]}"; do
    if [[ $p =~ ^([0-9]+)-([0-9]+)$ ]]; then
      for ((l = BASH_REMATCH[1]; l <= BASH_REMATCH[2]; ++l)); do levels+=("$l"); done
    elif [[ $p =~ ^[0-9]+$ ]]; then
      levels+=("$p")
    else
      echo "LEVELS: '$p' is not a level or a range A-B" >&2
      exit 2
    fi
  done
}
