# The fighters' hands. The body's metaballs are far too coarse for a finger, so each hand is a
# metaball figure of its own at a finer grain, thinned on its own budget, cut just short of the wrist
# and sewn onto the body's forearm, which is cut a little nearer the elbow: one surface again, with
# no seam to open in any pose (the band between the two cuts is weighted like the forearm round it).
#
# The right hand is made; the left is its mirror image, so the two match vertex for vertex.

import math

import bmesh
import bpy
from mathutils import Vector

from blobs import add_ball, add_ellipsoid, blender, game

RESOLUTION = 0.005  # the finest Blender polygonizes metaballs at
BODY_CUT, HAND_CUT = 0.665, 0.685  # out along the arm: where the body's forearm stops, the hand's starts
WRIST = (0.73, 1.47, 0.0)  # the hand bone's joint; the palm's centre lies 5 cm further out
FINGER = 6.0  # the fingers' and thumb's stiffness: each melts along itself, into its neighbours only
# at the knuckles, so the gaps between them stay open

# The shape, for the average build: offsets from the wrist in metres, out along the arm, up (the back
# of the hand; the palm faces down at rest) and forward (the thumb's side). A build scales them all.
PALM = (((0.044, 0.0, 0.0), (0.047, 0.02, 0.047)),  # centre, semi-axes
        ((0.078, 0.002, 0.0), (0.015, 0.018, 0.04)),  # the knuckles' ridge
        ((0.027, -0.006, 0.026), (0.029, 0.017, 0.022)))  # the ball of the thumb
# The wrist, on the joint, flatter than the forearm and sized by it (its semi-axes as shares of the
# forearm's radius), so that a heavy fighter's forearm narrows there no more sharply than a slim one's.
WRIST_SHARES = (0.75, 0.75, 0.95)
# From the index (beside the thumb) to the little finger: its knuckle, length, radius at the knuckle
# and at the tip, and how far it fans out from the arm's line, in degrees toward the thumb. The
# middle finger ends 14.5 cm from the wrist: even a heavy fighter's arms span under 1.78 m.
FINGERS = (((0.078, 0.002, 0.032), 0.06, 0.0105, 0.009, 4.0),
           ((0.081, 0.002, 0.011), 0.064, 0.011, 0.0094, 0.5),
           ((0.078, 0.002, -0.011), 0.062, 0.0105, 0.009, -3.5),
           ((0.072, 0.001, -0.031), 0.05, 0.0095, 0.0082, -8.0))
CURL = (3.0, 6.0, 5.0)  # each joint of a finger bends a little toward the palm: relaxed, open
# The thumb's joints from its root in the ball of the thumb to its tip's centre, with their radii.
THUMB = (((0.01, -0.006, 0.028), 0.0135),
         ((0.036, -0.012, 0.05), 0.0122),
         ((0.054, -0.014, 0.062), 0.011),
         ((0.067, -0.014, 0.068), 0.0098))


def at(offset, scale):
    return tuple(WRIST[k] + offset[k] * scale for k in range(3))


def add_chain(mball, points, radii):
    """Stiff balls along a bent line, their radius going from joint to joint, close enough to melt
    into one smooth tube."""
    for i in range(len(points) - 1):
        (a, ra), (b, rb) = (points[i], radii[i]), (points[i + 1], radii[i + 1])
        count = max(2, int(math.dist(a, b) / (min(ra, rb) * 1.8 / FINGER)) + 1)
        last = i == len(points) - 2  # a joint's ball belongs to the bone that starts there
        for n in range(count if last else count - 1):
            t = n / (count - 1)
            add_ball(mball, tuple(a[k] + (b[k] - a[k]) * t for k in range(3)), ra + (rb - ra) * t, FINGER)


def finger(knuckle, length, r_knuckle, r_tip, fan):
    """A finger's joints, from inside the palm (so that it melts into it) to its tip's centre, and
    their radii."""
    turn = math.radians(fan)
    points = [(knuckle[0] - 0.012 * math.cos(turn), knuckle[1], knuckle[2] - 0.012 * math.sin(turn)), knuckle]
    pitch = 0.0
    for bone, bend in zip((0.45 * length, 0.3 * length, 0.25 * length - r_tip), CURL):
        pitch += math.radians(bend)
        x, y, z = points[-1]
        points.append((x + bone * math.cos(pitch) * math.cos(turn), y - bone * math.sin(pitch),
                       z + bone * math.cos(pitch) * math.sin(turn)))
    radii = [r_knuckle, r_knuckle] + [r_knuckle + (r_tip - r_knuckle) * n / 3 for n in (1, 2, 3)]
    return points, radii


def figure(forearm_balls, forearm_radius, scale):
    """The right hand's metaballs, with the forearm's own balls near the wrist so that the hand's
    wrist has the body's forearm's shape where the two are sewn together."""
    data = bpy.data.metaballs.new("hand")
    data.resolution = RESOLUTION
    data.render_resolution = RESOLUTION
    data.threshold = 0.6
    for centre in forearm_balls:
        if centre[0] > BODY_CUT - 0.08:
            add_ball(data, centre, forearm_radius)
    add_ellipsoid(data, WRIST, tuple(share * forearm_radius for share in WRIST_SHARES), 3.0)
    for centre, semi in PALM:
        add_ellipsoid(data, at(centre, scale), tuple(s * scale for s in semi), 3.0)
    for knuckle, length, r_knuckle, r_tip, fan in FINGERS:
        points, radii = finger(knuckle, length, r_knuckle, r_tip, fan)
        add_chain(data, [at(p, scale) for p in points], [r * scale for r in radii])
    add_chain(data, [at(p, scale) for p, _ in THUMB], [r * scale for _, r in THUMB])
    obj = bpy.data.objects.new("hand_blobs", data)
    bpy.context.scene.collection.objects.link(obj)
    return obj


def right_hand(forearm_balls, forearm_radius, scale, vertices):
    """The right hand as a mesh past HAND_CUT, thinned to about that many vertices."""
    blobs = figure(forearm_balls, forearm_radius, scale)
    depsgraph = bpy.context.evaluated_depsgraph_get()
    fine = bpy.data.meshes.new_from_object(blobs.evaluated_get(depsgraph))
    bpy.data.objects.remove(blobs, do_unlink=True)
    obj = bpy.data.objects.new("hand", fine)
    bpy.context.scene.collection.objects.link(obj)
    decimate = obj.modifiers.new("fewer", "DECIMATE")
    # The thinning keeps more where the surface bends, and some of what it keeps is the forearm's
    # stub that the cut drops: two corrections bring the hand to its count.
    hand = thinned(obj, 1.0)
    for _ in range(2):
        decimate.ratio *= vertices / len(hand.verts)
        hand.free()
        hand = thinned(obj, decimate.ratio)
    bpy.data.objects.remove(obj, do_unlink=True)
    bpy.data.meshes.remove(fine)
    return hand


def thinned(obj, ratio):
    obj.modifiers[0].ratio = ratio
    mesh = bpy.data.meshes.new_from_object(obj.evaluated_get(bpy.context.evaluated_depsgraph_get()))
    bm = bmesh.new()
    bm.from_mesh(mesh)
    bpy.data.meshes.remove(mesh)
    cut_off(bm, HAND_CUT, 1)
    return bm


def cut_off(bm, x, keep):
    """Cut the mesh at out-along-the-arm x (on either arm it reaches) and drop the part that is not
    on the keep side (+1: further out, -1: nearer the body)."""
    for side in (-1, 1):
        if any(v.co.x * side > x for v in bm.verts):
            bmesh.ops.bisect_plane(bm, geom=bm.verts[:] + bm.edges[:] + bm.faces[:],
                                   plane_co=blender((side * x, 0, 0)),
                                   plane_no=blender((-side * keep, 0, 0)), clear_outer=True)


def rim(bm, x):
    """The open edge's vertices at out-along-the-arm x, in order round the arm."""
    verts = {v for e in bm.edges if e.is_boundary for v in e.verts if abs(v.co.x - x) < 1e-5}
    return sorted(verts, key=lambda v: round_the_arm(v.co))


def round_the_arm(co):
    y, z = game(co)[1:]
    return math.atan2(z - WRIST[2], y - WRIST[1])


def sew(bm, inner, outer):
    """Close the band between two rims round the arm with triangles facing out."""
    band = sorted([(round_the_arm(v.co), 0, v) for v in inner] + [(round_the_arm(v.co), 1, v) for v in outer],
                  key=lambda t: t[:2])
    last = [inner[-1], outer[-1]]
    for _, which, v in band:
        a, b, c = last[which], v, last[1 - which]
        out = Vector((0, (a.co.y + b.co.y + c.co.y) / 3, (a.co.z + b.co.z + c.co.z) / 3 - WRIST[1]))
        facing = (b.co - a.co).cross(c.co - a.co).dot(out)
        bm.faces.new((a, b, c) if facing > 0 else (a, c, b))
        last[which] = v


def sew_hands(body, hand):
    """The body mesh with its forearms cut at BODY_CUT and both hands sewn on."""
    bm = bmesh.new()
    bm.from_mesh(body)
    cut_off(bm, BODY_CUT, -1)
    for side in (-1, 1):
        made = {v: bm.verts.new((v.co.x * side, v.co.y, v.co.z)) for v in hand.verts}
        for f in hand.faces:
            corners = [made[v] for v in f.verts]
            bm.faces.new(corners if side > 0 else corners[::-1])
        sew(bm, rim(bm, BODY_CUT * side), [made[v] for v in rim(hand, HAND_CUT)])
    bm.to_mesh(body)
    bm.free()
