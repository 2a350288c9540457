"""The game's facts (info/facts.txt) for the Python test helpers, read as the code has them.

fact(key) gives one value; menu_keys(item) the arrow keys that select a menu item in the freshly
opened popup menu, as scripts/lib.sh's menu_keys does. A copy of a helper elsewhere keeps the
layout: this module in tests/system, two folders below info/facts.txt.
"""

from pathlib import Path

FACTS_FILE = Path(__file__).resolve().parents[2] / "info" / "facts.txt"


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
