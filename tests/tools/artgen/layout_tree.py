"""Reading the layouts' node trees, shared by the layout checks."""

import glob
import json
import os


def load(layouts, name):
    """The root node of the layout of that name, or None."""
    paths = glob.glob(os.path.join(layouts, "**", name + ".prefab"), recursive=True)
    if not paths:
        return None
    with open(paths[0], encoding="utf-8") as f:
        return json.load(f)["root"]


def find(node, name):
    """The first node of that name at or below the node, depth first, or None."""
    if node.get("name") == name:
        return node
    for child in node.get("children", []):
        found = find(child, name)
        if found:
            return found
    return None


def centred_span(node):
    """(left, bottom, right, top) of a node's rect taken as centred on its anchor point."""
    rect = node.get("rect", {})
    (x, y), (w, h) = rect.get("pos", [0, 0]), rect.get("size", [0, 0])
    return x - w / 2, y - h / 2, x + w / 2, y + h / 2
