"""The game's facts (info/facts.txt) as the code has them: the one reader of that file for the
scripts and the tests run from outside.

From Python, fact(key) gives one value and menu_keys(item) the arrow keys that select a menu item
in the freshly opened popup menu. From bash, scripts/lib.sh's `fact` and `menu_keys` call this
file:

    game_facts.py KEY                                   one value
    game_facts.py --menu-keys ITEM [keyboard|mouse [GREYED]]

GREYED is a list of item names with blanks between; without it, 今日の5問の結果 is greyed.

A copy of a helper elsewhere keeps the layout: this module in tests/system, two folders below
info/facts.txt.
"""

import functools
import sys
from pathlib import Path

FACTS_FILE = Path(__file__).resolve().parents[2] / "info" / "facts.txt"


@functools.cache
def _facts():
    facts = {}
    for line in FACTS_FILE.read_text(encoding="utf-8").splitlines():
        line = line.rstrip("\r")
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        key, _, value = line.partition("=")
        facts[key] = value
    return facts


def fact(key):
    return _facts()[key]


def menu_keys(item, opened="mouse", greyed=("mDailyResult",)):
    """Down from the top or Up from the bottom, whichever is fewer; separators and the greyed
    items are passed over. A menu opened from the keyboard starts with its first item that can
    be chosen selected."""
    items = [name for name in fact("menu").split()
             if not name.startswith("sep") and name not in greyed]
    index = items.index(item)
    down, up = index + (0 if opened == "keyboard" else 1), len(items) - index
    return ["Down"] * down if down <= up else ["Up"] * up


def main(args):
    try:
        if args[:1] == ["--menu-keys"] and len(args) in (2, 3, 4):
            greyed = args[3].split() if len(args) == 4 else ("mDailyResult",)
            print(" ".join(menu_keys(args[1], *args[2:3], greyed=greyed)))
        elif len(args) == 1 and not args[0].startswith("-"):
            print(fact(args[0]))
        else:
            print("usage: game_facts.py KEY | --menu-keys ITEM [keyboard|mouse [GREYED]]",
                  file=sys.stderr)
            return 2
    except KeyError:
        print(f"info/facts.txt gives no {args[0]}", file=sys.stderr)
        return 1
    except ValueError:
        print(f"the menu has no item {args[1]}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
