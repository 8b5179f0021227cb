#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the project (C++, CMake, shell and Python, the scripts without a suffix
# too) names its licence in one of its first three lines:
#   // SPDX-License-Identifier: GPL-3.0-or-later     (or "#" for CMake, shell and Python)
# Lists the files without it and fails; with --list only lists the files it checks. Build folders
# (build*/) are left out. tools/licence/add-spdx.py adds the line where it is missing.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"

source_files() {
    find . \( -path './build*' -o -path './.git' -o -path './fuzz/corpus' \) -prune -o -type f \
        \( -name '*.cpp' -o -name '*.h' -o -name '*.h.in' -o -name '*.cmake' \
           -o -name 'CMakeLists.txt' -o -name '*.sh' -o -name '*.py' \
           -o -path './run.sh' -o -path './test.sh' -o -path './.ci/run' \) -print |
        sed 's|^\./||' | LC_ALL=C sort
}

if [ "${1:-}" = --list ]; then
    source_files
    exit 0
fi

missing=0
while IFS= read -r file; do
    if ! head -n 3 "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later'; then
        echo "check-spdx.sh: $file has no line 'SPDX-License-Identifier: GPL-3.0-or-later' at its top" >&2
        missing=$((missing + 1))
    fi
done < <(source_files)
if [ "$missing" -ne 0 ]; then
    echo "check-spdx.sh: $missing source files without the licence line (tools/licence/add-spdx.py adds it)" >&2
    exit 1
fi
echo "check-spdx.sh: every source file names its licence"
