# bash completion for vorn. vorn itself answers (VORN_COMPLETE=bash): this
# only hands it the line up to the cursor and applies the answer, so it works
# in a plain bash, without the bash-completion package. To set it up where
# vorn is installed: source <(VORN_COMPLETE=bash vorn)
#
# The line, not COMP_WORDS, is passed because bash splits words at '=' and
# ':' (COMP_WORDBREAKS); vorn splits the line as bash runs it and answers
# with whole words, from which the part bash keeps in place is taken off here.

# Sets the variable named $1 to $2 with its tilde prefix (~ or ~user, up to
# the first '/') expanded as bash expands it when it starts a word; a user
# that does not exist leaves it as it is. (Its own names are unlike the
# caller's, which it sets.)
_vorn_expand_tilde() {
    local _vorn_word=$2 _vorn_tilde _vorn_home
    if [[ $_vorn_word =~ ^~[[:alnum:]._-]*(/|$) ]]; then
        _vorn_tilde=${_vorn_word%%/*}
        eval "_vorn_home=$_vorn_tilde"  # a tilde and a user name only
        _vorn_word=$_vorn_home${_vorn_word:${#_vorn_tilde}}
    fi
    printf -v "$1" '%s' "$_vorn_word"
}

_vorn() {
    # The command as typed, expanded as running it would; a vorn that cannot
    # run answers nothing and says nothing.
    local command
    _vorn_expand_tilde command "$1"
    local -a answer
    mapfile -t answer < <(VORN_COMPLETE=bash "$command" --complete-request "$2" "${COMP_LINE:0:COMP_POINT}" 2>/dev/null)
    local files=${answer[0]-} head=${answer[1]-} begun=${answer[2]-} kept=${answer[3]-}
    local word
    COMPREPLY=()
    for word in "${answer[@]:5}"; do
        COMPREPLY+=("${word#"$kept"}")
    done
    [[ $files == files ]] || return
    # Lets readline quote what it inserts and mark directories.
    compopt -o filenames 2>/dev/null
    # A tilde prefix is bash's when it starts the word unquoted (not after
    # '=', where bash leaves it): ~ and ~user alone complete to user names,
    # as bash completes them; a path after one is globbed where it points and
    # offered with the prefix as typed.
    local prefix='' expanded=''
    if [[ -z $head && ${2:0:1} == '~' && ${begun:0:1} == '~' ]]; then
        if [[ $begun != */* ]]; then
            while IFS= read -r word; do
                COMPREPLY+=("~$word")
            done < <(compgen -u -- "${begun:1}")
            return
        fi
        prefix=${begun%%/*}
        _vorn_expand_tilde expanded "$prefix"
    fi
    # The names are globbed here with the name begun taken literally
    # (compgen -f would read quotes and backslashes in it a second time).
    for word in "$expanded${begun:${#prefix}}"*; do
        [[ -e $word || -L $word ]] || continue
        word=$prefix${word:${#expanded}}
        # A name that is a word of its own and starts with '-' would be read
        # as a switch: ./ keeps it a file name.
        [[ -z $head && $word == -* ]] && word=./$word
        word=$head$word
        COMPREPLY+=("${word#"$kept"}")
    done
}
complete -F _vorn vorn
