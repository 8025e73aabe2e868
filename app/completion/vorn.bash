# bash completion for vorn. vorn itself answers (VORN_COMPLETE=bash): this
# only hands it the line up to the cursor and applies the answer, so it works
# in a plain bash, without the bash-completion package.
#
# The line, not COMP_WORDS, is passed because bash splits words at '=' and
# ':' (COMP_WORDBREAKS); vorn splits the line as bash runs it and answers
# with whole words, from which the part bash keeps in place is taken off here.
_vorn() {
    local -a answer
    mapfile -t answer < <(VORN_COMPLETE=bash "$1" "$2" "${COMP_LINE:0:COMP_POINT}" 2>/dev/null)
    local files=${answer[0]-} head=${answer[1]-} begun=${answer[2]-} kept=${answer[3]-}
    local word
    COMPREPLY=()
    for word in "${answer[@]:4}"; do
        COMPREPLY+=("${word#"$kept"}")
    done
    if [[ $files == files ]]; then
        # Lets readline quote what it inserts and mark directories.
        compopt -o filenames 2>/dev/null
        while IFS= read -r word; do
            word=$head$word
            COMPREPLY+=("${word#"$kept"}")
        done < <(compgen -f -- "$begun")
    fi
}
complete -F _vorn vorn
