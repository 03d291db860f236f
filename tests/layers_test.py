#!/usr/bin/env python3
"""Checks every #include "..." of the game and host sources against the layer order.

usage: layers_test.py SOURCE_DIR LAYER... -- SHARED_HOST_LIBRARY...

Each LAYER is a space-separated list of folders ("screen") or files without their
extension ("model/world_model"), bottom layer first, as the top CMakeLists.txt states them.
A file may include its own layer and those below it. A host's files (hosts/NAME/) may
include pc/, their own folder and the shared host libraries; only a host's main.cpp wires
the game in. Every fault is printed as FILE:LINE: what is wrong.
"""
import os
import re
import sys
import tempfile
import unittest

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCE_FOLDERS = ("pc", "model", "game", "world", "commands", "screen", "hosts")


def layer_of(path, layers):
    """The index of the layer that holds `path`, or None. Files named in a layer come first."""
    stem = os.path.splitext(path)[0]
    for index, entries in enumerate(layers):
        if stem in entries:
            return index
    for index, entries in enumerate(layers):
        for entry in entries:
            if path.startswith(entry + "/") and not any(stem == e for layer in layers for e in layer):
                return index
    return None


def host_of(path):
    parts = path.split("/")
    return "/".join(parts[:2]) if parts[0] == "hosts" and len(parts) > 2 else None


def check_include(source, target, layers, shared):
    """What is wrong with `source` including `target`, or None."""
    host = host_of(source)
    if host is not None:
        if os.path.basename(source) == "main.cpp" and host not in shared:
            return None
        target_host = host_of(target)
        if target_host == host or target_host in shared or layer_of(target, layers) == 0:
            return None
        return f"{host} includes {target}: a host's library includes only pc/, its own folder and {', '.join(sorted(shared))}"
    if host_of(target) is not None:
        return f"the game includes the host header {target}"
    own = layer_of(source, layers)
    theirs = layer_of(target, layers)
    if theirs is None:
        return f"{target} is in no layer"
    if theirs > own:
        return f"{target} is in layer {theirs + 1}, above this file's layer {own + 1}"
    return None


def faults(top, layers, shared):
    found = []
    for folder in SOURCE_FOLDERS:
        for root, _, files in os.walk(os.path.join(top, folder)):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.relpath(os.path.join(root, name), top)
                with open(os.path.join(top, path), encoding="utf-8") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if match:
                            fault = check_include(path, match.group(1), layers, shared)
                            if fault:
                                found.append(f"{path}:{number}: {fault}")
    return found


def parse(argv):
    top, rest = argv[0], argv[1:]
    cut = rest.index("--") if "--" in rest else len(rest)
    layers = [entry.split() for entry in rest[:cut]]
    return top, layers, set(rest[cut + 1:])


class LayerOrder(unittest.TestCase):
    def test_every_include_of_the_tree_keeps_to_the_order(self):
        found = faults(TOP, LAYERS, SHARED)
        self.assertEqual(found, [], "\n" + "\n".join(found))

    def test_an_upward_include_is_named_with_its_file_and_line(self):
        with tempfile.TemporaryDirectory() as top:
            def write(path, text):
                os.makedirs(os.path.dirname(os.path.join(top, path)), exist_ok=True)
                with open(os.path.join(top, path), "w", encoding="utf-8") as f:
                    f.write(text)
            write("pc/machine.h", '#include "pc/keyboard.h"\n')
            write("screen/marked_text.cpp", '#include "pc/machine.h"\n\n#include "world/rooms.h"\n')
            write("hosts/terminal/painter.cpp", '#include "hosts/terminal/painter.h"\n#include "game/turn_loop.h"\n')
            write("hosts/terminal/main.cpp", '#include "game/turn_loop.h"\n')
            write("model/world_model.h", '#include "game/turn_loop.h"\n')
            found = faults(top, LAYERS, SHARED)
            self.assertEqual([f.split(": ")[0] for f in found],
                             ["model/world_model.h:1", "screen/marked_text.cpp:3", "hosts/terminal/painter.cpp:2"])


if __name__ == "__main__":
    TOP, LAYERS, SHARED = parse(sys.argv[1:])
    unittest.main(argv=sys.argv[:1])
