# fish completion for vorn. vorn itself answers (VORN_COMPLETE=fish) for the
# words up to the cursor; this only hands them over and prints the answer:
# the words offered with their descriptions, then file names where a path
# is expected, or what a value wants. To set it up where vorn is installed:
#   VORN_COMPLETE=fish vorn | source
# Written for fish 3.1 and later.
function __vorn_complete
    set -l words (commandline -opc)
    # The command as typed, with a leading ~ expanded as running it would.
    set -l vorn (string replace -r -- '^~(?=/|$)' $HOME $words[1])
    set -e words[1]
    set -l typed (commandline -ct)
    set -l current (string unescape -- $typed)
    # env runs it, so that a vorn that cannot run fails in env, quietly,
    # rather than in fish, which would print its error into the command line.
    set -l answer (env VORN_COMPLETE=fish $vorn --complete-request $words "$current" 2>/dev/null)
    test (count $answer) -ge 5; or return
    set -l files $answer[1]
    set -l head $answer[2]
    set -l begun $answer[3]
    set -l wanted $answer[5]
    set -e answer[1 2 3 4 5]
    string join \n -- $answer
    # What a value at a new word wants, as the description of the word that
    # leaves the line as it is (a completion cannot show text alone).
    if test -z "$typed" -a -n "$wanted" -a (count $answer) -eq 0 -a "$files" != files
        printf '\t%s\n' $wanted
    end
    test "$files" = files; or return
    # The file names are globbed here rather than by a fish helper, so a name
    # starting with '-' is a name; a leading ~ stands for $HOME when it starts
    # the word unquoted (not after '=', where fish leaves it).
    set -l home
    test -z "$head"; and string match -q -- '~*' "$typed"
    and set home (string match -r -- '^~(?=/|$)' $begun)
    set -l base $begun
    test -n "$home"; and set base $HOME(string sub -s 2 -- $begun)
    for file in $base*
        test -d $file; and set file $file/
        test -n "$home"; and set file "~"(string sub -s (math (string length -- $HOME) + 1) -- $file)
        # A name that is a word of its own and starts with '-' would be read
        # as a switch: the folder's path keeps it a file name (not ./, as
        # fish hides words that start with '.' until one is typed).
        test -z "$head"; and string match -q -- '-*' $file; and set file $PWD/$file
        printf '%s\n' "$head$file"
    end
end

complete -c vorn -f -a '(__vorn_complete)'
