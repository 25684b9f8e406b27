# Metaballs in the game's coordinates (x right, y up, z the way the fighter faces): the pieces the
# fighters' bodies and hands are made of.

import math

from mathutils import Vector

THRESHOLD = 0.6


def surface(stiffness):
    """Where a lone metaball's surface lies, as a share of its radius: its field is
    stiffness * (1 - (d / radius)^2)^3, and the surface is where that meets the threshold."""
    return (1.0 - (THRESHOLD / stiffness) ** (1.0 / 3.0)) ** 0.5


def blender(p):
    """Game (x, y up, z forward) to Blender (x, y back-to-front flipped, z up)."""
    return Vector((p[0], -p[2], p[1]))


def game(v):
    return (v.x, v.z, -v.y)


def add_ball(mball, centre, radius, stiffness=2.0):
    e = mball.elements.new(type="BALL")
    e.co = blender(centre)
    e.radius = radius / surface(stiffness)
    e.stiffness = stiffness


def add_ellipsoid(mball, centre, semi, stiffness=2.0):
    e = mball.elements.new(type="ELLIPSOID")
    e.co = blender(centre)
    r = max(semi) / surface(stiffness)
    e.radius = r
    # Blender's axes: game x, game z, game y.
    e.size_x, e.size_y, e.size_z = semi[0] / max(semi), semi[2] / max(semi), semi[1] / max(semi)
    e.stiffness = stiffness


def limb_balls(a, b, radius, step=None, stiffness=2.0):
    """The centres of a chain of balls along a segment: they melt into a smooth tube of that radius.
    A stiffer chain reaches less far past its surface, so two of them side by side (the thighs) stay
    apart; its balls lie closer together to still make one smooth tube."""
    length = math.dist(a, b)
    count = max(2, int(length / (step or radius * 1.8 / stiffness)) + 1)
    return [tuple(a[k] + (b[k] - a[k]) * i / (count - 1) for k in range(3)) for i in range(count)]


def add_limb(mball, a, b, radius, step=None, stiffness=2.0):
    for centre in limb_balls(a, b, radius, step, stiffness):
        add_ball(mball, centre, radius, stiffness)
