"""An answer worth the game's target for a question of the game, for the tests that play it from outside.

Only divisions without a remainder and never a negative step, so that the game accepts every
answer it gives; nothing for a question such as 3478, whose only answers need a fraction.
"""

import itertools

from game_facts import fact

TARGET = int(fact("target"))


def solve(digits):
    """An answer for the four digits (a text such as "7231"), or None when there is none."""
    numbers = [int(d) for d in digits]

    def combine(a, b):
        (va, ta), (vb, tb) = a, b
        yield va + vb, f"({ta}+{tb})"
        yield va * vb, f"({ta}*{tb})"
        if va >= vb:
            yield va - vb, f"({ta}-{tb})"
        if vb != 0 and va % vb == 0:
            yield va // vb, f"({ta}/{tb})"

    def search(items):
        if len(items) == 1:
            yield items[0]
            return
        for i, j in itertools.permutations(range(len(items)), 2):
            rest = [items[k] for k in range(len(items)) if k not in (i, j)]
            for made in combine(items[i], items[j]):
                yield from search(rest + [made])

    for value, text in search([(n, str(n)) for n in numbers]):
        if value == TARGET:
            return text[1:-1]
    return None
