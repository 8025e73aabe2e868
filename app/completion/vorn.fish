# fish completion for vorn. vorn itself answers (VORN_COMPLETE=fish) for the
# words up to the cursor; this only hands them over and prints the answer:
# the words offered with their descriptions, then file names where a path
# is expected.
function __vorn_complete
    set -l words (commandline -opc)
    set -l answer (VORN_COMPLETE=fish $words[1] $words[2..-1] "$(commandline -ct | string unescape)" 2>/dev/null)
    string join \n -- $answer[5..-1]
    if test "$answer[1]" = files
        for file in (__fish_complete_path "$answer[3]")
            echo "$answer[2]$file"
        end
    end
end

complete -c vorn -f -a '(__vorn_complete)'
