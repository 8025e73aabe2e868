# The shells whose command lines vorn completes, one row each: the one place
# that names a shell. From these rows app/shell_table.cmake writes the
# program's table of shells (which completion reads, and the man page and
# the README's set-up table through vorn_gen), with each script embedded;
# cmake/install.cmake installs the scripts that have an install folder, and
# tests/app runs completion_<name>_test.sh for each shell.
#
#   vorn_shell(<name>                what VORN_COMPLETE is set to
#     SCRIPT <file>                  its script in this folder, printed by
#                                    `VORN_COMPLETE=<name> vorn`
#     REQUEST CommandLine|Words      how the script asks (app/completion.hpp)
#     OFFER Word|ZshDescribe|WordTabDescription
#                                    how the answer offers a word
#     SETUP <line>                   the line that sets completion up
#     [AFTER <command>]              what must run before that line
#     STARTUP <file>                 the start-up file that holds the line
#     [INSTALL_DIR <folder>          where the shell looks for it, under the
#                                    data folder (share/); without one the
#                                    script is not installed
#      [INSTALL_AS <name>]])         its name there (default: the script's)
set(vorn_shells "")
macro(vorn_shell name)
  cmake_parse_arguments(vorn_shell_${name} "" "SCRIPT;REQUEST;OFFER;SETUP;AFTER;STARTUP;INSTALL_DIR;INSTALL_AS" ""
                        ${ARGN})
  foreach(vorn_shell_field SCRIPT REQUEST OFFER SETUP STARTUP)
    if(NOT vorn_shell_${name}_${vorn_shell_field})
      message(FATAL_ERROR "the shell ${name} needs a ${vorn_shell_field} (app/completion/shells.cmake)")
    endif()
  endforeach()
  if(NOT vorn_shell_${name}_INSTALL_AS)
    set(vorn_shell_${name}_INSTALL_AS ${vorn_shell_${name}_SCRIPT})
  endif()
  list(APPEND vorn_shells ${name})
endmacro()

vorn_shell(bash SCRIPT vorn.bash REQUEST CommandLine OFFER Word
  SETUP "source <(VORN_COMPLETE=bash vorn)" STARTUP "~/.bashrc"
  INSTALL_DIR bash-completion/completions INSTALL_AS vorn)
vorn_shell(zsh SCRIPT _vorn REQUEST Words OFFER ZshDescribe
  SETUP "source <(VORN_COMPLETE=zsh vorn)" AFTER compinit STARTUP "~/.zshrc"
  INSTALL_DIR zsh/site-functions)
vorn_shell(fish SCRIPT vorn.fish REQUEST Words OFFER WordTabDescription
  SETUP "VORN_COMPLETE=fish vorn | source" STARTUP "~/.config/fish/config.fish"
  INSTALL_DIR fish/vendor_completions.d)
# elvish 0.19 sets a variable of its own, not the environment, for a
# command's VAR=value prefix: env passes VORN_COMPLETE on. elvish loads no
# file of its own accord, so the script is not installed.
vorn_shell(elvish SCRIPT vorn.elv REQUEST Words OFFER WordTabDescription
  SETUP "eval (env VORN_COMPLETE=elvish vorn | slurp)" STARTUP "~/.config/elvish/rc.elv")
# Named as the program is (nu, as for the other shells); nushell sources a
# file only when it parses the file that names it, so the script is saved
# once and sourced from config.nu; installed, it is in a folder nushell
# sources at start-up.
vorn_shell(nu SCRIPT vorn.nu REQUEST Words OFFER WordTabDescription
  SETUP "source ~/.config/nushell/vorn.nu" AFTER "VORN_COMPLETE=nu vorn | save -f ~/.config/nushell/vorn.nu"
  STARTUP "~/.config/nushell/config.nu"
  INSTALL_DIR nushell/vendor/autoload)
