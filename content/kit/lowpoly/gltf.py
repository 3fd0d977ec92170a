"""Packs kit meshes, skeletons and clips as binary glTF 2.0. glTF is right-handed, so x is mirrored on the way out."""

import json
import math
import struct
from typing import NamedTuple

from .shapes import rgb, sub

BYTE, SHORT, INT, FLOAT = 5121, 5123, 5125, 5126
CODES = {BYTE: "B", SHORT: "H", INT: "I", FLOAT: "f"}
KINDS = {1: "SCALAR", 3: "VEC3", 4: "VEC4", 16: "MAT4"}


class Bone(NamedTuple):
    name: str
    parent: str
    at: tuple  # In model space, at rest.


class Track(NamedTuple):
    bone: str
    path: str  # "rotation" (angles in degrees), "translation" (from the rest position) or "scale".
    keys: list  # Evenly spread over the clip.


class Clip(NamedTuple):
    name: str
    length: float
    tracks: list


def _mirror(p):
    return (-p[0], p[1], p[2])


def _quaternion(angles):
    (sx, cx), (sy, cy), (sz, cz) = ((math.sin(math.radians(a / 2)), math.cos(math.radians(a / 2))) for a in angles)
    x, y, z = cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz
    return (x, -y, -z, cy * cx * cz + sy * sx * sz)


def _linear(colour):
    return tuple(round((channel / 255) ** 2.2 * 65535) for channel in rgb(colour)) + (65535,)


class _File:
    def __init__(self):
        self.data = bytearray()
        self.root = {"asset": {"version": "2.0"}, "accessors": [], "bufferViews": []}

    def accessor(self, rows, component, **extra):
        flat = [value for row in rows for value in row]
        packed = struct.pack(f"<{len(flat)}{CODES[component]}", *flat)
        views, accessors = self.root["bufferViews"], self.root["accessors"]
        views.append({"buffer": 0, "byteOffset": len(self.data), "byteLength": len(packed)})
        self.data += packed + bytes(-len(packed) % 4)
        accessors.append({"bufferView": len(views) - 1, "componentType": component, "count": len(rows),
                          "type": KINDS[len(rows[0])], **extra})
        return len(accessors) - 1

    def bounded(self, rows):
        axes = list(zip(*rows))
        return self.accessor(rows, FLOAT, min=list(map(min, axes)), max=list(map(max, axes)))

    def pack(self):
        self.root["buffers"] = [{"byteLength": len(self.data)}]
        text = json.dumps(self.root, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self.data), b"BIN") + \
            self.data
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks


def _primitive(file, faces, joints, material):
    vertices, indices = {}, []
    for face in faces:
        normal = tuple(round(v, 3) for v in _mirror(face.normal))
        for point in face.points[::-1]:
            indices.append((vertices.setdefault((_mirror(point), normal, face.colour, face.bone), len(vertices)),))
    points, normals, colours, bones = zip(*vertices)
    palette = {colour: _linear(colour) for colour in set(colours)}
    attributes = {"POSITION": file.bounded(points), "NORMAL": file.accessor(normals, FLOAT),
                  "COLOR_0": file.accessor([palette[c] for c in colours], SHORT, normalized=True)}
    if joints:
        attributes["JOINTS_0"] = file.accessor([(joints.get(bone, 0), 0, 0, 0) for bone in bones], BYTE)
        attributes["WEIGHTS_0"] = file.accessor([(255, 0, 0, 0)] * len(bones), BYTE, normalized=True)
    return {"attributes": attributes, "indices": file.accessor(indices, INT), "material": material}


def _animation(file, clip, joints, rest):
    samplers, channels, clocks = [], [], {}
    for track in clip.tracks:
        count = len(track.keys)
        if count not in clocks:
            clocks[count] = file.bounded([(clip.length * i / (count - 1),) for i in range(count)])
        keys = track.keys
        if track.path == "rotation":
            keys = [_quaternion(key) for key in keys]
        elif track.path == "translation":
            keys = [_mirror([a + b for a, b in zip(key, rest[track.bone])]) for key in keys]
        channels.append({"sampler": len(samplers), "target": {"node": joints[track.bone], "path": track.path}})
        samplers.append({"input": clocks[count], "output": file.accessor(keys, FLOAT)})
    return {"name": clip.name, "samplers": samplers, "channels": channels}


def glb(mesh, bones=(), clips=()):
    """The bytes of a .glb file. With bones (the root first) the mesh is skinned, each face to its own bone."""
    file = _File()
    joints = {bone.name: i for i, bone in enumerate(bones)}
    places = {bone.name: bone.at for bone in bones}
    rest = {bone.name: sub(bone.at, places.get(bone.parent, (0, 0, 0))) for bone in bones}
    nodes = [{"name": bone.name, "translation": _mirror(rest[bone.name])} for bone in bones]
    for i, bone in enumerate(bones):
        if bone.parent:
            nodes[joints[bone.parent]].setdefault("children", []).append(i)

    groups = [[face for face in mesh.faces if face.colour.endswith("!") == glows] for glows in (False, True)]
    file.root["materials"] = [{"name": "lit"}, {"name": "glowing", "emissiveFactor": [1, 1, 1]}]
    file.root["meshes"] = [{"primitives": [_primitive(file, g, joints, i) for i, g in enumerate(groups) if g]}]
    nodes.append({"name": "Mesh", "mesh": 0})
    if bones:
        nodes[-1]["skin"] = 0
        unbind = [(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, -y, -z, 1) for x, y, z in places.values()]
        file.root["skins"] = [{"joints": list(joints.values()), "inverseBindMatrices": file.accessor(unbind, FLOAT)}]
    if clips:
        file.root["animations"] = [_animation(file, clip, joints, rest) for clip in clips]
    file.root.update(nodes=nodes, scene=0, scenes=[{"nodes": sorted({0, len(nodes) - 1})}])
    return file.pack()
