"""Daily, weekly, trial and story missions, achievements and hero dispatch."""
from kit.sources import read_rows

from . import balance
from .campaign import CHAPTER_LENGTH
from .game import tidy

DAILY, WEEKLY, TRIAL, MAIN_LINE, SIDE_LINE = 0, 1, 2, 1000, 2000
HOLD_ITEMS, REACH_LEVEL, OPEN_FUNCTION = 1, 3, 4
ACHIEVEMENT_STEPS = 50

TRIAL_GOALS = dict(level="Reach player level {}", strengthen="Strengthen equipment {} times",
                   shop="Buy {} goods in the shop", share="Share the game", elite="Summon {} elite heroes",
                   tower="Clear floor {} of the King Tower", upgrade="Level up heroes {} times",
                   campaign="Clear campaign level {}", idle="Collect idle rewards {} times",
                   ten="Make {} tenfold summons", daily="Earn {} daily mission points", guild="Join a guild",
                   arena="Fight {} arena battles", awaken="Awaken {} heroes", dispatch="Finish {} dispatch missions",
                   hero="Raise a hero to level {}", expedition="Win {} expedition fights", dismiss="Dismiss {} heroes")
# Ten for each day, in the order of _eTrialMissionType.
TRIAL_DAYS = [
    "level 8,strengthen 2,shop 2,share 1,elite 2,tower 3,upgrade 20,campaign 12,idle 3,ten 2",
    "elite 3,campaign 20,shop 4,daily 100,guild 1,arena 3,tower 10,upgrade 60,ten 3,awaken 2",
    "daily 200,campaign 28,tower 15,shop 8,share 1,elite 5,upgrade 100,awaken 3,ten 4,strengthen 8",
    "daily 300,campaign 34,tower 20,shop 12,dispatch 4,arena 10,hero 40,awaken 5,strengthen 15,elite 7",
    "daily 400,campaign 40,expedition 15,shop 16,dispatch 8,arena 15,dismiss 10,hero 50,elite 9,ten 6"
]
# Story missions that ask for a function to be opened: the campaign level they follow, the lock, the words.
OPENINGS = {
    15: (15, "Enter the King Tower"), 20: (20, "Visit the shop"), 25: (8, "Enter the arena"), 30:
    (14, "Try a daily trial"), 35: (21, "Open the dispatch board"), 40: (13, "Set out on an expedition")
}
ERRANDS = [
    "Find the miller's cat", "Escort the salt wagon", "Mend the beacon on the fell", "Chart the fen paths",
    "Drive the boars from the barley", "Carry a letter to the hermit", "Guard the autumn fair", "Dredge the old well",
    "Bargain with the bridge troll", "Recover the temple bell", "Watch the barrows by night", "Steal a dragon's scale"
]
ANY_RACE = 99


def build(game):
    sheet = game.sheet(
        "m_mission", """id line type campaign_level login_days held_back guide name$ text$ type_name$ story$ tip$
        condition$ subject goal reward score""",
        """day_steps day_score day_reward week_steps week_score week_reward unused login_reward
        muster_days muster_steps muster_goal muster_reward trial_days trial_steps trial_score trial_reward""")
    _recurring(game, sheet)
    _trial(game, sheet)
    _story(game, sheet)
    _achievements(game)
    _dispatch(game)


def _recurring(game, sheet):
    rows = read_rows("tables/missions.txt")
    for line, period, label in ((DAILY, "day", "Daily"), (WEEKLY, "week", "Weekly")):
        for type, row in enumerate(row for row in rows if row.period == period):
            sheet.add(line=line, type=type, guide=row.score, name=row.text, text=row.text, type_name=label,
                      goal=row.goal, reward=game.drop(f"pass {row.points}"), score=row.score)
    scores = [20, 40, 60, 80, 100]
    sheet.set(day_steps=len(scores), week_steps=len(scores), unused=0)
    sheet.down(day_score=scores,
               day_reward=game.drops(["purse 1 + abysskey 2", "dice 1 + potion 20", "vial 1", "diamond 50 + seal 1",
                                      "scroll 1"]), week_score=scores,
               week_reward=game.drops(["coffer 1", "dice 3 + potion 100", "flask 1", "diamond 200", "banner 3"]))


def _trial(game, sheet):
    rewards = ["diamond 30", "purse 1", "vial 1", "potion 30", "raresoul 10"]
    for day, goals in enumerate(TRIAL_DAYS):
        for index, (kind, goal) in enumerate(text.split() for text in goals.split(",")):
            text = TRIAL_GOALS[kind].format(goal)
            sheet.add(line=TRIAL, type=day * 10 + index, login_days=day + 1, name=text, text=text, type_name="Trial",
                      goal=goal, reward=game.drop(f"trial 10 + {rewards[index % len(rewards)]}"), score=10)
    sheet.set(muster_days=14, muster_steps=5, trial_days=10, trial_steps=5)
    sheet.down(
        login_reward=game.drops(
            ["scroll 2", "hero1004 1", "diamond 300", "gearbox 2", "scroll 5", "flask 2", "hero1003 1"]),
        muster_goal=[2, 5, 8, 12, 18], trial_score=[80, 160, 260, 360, 460], muster_reward=game.drops([
            "diamond 100 + purse 2", "scroll 3 + vial 2", "soul 30 + potion 100", "banner 5 + coffer 1",
            "choicesoul 60 + frame13 1"
        ]), trial_reward=game.drops(["scroll 2", "gearbox 2", "scroll 5", "soul 60", "hero1024 1"]))


def _story(game, sheet):
    steps = []
    for level in range(CHAPTER_LENGTH // 2, balance.CAMPAIGN_LEVELS + 1, CHAPTER_LENGTH // 2):
        chapter, ends = game.chapters[(level - 1) // CHAPTER_LENGTH], level % CHAPTER_LENGTH == 0
        boss = game.heroes[chapter.number("boss")]
        steps.append(
            (boss.glyph if ends else chapter.glyph, chapter,
             dict(
                 type=REACH_LEVEL, goal=level, name=f"Defeat the {boss.name}" if ends else f"Explore {chapter.name}",
                 text=f"The {boss.name} bars the way out of {chapter.name}."
                 if ends else f"Follow the mist into {chapter.name}.", condition=f"Clear campaign level {level}",
                 story=chapter.story if ends else "", reward=game.drop(
                     f"diamond {100 if ends else 50} + {balance.coins(level, 2)} + {balance.essence(level, 2)}"))))
        if level in OPENINGS:
            lock, words = OPENINGS[level]
            steps.append(("direction-signs", chapter,
                          dict(type=OPEN_FUNCTION, subject=lock, goal=1, name=words, condition=words,
                               text="There is more to the vale than the road ahead.",
                               reward=game.drop("diamond 50 + scroll 1"))))
    for index, (glyph, chapter, cells) in enumerate(steps):
        game.icon(f"MM_Main_{index + 1}", glyph, "scene", chapter.colour)
        following = f"Next: {steps[index + 1][2]['name']}" if index + 1 < len(steps) else "The vale is at peace."
        sheet.add(line=MAIN_LINE + index, guide=10, type_name=chapter.name, tip=following, **cells)
    for index, herbs in enumerate([20, 60, 150, 300]):
        sheet.add(line=SIDE_LINE + index, type=HOLD_ITEMS, subject=game.item_ids["herb"], goal=herbs, guide=1,
                  type_name="Side quest", name="Glowleaf for Fennel",
                  text="Fennel is running short of glowleaf, which grows only underground.",
                  condition=f"Gather {herbs} glowleaf", reward=game.drop(f"diamond {herbs} + salve 2"))


def _achievements(game):
    sheet = game.sheet("m_achievement",
                       f"id type guide name$ text$ goal*{ACHIEVEMENT_STEPS} reward*{ACHIEVEMENT_STEPS} icon$")
    rewards = game.drops(f"diamond {20 + 5 * (step // 3)}" for step in range(ACHIEVEMENT_STEPS))
    for type, row in enumerate(read_rows("tables/achievements.txt")):
        first, last, goals = row.number("first"), row.number("last"), []
        for step in range(ACHIEVEMENT_STEPS):
            along = step / (ACHIEVEMENT_STEPS - 1)
            goal = round(first + (last - first) * along) if last <= 50 * first else tidy(first +
                                                                                         (last - first) * along**2.5)
            goals.append(max(goal, goals[-1] + 1) if goals else goal)
        sheet.add(type=type, guide=1, name=row.name, text=row.text, goal=goals, reward=rewards,
                  icon=game.icon(f"achievement_{type}", row.glyph, "badge", "#B07A2A"))


def _dispatch(game):
    sheet = game.sheet("m_heromission", "id stars pool seconds heroes race*3 step*3 reward text$",
                       "14:refresh_cost diamonds_per_second")
    pay = [("diamond", 15), ("potion", 20), ("coin", 3000), ("raresoul", 4)]
    for index in range(3 * len(ERRANDS)):
        stars, (key, amount) = 1 + index // 6, pay[index % len(pay)]
        heroes = (stars + 1) // 2
        sheet.add(stars=stars, pool=1, seconds=3600 * stars, heroes=heroes,
                  race=[1 + index % 4 if stars > 1 else ANY_RACE, ANY_RACE,
                        ANY_RACE][:heroes], step=[min(stars + 1, 6), 2, 2][:heroes],
                  reward=game.drop(f"{key} {amount * stars}"), text=ERRANDS[(stars - 1) * 2 + index % 2])
    sheet.set(diamonds_per_second=0.003)
    sheet.down(refresh_cost=[10, 20, 30, 50, 0])
