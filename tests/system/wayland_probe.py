#!/usr/bin/python3
"""What tests/system/wayland-test.sh needs to see of the game under sway, one subcommand each.

  a11y-bus              starts the accessibility bus, so the game finds it when it starts
  fields                the game's controls as read through AT-SPI, one NAME=VALUE a line
  solve DIGITS          an answer worth 10 for the four digits, or nothing when there is none
  views PID             the sway views of process PID (swaymsg -t get_tree on stdin), a line each
  popup BEFORE AFTER X Y W H
                        where a popup appeared between two screenshots (binary PPM, as grim -t ppm
                        writes them) relative to the window at X,Y of size W×H: prints the
                        changed area; exits 1 when it lies apart from the window or is too
                        small for a menu, 2 when nothing changed

The accessibility commands must run as the user whose session bus the game is on.
"""

import json
import sys

from game_facts import fact
from make_ten import solve

# The controls whose content the test reads, by their top-left corner in the window's logical
# pixels. Qt reports a Wayland window's own origin as 0,0, so these are also what AT-SPI gives.
CONTROLS = {
    "verdict": ("label", (0, 0)),  # the instruction line, where the verdict shows
    "digits": ("text", (0, 16)),  # the question
    "countdown": ("label", (40, 40)),  # the time attack's countdown and count
    "answer": ("text", (0, 64)),
}


def a11y_bus():
    import pyatspi

    pyatspi.Registry.getDesktop(0).childCount


def game_window():
    import pyatspi

    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "zunoria":
            continue
        for window in app:
            if window is not None and window.name == fact("name"):
                return window
    return None


def content(accessible):
    """What a control shows: a text box's text; a label's text is its name, unless the game
    names the label for screen readers (the countdown), which then carry the text as its
    description."""
    try:
        text = accessible.queryText()
        return text.getText(0, -1)
    except NotImplementedError:
        return accessible.description or accessible.name


def fields():
    import pyatspi

    window = game_window()
    if window is None:
        return 1
    found = {}
    for child in window:
        if child is None:
            continue
        box = child.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        role = child.getRoleName()
        for name, (wanted_role, corner) in CONTROLS.items():
            if role == wanted_role and (box.x, box.y) == corner and name not in found:
                found[name] = content(child)
    for name in CONTROLS:
        if name not in found:
            print(f"missing={name}")
            return 1
        print(f"{name}={found[name]}")
    return 0


def views(pid):
    tree = json.load(sys.stdin)

    def walk(node):
        if node.get("pid") == pid:
            yield node
        for child in node.get("nodes", []) + node.get("floating_nodes", []):
            yield from walk(child)

    for view in walk(tree):
        rect, geometry = view["rect"], view["geometry"]
        # The client area on the output: the container's corner plus the content's offset in it.
        x = rect["x"] + view["window_rect"]["x"]
        y = rect["y"] + view["window_rect"]["y"]
        print(
            f"title={json.dumps(view['name'], ensure_ascii=False)} app_id={view['app_id']}"
            f" type={view['type']} focused={int(view['focused'])}"
            f" x={x} y={y} w={geometry['width']} h={geometry['height']}"
            # The content's size in the container: a floating window's own later change of size
            # shows here; geometry stays the size it was first shown with.
            f" content_w={view['window_rect']['width']} content_h={view['window_rect']['height']}"
        )
    return 0


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields_, offset = [], 0
    while len(fields_) < 4:
        while data[offset : offset + 1].isspace():
            offset += 1
        end = offset
        while not data[end : end + 1].isspace():
            end += 1
        fields_.append(data[offset:end])
        offset = end
    if fields_[0] != b"P6" or fields_[3] != b"255":
        raise SystemExit(f"{path}: not an 8-bit binary PPM")
    width, height = int(fields_[1]), int(fields_[2])
    return width, height, data[offset + 1 :]


def changed_box(before, after, width, height, outside):
    """Bounding box (left, top, right, bottom, exclusive) of the pixels that differ, only those
    for which outside(x, y) holds; None when there are none."""
    row = width * 3
    box = None
    for y in range(height):
        a, b = before[y * row : (y + 1) * row], after[y * row : (y + 1) * row]
        if a == b:
            continue
        xs = [x for x in range(width) if a[3 * x : 3 * x + 3] != b[3 * x : 3 * x + 3] and outside(x, y)]
        if not xs:
            continue
        left, right = xs[0], xs[-1] + 1
        if box is None:
            box = [left, y, right, y + 1]
        else:
            box = [min(box[0], left), box[1], max(box[2], right), y + 1]
    return box


def popup(before_path, after_path, x, y, w, h):
    width, height, before = read_ppm(before_path)
    width2, height2, after = read_ppm(after_path)
    if (width, height) != (width2, height2):
        raise SystemExit("the screenshots differ in size")
    everything = changed_box(before, after, width, height, lambda px, py: True)
    if everything is None:
        print("nothing changed on the output")
        return 2
    left, top, right, bottom = everything
    area = f"{right - left}×{bottom - top} at {left},{top}"
    # A popup over the window changes pixels inside it too, so only what changed outside the
    # window tells where the popup lies; it must touch the window's edge (a margin allows for
    # the frame and the shadow).
    inside = lambda px, py: x <= px < x + w and y <= py < y + h
    out = changed_box(before, after, width, height, lambda px, py: not inside(px, py))
    margin = 8
    if out is not None:
        ol, ot, orr, ob = out
        apart = ol > x + w + margin or orr < x - margin or ot > y + h + margin or ob < y - margin
        if apart:
            print(f"{orr - ol}×{ob - ot} at {ol},{ot}, apart from the window's {w}×{h} at {x},{y}")
            return 1
    if right - left < 40 or bottom - top < 40:
        print(f"only {area} changed, too little for a menu")
        return 1
    print(f"{area}, window {w}×{h} at {x},{y}")
    return 0


def main(argv):
    command, args = argv[1], argv[2:]
    if command == "a11y-bus":
        return a11y_bus() or 0
    if command == "fields":
        return fields()
    if command == "solve":
        answer = solve(args[0])
        if answer:
            print(answer)
        return 0
    if command == "views":
        return views(int(args[0]))
    if command == "popup":
        return popup(args[0], args[1], *map(int, args[2:6]))
    raise SystemExit(f"unknown command {command}")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
