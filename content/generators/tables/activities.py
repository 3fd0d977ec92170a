"""Daily trials, the expedition, the towers, both arenas and the rankings."""
from kit.sheet import pair
from kit.sources import read_rows

from . import balance
from .heroes import RACES, of_rank
from .names import robot_name

EXPEDITION, KING_TOWER, GEM_CAVERN, TWIN_TOWERS = 7, 8, 18, (20, 21)
EVERY_WEEK = 4
DAYS = ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]
EXPEDITION_CHESTS, EXPEDITION_FIGHTS = 601, 15
ARENA_ROBOTS = 200
POWER_UNIT = 1000
GRADED = (2, 0)

DIFFICULTIES = ["Easy", "Normal", "Hard", "Expert", "Master", "Nightmare", "Legend"]
# activity, name, glyph, colour, open days, foes, what it pays, and the reward at a stage
TRIALS = [
    (2, "Bandit Vault", "coins-pile", "#C9922A", DAYS, [5003, 1006, 1012,
                                                        5005], "coins", lambda s: balance.coins(s, 4)),
    (3, "Wisp Spring", "potion-ball", "#2F9C8A", DAYS, [5007, 5001, 1026,
                                                        1009], "essence", lambda s: balance.essence(s, 4)),
    (4, "Old Forge", "anvil-impact", "#8A5A3C", ["Mon", "Wed", "Fri", "Sun"], [5006, 1007, 5005],
     "black iron and equipment", lambda s: f"iron {s * 8} + {balance.gear(s)} 1"),
    (5, "Elder Grove", "holy-oak", "#3F9B55", ["Tue", "Thu", "Sat",
                                               "Sun"], [5002, 1009,
                                                        1025], "talent stones", lambda s: f"talent {s * 2}"),
    (6, "Fallen Star", "falling-star", "#7A4AA8", ["Mon", "Thu", "Sat", "Sun"], [1022, 1021, 5007],
     "awakening dust and god stones", lambda s: f"potion {s * 2} + godstone {s}"),
    (GEM_CAVERN, "Gem Cavern", "crystal-cluster", "#B04A8C", DAYS, [5006, 1014, 5004], "gems",
     lambda s: f"gem{1 + s // 45} 1 + token 1"),
]
RANK_BANDS = [(1, 1), (2, 2), (3, 3), (4, 10), (11, 20), (21, 50), (51, 100), (101, 500)]
ARENA_STEPS = [("Recruit", 0, "#8A7A66"), ("Bronze", 1050, "#B0703A"), ("Silver", 1150, "#8C9AB0"),
               ("Gold", 1300, "#D6A23A"), ("Platinum", 1500, "#3FA8A0"), ("Diamond", 1800, "#4A8CE0"),
               ("Champion", 2200, "#C8402B")]


def bands():
    return [pair(*band) for band in RANK_BANDS]


def band_rewards(game, **first_place):
    """A drop table for each rank band, falling off from what first place gets."""
    return game.drops(" + ".join(f"{key} {max(1, round(amount * (1 - 0.11 * band)))}"
                                 for key, amount in first_place.items()) for band in range(len(RANK_BANDS)))


def build(game):
    sheet = game.sheet(
        "m_activity", """row style activity level player_level campaign_level hero_level per_day robot reward sweep
        week open*7 icon$ title$ days$ text$ level_name$""",
        """expedition_percent expedition_chests arena_win arena_loss band
        band_reward season_reward ticket_cost step_score step_reward step_name step_icon 38:forbidden_tickets""")

    def add(activity, level, days=DAYS, **cells):
        sheet.add(activity=activity, level=level, week=EVERY_WEEK, open=[day in days for day in DAYS],
                  days="Every day" if days == DAYS else ", ".join(days), **cells)

    _trials(game, add)
    _expedition(game, add)
    _towers(game, add)
    sheet.set(expedition_percent=100, expedition_chests=EXPEDITION_CHESTS, forbidden_tickets=1)
    _arena(game, sheet)
    _peak_arena(game)
    _records(game)


def _robot_id(activity, level):
    return 2000 + activity * 200 + level


def _trials(game, add):
    for activity, name, glyph, colour, days, foes, pays, reward in TRIALS:
        for level, difficulty in enumerate(DIFFICULTIES, 1):
            id, stage = _robot_id(activity, level), 5 + 14 * level
            drop = game.drop(reward(stage) + " + seal 1")
            game.robots.add_match(id, game.robots.pick(id, foes), stage, 0.65,
                                  rule=GRADED if activity == GEM_CAVERN else "")
            add(activity, level, days, style=1, campaign_level=stage - 10 if level > 1 else 0, per_day=2, robot=id,
                reward=drop, sweep=drop, icon=game.icon(f"trial_{activity}", glyph, "tile", colour), title=name,
                text=f"Defeat its keepers to win {pays}.", level_name=difficulty)


def _expedition(game, add):
    fights = range(1, EXPEDITION_FIGHTS + 1)
    game.drops((f"trail {20 + 4 * n} + coin {500 * n}" + (" + raresoul 10" if n % 5 == 0 else "") for n in fights),
               EXPEDITION_CHESTS)
    for fight in fights:
        add(EXPEDITION, fight, robot=45 + 4 * fight, reward=game.drop(f"trail 10 + essence {200 * fight}"),
            icon=game.icon("expedition", "compass", "tile",
                           "#A9824E"), title="Expedition", text=f"Camp {fight}", level_name=f"Camp {fight}")


def _towers(game, add):
    everyone = [hero.number("id") for hero in of_rank(game, "rare", "elite")]

    def tower(activity, name, floors, first_stage, stages_per_floor, foes, reward, days=DAYS):
        for floor in range(1, floors + 1):
            id, stage = _robot_id(activity, floor), first_stage + floor * stages_per_floor
            boss = 5048 + floor // 10 % 4 if floor % 10 == 0 else None
            game.robots.add_match(id, game.robots.pick(id, foes, leader=boss), stage, 0.8)
            bonus = " + soul 10" if boss else " + raresoul 15" if floor % 5 == 0 else ""
            add(activity, floor, days, robot=id, reward=game.drop(reward(round(stage)) + bonus), title=name, text=name,
                icon=game.icon("tower", "stone-tower", "tile", "#4A5A9C"), level_name=f"Floor {floor}")

    tower(KING_TOWER, "King Tower", 100, 8, 1.1, everyone,
          lambda s: f"diamond 20 + {balance.coins(s, 1)} + potion {s // 2}")
    for index, race in enumerate(RACES[1:]):
        kin = [hero.number("id") for hero in of_rank(game, "common", "rare", "elite", race=race)]
        tower(KING_TOWER + 1 + index, f"{race.title()} Tower", 50, 18, 1.8, kin,
              lambda s: f"talent {s} + {balance.essence(s, 1)}", [DAYS[index], DAYS[4 + index % 2], "Sun"])
    for activity, name in zip(TWIN_TOWERS, ("Sun Tower", "Moon Tower")):
        tower(activity, name, 40, 28, 2, everyone, lambda s: f"dust {s} + godstone {s // 2}")


def _arena(game, sheet):
    teams = [[int(id) for id in team.heroes.split()] for team in read_rows("tables/teams.txt")]
    for id in range(1, ARENA_ROBOTS + 1):
        # A robot's id is also its place, so the strongest comes first.
        stage = 3 + 150 * (1 - id / ARENA_ROBOTS)**1.6
        game.robots.add(id, teams[id % len(teams)],
                        balance.expected_step(stage) - (stage < 12), balance.expected_level(stage),
                        name=robot_name(id), player_level=2 + round(stage / 2), score=900 + round(stage * 9))
    sheet.set(arena_win=game.drop("honour 20 + coin 1500"), arena_loss=game.drop("honour 8"))
    sheet.down(
        band=bands(), band_reward=band_rewards(game, diamond=200, honour=300),
        season_reward=band_rewards(game, diamond=1500, honour=2000,
                                   scroll=10), ticket_cost=[20, 40, 60, 80,
                                                            100], step_score=[score for _, score, _ in ARENA_STEPS],
        step_name=[name for name, _, _ in ARENA_STEPS], step_reward=game.drops(f"diamond {50 * n} + honour {100 * n}"
                                                                               for n in range(1,
                                                                                              len(ARENA_STEPS) + 1)),
        step_icon=[
            game.icon(f"arena_{name.lower()}", "crossed-swords", "crest", colour) for name, _, colour in ARENA_STEPS
        ])


def _peak_arena(game):
    sheet = game.sheet(
        "m_xgameplay", "row", """servers entrants open_days monday_hour sunday_hour free_tickets ticket_count
            ticket_cost win guess_cost next_guess_cost wrong_guess guess_days guesses_per_broadcast
            guessed_reward guess_mails band day_reward season_reward band0 reward0 band1 reward1 band2 reward2
            band3 reward3""")
    costs = [50, 100, 150, 200]
    sheet.add()
    sheet.set(servers=8, entrants=50, open_days=0, monday_hour=5, sunday_hour=22, free_tickets=3,
              ticket_count=len(costs), win=game.drop("honour 50 + laurel 1"), guess_cost=100, next_guess_cost=50,
              wrong_guess=game.drop("diamond 50"), guess_days=5, guesses_per_broadcast=10,
              guessed_reward=game.drop("diamond 20"))
    sheet.down(ticket_cost=costs, guess_mails=[10, 50, 100], band=bands(),
               day_reward=band_rewards(game, diamond=250,
                                       laurel=10), season_reward=band_rewards(game, diamond=2000, choicesoul=60))
    for ladder, key in enumerate(["dust", "godstone", "talent", "potion"]):
        sheet.down(**{f"band{ladder}": bands(), f"reward{ladder}": band_rewards(game, diamond=500, **{key: 400})})


def _records(game):
    sheet = game.sheet("m_rankreward", "row ranking step goal holders reward text$ next_news$ first_news$",
                       "power_unit")
    records = [(0, [5, 10, 20, 30, 50, 75, 100, 150], "reach {} power"),
               (1, range(10, 101, 10), "clear campaign level {}"),
               (2, range(10, 101, 10), "clear floor {} of the King Tower"),
               (10, range(1100, 2400, 200), "reach {} arena points")]
    for ranking, goals, deed in records:
        for step, goal in enumerate(goals):
            done = deed.format(goal * POWER_UNIT if ranking == 0 else goal)
            sheet.add(ranking=ranking, step=step, goal=goal, holders=5, reward=game.drop(f"diamond {50 + 25 * step}"),
                      text="First to " + deed.format("{0}"), next_news=f"{{0}} is the latest to {done}!",
                      first_news=f"{{0}} is the first to {done}!")
    sheet.set(power_unit=POWER_UNIT)
