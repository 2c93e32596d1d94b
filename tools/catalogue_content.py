"""The authored shop, upgrade, achievement, reward-box, start-up, scene and
cross-promotion tables, written to assets/data/ as JSON. One place holds the
design values, so the tables, the pictures (make_sprites.py) and the texts
(make_texts.py) name the same items. Run: python3 tools/catalogue_content.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
DATA = os.path.join(ROOT, "assets", "data")

# id, slot, price. The first item of each slot is free: a new profile owns and
# equips it. Prices follow docs/economy.md.
SHOP = [
    ("PT01", "Hat", 0), ("PT02", "Hat", 900), ("PT03", "Hat", 1800), ("PT04", "Hat", 3200), ("PT05", "Hat", 5500),
    ("PM01", "Dress", 0), ("PM02", "Dress", 1200), ("PM03", "Dress", 2400), ("PM04", "Dress", 4000),
    ("PM05", "Dress", 6500),
    ("PB01", "Shoes", 0), ("PB02", "Shoes", 800), ("PB03", "Shoes", 1600), ("PB04", "Shoes", 3000),
    ("SN01", "StandNational", 0), ("SN02", "StandNational", 2500), ("SN03", "StandNational", 4500),
    ("SI01", "StandInternational", 0), ("SI02", "StandInternational", 2500), ("SI03", "StandInternational", 4500),
    ("RT01", "Table", 0), ("RT02", "Table", 2000), ("RT03", "Table", 3800), ("RT04", "Table", 6000),
    ("RF01", "Floor", 0), ("RF02", "Floor", 1500), ("RF03", "Floor", 3000), ("RF04", "Floor", 5000),
    ("RW01", "Wall", 0), ("RW02", "Wall", 1500), ("RW03", "Wall", 3000), ("RW04", "Wall", 5000),
]

# kind, levelled, [(level, blueprints, coins, multiplier)]
UPGRADES = [
    ("Freeze", False, [(1, 0, 0, 1.0)]),
    ("LuckyDay", False, [(1, 4, 1500, 1.0)]),
    ("PatientCustomer", False, [(1, 6, 2500, 1.0)]),
    ("Life", True, [(1, 0, 0, 3.0), (2, 3, 1000, 4.0), (3, 5, 2500, 5.0), (4, 8, 5000, 6.0), (5, 12, 9000, 7.0)]),
    ("Food", True, [(1, 0, 0, 1.0), (2, 3, 1200, 1.1), (3, 5, 3000, 1.25), (4, 8, 6000, 1.4), (5, 12, 10000, 1.6)]),
]

# type, name, compare, amount, reward, requirement
ACHIEVEMENTS = [
    ("Normal", "Customers", 1, 40, 300, "None"),
    ("Normal", "TeenBoy", 1, 15, 150, "None"),
    ("Normal", "TeenGirl", 1, 12, 150, "None"),
    ("Normal", "Couple", 1, 10, 200, "None"),
    ("Normal", "SmallFamily", 1, 6, 250, "None"),
    ("Normal", "Family", 1, 4, 300, "None"),
    ("Normal", "ThrowFood", 1, 8, 150, "None"),
    ("Normal", "WesternFood", 1, 50, 250, "None"),
    ("Normal", "IndonesianFood", 1, 50, 250, "None"),
    ("Normal", "Combo", 3, 5, 250, "None"),
    ("Normal", "DoubleReward", 1, 2, 200, "None"),
    ("Normal", "Freeze", 1, 3, 200, "None"),
    ("Normal", "LuckyDay", 1, 3, 250, "LuckyDay"),
    ("Normal", "PatientCustomer", 1, 3, 250, "PatientCustomer"),
    ("Special", "SpecialCombo", 6, 2, 600, "None"),
    ("Special", "SpecialScore", 5000, 1, 600, "None"),
]

# reward, amount, cumulative chance
REWARD_BOXES = [
    ("TamriCoin", 100, 0.30), ("TamriCoin", 250, 0.50), ("BlueprintFood", 1, 0.62), ("BlueprintLife", 1, 0.74),
    ("BlueprintLuckyDay", 1, 0.84), ("BlueprintPatientCustomer", 1, 0.94), ("TamriCoin", 1000, 1.0),
]

SOUNDS = ["MainBGM", "ClickButton", "CloseButton", "BalloonFoodSpawn", "ChildLaughing", "Combo", "Crash",
          "CustomerAngry", "CustomerNotWantFood", "CustomerFinishEating", "FoodPlate", "FreezingField", "GranpaWalk",
          "LuckyDay", "PatientCustomer", "PlayerSkate", "PunkLaughing", "ShinyBlueprint", "SlipUp", "StandSpawnFood",
          "ThrowFood", "ThrowObject"]
# The power-up sounds restart on their own channel (PlayClip); the theme loops on the music channel.
LOOPED = ["FreezingField", "LuckyDay", "PatientCustomer", "PlayerSkate", "GranpaWalk"]

TUTORIAL_SECTIONS = [39, 14, 3, 1]
TUTORIAL_EXCLUDED = [2006, 2007, 2008, 2009, 2010, 2011, 2013, 2014, 2015, 2018, 2020, 2021, 2022, 2023, 2024,
                     2025, 2030, 2035, 2036, 2037, 2038]

# The maker's other games: game, store id, offered on TV.
PROMOTED = [
    ("BaksoRush", "com.tamrigames.baksorush", True),
    ("KiteFestival", "com.tamrigames.kitefestival", False),
    ("OjekDash", "com.tamrigames.ojekdash", True),
    ("BatikMatch", "com.tamrigames.batikmatch", False),
]


def table(sheet, rows):
    return {"SheetName": "Catalogue", "WorksheetName": sheet, "dataArray": rows}


def dumps(value, indent=""):
    """Objects and arrays of objects open one line per member; rows and other
    small values stay on one line, so a table reads one row a line."""
    inner = indent + "  "
    if isinstance(value, dict) and any(isinstance(v, (dict, list)) for v in value.values()):
        members = [inner + json.dumps(k) + ": " + dumps(v, inner) for k, v in value.items()]
        return "{\n" + ",\n".join(members) + "\n" + indent + "}"
    if isinstance(value, list) and value and isinstance(value[0], dict):
        return "[\n" + ",\n".join(inner + dumps(v, inner) for v in value) + "\n" + indent + "]"
    return json.dumps(value, ensure_ascii=False)


def write(name, content):
    path = os.path.join(DATA, name + ".json")
    with open(path, "w", encoding="utf-8") as out:
        out.write(dumps(content) + "\n")


def main():
    write("StaticShop", table("StaticShop", [
        {"itemid": i, "itemtype": t, "name": "Shop/Item/" + i, "price": p} for i, t, p in SHOP]))
    write("StaticUpgrade", table("StaticUpgrade", [
        {"isupgrade": levelled, "blueprinttype": kind, "level": level, "amount": amount, "price": price,
         "multiplier": multiplier, "name": "Upgrade/" + kind + "/Name",
         "description": "Upgrade/" + kind + "/Description" + (str(level) if levelled else "")}
        for kind, levelled, rows in UPGRADES for level, amount, price, multiplier in rows]))
    write("StaticAchievement", table("StaticAchievement", [
        {"achievementtype": t, "achievementname": n, "description": "Achievement/" + n, "compare": c,
         "amount": a, "reward": r, "achievementrequirement": q} for t, n, c, a, r, q in ACHIEVEMENTS]))
    write("StaticRewardBox", table("StaticRewardBox", [
        {"rewardtype": t, "amount": a, "chance": c} for t, a, c in REWARD_BOXES]))
    write("GameInitData", {
        "AudioTypeData": [
            {"AudioSource": "BGM", "Sounds": ["MainBGM"]},
            {"AudioSource": "SFX", "Sounds": LOOPED},
            {"AudioSource": "OneShot", "Sounds": [s for s in SOUNDS if s != "MainBGM" and s not in LOOPED]},
        ],
        "TutorialSectionStep": TUTORIAL_SECTIONS,
        "TutorialExcludeStepArray": TUTORIAL_EXCLUDED,
        "MaxRewardBoxCount": 5,
        "MaxRewardBoxSpawnChance": 2,
        "PopupRateShowGameCount": 5,
    })
    write("SceneData", {"Data": [{"Scene": "Splash", "ShowLoading": False}, {"Scene": "Game", "ShowLoading": True}],
                        "LoadingTimeMin": 2})
    write("CrossPromotionData", {"Data": [{"Game": g, "Identifier": i, "HasAndroidTv": tv} for g, i, tv in PROMOTED]})


if __name__ == "__main__":
    main()
