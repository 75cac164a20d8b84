"""Small helpers for the scripts that write screen layouts from their child paths: a layout is
built from (path, kind, values) triples, parents before children."""
import json
import os

ROOT = "content/Assets/GameMain/UI/UguiGen"
SPRITES = "Assets/GameMain/UI/UguiSprite/"


def build(name, kind, root_kind, nodes):
    root = {"name": name, "kind": root_kind, "children": []}
    if root_kind != "canvas":
        root["rect"] = {"size": [120, 120]}
    index = {"": root}
    for path, node_kind, extra in nodes:
        parent_path, _, leaf = path.rpartition("/")
        node = {"name": leaf}
        if node_kind != "node":
            node["kind"] = node_kind
        node.update(extra)
        index[parent_path].setdefault("children", []).append(node)
        index[path] = node
    return {"format": 1, "kind": kind, "name": name, "root": root}


def rect(x, y, w, h, ax=0.5, ay=0.5):
    return {"rect": {"anchorMin": [ax, ay], "anchorMax": [ax, ay], "pos": [x, y], "size": [w, h]}}


def full():
    return {"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}}


def box(r, g, b, a=1.0):
    return {"color": [r, g, b, a]}


def sprite(path):
    return {"sprite": SPRITES + path}


def text(label, size="body", key=None, **more):
    """size: a step of the type scale ("title", "button", "body", "caption") or its size."""
    out = {"text": label, "fontSize": size}
    if key:
        out["textKey"] = key
    out.update(more)
    return out


def merge(*parts):
    out = {}
    for p in parts:
        out.update(p)
    return out


def write(layouts):
    """layouts: (folder under the layout root, layout) pairs."""
    for folder, layout in layouts:
        path = os.path.join(ROOT, folder, layout["name"] + ".prefab")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(layout, f, indent=2, ensure_ascii=False)
            f.write("\n")
