"""Timed events: stepped missions, the dice board, tournaments, campaign supplies and festivals."""
from kit.sheet import pair

from .activities import band_rewards, bands
from .heroes import RACES, of_rank

MONTHLY, WEEKLY = 0, 1
ALL_WEEKS = [0, 1, 2, 3]
SEAL_HUNT, ONLINE, ERRANDS, ARENA_GLORY = 5, 10, 15, 16
COUNTER, ITEMS_HELD = 1, 2
# kind, name, what to do, what is counted, goals, reward item and its amount for each step's number, weeks
EVENTS = [(1, "Monster Hunt", "Defeat monsters in the Forbidden Land.", "Monsters defeated", [3, 8, 15, 30,
                                                                                        50], "godstone", 20, [0, 2]),
          (2, "Remains Hunt", "Collect remains in the Forbidden Land.", "Remains found", [2, 5, 10, 20,
                                                                                    30], "dust", 20, [1, 3]),
          (3, "Treasure Hunt", "Open chests in the Forbidden Land.", "Chests opened", [3, 8, 15, 30,
                                                                                 50], "diamond", 20, [0, 2]),
          (4, "Wrecking Crew", "Smash what stands about in the Forbidden Land.", "Things broken", [5, 15, 30, 60,
                                                                                             100], "iron", 100, [1, 3]),
          (SEAL_HUNT, "Seal Hunt", "Win daily trials to collect their seals.", "Seals held", [3, 8, 15, 30, 45],
           "potion", 30, ALL_WEEKS),
          *[(5 + n, f"{race.title()} Honour", f"Win fights with {race} heroes in your team.", "Honour",
             [20, 60, 120, 200, 300], "raresoul", 10, [n - 1]) for n, race in enumerate(RACES[1:], 1)],
          (ERRANDS, "Errand Stars", "Finish dispatch missions. Each counts its stars.", "Stars earned",
           [10, 30, 60, 100, 150], "talent", 20, ALL_WEEKS),
          (ARENA_GLORY, "Arena Glory", "Fight in the arena. A win counts for more.", "Glory", [10, 50, 120, 250, 400],
           "honour", 60, ALL_WEEKS)]
ONLINE_MINUTES = [1, 5, 10, 20, 30, 45, 60, 90, 120, 180, 240]
DICE_LAPS, DICE_SQUARES = [1, 2, 3, 4, 5], 26
DICE_PRIZES = ["coin 2000", "diamond 20", "essence 1200", "potion 15", "iron 60", "raresoul 5", "talent 10"]
SUPPLY_PACK = 30
MONTH_CARD, SUPER_MONTH_CARD = 7, 8
# One for each month, in the order of the album's pictures.
FESTIVALS = [("New Year", "A fresh page", "firework-rocket"), ("Candle Eve", "A light in every window", "candles"),
             ("Thaw Day", "The ice goes out", "sprout"), ("Kite Day", "The wind off the fells", "kite"),
             ("Blossom Fair", "Garlands on the doors", "flowers"), ("Midsummer", "The longest light", "sunflower"),
             ("Regatta", "Sails on the tarn", "sailboat"), ("Honey Fair", "The hives are heavy", "honeypot"),
             ("Harvest Home", "The barns are full", "wheat"), ("Lantern Night", "Lights on the water", "paper-lantern"),
             ("Bonfire Eve", "Sparks over the vale", "campfire"), ("Midwinter", "Fires and feasting", "snowman")]
# Drop tables that the activity centre's web rewards name by id.
WEB_REWARDS = {
    80201: "diamond 100 + scroll 1", 80202: "diamond 200 + scroll 2", 80301: "diamond 50", 80302: "diamond 100", 80303:
    "scroll 2", 80304: "scroll 5", 80305: "soul 60"
}


def build(game):
    sheet = game.sheet(
        "m_mission_activity",
        "row kind restarts weeks server_weeks step condition item goal reward name$ title$ text$ bar$",
        f"""15:race_points arena_points dice dice_cost lap lap_reward dice_hero board*{DICE_LAPS[-1]} turn_hour
            chest_score chest_reward own_rule own_score own_band own_reward guild_rule guild_score guild_band
            guild_reward supply supply_pack supply_value""")
    for kind, name, text, counted, goals, key, amount, weeks in EVENTS:
        condition = dict(condition=ITEMS_HELD, item=game.item_ids["seal"]) if kind == SEAL_HUNT else dict(
            condition=COUNTER)
        period = MONTHLY if kind in (ERRANDS, ARENA_GLORY) else WEEKLY
        for step, goal in enumerate(goals):
            sheet.add(kind=kind, restarts=period, weeks=weeks, step=step, goal=goal, name=name, title=name, text=text,
                      **condition, bar=f"{counted}: {{0}}", reward=game.drop(f"{key} {amount * (step + 1)} + dice 1"))
    for step, minutes in enumerate(ONLINE_MINUTES):
        reward = "scroll 2" if minutes == ONLINE_MINUTES[-1] else ["diamond 20", "purse 1", "vial 1", "potion 30"
                                                                   ][step % 4]
        sheet.add(kind=ONLINE, restarts=WEEKLY, weeks=ALL_WEEKS, step=step, condition=COUNTER, goal=minutes * 60,
                  reward=game.drop(reward), name="Time Well Spent", title="Time Well Spent",
                  text="Rewards for the time you play this week.", bar="Played: {0}")
    sheet.down(race_points=[3, 1, 2, 2, 2, 2, 2, 2, 1, 2], arena_points=[5, 2])
    _dice(game, sheet)
    _tournaments(game, sheet)
    # The card comes before the pack: it is only recommended to a player who has yet to buy anything.
    supplies = ["purse 1", "vial 1", "diamond 30", "flask 1", "scroll 3", "potion 100", "coffer 1", "soul 10"]
    sheet.down(supply=game.drops(supplies),
               supply_pack=[0, 0, 0, MONTH_CARD, SUPPLY_PACK, 0, 0, SUPER_MONTH_CARD],
               supply_value=[20, 20, 30, 120, 1000, 50, 120, 300])
    _festivals(game)
    for id, reward in WEB_REWARDS.items():
        game.drop(reward, id)


def _dice(game, sheet):
    prizes = [pair(*game.goods(prize)) for prize in DICE_PRIZES]
    sheet.set(dice=game.item_ids["dice"], dice_cost=50)
    sheet.down(
        lap=DICE_LAPS, lap_reward=game.drops(["scroll 1", "soul 10", "scroll 3", "soul 30", "choicesoul 30"]),
        dice_hero=[game.item_ids[f"hero{hero.id}"] for hero in of_rank(game, "elite")],
        board=[[prizes[(square + lap) % len(prizes)] for lap in range(DICE_LAPS[-1])]
               for square in range(DICE_SQUARES)])


def _tournaments(game, sheet):
    own = {
        "Win a campaign battle": 20, "Clear a King Tower floor": 15, "Clear a race tower floor": 15, "Summon a hero":
        10, "Summon with a race scroll": 15, "Finish a daily mission": 5
    }
    guild = {
        "Donate to the guild": 10, "Dig in the guild mine": 2, "Challenge the guild boss": 20,
        "Finish a weekly mission": 15, "Make a guild summon": 10, "Summon a hero": 5, "Summon with a race scroll": 8
    }
    sheet.set(turn_hour=24)
    sheet.down(chest_score=[50, 150, 300, 600, 1000],
               chest_reward=game.drops(["purse 1", "vial 2", "diamond 100", "scroll 2",
                                        "soul 20 + ribbon 1"]), own_rule=own.keys(), own_score=own.values(),
               own_band=bands(), own_reward=band_rewards(game, diamond=600, scroll=6), guild_rule=guild.keys(),
               guild_score=guild.values(), guild_band=bands(), guild_reward=band_rewards(game, diamond=400, guild=1000))


def _festivals(game):
    sheet = game.sheet("m_holidaycard", "id chest*3 pack title$ subtitle$ text$ china_only")
    for name, subtitle, glyph in FESTIVALS:
        sheet.add(
            chest=game.drops(["diamond 50 + lantern 1", "scroll 1", "hamper 1"]), title=name, subtitle=subtitle,
            pack=game.market.add("festival", f"{name} Pack", glyph, "condition_30",
                                 "diamond 300 + scroll 5 + lantern 5"),
            text=f"The whole vale keeps {name}. Open the chests to earn this year's stamp.")
