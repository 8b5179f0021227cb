# bash completion for marvkao: commands, the options each takes, file names elsewhere.
# Installed as share/bash-completion/completions/marvkao.

_marvkao() {
    local cur prev words cword
    if declare -F _init_completion >/dev/null; then
        _init_completion || return
    else
        cur="${COMP_WORDS[COMP_CWORD]}"
        prev="${COMP_WORDS[COMP_CWORD-1]}"
        words=("${COMP_WORDS[@]}")
        cword=$COMP_CWORD
    fi

    local commands="list export import sheet convert diff restore find name pack apply revert merge show help"
    local command="" i
    for ((i = 1; i < cword; i++)); do
        case "${words[i]}" in
            -*) ;;
            *) command="${words[i]}"; break ;;
        esac
    done

    case "$prev" in
        --format) COMPREPLY=($(compgen -W "text tsv json" -- "$cur")); return ;;
        --scale) COMPREPLY=($(compgen -W "1 2 3 4 5 6 7 8" -- "$cur")); return ;;
        --ids|--page|--crop|--strength|--brightness|--contrast|--saturation) return ;;
        --match) COMPREPLY=($(compgen -W "de2000 lab rgb" -- "$cur")); return ;;
        --dither) COMPREPLY=($(compgen -W "none atkinson fs jjn bayer4 bayer8" -- "$cur")); return ;;
        --prefer) COMPREPLY=($(compgen -W "first last" -- "$cur")); return ;;
        --title|--author) return ;;
        --names|--against|--from|--png|--output|-o|--game) COMPREPLY=($(compgen -f -- "$cur")); return ;;
    esac

    if [[ -z "$command" ]]; then
        if [[ "$cur" == -* ]]; then
            COMPREPLY=($(compgen -W "--help --version" -- "$cur"))
        else
            COMPREPLY=($(compgen -W "$commands" -- "$cur"))
        fi
        return
    fi

    local options="--help"
    case "$command" in
        list) options+=" --names --format" ;;
        export) options+=" --ids --page --quiet" ;;
        import) options+=" --map --fit --crop --match --dither --strength --brightness --contrast --saturation" ;;
        convert) options+=" --fit --crop --match --dither --strength --brightness --contrast --saturation" ;;
        sheet) options+=" --names --scale --ids --page" ;;
        diff) options+=" --against --png --scale --ids --page --format" ;;
        restore) options+=" --from --quiet" ;;
        find) options+=" --names --format" ;;
        name) options+=" --remove" ;;
        pack) options+=" --against --ids --title --author --names" ;;
        apply|revert) options+=" --dry-run --skip-conflicts" ;;
        merge) options+=" --output --prefer" ;;
        show) options+=" --png --game" ;;
        help) COMPREPLY=($(compgen -W "$commands" -- "$cur")); return ;;
    esac
    if [[ "$cur" == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
    else
        COMPREPLY=($(compgen -f -- "$cur"))
    fi
}
complete -o filenames -F _marvkao marvkao
