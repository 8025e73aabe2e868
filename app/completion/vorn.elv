# elvish completion for vorn. vorn itself answers (VORN_COMPLETE=elvish) for
# the words up to the cursor; this only hands them over and offers the
# answer: the words with their descriptions, then file names where a path
# is expected. To set it up where vorn is installed, in rc.elv:
#   eval (env VORN_COMPLETE=elvish vorn | slurp)
# Written for elvish 0.19 and later.
use path
use str

# What completes `words` as vorn answers.
fn complete-vorn {|@words|
  # elvish hands over the words as they run (quotes removed, ~ expanded),
  # the command first and the word at the cursor last. env runs vorn, so
  # that a vorn that cannot run fails in env, quietly.
  var answer = []
  try {
    set answer = [(env VORN_COMPLETE=elvish $words[0] --complete-request (all $words[1..]) 2>/dev/null)]
  } catch {
  }
  if (< (count $answer) 5) {
    return
  }
  var files head begun = $answer[0] $answer[1] $answer[2]
  for item $answer[5..] {
    var parts = [(str:split &max=2 "\t" $item)]
    var display = (styled $parts[0])
    if (> (count $parts) 1) {
      set display = (styled $parts[0])(styled '  '$parts[1] dim)
    }
    edit:complex-candidate $parts[0] &display=$display &code-suffix=' '
  }
  if (!=s $files files) {
    return
  }
  # The names are globbed here with the name begun taken literally (a
  # variable's value holds no wildcards).
  for name [$begun*[nomatch-ok]] {
    var suffix = ' '
    if (path:is-dir $name) {
      set name suffix = $name/ ''
    }
    # A name that is a word of its own and starts with '-' would be read as
    # a switch: ./ keeps it a file name.
    if (and (eq $head '') (str:has-prefix $name -)) {
      set name = ./$name
    }
    edit:complex-candidate $head$name &display=$head$name &code-suffix=$suffix
  }
}

set edit:completion:arg-completer[vorn] = $complete-vorn~
