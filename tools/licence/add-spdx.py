#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the licence line at the top of every source file of the project that lacks it (below a
#! line). tools/licence/check-spdx.sh lists the files it applies to and checks them."""

import subprocess
import sys
from pathlib import Path

LINE = "SPDX-License-Identifier: GPL-3.0-or-later"


def comment_for(path: Path) -> str:
    if path.suffix in (".cpp", ".h") or path.name.endswith(".h.in"):
        return "// " + LINE + "\n"
    return "# " + LINE + "\n"


def main() -> int:
    root = Path(__file__).resolve().parents[2]
    listed = subprocess.run(["bash", str(root / "tools/licence/check-spdx.sh"), "--list"],
                            check=True, capture_output=True, text=True).stdout.split("\n")
    for name in filter(None, listed):
        path = root / name
        text = path.read_text(encoding="utf-8")
        if LINE in "\n".join(text.split("\n")[:3]):
            continue
        if text.startswith("#!"):
            first, _, rest = text.partition("\n")
            text = first + "\n" + comment_for(path) + rest
        else:
            text = comment_for(path) + text
        path.write_text(text, encoding="utf-8")
        print("added to", name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
