#!/bin/bash
# The bash completion as a shell user meets it: options, the values after
# --loesen and --sprache, files after --karten, and every option of --help,
# in bash's completion and in zsh's beside it.
# Arguments: the program, the completion file.
set -u
programm=$1
source "$2"
fehler=0

# What the completion offers for the words of a command line, sorted, one a line.
biete() {
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _oplin
    printf '%s\n' "${COMPREPLY[@]}" | sort
}
erwarte() {
    local erwartet=$1
    shift
    local bekommen
    bekommen=$(biete "$@")
    if [[ $bekommen != "$erwartet" ]]; then
        echo "FEHLER: '$*' bietet:"$'\n'"$bekommen"$'\n'"erwartet:"$'\n'"$erwartet"
        fehler=1
    fi
}

erwarte '--loesen' oplin --lo
erwarte "$(printf '%s\n' alle backtracking bruteforce randomsolve randomswitchsolve)" oplin --loesen ''
erwarte "$(printf '%s\n' randomsolve randomswitchsolve)" oplin --loesen rand
erwarte "$(printf '%s\n' de en)" oplin --sprache ''
erwarte "$(printf '%s\n' autoturn bruteturn)" oplin -drehen ''
erwarte '' oplin --seed ''
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
touch "$ordner/karten.json" "$ordner/kaputt.json"
erwarte "$(printf '%s\n' "$ordner/kaputt.json" "$ordner/karten.json")" oplin --karten "$ordner/ka"
erwarte "$ordner/karten.json" oplin --loesen alle -karten "$ordner/kar"
erwarte "$ordner/karten.json" oplin --erzeugen --vorgabe "$ordner/kar"
erwarte "$(printf '%s\n' --kanonisch --karten --kartengroesse)" oplin --code --ka
# Every option of the help, and no other.
hilfe=$("$programm" --help | grep -oE '^  (-[a-z], )?--[a-z-]+' | grep -oE -- '--[a-z-]+' | sort)
erwarte "$hilfe" oplin --
# The zsh completion beside it names the same options.
zsh=$(grep -oE -- "--[a-z-]+[[}]" "$(dirname "$2")/_oplin" | grep -oE -- '--[a-z-]+' | sort -u)
if [[ $zsh != "$hilfe" ]]; then
    echo "FEHLER: _oplin nennt:"$'\n'"$zsh"$'\n'"die Hilfe:"$'\n'"$hilfe"
    fehler=1
fi

exit $fehler
