# nushell completion for vorn. vorn itself answers (VORN_COMPLETE=nu) for the
# words up to the cursor; this only hands them over and offers the answer:
# the words with their descriptions, then file names where a path is
# expected. It completes vorn as nushell's external completer and hands
# every other command to the completer set before it (none: nushell's own
# file names). nushell sources a file when it parses the one that names it,
# so the script is saved once:
#   VORN_COMPLETE=nu vorn | save -f ~/.config/nushell/vorn.nu
# and sourced from config.nu: source ~/.config/nushell/vorn.nu
# Written for nushell 0.115.

# The word that nu hands a program for `text`, a word as typed (the one at
# the cursor may lack its closing quote): quotes removed, the escapes of a
# double-quoted string read, a leading ~ expanded.
def __vorn_word [text: string]: nothing -> string {
  if ($text | str starts-with '"') {
    try { return ($text | from nuon) } catch { }
    try { return ($text + '"' | from nuon) } catch { }
    return ($text | str substring 1..)
  }
  for quote in ["'" "`"] {
    if ($text | str starts-with $quote) {
      let inside = ($text | str substring 1..)
      if ($inside | str ends-with $quote) {
        return ($inside | str substring ..<-1)
      }
      return $inside
    }
  }
  # A quoted part after the start of a bare word ("--message-file='a b'").
  let quoted = ($text | parse --regex '^(?<bare>[^"\x27`]+)(?<rest>["\x27`].*)$')
  if ($quoted | is-not-empty) {
    return ($quoted.0.bare + (__vorn_word $quoted.0.rest))
  }
  if $text == '~' or ($text | str starts-with '~/') {
    return ($nu.home-dir + ($text | str substring 1..))
  }
  $text
}

# `word` as nu reads it back as one word: bare where nothing in it is
# special, else double-quoted.
def __vorn_quoted [word: string]: nothing -> string {
  if ($word =~ '^[-A-Za-z0-9_./,+@%=:]+$') {
    return $word
  }
  '"' + ($word | str replace --all '\' '\\' | str replace --all '"' '\"') + '"'
}

# The file names that complete `begun` (a name as vorn reads it), after
# `head`, the part of the word before it ("--message-file=").
def __vorn_files [head: string, begun: string]: nothing -> list<record> {
  let slash = ($begun | str index-of --end '/')
  let dir = if $slash < 0 { '' } else { $begun | str substring ..$slash }
  let name = if $slash < 0 { $begun } else { $begun | str substring ($slash + 1).. }
  let entries = try { if $dir == '' { ls --all } else { ls --all $dir } } catch { [] }
  $entries | each {|entry|
    let base = ($entry.name | path basename)
    # Hidden names only where the name begun starts with a dot, as globs do.
    if not ($base | str starts-with $name) or (($base | str starts-with '.') and not ($name | str starts-with '.')) {
      return null
    }
    mut word = $dir + $base
    if $entry.type == dir {
      $word = $word + '/'
    }
    # A name that is a word of its own and starts with '-' would be read as
    # a switch: ./ keeps it a file name.
    if $head == '' and ($word | str starts-with '-') {
      $word = './' + $word
    }
    {value: (__vorn_quoted ($head + $word))}
  }
}

# What completes the words `spans` (the command first, the word at the
# cursor last) as vorn answers: records of a value and a description.
def __vorn_complete [spans: list<string>]: nothing -> list<record> {
  let words = ($spans | each {|span| __vorn_word $span })
  # A vorn that cannot run answers nothing and says nothing.
  let answer = try {
    with-env {VORN_COMPLETE: nu} { ^($words | first) --complete-request ...($words | skip 1) | complete }
  } catch {
    return []
  }
  let lines = ($answer.stdout | lines)
  if $answer.exit_code != 0 or ($lines | length) < 5 {
    return []
  }
  let offered = ($lines | skip 5 | each {|item|
    let parts = ($item | split row --number 2 "\t")
    {value: (__vorn_quoted $parts.0), description: ($parts | get --optional 1 | default '')}
  })
  if $lines.0 != files {
    return $offered
  }
  $offered | append (__vorn_files $lines.1 $lines.2)
}

let __vorn_previous_completer = $env.config.completions.external.completer?
$env.config.completions.external.completer = {|spans|
  if ($spans | first | str replace --regex '^\^' '' | path basename) != vorn {
    if $__vorn_previous_completer == null {
      return null
    }
    return (do $__vorn_previous_completer $spans)
  }
  __vorn_complete $spans
}
