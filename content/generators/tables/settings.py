"""The game's constants, feature locks and VIP levels."""
from kit.sheet import pair
from kit.sources import read_rows

from . import balance

PLAYER_LEVEL_ROWS = 150
SIGN_IN_DROPS, MONTH_DROPS, LOYALTY_DROPS, SHARE_DROPS = 701, 801, 901, 951
SIGN_IN_WEEKS = 3
THOUSAND_SUMMONS_PACK = 27
ON_THE_WORLD_MAP = 1  # where an opened function is announced; 2 would cover a victory with it
# Early player levels come so fast that their dialogs would pile up, so only these pay, each for several.
EARLY_PAYING_LEVELS = [6, 10, 15, 20]
FREE_SUMMON_DAYS = 98  # with the chapter rewards, the 1088 that the window promises
EXTRA_FACES = """barbarian monk-face elf-helmet dwarf-face pirate-captain samurai-helmet pharoah cleopatra bear-face owl
    tiger-head""".split()
MONTH_REWARDS = ["diamond 30", "purse 1", "potion 30", "dice 2", "vial 1", "raresoul 20", "scroll 2"]


def build(game):
    _constants(game)
    _locks(game)
    _vip(game)


def _sign_in_rewards(game):
    week = ["diamond 50", "purse 2", "scroll 1", "vial 2", "potion 80", "diamond 100"]
    finales = ["hero1013 1", "soul 30", "soul 60"]
    game.drops([reward for finale in finales for reward in week + [finale]], SIGN_IN_DROPS)
    game.drops(MONTH_REWARDS * 4 + MONTH_REWARDS[:3], MONTH_DROPS)
    game.drops(["diamond 100", "scroll 3", "soul 30", "choicesoul 30"], LOYALTY_DROPS)
    game.drops(["diamond 50", "scroll 1", "diamond 150", "frame1 1 + scroll 3"], SHARE_DROPS)


def _settings(game):
    """Each setting's place in this list is its row."""
    diamond = game.item_ids["diamond"]
    return dict(
        campaign_levels=balance.CAMPAIGN_LEVELS,
        first_coins=2000,
        first_diamonds=600,
        first_essence=1200,
        welcome_mail=game.drop("diamond 200 + scroll 2 + hamper 1"),
        first_arena_score=1000,
        arena_rating_factor=32,
        rename_cost=100,
        leave_dungeon_cost=20,
        revive_cost=50,
        backpack_size=300,
        hero_slots=100,
        most_hero_slots=300,
        hero_slots_per_purchase=10,
        hero_slot_costs=[100, 150, 200, 300, 400],
        attack_ms=1500,
        top_player_level=100,
        race_advantage_percent=25,
        race_gear_percent=30,
        videos_per_day=3,
        video_reward=game.drop("diamond 20"),
        shares_per_day=1,
        share_diamonds=20,
        # The second tutorial fight needs six cards early, and its KO card after three cards of five energy.
        opening_cards=6,
        seconds_per_card=3,
        ko_energy=15,
        most_card_stars=3,
        most_cards=7,
        enemies_hold_cards=0,
        sign_in_drops=SIGN_IN_DROPS,
        sign_in_weeks=SIGN_IN_WEEKS,
        late_sign_in_cost=pair(diamond, 20, "-"),
        month_drops=MONTH_DROPS,
        loyalty_days=[3, 7, 14, 25],
        loyalty_drops=LOYALTY_DROPS,
        share_counts=[1, 3, 7, 15],
        share_drops=SHARE_DROPS,
        god_weapon_reset_cost=pair(diamond, 100, "-"),
        common_cool_ms=1500,
        first_hero=pair(1001, 2, "-"),
        second_hero=pair(1002, 2, "-"),
        unused42=0,
        unused43=0,
        unused44=0,
        full_energy_levels=pair(1, 10))


def _faces(game):
    tints = ["#3E6FB0", "#3F9B55", "#B5502A", "#7A4AA8", "#2F8C96"]
    faces = [(hero.glyph, hero.colours.split()[0]) for hero in game.heroes.values()]
    faces += [(glyph, tints[index % len(tints)]) for index, glyph in enumerate(EXTRA_FACES)]
    return [
        game.icon(f"face_{index}", glyph, "tile", colour).removeprefix("icon/")
        for index, (glyph, colour) in enumerate(faces[:50])
    ]


def _constants(game):
    sheet = game.sheet(
        "m_config", "row", """setting value player_exp level_reward face resonance_level bow_uses bow_cost
        thousand_pack thousand_reward thousand_level team_name team_hero*5""")
    for _ in range(PLAYER_LEVEL_ROWS):
        sheet.add()
    _sign_in_rewards(game)
    settings, teams, days = _settings(game), read_rows("tables/teams.txt"), range(FREE_SUMMON_DAYS)
    sheet.set(bow_uses=5, thousand_pack=THOUSAND_SUMMONS_PACK)
    sheet.down(setting=settings.keys(), value=settings.values(), face=_faces(game),
               player_exp=[balance.player_exp(level) for level in range(PLAYER_LEVEL_ROWS)],
               level_reward=[_level_reward(game, level + 1) for level in range(PLAYER_LEVEL_ROWS)],
               resonance_level=range(25, 100, 8), bow_cost=[20, 40, 60, 80, 100],
               thousand_reward=game.drops("scroll 10" for _ in days), thousand_level=[10 + 8 * min(day, 9) for day in days],
               team_name=[team.name for team in teams], team_hero=[team.heroes.split() for team in teams])


def _level_reward(game, level):
    if level > EARLY_PAYING_LEVELS[-1]:
        return game.drop(f"diamond {20 + level // 10 * 5}")
    return game.drop("diamond 100") if level in EARLY_PAYING_LEVELS else 0


def _locks(game):
    sheet = game.sheet("m_config_open", "id name$ player_level campaign_level vip_level announcement opened$ locked$")
    for lock in read_rows("tables/locks.txt"):
        sheet.add(id=lock.id, name=lock.name, player_level=lock.number("player"),
                  campaign_level=lock.number("campaign"), announcement=ON_THE_WORLD_MAP,
                  opened=f"<b>{lock.name}</b>\n{lock.text}" if lock.news else "", locked=f"{lock.name}: {lock.text}")


def _vip(game):
    sheet = game.sheet(
        "m_vip", """row level points idle_bonus day_pass_bonus week_pass_bonus backpack arena_fights quick_idles
        speed idle_minutes skips_arena shop_refreshes hero_slots reward text$""", "streak_days streak_points")
    for level, points in enumerate([0, 60, 300, 900, 2000, 4000, 7000, 12000, 20000, 35000, 60000]):
        perks = dict(idle_bonus=5 * level, day_pass_bonus=2 * level, week_pass_bonus=2 * level, backpack=10 * level,
                     arena_fights=3 + level // 2, quick_idles=2 + level // 2, speed=level >= 3, idle_minutes=60 * level,
                     skips_arena=level >= 2, shop_refreshes=3 + level, hero_slots=10 * level)
        lines = [(level, "Idle rewards +{idle_bonus}%"), (level, f"Idle time +{level} h"),
                 (True, "{arena_fights} free arena fights a day"), (True, "{quick_idles} quick idles a day"),
                 (True, "{shop_refreshes} shop refreshes a day"), (level, "{hero_slots} more hero slots"),
                 (perks["skips_arena"], "Arena fights can be skipped"), (perks["speed"], "Triple battle speed")]
        reward = f"diamond {50 + 100 * level} + scroll {1 + level}" + (f" + frame{level + 1} 1" if level else "")
        sheet.add(level=level, points=points, reward=game.drop(reward), **perks,
                  text="\n".join(line.format(**perks) for applies, line in lines if applies))
    streak = [5, 5, 10, 10, 15, 15, 20]
    sheet.set(streak_days=len(streak))
    sheet.down(streak_points=streak)
