#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completion of marvkao loads in a plain bash and completes every command that
# "marvkao --help" lists, and the options of a command.
# usage: completion_test.sh MARVKAO COMPLETION_SCRIPT
set -euo pipefail
marvkao="$1"
script="$2"
failures=0
complete_words() {  # the completions of the words given, the last one being completed
    bash --norc --noprofile -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _marvkao; echo "${COMPREPLY[*]}"' _ "$script" "$@"
}
commands="$("$marvkao" --help | sed -n '/^commands:/,/^$/p' | awk '/^  [a-z]/ {print $1}')"
[ -n "$commands" ] || { echo "FAILED: no commands in marvkao --help" >&2; exit 1; }
for command in $commands; do
    got="$(complete_words marvkao "$command")"
    [ "$got" = "$command" ] || { echo "FAILED: '$command' completes to '$got'" >&2; failures=$((failures + 1)); }
done
got="$(complete_words marvkao list --fo)"
[ "$got" = "--format" ] || { echo "FAILED: 'list --fo' completes to '$got'" >&2; failures=$((failures + 1)); }
got="$(complete_words marvkao diff K --format j)"
[ "$got" = "json" ] || { echo "FAILED: '--format j' completes to '$got'" >&2; failures=$((failures + 1)); }
exit $((failures > 0))
