# bash completion for meridiana: the options, the fixed values of --paper,
# --step, --date-lines and --hours, and file names for the file options by
# the extensions each takes. Installed as
# share/bash-completion/completions/meridiana; it needs nothing of the
# bash-completion package. An option added to the program adds its line here
# (tests/cli/completion_test.sh checks that every option of --help is here).

_meridiana_options=(
  --latitude= --longitude= --azimuth= --gnomon= --zone=
  --template= --table= --analemmas= --gnomon-template= --equation-of-time=
  --step= --mean-time --year= --date-lines= --summer-time --hours= --hours-table=
  --area= --paper= --landscape
  --shadow= --shadow-board= --nail=
  --help --version
)

# The values of an option, as words for compgen; empty for free values.
_meridiana_values() {
  case $1 in
    -p | --paper) echo "a4 a3 letter" ;;
    -s | --step) echo "60 30 15" ;;
    -d | --date-lines) echo "solstices signs months" ;;
    --hours) echo "modern italic babylonian temporary" ;;
  esac
}

# The extensions a file option takes ("" for any file; no output: no file).
_meridiana_extensions() {
  case $1 in
    -t | --template | --gnomon-template) echo "pdf svg dxf" ;;
    --shadow-board) echo "pdf svg" ;;
    -c | --table | -n | --analemmas | --equation-of-time | --hours-table) echo "csv" ;;
    *) return 1 ;;
  esac
}

# Folders, and the files whose names end in one of the extensions.
_meridiana_files() {
  local value=$1 extensions=$2 name ext
  compopt -o filenames 2>/dev/null
  while IFS= read -r name; do
    if [[ -d $name ]]; then
      COMPREPLY+=("$name")
      continue
    fi
    for ext in $extensions; do
      if [[ ${name,,} == *."$ext" ]]; then
        COMPREPLY+=("$name")
        break
      fi
    done
  done < <(compgen -f -- "$value")
}

_meridiana() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev="" option="" value="" prefix=""
  [[ $COMP_CWORD -gt 0 ]] && prev=${COMP_WORDS[COMP_CWORD-1]}
  COMPREPLY=()
  if [[ $cur == = ]]; then
    # "--paper=": bash splits at the "=" and the value is still empty.
    option=$prev
  elif [[ $prev == = && $COMP_CWORD -ge 2 ]]; then
    option=${COMP_WORDS[COMP_CWORD-2]} value=$cur
  elif [[ $cur == --*=* ]]; then
    # A bash whose COMP_WORDBREAKS lack "=" hands the whole word over.
    option=${cur%%=*} value=${cur#*=} prefix="${cur%%=*}="
  elif [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "${_meridiana_options[*]}" -- "$cur"))
    [[ ${#COMPREPLY[@]} -eq 1 && ${COMPREPLY[0]} == *= ]] && compopt -o nospace 2>/dev/null
    return 0
  else
    option=$prev value=$cur
  fi

  local values extensions
  values=$(_meridiana_values "$option")
  if [[ -n $values ]]; then
    if [[ $option == --hours ]]; then
      # A list: the names not yet in it, after the last comma.
      local head="" word
      [[ $value == *,* ]] && head="${value%,*},"
      for word in $values; do
        [[ ",$head" == *",$word,"* ]] || [[ $word != "${value##*,}"* ]] || COMPREPLY+=("$prefix$head$word")
      done
      compopt -o nospace 2>/dev/null
    else
      local word
      for word in $(compgen -W "$values" -- "$value"); do COMPREPLY+=("$prefix$word"); done
    fi
    return 0
  fi
  if extensions=$(_meridiana_extensions "$option"); then
    _meridiana_files "$value" "$extensions"
    [[ -n $prefix ]] && COMPREPLY=("${COMPREPLY[@]/#/$prefix}")
  fi
  return 0
}

complete -F _meridiana meridiana
