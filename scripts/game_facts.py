"""The game's facts (info/facts.txt) for the Python test helpers, read as the code has them.

fact(key) gives one value; menu_keys(how, item) the keys that select a menu item in the popup menu
just opened, as scripts/lib.sh's menu_keys does. A copy of a helper elsewhere keeps the
layout: this module in a folder beside info/facts.txt.
"""

from pathlib import Path

FACTS_FILE = Path(__file__).resolve().parent.parent / "info" / "facts.txt"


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


def menu_keys(how, item, disabled=()):
    """The Down presses that select item in the popup menu just opened, as scripts/lib.sh's
    menu_keys gives them: how is "mouse" (nothing selected) or "keys" (on the first enabled
    item); separators and the disabled items are passed over, and the arrows do not wrap."""
    enabled = [n for n in fact("menu").split() if not n.startswith("sep") and n not in disabled]
    return ["Down"] * (enabled.index(item) + (how == "mouse"))
