"""The vale at dusk. The middle of the screen is (0, 0); the picture reaches out to 21:9 and to 4:3."""
import math
import random

from .shapes import cone, line, oval, path, poly, ramp, rect, svg

LEFT, TOP, WIDTH, HEIGHT = -880, -500, 1760, 1000

# Where the buildings of layouts/map/World.xml meet the ground.
SITES = [(-400, -75), (-215, -83), (225, -79), (420, -73), (0, 15), (-420, 69), (-232, 61), (240, 63), (430, 73),
         (-310, 203), (322, 203), (-30, 215), (112, 200)]
ROADS = ["M0 20C-10 90 -40 150 -20 300", "M-8 90C-100 110 -160 100 -232 85S-360 100 -420 90",
         "M-8 90C80 115 160 105 240 88S370 105 430 95", "M-25 170C-120 160 -200 240 -310 225",
         "M-15 130C90 130 200 245 322 225", "M-110 102C-140 40 -110 -40 -215 -60S-340 -45 -400 -52",
         "M110 106C150 40 120 -35 225 -56S360 -42 420 -50"]


def sky(rolls):
    body = ramp("sky", -420, -130, "#1E2F66", "#4A5596", "#B0789A", "#F6B57A") + rect(LEFT, TOP, WIDTH, 420, "url(#sky)")
    for _ in range(90):
        size = rolls.uniform(0.7, 1.7)
        body += oval(rolls.uniform(LEFT, -LEFT), rolls.uniform(TOP, -290), size, size, "#FFFFFF", 0.6)
    body += "".join(oval(300, -232, r, r, "#FFE2A8", 0.07) for r in range(64, 150, 14)) + oval(300, -232, 54, 54, "#FFEFC4")
    for x, y, width in ((-520, -262, 110), (-130, -282, 90), (140, -250, 70), (470, -272, 120), (-760, -300, 100)):
        body += oval(x, y, width, 8, "#F6C9B0", 0.3) + oval(x + 30, y - 9, width / 2, 8, "#F6C9B0", 0.3)
    return body


def mountains(rolls, base, low, high, step, colour, snow):
    body = ""
    for x in rolls.sample(range(LEFT, -LEFT + step, step), WIDTH // step + 1):
        x, height = x + rolls.uniform(-30, 30), rolls.uniform(low, high)
        body += cone(x, base, height * 2.3, height, colour)
        if snow:
            top, cap = base - height, height * 0.24
            body += poly([(x, top), (x + cap * 1.15, top + cap), (x + cap * 0.45, top + cap * 0.8), (x, top + cap * 1.25),
                          (x - cap * 0.5, top + cap * 0.8), (x - cap * 1.15, top + cap)], "#F4E4EC", 0.85)
    return body


def meadows():
    body = ramp("grass", -150, 420, "#8DB562", "#62A04F", "#3F7A45", "#2C5A3A")
    body += path("M-880 -150Q-560 -175 -260 -140T380 -146T880 -160V500H-880Z", "url(#grass)")
    for y, bend in ((-30, -60), (110, 50), (230, -50)):
        body += path(f"M-880 {y}Q-440 {y + bend} 0 {y}T880 {y}V500H-880Z", "#1E4A30", 0.08)
    return body


def water():
    """The tarn that gives the vale its name, and the river that leaves it."""
    river = "M570 -122C530 -90 640 -60 590 10S520 150 600 230S560 400 640 520"
    body = line(river, "#B8C48A", 50) + line(river, "#5AAED0", 38) + line(river, "#9AD8EC", 10, 0.4)
    body += oval(610, -132, 150, 20, "#B8C48A") + oval(610, -133, 143, 16, "#7CC0DC")
    return body + oval(-690, 190, 150, 52, "#9AB070") + oval(-690, 188, 140, 45, "#5AAED0") + oval(-710, 178, 70, 8, "#9AD8EC", 0.5)


def roads():
    body = "".join(line(road, "#7E8A48", 19, 0.6) for road in ROADS) + "".join(line(road, "#D6BE86", 13) for road in ROADS)
    return body + "".join(oval(x, y, 84, 20, "#A8BC6E", 0.45) for x, y in SITES[:-2])


def is_wild(x, y):
    if 490 < x < 680 or (x > 450 and y < -105) or math.hypot((x + 690) / 160, (y - 195) / 70) < 1:
        return False
    if any(abs(x - sx) < 92 and -25 < y - sy < 60 for sx, sy in SITES):
        return False
    return abs(x) > 500 or y < -85 or y > 285 or (abs(x) > 290 and not 70 < y < 140 and not -65 < y < -15)


def woods(rolls):
    body = ""
    for _ in range(260):
        x, y = rolls.uniform(-520, 480), rolls.uniform(-100, 320)
        body += oval(x, y, 1.8, 1.5, rolls.choice(("#FFF3C4", "#F7C8D8", "#2F6A3A", "#2F6A3A")), 0.7)
    spots = [(rolls.uniform(-138, 520), rolls.uniform(LEFT, -LEFT)) for _ in range(520)]
    spots += [(rolls.uniform(-140, -112), rolls.uniform(LEFT, -LEFT)) for _ in range(130)]
    for y, x in sorted(spot for spot in spots if is_wild(spot[1], spot[0])):
        size = (20 + (y + 140) * 0.075) * rolls.uniform(0.8, 1.2)
        green = rolls.choice(("#2A6644", "#33754A", "#245A40"))
        body += oval(x + 3, y, size * 0.4, size * 0.1, "#10200F", 0.2) + rect(x - 1.5, y - 6, 3, 6, "#4A3018")
        body += "".join(cone(x, y - size * lift, size * width, size * 0.6, green)
                        for lift, width in ((0.12, 0.75), (0.4, 0.58), (0.66, 0.4)))
    return body


def picture():
    rolls = random.Random(7)
    body = (sky(rolls) + mountains(rolls, -120, 110, 165, 170, "#8480B4", True)
            + mountains(rolls, -120, 55, 95, 120, "#5C6C9C", False) + mountains(rolls, -120, 34, 54, 80, "#46707A", False)
            + meadows() + water() + roads() + woods(rolls))
    return svg(LEFT, TOP, WIDTH, HEIGHT, body)
