"""Small helpers for the scripts that write screen layouts from their child paths: a layout is
built from (path, kind, values) triples, parents before children."""
import colorsys
import json
import os
import re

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


STYLE = "content/art/style.json"
_family = None


def _hex(text):
    return [round(int(text[i:i + 2], 16) / 255, 3) for i in (1, 3, 5)]


def family():
    """The style sheet's panel colours and button roles, as layout colours."""
    global _family
    if _family is None:
        with open(STYLE, encoding="utf-8") as f:
            style = json.load(f)
        palette, fam = style["palette"], style["family"]
        _family = {"panels": {n: _hex(palette[n]) for n in fam["panels"]},
                   "roles": {r: _hex(palette[r]) for r in set(fam["buttons"].values())}}
    return _family


DESTROYS = re.compile(r"Quit|Quite|Leave|Kick|Delete|GiveUp|Abandon")


def _button_role(rgb, name):
    h, l, s = colorsys.rgb_to_hls(*rgb)
    if s < 0.2 or max(rgb) - min(rgb) < 0.12:
        return "off"
    if 0.2 < h < 0.45:
        return "action"
    if (h < 0.05 or h > 0.93) and DESTROYS.search(name):
        return "destroy"
    return "second"


def _panel_name(rgb):
    lum = 0.3 * rgb[0] + 0.59 * rgb[1] + 0.11 * rgb[2]
    return "panelCard" if lum > 0.62 else "panelDeep" if lum < 0.3 else "panel"


def snap_to_family(node):
    """Puts a node's panel card and tinted or plain button into the style sheet's family (the
    colours uilayoutc checks), keeping each colour's role and its alpha."""
    fam = family()
    sprite = node.get("sprite", "")
    file = sprite.rsplit("/", 1)[-1]
    color = node.get("color", [1, 1, 1, 1])
    alpha = color[3] if len(color) > 3 else 1
    # Button pictures ("..._green_btn.png") keep their names: the art draws each word in its role.
    # A plain white button holds the picture code gives it; it keeps its white.
    if file == "Tint_Button.png" or (node.get("kind") == "button" and not sprite and alpha >= 0.9 and
                                     color[:3] != [1, 1, 1]):
        role = fam["roles"][_button_role(color[:3], node["name"])]
        if any(abs(a - b) > 0.005 for a, b in zip(color[:3], role)):
            node["color"] = role + [alpha]
    elif file == "Tint_Card.png":
        panels = fam["panels"]
        if not any(all(abs(a - b) <= 0.005 for a, b in zip(color[:3], p)) for p in panels.values()):
            node["color"] = panels[_panel_name(color[:3])] + [alpha]
    if node.get("kind") != "template":
        for child in node.get("children", []):
            snap_to_family(child)
    return node


def write(layouts):
    """layouts: (folder under the layout root, layout) pairs; colours snap to the family."""
    for folder, layout in layouts:
        snap_to_family(layout["root"])
        path = os.path.join(ROOT, folder, layout["name"] + ".prefab")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(layout, f, indent=2, ensure_ascii=False)
            f.write("\n")
