"""The battle scenes, and the backdrops of the windows that show a model."""

from kit.lowpoly.gltf import glb
from kit.lowpoly.landscapes import LANDSCAPES, backdrop, battlefield
from kit.lowpoly.markup import fading, node, particles, tag
from kit.lowpoly.props import GOLD
from kit.lowpoly.shapes import box, cylinder, disc, hoop

INPUTS = ["kit/lowpoly/*.py"]

SCENES = {"pve001": "meadow", "pve002": "autumn", "pve003": "desert", "pve004": "snow", "pve005": "marsh",
          "pve006": "ruins", "pve007": "coast", "pve008": "moonwood", "pve009": "cavern", "pve010": "volcano",
          "pvp": "arena", "tower": "tower", "pvebattle01": "cavern", "pvebattle02": "crypt"}
# Backdrop number: the landscape, and where that window stands its model.
BACKDROPS = {0: ("meadow", (-0.85, -1, 4)), 2: ("moonwood", (-1.5, -1.25, 7)), 4: ("volcano", (0, -1, 6)),
             7: ("cavern", (-0.8, -1, 4)), 8: ("tower", (0, -1.25, 5.5))}
BOSS_BACKDROP = 4

# The own side's (x, z): two in front, three behind, then four for those who join later. The other side mirrors them.
POINTS = [(-2.5, 2.2), (-3, -2), (-5.6, 4), (-7.2, 0.6), (-6.1, -3.4), (-9.6, 2.6), (-9.4, -1.6), (-5, 0.6),
          (-8.4, 4.8)]
TEAM_SIZE = 5
FACING = 108  # A little toward the camera, so that faces show.


def _own_point(index, x, z):
    parts = []
    if index < TEAM_SIZE:
        parts = [node("empty", tag("MeshRenderer", model="models/slot_empty", blend="transparent", color="#ffffffb0"),
                      rotation=(0, -FACING, 0)),
                 node("floor", tag("MeshRenderer", model="models/slot_taken", blend="transparent"), active=False),
                 tag("BoxCollider", center=(0, 0.55, 0), size=(2.5, 1.1, 2.5))]  # Tall, so that a drop on a hero counts.
    return node(f"position ({index})", *parts, position=(x, 0, z), rotation=(0, FACING, 0), layer="TEAMPOS")


def _lights(land):
    def light(name, **attributes):
        return node(name, tag("Light", **attributes), rotation=(48, 32, 0))

    return node("Lights",
                light("Directional Light", color=land.light, shade=land.ambient,
                      **{"except": "PLAYER KOPLAYER UI3DTOON"}),
                light("Directional Light (player)", color="#ffffff", shade="#a5a8c4", layers="PLAYER KOPLAYER"),
                light("Directional Light (ko)", color="#66604e", shade="#504a44", layers="KOPLAYER", intensity=0))


def _motes(land, size, area):
    return land.motes and particles("glow", fading(land.motes), size, 6, count=40, loop=True, area=area,
                                    at=(0, area[1], 0), velocity=(0.3, -0.5 if land.motes == "#ffffff" else 0.25, 0),
                                    vary=0.4, glow=0.4)


def scene(name):
    land = LANDSCAPES[name]
    points = [_own_point(i, x, z) for i, (x, z) in enumerate(POINTS)]
    points += [node(f"tposition ({i})", position=(-x, 0, z), rotation=(0, -FACING, 0))
               for i, (x, z) in enumerate(POINTS)]
    return node(name,
                node("Land", tag("MeshRenderer", model=f"models/battlefield_{name}"), _motes(land, 0.25, (14, 3, 8)),
                     tag("BoxCollider", center=(0, -0.5, 0), size=(80, 1, 60))),
                node("Positions", node("center"), *points),
                _lights(land),
                tag("Environment", zenith=land.sky[0], horizon=land.sky[1], horizon_at=0.8, fog=(26, 130)),
                land.rain and tag("WeatherConfig", rain=land.rain))


def _dais(radius):
    return (cylinder(radius + 0.3, 0.12, "#6f7390", 16) + cylinder(radius, 0.26, "#a9acc2", 16) +
            hoop(radius, 0.07, GOLD, 16).move(y=0.25)).move(y=-0.26)


def backdrop_template(name, place, for_boss):
    land, dais = LANDSCAPES[name], 1.8 if for_boss else 1
    # A boss does not fit the layer's own view, so its backdrop brings a camera that stands further off.
    camera = node("Camera", tag("Camera", fov=34, depth=11, main=False, layers="UI3DTOON"), position=(-4.4, 3.6, -12.4),
                  rotation=(8, 19.5, 0))
    return node(name,
                for_boss and camera,
                node("Land", tag("MeshRenderer", model=f"models/backdrop_{name}"), _motes(land, 0.12, (7, 2, 4)),
                     position=(0, -0.26, 2)),
                node("Dais", tag("MeshRenderer", model="models/dais"), scale=(dais, 1, dais)),
                node("Shadow", tag("WorldImage", picture="fx/pictures/blob", size=1.9 * dais, color="#10122070"),
                     position=(0, 0.02, 0), rotation=(90, 0, 0)),
                tag("Environment", zenith=land.sky[0], horizon=land.sky[1], horizon_at=0.6, fog=(9, 110)),
                position=place, layer="UI3DTOON")


def bake(out):
    for name in sorted(set(SCENES.values())):
        out.asset(f"models/battlefield_{name}.glb", glb(battlefield(name)))
    for path, name in SCENES.items():
        out.asset(f"prefabs/battlescene/{path}.xml", scene(name))
    for number, (name, place) in BACKDROPS.items():
        out.asset(f"models/backdrop_{name}.glb", glb(backdrop(name)))
        out.asset(f"ui3d/BG ({number}).xml", backdrop_template(name, place, for_boss=number == BOSS_BACKDROP))
    out.asset("models/dais.glb", glb(_dais(1.15)))
    plus = (box(0.9, 0.01, 0.2, "#ffffff!") + box(0.2, 0.01, 0.35, "#ffffff!").move(z=0.275).around(2))
    out.asset("models/slot_empty.glb", glb((disc(1.1, "#ffffff!", 28, hole=0.98) + plus).move(y=0.05)))
    out.asset("models/slot_taken.glb",
              glb((disc(1.2, "#ffffff!", 28, hole=1.02) + disc(0.92, "#ffffff!", 28, hole=0.85)).move(y=0.05)))
