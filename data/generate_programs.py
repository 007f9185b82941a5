#!/usr/bin/env python3
"""Writes the preinstalled program sets of data/programs.

Run from anywhere: python3 data/generate_programs.py
Each set folder is emptied of its program files and written anew in the
program-file layout (CR LF line ends, no XML declaration). Heating times and
vacuum times are derived from the heating rates with the same extended
precision arithmetic that the program uses, so the shipped programs satisfy
the phase rules as they stand.
"""

from fractions import Fraction
import os
import glob

LANGUAGES = ["de", "en", "fr", "it", "es", "pt", "zh"]
ROOT_ATTRIBUTES = [
    ("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"),
    ("xmlns:xsd", "http://www.w3.org/2001/XMLSchema"),
    ("Version", "1"),
    ("xmlns", "urn:t47:program"),
]
PRESSURE = 50


# ---- x87 extended precision (64-bit significand, round to nearest even)

def ext(x):
    x = Fraction(x)
    if x == 0:
        return x
    sign = -1 if x < 0 else 1
    x = abs(x)
    e = x.numerator.bit_length() - x.denominator.bit_length()
    if Fraction(2) ** e > x:
        e -= 1
    scale = Fraction(2) ** (63 - e)
    m = x * scale                      # within [2^63, 2^64)
    q, r = divmod(m.numerator, m.denominator)
    twice = 2 * r
    if twice > m.denominator or (twice == m.denominator and q % 2 == 1):
        q += 1
    return sign * Fraction(q) / scale


def trunc(x):
    return int(x)                      # toward zero for Fraction


def heating_time(d, gradient):
    """trunc(d / (G / 60))"""
    return trunc(ext(Fraction(d) / ext(Fraction(gradient) / 60)))


def implied_gradient(d, heating):
    """trunc(d / (H / 60))"""
    return trunc(ext(Fraction(d) / ext(Fraction(heating) / 60)))


def max_vacuum_time(burn, start, heating, hold, vac_start):
    remaining = burn - vac_start
    rise = burn - start
    if remaining <= 0 or heating == 0 or rise <= 0:
        return hold
    per_second = ext(Fraction(rise) / heating)
    ramp = ext(Fraction(remaining) / per_second)
    return trunc(ext(ramp + hold))


# ---- programs

class Firing:
    """One program: names in de..zh, material and the phases.

    predry  = (on, temp, total, (lift1, lift2, lift3), time1, time2)
    heat1/2 = (on, gradient, burn temperature, hold time)
    vac1/2  = (on, start temperature or None for the heating's start) - the
              vacuum lasts until the end of the ramp, rounded down to 10 s,
              or with hold=True until the end of the hold
    cooling = (on, temp, time, lift)
    """

    def __init__(self, names, material, predry, heat1, vac1, heat2=None,
                 vac2=None, cooling=None):
        assert len(names) == 7
        self.names = names
        self.material = material
        self.predry = predry
        self.heat1 = heat1
        self.vac1 = vac1
        self.heat2 = heat2
        self.vac2 = vac2
        self.cooling = cooling


def vacuum_values(spec, start, burn, heating, hold):
    on, vac_start, through_hold = spec
    if vac_start is None:
        vac_start = start
    limit = max_vacuum_time(burn, start, heating, hold, vac_start)
    time = limit if through_hold else (limit - hold) // 10 * 10
    assert start <= vac_start <= burn and 0 <= time <= limit
    return on, vac_start, time


def phases(f):
    on_pd, pd_temp, total, lifts, time1, time2 = f.predry
    assert time1 + time2 <= total <= 2400
    assert 0 <= lifts[0] <= lifts[1] <= lifts[2] <= 100
    s1 = pd_temp if on_pd else 60

    on1, g1, burn1, hold1 = f.heat1
    assert burn1 >= s1 + 20 and 1 <= g1 <= 120 and hold1 <= 2400
    h1 = heating_time(burn1 - s1, g1)
    assert implied_gradient(burn1 - s1, h1) == g1 and h1 <= 7200
    v1 = vacuum_values(f.vac1, s1, burn1, h1, hold1)

    s2 = burn1 if on1 else s1
    heat2 = f.heat2 or (False, 50, min(s2 + 40, 1200), 60)
    on2, g2, burn2, hold2 = heat2
    assert burn2 >= s2 + 20 and burn2 <= 1200 and 1 <= g2 <= 120 and hold2 <= 2400
    assert burn1 <= (burn2 - 20 if on2 else 1180)
    assert pd_temp <= min(800, burn1 - 20)
    h2 = heating_time(burn2 - s2, g2)
    assert implied_gradient(burn2 - s2, h2) == g2 and h2 <= 7200
    v2 = vacuum_values(f.vac2 or (False, None, False), s2, burn2, h2, hold2)

    sc = burn2 if on2 else s2
    cooling = f.cooling or (False, 700, 120, 50)
    on_c, c_temp, c_time, c_lift = cooling
    assert 60 <= c_temp <= sc - 20 and 0 <= c_time <= 2400 and 0 <= c_lift <= 100

    b = lambda on: "true" if on else "false"
    return [
        ("PreDry", [("Enabled", b(on_pd)), ("Temp", pd_temp), ("TotalTime", total),
                    ("Lift1", lifts[0]), ("Time1", time1), ("Lift2", lifts[1]),
                    ("Time2", time2), ("Lift3", lifts[2])]),
        ("HeatBurnPlateau", [("Enabled", b(on1)), ("HeatingTime", h1),
                             ("BurnTemp", burn1), ("BurnTime", hold1)]),
        ("VacPlateau", [("Enabled", b(v1[0])), ("StartTemp", v1[1]), ("Time", v1[2]),
                        ("Pressure", PRESSURE)]),
        ("HeatBurnPeak", [("Enabled", b(on2)), ("HeatingTime", h2),
                          ("BurnTemp", burn2), ("BurnTime", hold2)]),
        ("VacPeak", [("Enabled", b(v2[0])), ("StartTemp", v2[1]), ("Time", v2[2]),
                     ("Pressure", PRESSURE)]),
        ("Cooling", [("Enabled", b(on_c)), ("Temp", c_temp), ("Time", c_time),
                     ("Lift", c_lift)]),
    ]


def escape(value):
    return str(value).replace("&", "&amp;").replace("<", "&lt;").replace('"', "&quot;")


def attributes(pairs):
    return "".join(' %s="%s"' % (name, escape(value)) for name, value in pairs)


def program_bytes(f):
    assert len(f.material) <= 9
    for name in f.names:
        assert 0 < len(name) <= 20, name
    lines = ["<CProgram" + attributes(ROOT_ATTRIBUTES) + ">",
             "  <Identification" + attributes([("DefaultName", f.names[1]),
                                                 ("MatName", f.material),
                                                 ("Locked", "false"),
                                                 ("Changed", "true")]) + ">"]
    for code, name in zip(LANGUAGES, f.names):
        lines.append("    <LocalizedName" + attributes([("Language", code), ("Name", name)]) + " />")
    lines.append("  </Identification>")
    for element, pairs in phases(f):
        lines.append("  <" + element + attributes(pairs) + " />")
    lines.append("</CProgram>")
    return "".join(line + "\r\n" for line in lines).encode("utf-8")


# Pre-drying patterns: (total, lifts, time1, time2)
DRY_SHORT = (240, (30, 60, 100), 60, 120)
DRY_MEDIUM = (360, (30, 60, 100), 120, 120)
DRY_LONG = (480, (25, 50, 100), 120, 180)
DRY_OXID = (120, (50, 80, 100), 60, 60)

NO_VAC = (False, None, False)
VAC = (True, None, False)


def dry(temp, pattern):
    total, lifts, time1, time2 = pattern
    return (True, temp, total, lifts, time1, time2)


STANDARD = [
    Firing(["Oxidbrand", "Oxidation", "Oxydation", "Ossidazione", "Oxidación", "Oxidação", "氧化烧结"],
           "Metal", dry(650, DRY_OXID), (True, 55, 980, 300), NO_VAC),
    Firing(["Wash-Opakerbrand", "Wash opaquer", "Opaque wash", "Opaco wash", "Opaquer de lavado",
            "Opaco wash", "薄层遮色烧结"],
           "Opaquer", dry(575, DRY_SHORT), (True, 80, 980, 60), VAC),
    Firing(["Opaker 1. Brand", "Opaquer 1st firing", "Opaque 1re cuisson", "Opaco 1ª cottura",
            "Opaquer 1.ª cocción", "Opaco 1.ª cozedura", "遮色第一次烧结"],
           "Opaquer", dry(575, DRY_MEDIUM), (True, 80, 970, 60), VAC),
    Firing(["Opaker 2. Brand", "Opaquer 2nd firing", "Opaque 2e cuisson", "Opaco 2ª cottura",
            "Opaquer 2.ª cocción", "Opaco 2.ª cozedura", "遮色第二次烧结"],
           "Opaquer", dry(575, DRY_MEDIUM), (True, 80, 960, 60), VAC),
    Firing(["Schulter 1. Brand", "Shoulder 1st firing", "Épaulement cuisson 1", "Spalla 1ª cottura",
            "Hombro 1.ª cocción", "Ombro 1.ª cozedura", "肩台瓷第一次烧结"],
           "Shoulder", dry(450, DRY_LONG), (True, 55, 950, 60), VAC),
    Firing(["Schulter 2. Brand", "Shoulder 2nd firing", "Épaulement cuisson 2", "Spalla 2ª cottura",
            "Hombro 2.ª cocción", "Ombro 2.ª cozedura", "肩台瓷第二次烧结"],
           "Shoulder", dry(450, DRY_LONG), (True, 55, 940, 60), VAC),
    Firing(["Dentin 1. Brand", "Dentin 1st firing", "Dentine 1re cuisson", "Dentina 1ª cottura",
            "Dentina 1.ª cocción", "Dentina 1.ª cozedura", "牙本质瓷第一次烧结"],
           "Dentin", dry(450, DRY_LONG), (True, 55, 920, 60), VAC),
    Firing(["Dentin 2. Brand", "Dentin 2nd firing", "Dentine 2e cuisson", "Dentina 2ª cottura",
            "Dentina 2.ª cocción", "Dentina 2.ª cozedura", "牙本质瓷第二次烧结"],
           "Dentin", dry(450, DRY_LONG), (True, 55, 910, 60), VAC),
    Firing(["Schneidebrand", "Incisal firing", "Cuisson incisale", "Cottura incisale",
            "Cocción incisal", "Cozedura incisal", "切端瓷烧结"],
           "Incisal", dry(450, DRY_LONG), (True, 55, 900, 60), VAC),
    Firing(["Korrekturbrand", "Correction firing", "Cuisson correction", "Cottura correzione",
            "Cocción corrección", "Cozedura de correção", "修正烧结"],
           "Add-on", dry(450, DRY_MEDIUM), (True, 55, 880, 60), VAC),
    Firing(["Washbrand", "Wash bake", "Cuisson wash", "Cottura wash", "Cocción wash",
            "Cozedura wash", "薄层烧结"],
           "Dentin", dry(450, DRY_MEDIUM), (True, 55, 930, 60), VAC),
    Firing(["Glanzbrand", "Glaze firing", "Cuisson glaçure", "Cottura glasura", "Cocción glaseado",
            "Cozedura de glaze", "上釉烧结"],
           "Glaze", dry(450, DRY_SHORT), (True, 55, 900, 60), NO_VAC),
    Firing(["Malfarbenbrand", "Stain firing", "Cuisson maquillant", "Cottura supercolori",
            "Cocción maquillaje", "Cozedura de pigmento", "染色烧结"],
           "Stain", dry(450, DRY_SHORT), (True, 55, 880, 60), NO_VAC),
    Firing(["Selbstglanzbrand", "Natural glaze", "Glaçage naturel", "Glasatura naturale",
            "Glaseado natural", "Glaze natural", "自上釉烧结"],
           "Glaze", dry(450, DRY_SHORT), (True, 60, 910, 90), NO_VAC),
    Firing(["Bonderbrand", "Bonder firing", "Cuisson bonder", "Cottura bonder", "Cocción bonder",
            "Cozedura de bonder", "结合剂烧结"],
           "Bonder", dry(500, DRY_SHORT), (True, 80, 1000, 60), VAC),
    Firing(["Gingiva 1. Brand", "Gingiva 1st firing", "Gencive 1re cuisson", "Gengiva 1ª cottura",
            "Encía 1.ª cocción", "Gengiva 1.ª cozedura", "牙龈瓷第一次烧结"],
           "Gingiva", dry(450, DRY_LONG), (True, 55, 890, 60), VAC),
    Firing(["Gingiva 2. Brand", "Gingiva 2nd firing", "Gencive 2e cuisson", "Gengiva 2ª cottura",
            "Encía 2.ª cocción", "Gengiva 2.ª cozedura", "牙龈瓷第二次烧结"],
           "Gingiva", dry(450, DRY_LONG), (True, 55, 880, 60), VAC),
    Firing(["ZrO2 Linerbrand", "ZrO2 liner", "ZrO2 liner", "ZrO2 liner", "ZrO2 liner",
            "ZrO2 liner", "氧化锆内衬瓷烧结"],
           "Liner", dry(450, DRY_SHORT), (True, 55, 960, 60), VAC,
           cooling=(True, 750, 180, 50)),
    Firing(["ZrO2 Dentin 1", "ZrO2 dentin 1", "ZrO2 dentine 1", "ZrO2 dentina 1", "ZrO2 dentina 1",
            "ZrO2 dentina 1", "氧化锆牙本质瓷1"],
           "ZrVeneer", dry(450, DRY_LONG), (True, 45, 910, 60), VAC,
           cooling=(True, 750, 240, 50)),
    Firing(["ZrO2 Dentin 2", "ZrO2 dentin 2", "ZrO2 dentine 2", "ZrO2 dentina 2", "ZrO2 dentina 2",
            "ZrO2 dentina 2", "氧化锆牙本质瓷2"],
           "ZrVeneer", dry(450, DRY_LONG), (True, 45, 900, 60), VAC,
           cooling=(True, 750, 240, 50)),
    Firing(["ZrO2 Glanzbrand", "ZrO2 glaze", "ZrO2 glaçure", "ZrO2 glasura", "ZrO2 glaseado",
            "ZrO2 glaze", "氧化锆上釉烧结"],
           "ZrVeneer", dry(450, DRY_SHORT), (True, 45, 890, 60), NO_VAC,
           cooling=(True, 700, 180, 50)),
    Firing(["Kristallisation", "Crystallization", "Cristallisation", "Cristallizzazione",
            "Cristalización", "Cristalização", "结晶烧结"],
           "LS2", dry(400, DRY_MEDIUM), (True, 90, 820, 10), (True, 550, False),
           heat2=(True, 30, 840, 420), vac2=(True, None, False),
           cooling=(True, 700, 120, 50)),
    Firing(["Krist. + Glanz", "Crystal. + glaze", "Crist. + glaçure", "Crist. + glasura",
            "Crist. + glaseado", "Crist. + glaze", "结晶加上釉烧结"],
           "LS2", dry(400, DRY_MEDIUM), (True, 90, 820, 10), (True, 550, False),
           heat2=(True, 30, 850, 420), vac2=(True, None, False),
           cooling=(True, 700, 120, 50)),
]

PRESS = [
    Firing(["Press Malfarben", "Press stain", "Press maquillant", "Press supercolori",
            "Press maquillaje", "Press pigmento", "铸瓷染色烧结"],
           "Stain", dry(400, DRY_MEDIUM), (True, 60, 770, 90), (True, 450, False)),
    Firing(["Press Fluo-Malfarbe", "Press fluo stain", "Press maquill. fluo", "Press supercol. fluo",
            "Press maquill. fluo", "Press pigmento fluo", "铸瓷荧光染色烧结"],
           "Stain", dry(400, DRY_MEDIUM), (True, 60, 770, 90), (True, 450, False)),
    Firing(["Press Glanzbrand", "Press glaze", "Press glaçure", "Press glasura", "Press glaseado",
            "Press glaze", "铸瓷上釉烧结"],
           "Glaze", dry(400, DRY_MEDIUM), (True, 60, 770, 90), (True, 450, False)),
    Firing(["Press Korrektur", "Press correction", "Press correction", "Press correzione",
            "Press corrección", "Press correção", "铸瓷修正烧结"],
           "PressCer", dry(400, DRY_MEDIUM), (True, 60, 760, 60), (True, 450, False)),
    Firing(["Cut-back Dentin", "Cut-back dentin", "Cut-back dentine", "Cut-back dentina",
            "Cut-back dentina", "Cut-back dentina", "回切牙本质烧结"],
           "PressCer", dry(450, DRY_LONG), (True, 50, 800, 60), VAC),
    Firing(["Cut-back Schneide", "Cut-back incisal", "Cut-back incisal", "Cut-back incisale",
            "Cut-back incisal", "Cut-back incisal", "回切切端烧结"],
           "PressCer", dry(450, DRY_LONG), (True, 50, 790, 60), VAC),
    Firing(["Farbbrand 1", "Shade firing 1", "Cuisson teinte 1", "Cottura colore 1",
            "Cocción color 1", "Cozedura de cor 1", "铸瓷着色烧结1"],
           "Stain", dry(400, DRY_SHORT), (True, 60, 750, 60), (True, 450, False)),
    Firing(["Farbbrand 2", "Shade firing 2", "Cuisson teinte 2", "Cottura colore 2",
            "Cocción color 2", "Cozedura de cor 2", "铸瓷着色烧结2"],
           "Stain", dry(400, DRY_SHORT), (True, 60, 740, 60), (True, 450, False)),
]

SETS = {
    "__QUMA_Standard_2026": STANDARD,
    "_QUMA_Press": PRESS,
}


def main():
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "programs")
    for set_name, programs in SETS.items():
        folder = os.path.join(here, set_name)
        os.makedirs(folder, exist_ok=True)
        for old in glob.glob(os.path.join(folder, "pro_*.xml")):
            os.remove(old)
        for number, firing in enumerate(programs, start=1):
            with open(os.path.join(folder, "pro_%03d.xml" % number), "wb") as out:
                out.write(program_bytes(firing))
        print("%s: %d programs" % (set_name, len(programs)))


if __name__ == "__main__":
    main()
