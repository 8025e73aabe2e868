# fish completion for vorn. vorn itself answers (VORN_COMPLETE=fish) for the
# words up to the cursor; this only hands them over and prints the answer:
# the words offered with their descriptions, then file names where a path
# is expected.
function __vorn_complete
    set -l words (commandline -opc)
    set -l answer (VORN_COMPLETE=fish $words[1] --complete-request $words[2..-1] "$(commandline -ct | string unescape)" 2>/dev/null)
    string join \n -- $answer[5..-1]
    if test "$answer[1]" = files
        # The file names are globbed here rather than by a fish helper, so a
        # name starting with '-' is a name; a leading ~ stands for $HOME.
        set -l begun $answer[3]
        set -l home (string match -r -- '^~(?=/|$)' $begun)
        set -l base (string replace -r -- '^~(?=/|$)' $HOME $begun)
        for file in $base*
            test -d $file; and set file $file/
            test -n "$home"; and set file "~"(string sub -s (math (string length -- $HOME) + 1) -- $file)
            printf '%s\n' "$answer[2]$file"
        end
    end
end

complete -c vorn -f -a '(__vorn_complete)'
