# bash completion for vorn. vorn itself answers (VORN_COMPLETE=bash): this
# only hands it the line up to the cursor and applies the answer, so it works
# in a plain bash, without the bash-completion package. To set it up where
# vorn is installed: source <(VORN_COMPLETE=bash vorn)
#
# The line, not COMP_WORDS, is passed because bash splits words at '=' and
# ':' (COMP_WORDBREAKS); vorn splits the line as bash runs it and answers
# with whole words, from which the part bash keeps in place is taken off here.
_vorn() {
    # The command as typed, with a leading ~ or ~user expanded as running it
    # would; a vorn that cannot run answers nothing and says nothing.
    local command=$1 tilde
    if [[ $command =~ ^~[[:alnum:]._-]* ]]; then
        tilde=${BASH_REMATCH[0]}
        eval "tilde=$tilde"  # a tilde and a user name only
        command=$tilde${command:${#BASH_REMATCH[0]}}
    fi
    local -a answer
    mapfile -t answer < <(VORN_COMPLETE=bash "$command" --complete-request "$2" "${COMP_LINE:0:COMP_POINT}" 2>/dev/null)
    local files=${answer[0]-} head=${answer[1]-} begun=${answer[2]-} kept=${answer[3]-}
    local word
    COMPREPLY=()
    for word in "${answer[@]:4}"; do
        COMPREPLY+=("${word#"$kept"}")
    done
    if [[ $files == files ]]; then
        # Lets readline quote what it inserts and mark directories.
        compopt -o filenames 2>/dev/null
        # The names are globbed here with the name begun taken literally
        # (compgen -f would read quotes and backslashes in it a second time);
        # a leading ~ stands for $HOME when it starts the word unquoted (not
        # after '=', where bash leaves it).
        local base=$begun home=
        if [[ -z $head && ${2:0:1} == '~' && ($begun == '~' || $begun == '~/'*) ]]; then
            home='~'
            base=$HOME${begun:1}
        fi
        for word in "$base"*; do
            [[ -e $word || -L $word ]] || continue
            [[ -n $home ]] && word=$home${word:${#HOME}}
            # A name that is a word of its own and starts with '-' would be
            # read as a switch: ./ keeps it a file name.
            [[ -z $head && $word == -* ]] && word=./$word
            word=$head$word
            COMPREPLY+=("${word#"$kept"}")
        done
    fi
}
complete -F _vorn vorn
