# The fighters' bodies: one skinned mesh per build class, written to assets/models/ as .glb, and the
# crowd's thinner ones beside them.
#
#   blender -b -t 1 --factory-startup --python tools/assets/make_fighters.py -- OUT_FOLDER
#
# (`./dev.sh assets` runs it into assets/models/.) One thread keeps the output the same byte for
# byte from run to run.
#
# Each body is a metaball figure (soft blobs that melt into one surface, so no joint ever shows a
# seam), turned into a mesh, weighted to the humanoid's seventeen bones and exported with its
# armature. Which piece of clothing a face belongs to is kept in its first texture coordinate
# (u = the palette slot, see docs/models.md); the game colours the slots per fighter. The face's
# features, hair and hats are not part of it: the game lays them on the Head bone.
#
# Coordinates below are the game's (x right, y up, z the way the fighter faces), at the rest pose of
# a standard 1.75 m humanoid, the same as src/scenes/kit/HumanoidKit.cpp.

import math
import os
import sys

import bmesh
import bpy
from mathutils import Vector

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hands  # noqa: E402
from blobs import add_ball, add_ellipsoid, add_limb, blender, game, limb_balls  # noqa: E402

# ---- The skeleton: joint positions at rest, and where each bone's segment ends ----------------

JOINTS = {
    "Hips": ((0, 0.95, 0), None),
    "Spine": ((0, 1.07, 0), "Hips"),
    "Chest": ((0, 1.27, 0), "Spine"),
    "Neck": ((0, 1.52, 0), "Chest"),
    "Head": ((0, 1.60, 0), "Neck"),
    "LeftUpperArm": ((-0.2, 1.47, 0), "Chest"),
    "LeftLowerArm": ((-0.48, 1.47, 0), "LeftUpperArm"),
    "LeftHand": ((-0.73, 1.47, 0), "LeftLowerArm"),
    "RightUpperArm": ((0.2, 1.47, 0), "Chest"),
    "RightLowerArm": ((0.48, 1.47, 0), "RightUpperArm"),
    "RightHand": ((0.73, 1.47, 0), "RightLowerArm"),
    "LeftUpperLeg": ((-0.1, 0.90, 0), "Hips"),
    "LeftLowerLeg": ((-0.1, 0.47, 0), "LeftUpperLeg"),
    "LeftFoot": ((-0.1, 0.05, 0), "LeftLowerLeg"),
    "RightUpperLeg": ((0.1, 0.90, 0), "Hips"),
    "RightLowerLeg": ((0.1, 0.47, 0), "RightUpperLeg"),
    "RightFoot": ((0.1, 0.05, 0), "RightLowerLeg"),
}
# Where a bone's segment ends: its child's joint, or for the ends of the limbs a tip.
TIPS = {
    "Hips": (0, 1.07, 0),
    "Spine": (0, 1.27, 0),
    "Chest": (0, 1.50, 0),
    "Neck": (0, 1.60, 0),
    "Head": (0, 1.80, 0),
    "LeftUpperArm": (-0.48, 1.47, 0),
    "LeftLowerArm": (-0.73, 1.47, 0),
    "LeftHand": (-0.86, 1.47, 0),
    "LeftUpperLeg": (-0.1, 0.47, 0),
    "LeftLowerLeg": (-0.1, 0.05, 0),
    "LeftFoot": (-0.1, 0.03, 0.17),
}
for left in [name for name in TIPS if name.startswith("Left")]:
    x, y, z = TIPS[left]
    TIPS["Right" + left[4:]] = (-x, y, z)


def parent_of(bone):
    return JOINTS[bone][1]


def children_of(bone):
    return [name for name, (_, p) in JOINTS.items() if p == bone]


# ---- Build classes --------------------------------------------------------------------------
# Thicknesses in metres; the game stretches the whole body further by each look's height and build.

CLASSES = {
    "slim": dict(chest=(0.17, 0.14, 0.10), belly=(0.14, 0.12, 0.09), hips=(0.15, 0.10, 0.10),
                 neck=0.045, upper_arm=0.043, lower_arm=0.037, thigh=0.066, shin=0.05, belly_z=0.0,
                 hand=0.93),
    "average": dict(chest=(0.19, 0.15, 0.115), belly=(0.165, 0.13, 0.11), hips=(0.17, 0.11, 0.11),
                    neck=0.05, upper_arm=0.05, lower_arm=0.042, thigh=0.075, shin=0.056, belly_z=0.01,
                    hand=1.0),
    "heavy": dict(chest=(0.21, 0.16, 0.13), belly=(0.2, 0.16, 0.16), hips=(0.19, 0.12, 0.13),
                  neck=0.06, upper_arm=0.058, lower_arm=0.048, thigh=0.085, shin=0.062, belly_z=0.045,
                  hand=1.07),
}

LEGS = 5.0  # the legs' stiffness (see add_limb)
HEAD_CENTRE = (0, 1.70, 0)
HEAD_RADIUS = 0.1265  # the drawn skull of the game's face (collider 0.11, drawn 1.15 times)

def forearm(side, c):
    return (0.48 * side, 1.47, 0), (0.70 * side, 1.47, 0), c["lower_arm"]


def figure(build):
    c = CLASSES[build]
    data = bpy.data.metaballs.new(build)
    data.resolution = 0.016
    data.render_resolution = 0.016
    data.threshold = 0.6
    add_ball(data, HEAD_CENTRE, HEAD_RADIUS)
    add_limb(data, (0, 1.46, -0.005), (0, 1.62, -0.01), c["neck"])
    add_ellipsoid(data, (0, 1.35, 0), c["chest"])
    add_ellipsoid(data, (0, 1.16, c["belly_z"]), c["belly"])
    add_ellipsoid(data, (0, 0.96, 0), c["hips"])
    for side in (-1, 1):
        add_ball(data, (0.19 * side, 1.455, 0), c["upper_arm"] * 1.25)
        add_limb(data, (0.2 * side, 1.47, 0), (0.48 * side, 1.47, 0), c["upper_arm"])
        add_limb(data, *forearm(side, c))
        # A mitten of a hand, palm down, and a thumb pointing forward.
        add_ellipsoid(data, (0.775 * side, 1.468, 0.0), (0.05, 0.024, 0.046))
        add_ellipsoid(data, (0.83 * side, 1.466, -0.004), (0.04, 0.02, 0.04))
        add_limb(data, (0.745 * side, 1.462, 0.03), (0.785 * side, 1.458, 0.075), 0.016, 0.008, 5.0)
        add_limb(data, (0.1 * side, 0.88, 0), (0.1 * side, 0.48, 0), c["thigh"], stiffness=LEGS)
        add_limb(data, (0.1 * side, 0.47, 0), (0.1 * side, 0.1, 0), c["shin"], stiffness=LEGS)
        add_ellipsoid(data, (0.1 * side, 0.05, 0.045), (0.058, 0.048, 0.12))
    obj = bpy.data.objects.new(build + "_blobs", data)
    bpy.context.scene.collection.objects.link(obj)
    return obj


# ---- Weights: each vertex to its nearest bone, blended with that bone's neighbours near joints --

def segment_distance(p, bone):
    a, b = Vector(JOINTS[bone][0]), Vector(TIPS[bone])
    ab = b - a
    t = max(0.0, min(1.0, (p - a).dot(ab) / ab.length_squared))
    return (p - (a + ab * t)).length, t


# The trunk's bones are short and fat: a vertex goes by height there rather than by distance.
TRUNK = ("Hips", "Spine", "Chest")


def primary_bone(p):
    best, best_d = None, 1e9
    for bone in JOINTS:
        d, _ = segment_distance(p, bone)
        if bone in TRUNK:
            d -= 0.08  # the trunk is wider than any limb
        if bone == "Head":
            d -= 0.05
        if d < best_d:
            best, best_d = bone, d
    return best


def weights_for(p):
    main = primary_bone(p)
    d_main, _ = segment_distance(p, main)
    candidates = [main] + children_of(main) + ([parent_of(main)] if parent_of(main) else [])
    raw = {}
    for bone in candidates:
        d, _ = segment_distance(p, bone)
        raw[bone] = math.exp(-max(0.0, d - d_main) / 0.025)
    best = sorted(raw.items(), key=lambda kv: -kv[1])[:4]
    total = sum(w for _, w in best)
    return main, [(bone, w / total) for bone, w in best if w / total > 0.01]


# ---- Palette slots: which piece of clothing a face belongs to ----------------------------------

SKIN, SHIRT_SHADE, TROUSERS, TROUSERS_SHADE, SHOES, SOLE, BELT, HAIR = range(8)
# A face of the shirt takes slot SHIRT + the patterns that would cover it, one bit each: the game
# paints it in the accent colour when the look wears one of them, else in the shirt's.
SHIRT = 8
STRIPES, TIE, SUSPENDERS, BUTTONS, VEST = (1 << bit for bit in range(5))

# Where one piece of clothing meets the next, in metres. The mesh is cut along each of these, so
# every boundary is a clean line however the triangles lie.
BELT_LOW, BELT_HIGH, COLLAR, NECKLINE = 0.935, 1.0, 1.485, 1.535
STRIPE_BANDS = ((1.1, 1.15), (1.23, 1.28), (1.36, 1.41))
KNOT_HALF, KNOT_LOW, TIE_HALF, TIE_LOW = 0.022, 1.43, 0.034, 1.12
BUTTON_HALF, BUTTON_ROWS = 0.016, (1.12, 1.2, 1.28, 1.36, 1.44)
BRACE_AT, BRACE_HALF = 0.085, 0.02
V_BOTTOM, V_HALF, V_SLOPE = 1.08, 0.025, 0.36  # the vest's opening: half width at its foot, widening
CUFF_FROM, SLEEVE_END = 0.41, 0.44  # out along the arm
SOLE_TOP, SHOE_TOP, HEM_TOP = 0.022, 0.105, 0.135


def covers(x, y, z):
    front = z > 0.02
    mask = 0
    if any(lo < y < hi for lo, hi in STRIPE_BANDS):
        mask |= STRIPES
    if front and (abs(x) < KNOT_HALF and y > KNOT_LOW or abs(x) < TIE_HALF and TIE_LOW < y <= KNOT_LOW):
        mask |= TIE
    if abs(abs(x) - BRACE_AT) < BRACE_HALF:
        mask |= SUSPENDERS
    if front and abs(x) < BUTTON_HALF and any(abs(y - c) < BUTTON_HALF for c in BUTTON_ROWS):
        mask |= BUTTONS
    if not (front and abs(x) < V_HALF + max(0.0, y - V_BOTTOM) * V_SLOPE):
        mask |= VEST
    return mask


def slot_for(p, bone, hair):
    x, y, z = p
    if hair and bone == "Head" and (y > HEAD_CENTRE[1] + 0.03 or (z < HEAD_CENTRE[2] - 0.05 and y > 1.62)):
        return HAIR
    if bone == "Head" or bone.endswith("LowerArm") or bone.endswith("Hand"):
        return SKIN
    if bone.endswith("UpperArm"):
        return SKIN if abs(x) > SLEEVE_END else SHIRT_SHADE if abs(x) > CUFF_FROM else SHIRT
    if bone.endswith("Foot") or bone.endswith("Leg"):
        if y < SOLE_TOP:
            return SOLE
        return SHOES if y < SHOE_TOP else TROUSERS_SHADE if y < HEM_TOP else TROUSERS
    if y < BELT_LOW:
        return TROUSERS
    if y < BELT_HIGH:
        return BELT
    if y > NECKLINE or (bone == "Neck" and y > COLLAR):
        return SKIN
    if y > COLLAR and abs(x) < BRACE_AT + BRACE_HALF:
        return SHIRT_SHADE
    return SHIRT + covers(x, y, z)


def cuts():
    """The planes (a point and a normal, game coordinates) along the clothes' boundaries, each with
    the part of the body it cuts: a cut costs vertices, so it goes only where its boundary lies."""
    def trunk(p):
        return abs(p[0]) < 0.24 and BELT_LOW - 0.03 < p[1] < NECKLINE + 0.03

    def front_strip(p):
        return trunk(p) and p[2] > 0 and abs(p[0]) < TIE_HALF + 0.03

    def opening(p):
        return trunk(p) and p[2] > 0 and p[1] > V_BOTTOM - 0.03

    def top(p):
        return trunk(p) and p[1] > COLLAR - 0.03

    def everywhere(p):
        return True

    level = [BELT_LOW, BELT_HIGH] + [y for band in STRIPE_BANDS for y in band]
    planes = [((0, y, 0), (0, 1, 0), trunk) for y in level]
    planes += [((0, y, 0), (0, 1, 0), top) for y in (COLLAR, NECKLINE)]
    rows = [c + d for c in BUTTON_ROWS for d in (-BUTTON_HALF, BUTTON_HALF)] + [TIE_LOW, KNOT_LOW]
    planes += [((0, y, 0), (0, 1, 0), front_strip) for y in rows]
    for side in (-1, 1):
        planes += [((side * x, 0, 0), (1, 0, 0), front_strip) for x in (KNOT_HALF, TIE_HALF, BUTTON_HALF)]
        planes += [((side * x, 0, 0), (1, 0, 0), trunk) for x in (BRACE_AT - BRACE_HALF, BRACE_AT + BRACE_HALF)]
        planes.append(((side * V_HALF, V_BOTTOM, 0), (side, -V_SLOPE, 0), opening))
        planes += [((side * x, 0, 0), (1, 0, 0), everywhere) for x in (CUFF_FROM, SLEEVE_END)]
    planes += [((0, y, 0), (0, 1, 0), everywhere) for y in (SOLE_TOP, SHOE_TOP, HEM_TOP)]
    return planes


def cut_along_clothes(mesh, planes):
    bm = bmesh.new()
    bm.from_mesh(mesh)
    for at, normal, where in planes:
        faces = [f for f in bm.faces if where(game(f.calc_center_median()))]
        edges = {e for f in faces for e in f.edges}
        verts = {v for f in faces for v in f.verts}
        geom = list(verts) + list(edges) + faces
        bmesh.ops.bisect_plane(bm, geom=geom, plane_co=blender(at), plane_no=blender(normal))
    # The cuts leave quads and n-gons: triangles keep every face on one side of each cut.
    bmesh.ops.triangulate(bm, faces=bm.faces[:])
    # Neighbours next to each other in the buffers: the software renderer shades a vertex again
    # when its triangles lie far apart in the index list. Height first, then across.
    def near_first(p):
        return round(p.z / 0.03) * 10.0 + p.x
    bm.faces.sort(key=lambda f: near_first(f.calc_center_median()))
    bm.verts.sort(key=lambda v: near_first(v.co))
    bm.to_mesh(mesh)
    bm.free()


# ---- One body: mesh, armature, weights, slots, export -----------------------------------------

def clear_scene():
    for obj in list(bpy.data.objects):
        bpy.data.objects.remove(obj, do_unlink=True)


# The fighters in full; the crowd's bodies far thinner and uncut (a stripe's edge is a few pixels
# across the room), so that two dozen of them cost what two fighters do, with their hair painted
# on the skull (the fighters' hair and hats are shapes the game lays on the head).
# A fighter's hands are made apart, finer, each of about that many vertices (hands.py); a
# spectator's stay the mittens the body's blobs make.
# A fighter far off on the picture (about 150 px tall) gets its own copy of the body at under half
# the triangles: the same blobs thinned further, the same hands at a smaller budget and the same cuts,
# so its seams lie where the full body's do.
FULL = ("fighter_", "", 0.1, True, False, 175)
FAR = ("fighter_", "_far", 0.027, True, False, 80)
CROWD = ("crowd_", "", 0.01, False, True, None)


def body(build, out, detail):
    prefix, suffix, ratio, cut, hair, hand_vertices = detail
    clear_scene()
    blobs = figure(build)
    depsgraph = bpy.context.evaluated_depsgraph_get()
    mesh = bpy.data.meshes.new_from_object(blobs.evaluated_get(depsgraph))
    bpy.data.objects.remove(blobs, do_unlink=True)
    obj = bpy.data.objects.new(build, mesh)
    bpy.context.scene.collection.objects.link(obj)
    bpy.context.view_layer.objects.active = obj
    obj.select_set(True)
    # Fewer, evener triangles: the software renderer pays per vertex for the light.
    decimate = obj.modifiers.new("fewer", "DECIMATE")
    decimate.ratio = ratio
    bpy.ops.object.modifier_apply(modifier=decimate.name)
    if hand_vertices:
        a, b, radius = forearm(1, CLASSES[build])
        hand = hands.right_hand(limb_balls(a, b, radius), radius, CLASSES[build]["hand"], hand_vertices)
        hands.sew_hands(mesh, hand)
        hand.free()
    cut_along_clothes(mesh, cuts() if cut else [])
    for poly in mesh.polygons:
        poly.use_smooth = True

    arm_data = bpy.data.armatures.new("Skeleton")
    skeleton = bpy.data.objects.new("Skeleton", arm_data)
    bpy.context.scene.collection.objects.link(skeleton)
    bpy.context.view_layer.objects.active = skeleton
    bpy.ops.object.mode_set(mode="EDIT")
    edit = {}
    for name, (at, parent) in JOINTS.items():
        b = arm_data.edit_bones.new(name)
        b.head = blender(at)
        b.tail = blender(TIPS[name])
        if parent:
            b.parent = edit[parent]
        edit[name] = b
    bpy.ops.object.mode_set(mode="OBJECT")

    groups = {name: obj.vertex_groups.new(name=name) for name in JOINTS}
    for v in mesh.vertices:
        _, weights = weights_for(Vector(game(v.co)))
        for bone, w in weights:
            groups[bone].add([v.index], w, "REPLACE")

    uv = mesh.uv_layers.new(name="slot")
    for poly in mesh.polygons:
        centre = game(poly.center)
        slot = slot_for(centre, primary_bone(Vector(centre)), hair)
        for li in poly.loop_indices:
            uv.data[li].uv = (slot + 0.5, 0.5)

    obj.parent = skeleton
    modifier = obj.modifiers.new("skin", "ARMATURE")
    modifier.object = skeleton

    bpy.ops.object.select_all(action="DESELECT")
    obj.select_set(True)
    skeleton.select_set(True)
    path = os.path.join(out, prefix + build + suffix + ".glb")
    bpy.ops.export_scene.gltf(filepath=path, export_format="GLB", use_selection=True, export_skins=True,
                              export_animations=False, export_morph=False, export_materials="NONE",
                              export_colors=False, export_normals=True, export_texcoords=True,
                              export_yup=True, export_apply=False)
    front = max(game(v.co)[2] for v in mesh.vertices if abs(game(v.co)[1] - HEAD_CENTRE[1]) < 0.01)
    print("make_fighters: %s, %d vertices, %d faces, the face %.4f m before the skull's centre"
          % (path, len(mesh.vertices), len(mesh.polygons), front))


def main():
    args = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    out = args[0] if args else "assets/models"
    os.makedirs(out, exist_ok=True)
    for detail in (FULL, CROWD, FAR):
        for build in CLASSES:
            body(build, out, detail)


main()
